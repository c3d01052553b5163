// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/Reports.h"

#include "files/StockFile.h"
#include "sheet/CellText.h"
#include "sheet/CourseSheet.h"
#include "sheet/CourseState.h"
#include "text/DisplayedName.h"
#include "text/Translation.h"

namespace ostrelin
{

namespace
{

// Lays out the course and the stock as plain text, one string to a report line. The course report
// takes its heading from the results panel, wraps the inventory at this many entries, then gives
// each line with a distance an empty box, its measures and the words of its marks. The stock
// report does the same for the stock targets, between rules of dashes. Both only read the state
// they are given.
constexpr int InventoryEntriesPerLine = 6;

// The words a marked column adds to a course report line, columns 3 to 10.
std::string_view MarkWords(int column)
{
    // The pieces are appended one after another, so each brings its own spacing: wind, slope and
    // light start with a slash, and all but light, the last column, end with a space.
    switch (column) {
    case col::PosLibre:
        return Tr("reports", "Position libre ");
    case col::PosGenou:
        return Tr("reports", "Position à genou ");
    case col::PosDebout:
        return Tr("reports", "Position debout ");
    case col::Venteux:
        return Tr("reports", "/ Vent gênant ");
    case col::VenteuxPP:
        return Tr("reports", "/ Vent très gênant ");
    case col::Denivele:
        return Tr("reports", "/ Tir en dénivelé ");
    case col::DenivelePP:
        return Tr("reports", "/ Tir en dénivelé important ");
    case col::Luminosite:
        return Tr("reports", "/ Zone sombre ou très lumineuse");
    default:
        return {};
    }
}

} // namespace

std::vector<std::string> CourseReportLines(const CourseState& state)
{
    const TCourseSheet& sheet = state.sheet;
    std::vector<std::string> lines;
    lines.push_back(FormatText(Tr("reports", "Parcours : %1  -  Troyer Rating : %2"),
                               {state.panel.classification, state.panel.troyerRating}));
    lines.push_back(FormatText(Tr("reports", "Nombre total de cibles à placer : %1"),
                               {state.panel.nbCiblesTotal}));

    std::string current;
    for (int row = 1; row <= state.inventory.count(); ++row) {
        current += FormatText(Tr("reports", "{HZ %1mm : %2} "),
                              {std::to_string(state.inventory.diameter(row)),
                               std::to_string(state.inventory.quantity(row))});
        // Stores a line after entries 6, 12 and so on, then starts afresh.
        if (row % InventoryEntriesPerLine == 0) {
            lines.push_back(current);
            current.clear();
        }
    }
    // Stores what is left: with 7 entries, a line holding the last one. When the last line was
    // just filled, or the inventory is empty, this adds an empty line before the rule.
    lines.push_back(current);
    lines.push_back(std::string(74, '-'));

    const std::string box = "[" + std::string(60, ' ') + Tr("reports", "] - Cible ");
    for (int line = 1; line <= TCourseSheet::Lines; ++line) {
        // The distance alone decides here: a line with a rating but no distance has a row in
        // CourseLineRows but none in this report.
        if (sheet.isBlank(col::Distance, line))
            continue;
        std::string text = box;
        text += FormatText(Tr("reports", "%1mm / à %2m / "),
                           {sheet.trimmed(col::HitZone, line), sheet.trimmed(col::Distance, line)});
        // Walks the columns by number, so their constants must stay consecutive from PosLibre to
        // Luminosite. Every marked column adds its words, not just the first of each kind.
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
    // An empty file name is passed on as it is, which leaves nothing after the colon.
    lines.push_back(FormatText(Tr("reports", "Fichier de gestion de stock : %1"),
                               {file.empty() ? file : DisplayedName(file)}));
    lines.push_back(rule);
    const std::string box = "[" + std::string(36, ' ') + "]     -    ";
    for (int line = 1; line <= TStockSheet::Lines; ++line) {
        if (!state.sheet.isStockTarget(line))
            continue;
        std::string text = box;
        text += TrimmedText(state.sheet.cell(1, line));
        text +=
            FormatText(Tr("reports", "  =>  HZ : %1 mm"), {TrimmedText(state.sheet.cell(2, line))});
        const std::string_view reducer = TrimmedText(state.sheet.cell(3, line));
        // Tested after trimming, so a reducer cell holding only spaces adds no phrase.
        if (!reducer.empty())
            text += FormatText(Tr("reports", " avec réducteur de HZ : %1 mm"), {reducer});
        lines.push_back(std::move(text));
        lines.emplace_back(" ");
    }
    // Written even when no target was listed; the report then ends with two rules in a row.
    lines.push_back(rule);
    return lines;
}

} // namespace ostrelin
