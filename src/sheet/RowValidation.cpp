#include "sheet/RowValidation.h"

#include "sheet/CellText.h"
#include "sheet/CourseSheet.h"

#include <cstdint>
#include <string_view>

namespace ostrelin
{

namespace
{

// A whole-number text within [low, high]. The digits are read with a cap so that a value far
// beyond 32 bits is simply out of range.
bool IsWholeNumberInRange(std::string_view trimmed, std::int64_t low, std::int64_t high)
{
    if (!IsWholeNumberText(trimmed)) {
        return false;
    }
    std::int64_t value = 0;
    for (const char c : trimmed) {
        value = value * 10 + (c - '0');
        if (value > high) {
            return false;
        }
    }
    return value >= low;
}

enum class MarkCell { Blank, Mark, Other };

// A cell of a mark group: a mark, blank, or anything else (which makes the group faulty).
MarkCell ClassifyMarkCell(const TCourseSheet& sheet, int column, int line)
{
    if (sheet.isBlank(column, line)) {
        return MarkCell::Blank;
    }
    return sheet.isMark(column, line) ? MarkCell::Mark : MarkCell::Other;
}

// True when no cell of columns first..last is Other and the marks number between min and max.
bool GroupIsCorrect(const TCourseSheet& sheet, int line, int first, int last, int min, int max)
{
    int marks = 0;
    for (int c = first; c <= last; ++c) {
        switch (ClassifyMarkCell(sheet, c, line)) {
        case MarkCell::Mark:
            ++marks;
            break;
        case MarkCell::Other:
            return false;
        case MarkCell::Blank:
            break;
        }
    }
    return marks >= min && marks <= max;
}

} // namespace

int ValidateRow(const TCourseSheet& sheet, int line)
{
    int result = 0;

    if (!IsWholeNumberInRange(sheet.trimmed(col::HitZone, line), 10, 45)) {
        result = 1;
    }
    if (!IsWholeNumberInRange(sheet.trimmed(col::Distance, line), 7, 50)) {
        result = 2;
    }

    if (!GroupIsCorrect(sheet, line, col::PosLibre, col::PosDebout, 1, 1)) {
        result = 3;
    }
    if (!GroupIsCorrect(sheet, line, col::Venteux, col::VenteuxPP, 0, 1)) {
        result = 4;
    }
    if (!GroupIsCorrect(sheet, line, col::Denivele, col::DenivelePP, 0, 1)) {
        result = 5;
    }
    if (!GroupIsCorrect(sheet, line, col::Luminosite, col::Luminosite, 0, 1)) {
        result = 6;
    }

    return result;
}

} // namespace ostrelin
