// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/CourseReportTable.h"

#include "rating/Conversion.h"
#include "rating/DifficultyClass.h"
#include "sheet/CourseSheet.h"
#include "sheet/CourseState.h"
#include "text/Translation.h"

#include <initializer_list>
#include <optional>
#include <utility>

namespace ostrelin
{

namespace
{

// Inventory entries to a note line, so that a long inventory wraps instead of being cut.
constexpr int InventoryEntriesPerNote = 8;

// The words of the first marked column among `columns` in `language`, empty when none is marked.
std::string MarkedChoice(const TCourseSheet& sheet, int line, Language language,
                         std::initializer_list<std::pair<int, const char*>> columns)
{
    // The order of `columns` settles a line with several marks: with both wind columns marked, the
    // one listed first gives the words. The words are listed in French and looked up in `language`
    // only here.
    for (const auto& [column, words] : columns) {
        if (sheet.isMark(column, line))
            return TranslatedInto(language, words);
    }
    return {};
}

// Tests for an empty string without trimming, so a text made of spaces is kept as it is.
std::string OrDash(const std::string& text)
{
    return text.empty() ? std::string("-") : text;
}

} // namespace

// The order must match the cells CourseLineRows fills by position; a change of column has to be
// made in both places and in the array size of CourseLineCells.
CourseLineCells CourseLineHeadings()
{
    return {
        Tr("reports", "Ligne"),      Tr("reports", "Hit Zone (mm)"), Tr("reports", "Distance (m)"),
        Tr("reports", "Position"),   Tr("reports", "Vent"),          Tr("reports", "Dénivelé"),
        Tr("reports", "Luminosité"), Tr("reports", "Troyer Rating"), Tr("reports", "Classe")};
}

std::vector<CourseLineCells> CourseLineRows(const CourseState& state, char decimalSeparator)
{
    // The language in use is read once and handed down, so all rows of one call are worded alike.
    return CourseLineRows(state, decimalSeparator, CurrentLanguage());
}

std::vector<CourseLineCells> CourseLineRows(const CourseState& state, char decimalSeparator,
                                            Language language)
{
    const TCourseSheet& sheet = state.sheet;
    std::vector<CourseLineCells> rows;
    for (int line = 1; line <= TCourseSheet::Lines; ++line) {
        // Either text is enough for a row, so a line with a distance but no rating still appears.
        // Skipped lines leave gaps, which is why the first cell carries the line number: the index
        // of a row does not give it.
        if (sheet.isBlank(col::Distance, line) && sheet.isBlank(col::Rating, line))
            continue;
        const std::string_view rating = sheet.trimmed(col::Rating, line);
        std::optional<TDifficultyClass> targetClass;
        // Only a rating with text is parsed, so an unrated line cannot throw. The class stays
        // empty for such a line, and also for a rating that ClassifyTarget gives no class; both
        // end as an empty last cell.
        if (!rating.empty())
            targetClass = ClassifyTarget(StrToFloat(rating, decimalSeparator));
        rows.push_back({
            std::to_string(line),
            std::string(sheet.trimmed(col::HitZone, line)),
            std::string(sheet.trimmed(col::Distance, line)),
            MarkedChoice(sheet, line, language,
                         {{col::PosLibre, TrNoop("reports", "Position libre")},
                          {col::PosGenou, TrNoop("reports", "Position à genou")},
                          {col::PosDebout, TrNoop("reports", "Position debout")}}),
            MarkedChoice(sheet, line, language,
                         {{col::Venteux, TrNoop("reports", "Vent gênant")},
                          {col::VenteuxPP, TrNoop("reports", "Vent très gênant")}}),
            MarkedChoice(sheet, line, language,
                         {{col::Denivele, TrNoop("reports", "Tir en dénivelé")},
                          {col::DenivelePP, TrNoop("reports", "Tir en dénivelé important")}}),
            MarkedChoice(sheet, line, language,
                         {{col::Luminosite, TrNoop("reports", "Zone sombre ou très lumineuse")}}),
            std::string(rating),
            targetClass ? std::string(TranslatedInto(language, FrenchClassName(*targetClass)))
                        : std::string(),
        });
    }
    return rows;
}

CourseReportTable MakeCourseReportTable(const CourseState& state, char decimalSeparator,
                                        std::string_view courseName, std::string_view fileName,
                                        std::string_view date)
{
    CourseReportTable table;
    table.title = courseName.empty() ? std::string(Tr("reports", "Parcours"))
                                     : FormatText(Tr("reports", "Parcours : %1"), {courseName});
    table.fileLine = fileName.empty()
                         ? std::string(Tr("reports", "Fichier : parcours non enregistré"))
                         : FormatText(Tr("reports", "Fichier : %1"), {fileName});
    table.date = std::string(date);
    // The only step here that parses ratings: a text that is not a number ends the whole report
    // with an exception.
    table.rows = CourseLineRows(state, decimalSeparator);

    const ResultsPanel& panel = state.panel;
    // Rating and class are the panel's own texts, not worked out again from the rows, so the
    // report repeats what the panel shows.
    table.results =
        FormatText(Tr("reports", "Troyer Rating du parcours : %1  -  Classe du parcours : %2"),
                   {OrDash(panel.troyerRating), OrDash(panel.classification)});
    table.notes.push_back(
        FormatText(Tr("reports", "Nombre total de cibles à placer : %1  (Facile : %2, Modéré : %3, "
                                 "Difficile : %4, Très difficile : %5)"),
                   {OrDash(panel.nbCiblesTotal), OrDash(panel.nbFacile), OrDash(panel.nbModere),
                    OrDash(panel.nbDifficile), OrDash(panel.nbTresDifficile)}));
    const int count = state.inventory.count();
    const char* const perDiameter = Tr("reports", "Cibles par diamètre de Hit Zone : %1");
    // Without entries the label gets a dash and the table is finished; the loop below would leave
    // the label with nothing after it.
    if (count == 0) {
        table.notes.push_back(FormatText(perDiameter, {"-"}));
        return table;
    }
    // Filling %1 with nothing leaves the label as the start of the first note, and the entries are
    // appended behind it. This needs %1 to stand at the end of the text, in translations too.
    std::string note = FormatText(perDiameter, {""});
    for (int row = 1; row <= count; ++row) {
        // Inventory rows count from 1, so with 8 entries to a note, rows 1, 9 and 17 each begin
        // one.
        const bool first = (row - 1) % InventoryEntriesPerNote == 0;
        // A full note is stored only once another entry follows. With 10 entries, row 9 stores the
        // first eight and starts an indented note for the last two; with exactly 8, no second note
        // is begun.
        if (first && row > 1) {
            table.notes.push_back(std::move(note));
            // Gives the moved-from string a known content again before anything is appended to it.
            note = "    ";
        } else if (!first) {
            note += ", ";
        }
        note += FormatText(Tr("reports", "%1 de %2 mm"),
                           {std::to_string(state.inventory.quantity(row)),
                            std::to_string(state.inventory.diameter(row))});
    }
    // The loop always leaves the current note pending, whether full or not, so it is stored here.
    table.notes.push_back(std::move(note));
    return table;
}

} // namespace ostrelin
