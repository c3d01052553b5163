// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/Reports.h"

#include "files/StockFile.h"
#include "sheet/CellText.h"
#include "sheet/CourseSheet.h"
#include "sheet/CourseState.h"
#include "text/DisplayedName.h"

namespace ostrelin
{

namespace
{

constexpr int InventoryEntriesPerLine = 6;

// The words a marked column adds to a course report line, columns 3 to 10.
std::string_view MarkWords(int column)
{
    switch (column) {
    case col::PosLibre:
        return "Position libre ";
    case col::PosGenou:
        return "Position à genou ";
    case col::PosDebout:
        return "Position debout ";
    case col::Venteux:
        return "/ Vent gênant ";
    case col::VenteuxPP:
        return "/ Vent très gênant ";
    case col::Denivele:
        return "/ Tir en dénivelé ";
    case col::DenivelePP:
        return "/ Tir en dénivelé important ";
    case col::Luminosite:
        return "/ Zone sombre ou très lumineuse";
    default:
        return {};
    }
}

} // namespace

std::vector<std::string> CourseReportLines(const CourseState& state)
{
    const TCourseSheet& sheet = state.sheet;
    std::vector<std::string> lines;
    lines.push_back("Parcours : " + state.panel.classification +
                    "  -  Troyer Rating : " + state.panel.troyerRating);
    lines.push_back("Nombre total de cibles à placer : " + state.panel.nbCiblesTotal);

    std::string current;
    for (int row = 1; row <= state.inventory.count(); ++row) {
        current += "{HZ " + std::to_string(state.inventory.diameter(row)) +
                   "mm : " + std::to_string(state.inventory.quantity(row)) + "} ";
        if (row % InventoryEntriesPerLine == 0) {
            lines.push_back(current);
            current.clear();
        }
    }
    lines.push_back(current);
    lines.push_back(std::string(74, '-'));

    const std::string box = "[" + std::string(60, ' ') + "] - Cible ";
    for (int line = 1; line <= TCourseSheet::Lines; ++line) {
        if (sheet.isBlank(col::Distance, line))
            continue;
        std::string text = box;
        text += sheet.trimmed(col::HitZone, line);
        text += "mm / à ";
        text += sheet.trimmed(col::Distance, line);
        text += "m / ";
        for (int column = col::PosLibre; column <= col::Luminosite; ++column) {
            if (sheet.isMark(column, line))
                text += MarkWords(column);
        }
        lines.push_back(std::move(text));
        lines.emplace_back(" ");
    }
    return lines;
}

std::vector<std::string> StockReportLines(const StockState& state)
{
    const std::string rule(179, '-');
    std::vector<std::string> lines;
    lines.push_back(rule);
    const std::string& file = state.lastStockFile;
    lines.push_back("Fichier de gestion de stock : " + (file.empty() ? file : DisplayedName(file)));
    lines.push_back(rule);
    const std::string box = "[" + std::string(36, ' ') + "]     -    ";
    for (int line = 1; line <= TStockSheet::Lines; ++line) {
        if (!state.sheet.isStockTarget(line))
            continue;
        std::string text = box;
        text += TrimmedText(state.sheet.cell(1, line));
        text += "  =>  HZ : ";
        text += TrimmedText(state.sheet.cell(2, line));
        text += " mm";
        const std::string_view reducer = TrimmedText(state.sheet.cell(3, line));
        if (!reducer.empty()) {
            text += " avec réducteur de HZ : ";
            text += reducer;
            text += " mm";
        }
        lines.push_back(std::move(text));
        lines.emplace_back(" ");
    }
    lines.push_back(rule);
    return lines;
}

} // namespace ostrelin
