// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/StockSheet.h"

#include "sheet/CellText.h"
#include "text/Translation.h"

#include <algorithm>
#include <stdexcept>

namespace ostrelin
{

namespace
{

// Runs before the casts to std::size_t, which would turn a negative index into a huge one. Row 0
// and column 0 pass, since headings and labels are stored as ordinary cells.
void CheckIndexes(int column, int row)
{
    if (column < 0 || column >= TStockSheet::Columns || row < 0 || row >= TStockSheet::Rows) {
        throw std::out_of_range("TStockSheet: cell (" + std::to_string(column) + ", " +
                                std::to_string(row) + ") is outside the sheet");
    }
}

} // namespace

std::string StockLabel(int n)
{
    return FormatText(Tr("sheet", "Cible %1"), {std::to_string(n)});
}

// Any other column, the label column included, gets an empty text.
std::string_view StockHeading(int column)
{
    switch (column) {
    case 1:
        return Tr("sheet", "Silhouette cible");
    case 2:
        return Tr("sheet", "Hit Zone (mm)");
    case 3:
        return Tr("sheet", "Réducteur de HZ (mm)");
    default:
        return {};
    }
}

TStockSheet::TStockSheet()
{
    writeLabels();
    writeHeadings();
}

const std::string& TStockSheet::cell(int column, int row) const
{
    CheckIndexes(column, row);
    return m_cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void TStockSheet::setCell(int column, int row, std::string text)
{
    CheckIndexes(column, row);
    m_cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = std::move(text);
}

void TStockSheet::writeLabels()
{
    for (int line = 1; line <= Lines; ++line)
        setCell(0, line, StockLabel(line));
}

void TStockSheet::writeHeadings()
{
    setCell(0, 0, std::string());
    for (int column = 1; column < Columns; ++column)
        setCell(column, 0, std::string(StockHeading(column)));
}

void TStockSheet::clearLines()
{
    for (int line = 1; line <= Lines; ++line) {
        for (int column = 1; column < Columns; ++column)
            setCell(column, line, std::string());
    }
}

// Moves whole rows, labels included; callers that want them numbered from the top call writeLabels
// afterwards.
void TStockSheet::moveRow(int from, int to)
{
    if (from < 1 || from > Lines || to < 1 || to > Lines)
        throw std::out_of_range("TStockSheet: row move outside lines 1 to 50");
    // Row 0 holds the headings, so a line number is also its offset from begin(). Moving 2 to 4
    // rotates rows 2 to 4 left by one: A B C becomes B C A. Moving 4 to 2 rotates them right: C A
    // B.
    auto first = m_cells.begin();
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else if (from > to)
        std::rotate(first + to, first + from, first + from + 1);
}

bool TStockSheet::isStockTarget(int line) const
{
    return !IsBlank(cell(1, line)) && !IsBlank(cell(2, line));
}

// The line must hold no CR LF of its own: forEachLine splits the block there, and would then visit
// more lines than m_count says.
void KeptLines::appendLine(std::string_view line)
{
    m_bytes.append(line);
    m_bytes.append("\r\n");
    ++m_count;
}

void KeptLines::clear()
{
    // Text and count are reset together, since empty() looks at the count and forEachLine at the
    // text.
    m_bytes = std::string();
    m_count = 0;
}

} // namespace ostrelin
