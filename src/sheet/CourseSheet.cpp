// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/CourseSheet.h"

#include "sheet/CellText.h"
#include "text/Translation.h"

#include <stdexcept>
#include <utility>

namespace ostrelin
{

// Fills, pads and reorders the sheet's cells and supplies their translated labels and headings.
// Text enters a cell through setCell, which measures the trimmed part once and stores its bounds
// beside the text. padLineCells edits text and bounds together in place, and moveRow moves whole
// cells, so the bounds keep matching the text that trimmed, isBlank and isMark answer for.
std::string LineLabel(int n)
{
    return FormatText(Tr("sheet", "    Ligne %1"), {std::to_string(n)});
}

std::string_view ColumnHeading(int column)
{
    switch (column) {
    case col::HitZone:
        return Tr("sheet", "Hit Zone (mm)");
    case col::Distance:
        return Tr("sheet", "Distance (m)");
    case col::PosLibre:
        return Tr("sheet", "Pos. libre");
    case col::PosGenou:
        return Tr("sheet", "Pos. à genou");
    case col::PosDebout:
        return Tr("sheet", "Pos. debout");
    case col::Venteux:
        return Tr("sheet", "Venteux");
    case col::VenteuxPP:
        return Tr("sheet", "Venteux ++");
    case col::Denivele:
        return Tr("sheet", "Dénivelé");
    case col::DenivelePP:
        return Tr("sheet", "Dénivelé ++");
    case col::Luminosite:
        return Tr("sheet", "Luminosité");
    case col::Rating:
        return Tr("sheet", "Troyer Rating");
    // Column 0 and numbers outside the sheet have no heading and give an empty view.
    default:
        return {};
    }
}

TCourseSheet::TCourseSheet()
{
    writeHeadings();
    writeLabels();
}

void TCourseSheet::ThrowOutsideSheet(int column, int row)
{
    std::string message = "TCourseSheet: cell (";
    message.append(std::to_string(column)).append(", ").append(std::to_string(row));
    message.append(") is outside the sheet");
    throw std::out_of_range(message);
}

void TCourseSheet::setCell(int column, int row, std::string text)
{
    Cell& c = at(column, row);
    c.text = std::move(text);
    // The same bounds as TrimmedText, noting on the way whether the front held only spaces.
    const char* const begin = c.text.data();
    const char* first = begin;
    const char* last = begin + c.text.size();
    bool onlySpaces = true;
    while (first != last && IsTrimmedAway(*first)) {
        onlySpaces = onlySpaces && *first == ' ';
        ++first;
    }
    // Stopping at first keeps a cell of blanks only from being trimmed twice: its lead is then the
    // whole length and its size 0.
    while (last != first && IsTrimmedAway(*(last - 1))) {
        --last;
    }
    // Offsets are stored, not pointers, because a pointer into the text could dangle once the cell
    // is copied or moved. For "  x " this gives lead 2, size 1 and a mark.
    c.lead = static_cast<std::size_t>(first - begin);
    c.size = static_cast<std::size_t>(last - first);
    c.leadIsSpaces = onlySpaces;
    c.mark = c.size == 1 && *first == 'x';
}

void TCourseSheet::writeLabels()
{
    for (int n = 1; n <= Lines; ++n) {
        setCell(col::Label, n, LineLabel(n));
    }
}

void TCourseSheet::writeHeadings()
{
    setCell(col::Label, 0, std::string());
    for (int c = 1; c < Columns; ++c) {
        setCell(c, 0, std::string(ColumnHeading(c)));
    }
}

void TCourseSheet::clearLines()
{
    for (int n = 1; n <= Lines; ++n) {
        for (int c = 1; c < Columns; ++c) {
            setCell(c, n, std::string());
        }
    }
}

// A blank cell becomes its padding spaces alone and still counts as blank, since its size stays 0.
void TCourseSheet::padLineCells()
{
    for (std::size_t row = 1; row <= Lines; ++row) {
        for (int column = col::HitZone; column <= col::Rating; ++column) {
            Cell& c = m_cells[row][static_cast<std::size_t>(column)];
            if (IsPadded(c, column)) {
                continue;
            }
            // In place: what trails the trimmed text goes, the padding replaces what leads it.
            // The trimmed text keeps its length and its mark.
            const std::size_t width = static_cast<std::size_t>(PaddingWidth(column));
            // The tail is cut first, while lead still describes the old text. With a width of 3, "
            // 20  " (lead 1, size 2) is cut to " 20" and then becomes "   20".
            c.text.resize(c.lead + c.size);
            c.text.replace(0, c.lead, width, ' ');
            c.lead = width;
            c.leadIsSpaces = true;
        }
    }
}

void TCourseSheet::moveRow(int from, int to)
{
    // Row 0 is refused although it is a valid cell row, so the headings cannot be moved. The
    // accesses below index the array directly and rely on this check.
    if (from < 1 || from > Lines || to < 1 || to > Lines) {
        throw std::out_of_range("TCourseSheet: a line moves between rows 1 and 50 only");
    }
    // The row is held aside because the shift overwrites its place. Moving 2 to 5 brings rows 3, 4
    // and 5 into 2, 3 and 4, then puts the held row in 5. With from equal to to, neither loop runs
    // and the row returns to its place.
    auto row = std::move(m_cells[static_cast<std::size_t>(from)]);
    if (from < to) {
        for (int r = from; r < to; ++r) {
            m_cells[static_cast<std::size_t>(r)] =
                std::move(m_cells[static_cast<std::size_t>(r + 1)]);
        }
    } else {
        for (int r = from; r > to; --r) {
            m_cells[static_cast<std::size_t>(r)] =
                std::move(m_cells[static_cast<std::size_t>(r - 1)]);
        }
    }
    // The label came along with its row, so column 0 is out of sequence until writeLabels runs
    // again.
    m_cells[static_cast<std::size_t>(to)] = std::move(row);
}

} // namespace ostrelin
