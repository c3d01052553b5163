// SPDX-License-Identifier: GPL-3.0-or-later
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

// True when every cell of columns First..Last is a mark or blank and the marks number between
// Min and Max. The cells are counted rather than branched on: the marks of a course vary from
// line to line, which a processor predicts badly.
template <int First, int Last, int Min, int Max>
bool GroupIsCorrect(const TCourseSheet& sheet, int line)
{
    int marks = 0;
    int others = 0;
    for (int c = First; c <= Last; ++c) {
        const bool mark = sheet.isMark(c, line);
        marks += mark ? 1 : 0;
        others += !mark && !sheet.isBlank(c, line) ? 1 : 0;
    }
    return others == 0 && marks >= Min && marks <= Max;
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

    if (!GroupIsCorrect<col::PosLibre, col::PosDebout, 1, 1>(sheet, line)) {
        result = 3;
    }
    if (!GroupIsCorrect<col::Venteux, col::VenteuxPP, 0, 1>(sheet, line)) {
        result = 4;
    }
    if (!GroupIsCorrect<col::Denivele, col::DenivelePP, 0, 1>(sheet, line)) {
        result = 5;
    }
    if (!GroupIsCorrect<col::Luminosite, col::Luminosite, 0, 1>(sheet, line)) {
        result = 6;
    }

    return result;
}

} // namespace ostrelin
