// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Copy and paste between a sheet and a spreadsheet, through text with tab-separated cells: the
// form spreadsheets put on the clipboard and take from it.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ostrelin
{

using TextRows = std::vector<std::vector<std::string>>;

// The cells of a block of text: rows end with LF, CR LF or CR, cells are separated by tabs; a
// cell that starts with a quote is quoted, its doubled quotes standing for one (so that it may
// hold tabs and line breaks). The line break after the last row ends it and adds no row.
TextRows ParseTabSeparated(std::string_view text);

// The rows as a spreadsheet reads them: cells separated by tabs, each row ended by LF, cells
// holding a tab, a line break or a leading quote quoted.
std::string ToTabSeparated(const TextRows& rows);

// Where a block can go in a sheet: the columns from 1 to `lastColumn`, the lines from 1 to
// `lastLine`; `heading` names a column in messages.
struct PasteArea {
    int lastColumn;
    int lastLine;
    std::function<std::string_view(int column)> heading;
};

struct PastedCell {
    int column;
    int row;
    std::string text;
};

struct PastePlan {
    std::vector<PastedCell> cells; // what to write, in order; empty when refused
    std::string refusal;           // the French message when nothing may be pasted
    std::string leftOut;           // the French notice of what fell outside the area, if any
};

// Plans the paste of `rows` with its first cell at (column, row): a text that a file could not
// store, or a control character, refuses the whole paste, naming the cell; what falls beyond the
// last line or the last column is left out, and said.
PastePlan PlanPaste(const TextRows& rows, int column, int row, const PasteArea& area);

// The most text a paste takes, in bytes of UTF-8 (1 MiB): far more than the sheets hold, little
// enough to be split into cells at once.
inline constexpr std::size_t MaxPastedBytes = 1024 * 1024;

// Plans the paste of a clipboard text with its first cell at (column, row), as PlanPaste does
// with the text's cells. A text longer than MaxPastedBytes is refused as it stands, before it is
// split; so is a control character other than tab and the line ends, naming the cell it would
// go to.
PastePlan PlanPasteText(std::string_view text, int column, int row, const PasteArea& area);

// The trimmed texts of the cells from (column0, row0) to (column1, row1), both included.
template <typename Sheet>
TextRows CopiedCells(const Sheet& sheet, int column0, int row0, int column1, int row1);

} // namespace ostrelin

#include "sheet/CellText.h"

namespace ostrelin
{

template <typename Sheet>
TextRows CopiedCells(const Sheet& sheet, int column0, int row0, int column1, int row1)
{
    TextRows rows;
    for (int row = row0; row <= row1; ++row) {
        std::vector<std::string>& cells = rows.emplace_back();
        for (int column = column0; column <= column1; ++column)
            cells.emplace_back(TrimmedText(sheet.cell(column, row)));
    }
    return rows;
}

} // namespace ostrelin
