// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/CourseReportTable.h"

#include "rating/Conversion.h"
#include "rating/DifficultyClass.h"
#include "sheet/CourseSheet.h"
#include "sheet/CourseState.h"

#include <initializer_list>
#include <optional>
#include <utility>

namespace ostrelin
{

namespace
{

// Inventory entries to a note line, so that a long inventory wraps instead of being cut.
constexpr int InventoryEntriesPerNote = 8;

// The words of the first marked column among `columns`, empty when none is marked.
std::string MarkedChoice(const TCourseSheet& sheet, int line,
                         std::initializer_list<std::pair<int, std::string_view>> columns)
{
    for (const auto& [column, words] : columns) {
        if (sheet.isMark(column, line))
            return std::string(words);
    }
    return {};
}

std::string OrDash(const std::string& text)
{
    return text.empty() ? std::string("-") : text;
}

} // namespace

const CourseLineCells& CourseLineHeadings()
{
    static const CourseLineCells headings{"Ligne",      "Hit Zone (mm)", "Distance (m)",
                                          "Position",   "Vent",          "Dénivelé",
                                          "Luminosité", "Troyer Rating", "Classe"};
    return headings;
}

std::vector<CourseLineCells> CourseLineRows(const CourseState& state, char decimalSeparator)
{
    const TCourseSheet& sheet = state.sheet;
    std::vector<CourseLineCells> rows;
    for (int line = 1; line <= TCourseSheet::Lines; ++line) {
        if (sheet.isBlank(col::Distance, line) && sheet.isBlank(col::Rating, line))
            continue;
        const std::string_view rating = sheet.trimmed(col::Rating, line);
        std::optional<TDifficultyClass> targetClass;
        if (!rating.empty())
            targetClass = ClassifyTarget(StrToFloat(rating, decimalSeparator));
        rows.push_back({
            std::to_string(line),
            std::string(sheet.trimmed(col::HitZone, line)),
            std::string(sheet.trimmed(col::Distance, line)),
            MarkedChoice(sheet, line,
                         {{col::PosLibre, "Position libre"},
                          {col::PosGenou, "Position à genou"},
                          {col::PosDebout, "Position debout"}}),
            MarkedChoice(sheet, line,
                         {{col::Venteux, "Vent gênant"}, {col::VenteuxPP, "Vent très gênant"}}),
            MarkedChoice(sheet, line,
                         {{col::Denivele, "Tir en dénivelé"},
                          {col::DenivelePP, "Tir en dénivelé important"}}),
            MarkedChoice(sheet, line, {{col::Luminosite, "Zone sombre ou très lumineuse"}}),
            std::string(rating),
            targetClass ? std::string(ClassName(*targetClass)) : std::string(),
        });
    }
    return rows;
}

CourseReportTable MakeCourseReportTable(const CourseState& state, char decimalSeparator,
                                        std::string_view courseName, std::string_view fileName,
                                        std::string_view date)
{
    CourseReportTable table;
    table.title =
        courseName.empty() ? std::string("Parcours") : "Parcours : " + std::string(courseName);
    table.fileLine = fileName.empty() ? std::string("Fichier : parcours non enregistré")
                                      : "Fichier : " + std::string(fileName);
    table.date = std::string(date);
    table.rows = CourseLineRows(state, decimalSeparator);

    const ResultsPanel& panel = state.panel;
    table.results = "Troyer Rating du parcours : " + OrDash(panel.troyerRating) +
                    "  -  Classe du parcours : " + OrDash(panel.classification);
    table.notes.push_back("Nombre total de cibles à placer : " + OrDash(panel.nbCiblesTotal) +
                          "  (Facile : " + OrDash(panel.nbFacile) + ", Modéré : " +
                          OrDash(panel.nbModere) + ", Difficile : " + OrDash(panel.nbDifficile) +
                          ", Très difficile : " + OrDash(panel.nbTresDifficile) + ")");
    const int count = state.inventory.count();
    if (count == 0) {
        table.notes.emplace_back("Cibles par diamètre de Hit Zone : -");
        return table;
    }
    std::string note = "Cibles par diamètre de Hit Zone : ";
    for (int row = 1; row <= count; ++row) {
        const bool first = (row - 1) % InventoryEntriesPerNote == 0;
        if (first && row > 1) {
            table.notes.push_back(std::move(note));
            note = "    ";
        } else if (!first) {
            note += ", ";
        }
        note += std::to_string(state.inventory.quantity(row)) + " de " +
                std::to_string(state.inventory.diameter(row)) + " mm";
    }
    table.notes.push_back(std::move(note));
    return table;
}

} // namespace ostrelin
