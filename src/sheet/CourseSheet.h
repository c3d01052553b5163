#pragma once

#include <array>
#include <string>
#include <string_view>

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
    const std::string& cell(int column, int row) const;
    void setCell(int column, int row, std::string text);

    // Trimmed text, blank and mark of a cell, as the cell conventions define them.
    std::string_view trimmed(int column, int row) const;
    bool isBlank(int column, int row) const;
    bool isMark(int column, int row) const;

    // Writes "    Ligne n" into column 0 of every line.
    void writeLabels();
    // Writes the headings into row 0 (column 0 stays empty).
    void writeHeadings();
    // Empties columns 1 to 11 of every line.
    void clearLines();
    // Moves the whole row `from` (all 12 cells, label included) to `to`; the rows in between
    // shift by one, as a grid does when a line is dragged. Rows 1 to 50 only.
    void moveRow(int from, int to);

    bool operator==(const TCourseSheet&) const = default;

private:
    std::array<std::array<std::string, Columns>, Rows> m_cells; // [row][column]
};

// "    Ligne " followed by n.
std::string LineLabel(int n);
// The heading of a column 1 to 11.
std::string_view ColumnHeading(int column);

} // namespace ostrelin
