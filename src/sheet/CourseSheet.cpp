#include "sheet/CourseSheet.h"

#include "sheet/CellText.h"

#include <stdexcept>
#include <utility>

namespace ostrelin
{

namespace
{

void CheckIndexes(int column, int row)
{
    if (column < 0 || column >= TCourseSheet::Columns || row < 0 || row >= TCourseSheet::Rows) {
        std::string message = "TCourseSheet: cell (";
        message.append(std::to_string(column)).append(", ").append(std::to_string(row));
        message.append(") is outside the sheet");
        throw std::out_of_range(message);
    }
}

} // namespace

std::string LineLabel(int n)
{
    // Appended rather than "..." + to_string(n), on which g++ 12 -O3 warns falsely (-Wrestrict).
    std::string label = "    Ligne ";
    label.append(std::to_string(n));
    return label;
}

std::string_view ColumnHeading(int column)
{
    switch (column) {
    case col::HitZone:
        return "Hit Zone (mm)";
    case col::Distance:
        return "Distance (m)";
    case col::PosLibre:
        return "Pos. libre";
    case col::PosGenou:
        return "Pos. à genou";
    case col::PosDebout:
        return "Pos. debout";
    case col::Venteux:
        return "Venteux";
    case col::VenteuxPP:
        return "Venteux ++";
    case col::Denivele:
        return "Dénivelé";
    case col::DenivelePP:
        return "Dénivelé ++";
    case col::Luminosite:
        return "Luminosité";
    case col::Rating:
        return "Troyer Rating";
    default:
        return {};
    }
}

TCourseSheet::TCourseSheet()
{
    writeHeadings();
    writeLabels();
}

const std::string& TCourseSheet::cell(int column, int row) const
{
    CheckIndexes(column, row);
    return m_cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void TCourseSheet::setCell(int column, int row, std::string text)
{
    CheckIndexes(column, row);
    m_cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = std::move(text);
}

std::string_view TCourseSheet::trimmed(int column, int row) const
{
    return TrimmedText(cell(column, row));
}

bool TCourseSheet::isBlank(int column, int row) const
{
    return IsBlank(cell(column, row));
}

bool TCourseSheet::isMark(int column, int row) const
{
    return IsMark(cell(column, row));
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

void TCourseSheet::moveRow(int from, int to)
{
    if (from < 1 || from > Lines || to < 1 || to > Lines) {
        throw std::out_of_range("TCourseSheet: a line moves between rows 1 and 50 only");
    }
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
    m_cells[static_cast<std::size_t>(to)] = std::move(row);
}

} // namespace ostrelin
