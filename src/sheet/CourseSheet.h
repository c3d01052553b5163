// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sheet/CellText.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace ostrelin
{

// Column numbers of the course sheet.
namespace col
{
constexpr int Label = 0;
constexpr int HitZone = 1;
constexpr int Distance = 2;
constexpr int PosLibre = 3;
constexpr int PosGenou = 4;
constexpr int PosDebout = 5;
constexpr int Venteux = 6;
constexpr int VenteuxPP = 7;
constexpr int Denivele = 8;
constexpr int DenivelePP = 9;
constexpr int Luminosite = 10;
constexpr int Rating = 11;
} // namespace col

// The course sheet: 12 columns by 51 rows of UTF-8 texts. Row 0 holds the headings, column 0
// the line labels, lines 1 to 50 one target each.
class TCourseSheet
{
public:
    static constexpr int Columns = 12;
    static constexpr int Rows = 51;
    static constexpr int Lines = 50;

    // A sheet with its labels and headings and every line cell empty.
    TCourseSheet();

    // Cell access by (column, row). Out-of-range indexes throw std::out_of_range.
    const std::string& cell(int column, int row) const { return at(column, row).text; }
    void setCell(int column, int row, std::string text);

    // Trimmed text, blank and mark of a cell, as the cell conventions define them; the same as
    // TrimmedText, IsBlank and IsMark of its text, without walking the text again.
    std::string_view trimmed(int column, int row) const
    {
        const Cell& c = at(column, row);
        return std::string_view(c.text).substr(c.lead, c.size);
    }
    bool isBlank(int column, int row) const { return at(column, row).size == 0; }
    bool isMark(int column, int row) const { return at(column, row).mark; }
    // The same as IsPaddedForm(column, cell(column, row)).
    bool isPadded(int column, int row) const { return IsPadded(at(column, row), column); }

    // Writes "    Ligne n" into column 0 of every line.
    void writeLabels();
    // Writes the headings into row 0 (column 0 stays empty).
    void writeHeadings();
    // Empties columns 1 to 11 of every line.
    void clearLines();
    // Puts every cell of lines 1 to 50, columns 1 to 11, into its padded form: the trimmed
    // text behind PaddingWidth(column) spaces. Cells already in that form stay as they are.
    void padLineCells();
    // Moves the whole row `from` (all 12 cells, label included) to `to`; the rows in between
    // shift by one, as a grid does when a line is dragged. Rows 1 to 50 only.
    void moveRow(int from, int to);

    bool operator==(const TCourseSheet&) const = default;

private:
    // A cell's text with the bounds of its trimmed text, taken when the text is written: the
    // calculation reads every line cell several times.
    struct Cell {
        std::string text;
        std::size_t lead = 0;     // characters trimmed away in front
        std::size_t size = 0;     // length of the trimmed text
        bool leadIsSpaces = true; // those characters are all spaces
        bool mark = false;        // the trimmed text is "x"
        bool operator==(const Cell&) const = default;
    };

    // The cell at (column, row), or std::out_of_range. The throw stays out of line so that the
    // check itself inlines into every access.
    const Cell& at(int column, int row) const
    {
        CheckIndexes(column, row);
        return m_cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }
    Cell& at(int column, int row)
    {
        CheckIndexes(column, row);
        return m_cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }
    static void CheckIndexes(int column, int row)
    {
        if (column < 0 || column >= Columns || row < 0 || row >= Rows) {
            ThrowOutsideSheet(column, row);
        }
    }
    [[noreturn]] static void ThrowOutsideSheet(int column, int row);

    static bool IsPadded(const Cell& c, int column)
    {
        const std::size_t width = static_cast<std::size_t>(PaddingWidth(column));
        return c.leadIsSpaces && c.lead == width && c.lead + c.size == c.text.size();
    }

    std::array<std::array<Cell, Columns>, Rows> m_cells; // [row][column]
};

// "    Ligne " followed by n, in the language in use (the label shown; files do not hold it).
std::string LineLabel(int n);
// The heading of a column 1 to 11 in the language in use, as shown and in messages.
std::string_view ColumnHeading(int column);

} // namespace ostrelin
