// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/ResultsReport.h"

#include "rating/TargetRating.h"
#include "reports/CourseCsv.h"
#include "sheet/CourseSheet.h"
#include "sheet/TargetLineRating.h"
#include "text/Translation.h"

#include <cmath>

namespace ostrelin
{

// Turns match results, course calibrations and season leagues into lines of text or cells; the
// figures themselves arrive already computed. Two course sheet helpers come first and supply the
// target lines and their ratings. Results and calibrations then each have three forms: aligned
// text, a ReportTable and semicolon-separated CSV, while leagues have text and CSV. The text and
// table forms draw on the same title, heading and cell builders, so a column changed there changes
// in both. TableLines aligns the text forms, and its alignment flags must be kept in step with the
// headings.
std::vector<int> CourseTargetLines(const TCourseSheet& sheet)
{
    std::vector<int> lines;
    for (int line = 1; line <= TCourseSheet::Lines; ++line) {
        if (!sheet.isBlank(2, line))
            lines.push_back(line);
    }
    return lines;
}

// All or nothing: the first target line with a blank column 1 throws, and the ratings gathered so
// far are dropped. On success there is one rating per target line, in sheet order, each carrying
// its line number because blank lines make the index differ from it.
std::vector<LineRating> CourseLineRatings(const TCourseSheet& sheet, char decimalSeparator)
{
    std::vector<LineRating> ratings;
    for (int line : CourseTargetLines(sheet)) {
        if (sheet.isBlank(1, line))
            throw RatingMissingError(FormatText(
                Tr("results", "la ligne de cible %1 n'a pas de Hit Zone, donc pas de Troyer "
                              "Rating : la calibration demande un rating pour chaque ligne de "
                              "cible."),
                {std::to_string(line)}));
        ratings.push_back({line, ComputeTargetRating(sheet, line, decimalSeparator)});
    }
    return ratings;
}

namespace
{

// The width of a text in characters (UTF-8 continuation bytes do not count).
std::size_t Width(std::string_view text)
{
    // Counts each byte that is not of the form 10xxxxxx. "Écart" is 6 bytes, but the second byte
    // of "É" is skipped, which gives 5.
    std::size_t n = 0;
    for (unsigned char c : text)
        n += (c & 0xC0) != 0x80;
    return n;
}

// Columns of a report table: each cell padded to its column's widest cell; `right` columns are
// aligned to the right (numbers).
std::vector<std::string> TableLines(const std::vector<std::vector<std::string>>& cells,
                                    const std::vector<bool>& right)
{
    // `right` sets the number of columns: a row may be shorter, but a longer one would index past
    // the end of `widths` and `right`. The headings are passed as an ordinary first row, so they
    // widen columns too.
    std::vector<std::size_t> widths(right.size(), 0);
    for (const auto& row : cells)
        for (std::size_t k = 0; k < row.size(); ++k)
            widths[k] = std::max(widths[k], Width(row[k]));
    std::vector<std::string> lines;
    for (const auto& row : cells) {
        std::string line;
        for (std::size_t k = 0; k < row.size(); ++k) {
            // Padding is worked out in characters, not bytes, or accented names would push later
            // columns out of line. The subtraction cannot wrap below zero, since widths[k] is the
            // maximum over these same cells.
            const std::string pad(widths[k] - Width(row[k]), ' ');
            if (k > 0)
                line += "  ";
            line += right[k] ? pad + row[k] : row[k] + pad;
        }
        // A left-aligned last column, such as the calibration verdict, would otherwise leave its
        // padding at the end of the line.
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// A line without a class is shown as SansObjet rather than as an empty cell.
const char* ClassText(const std::optional<TDifficultyClass>& cls, Language language)
{
    return TranslatedInto(language, FrenchClassName(cls.value_or(TDifficultyClass::SansObjet)));
}

// A percentage as the reports show it, its sign after the number.
std::string PercentText(long long hundredths, int decimals, char decimalSeparator)
{
    // The value's unit follows `decimals`, despite the parameter's name: 8750 with 2 decimals
    // reads 87.50, and 325 with 1 decimal reads 32.5. CalibrationNotes passes tenths this way.
    return FormatText(Tr("results", "%1 %"), {ScaledText(hundredths, decimals, decimalSeparator)});
}

} // namespace

std::string TargetLineCount(std::size_t n)
{
    // Singular and plural are two whole messages, as more than one word changes between them. Only
    // exactly 1 takes the singular, so 0 takes the plural.
    return FormatText(n == 1 ? Tr("results", "%1 ligne de cible")
                             : Tr("results", "%1 lignes de cibles"),
                      {std::to_string(n)});
}

std::string ShooterCount(std::size_t n)
{
    return FormatText(n == 1 ? Tr("results", "%1 tireur") : Tr("results", "%1 tireurs"),
                      {std::to_string(n)});
}

// Only the two reserved names are translated; any other class name comes back unchanged. The CSV
// writers bypass this function, so their class column does not vary with the language.
std::string GroupName(std::string_view className)
{
    if (className == NoClassName)
        return Translated(NoClassName.data());
    if (className == AllClassesName)
        return Translated(AllClassesName.data());
    return std::string(className);
}

namespace
{

std::string ResultsTitle(const std::vector<ResultGroup>& groups, Discipline discipline,
                         std::size_t lineCount)
{
    // The shooter count is the size of the last group alone, not a sum over groups. The title is
    // therefore right only when the caller puts the group holding every shooter last. The empty
    // test is needed because back() on an empty vector is undefined.
    const std::size_t shooters = groups.empty() ? 0 : groups.back().rows.size();
    return FormatText(
        Tr("results", "Résultats %1 : %2, %3"),
        {DisciplineTitle(discipline), TargetLineCount(lineCount), ShooterCount(shooters)});
}

std::vector<std::string> ResultsHeadings()
{
    // The order here must match ResultCells and the alignment flags in ResultsReportLines: nothing
    // checks that the three agree.
    return {Tr("results", "Rang"), Tr("results", "Tireur"), Tr("results", "Total"),
            Tr("results", "Maximum"), Tr("results", "Pourcentage")};
}

std::vector<std::string> ResultCells(const ResultRow& r, char decimalSeparator)
{
    return {std::to_string(r.rank), r.name, std::to_string(r.total), std::to_string(r.maximum),
            PercentText(r.percentHundredths, 2, decimalSeparator)};
}

} // namespace

std::vector<std::string> ResultsReportLines(const std::vector<ResultGroup>& groups,
                                            Discipline discipline, std::size_t lineCount,
                                            char decimalSeparator)
{
    std::vector<std::string> lines{ResultsTitle(groups, discipline, lineCount)};
    for (const ResultGroup& group : groups) {
        lines.push_back("");
        lines.push_back(GroupName(group.className));
        // Each group is laid out as its own table with its own headings, so column widths can
        // differ from one group to the next.
        std::vector<std::vector<std::string>> cells{ResultsHeadings()};
        for (const ResultRow& r : group.rows)
            cells.push_back(ResultCells(r, decimalSeparator));
        // Only the second column, the shooter's name, is left-aligned; the others hold numbers.
        for (std::string& line : TableLines(cells, {true, false, true, true, true}))
            lines.push_back("  " + line);
    }
    return lines;
}

ReportTable ResultsTable(const std::vector<ResultGroup>& groups, Discipline discipline,
                         std::size_t lineCount, char decimalSeparator)
{
    ReportTable table{ResultsTitle(groups, discipline, lineCount), ResultsHeadings(), {}, {}, {}};
    for (const ResultGroup& group : groups) {
        // A group's name takes a full-width row: the first cell holds the name and the rest stay
        // empty, so that row has as many cells as the headings.
        std::vector<std::string> heading(table.headings.size());
        heading[0] = GroupName(group.className);
        table.rows.push_back(std::move(heading));
        // `groupRows` runs parallel to `rows`: each row pushed needs its flag pushed too, true for
        // a group's name and false for a shooter.
        table.groupRows.push_back(true);
        for (const ResultRow& r : group.rows) {
            table.rows.push_back(ResultCells(r, decimalSeparator));
            table.groupRows.push_back(false);
        }
    }
    return table;
}

std::vector<std::string> ResultsCsvLines(const std::vector<ResultGroup>& groups,
                                         char decimalSeparator)
{
    // The headings in the language in use; the cells as they are in every language.
    std::vector<std::string> lines{Tr("results", "Classe;Rang;Tireur;Total;Maximum;Pourcentage")};
    // Each group passed in is written out, so a shooter who appears in two groups gets two lines,
    // told apart by the class column. The percentage has no % sign and does not go through
    // CsvField, so the decimal separator must not be a semicolon.
    for (const ResultGroup& group : groups)
        for (const ResultRow& r : group.rows)
            lines.push_back(CsvField(group.className) + ";" + std::to_string(r.rank) + ";" +
                            CsvField(r.name) + ";" + std::to_string(r.total) + ";" +
                            std::to_string(r.maximum) + ";" +
                            ScaledText(r.percentHundredths, 2, decimalSeparator));
    return lines;
}

std::string RankText(double rank, char decimalSeparator)
{
    // Rounding to whole tenths first makes the test for a whole number exact despite floating
    // point. 2.5 becomes 25 and keeps its decimal; 3.0 becomes 30 and prints as "3".
    const long long tenths = std::llround(rank * 10);
    return tenths % 10 == 0 ? std::to_string(tenths / 10) : ScaledText(tenths, 1, decimalSeparator);
}

std::string SpearmanText(const Calibration& calibration, char decimalSeparator)
{
    // The coefficient is optional: when there is none, words stand in its place, so callers must
    // not expect a number. A stored 85 prints as 0.85.
    if (!calibration.spearmanHundredths)
        return Tr("results", "Sans objet");
    return ScaledText(*calibration.spearmanHundredths, 2, decimalSeparator);
}

namespace
{

// A line's cells, its class and verdict in `language`.
std::vector<std::string> CalibrationCells(const CalibrationRow& r, char decimalSeparator,
                                          Language language)
{
    // The eight cells follow the order of CalibrationHeadings and of the CSV heading line.
    // `language` affects only the class and the verdict; the numbers depend on the decimal
    // separator alone.
    return {std::to_string(r.line),
            FormatRating(r.rating, decimalSeparator),
            ClassText(r.ratingClass, language),
            ScaledText(r.successTenths, 1, decimalSeparator),
            RankText(r.ratingRank, decimalSeparator),
            RankText(r.observedRank, decimalSeparator),
            RankText(r.gap, decimalSeparator),
            TranslatedInto(language, FrenchVerdictText(r.verdict))};
}

} // namespace

namespace
{

std::string CalibrationTitle(const Calibration& calibration, std::size_t shooters)
{
    return FormatText(Tr("results", "Calibration du parcours : %1, %2"),
                      {TargetLineCount(calibration.rows.size()), ShooterCount(shooters)});
}

std::vector<std::string> CalibrationHeadings()
{
    return {Tr("results", "Ligne"),       Tr("results", "Troyer Rating"),
            Tr("results", "Classe"),      Tr("results", "Réussite (%)"),
            Tr("results", "Rang rating"), Tr("results", "Rang observé"),
            Tr("results", "Écart"),       Tr("results", "Verdict")};
}

std::vector<std::string> CalibrationNotes(const Calibration& calibration, char decimalSeparator)
{
    return {FormatText(Tr("results", "Corrélation de Spearman entre rating et difficulté "
                                     "observée : %1"),
                       {SpearmanText(calibration, decimalSeparator)}),
            FormatText(Tr("results", "Difficulté observée du parcours (taux d'échec moyen) : %1"),
                       {PercentText(calibration.meanFailureTenths, 1, decimalSeparator)})};
}

} // namespace

std::vector<std::string> CalibrationReportLines(const Calibration& calibration,
                                                std::size_t shooters, char decimalSeparator)
{
    std::vector<std::string> lines{CalibrationTitle(calibration, shooters), ""};
    std::vector<std::vector<std::string>> cells{CalibrationHeadings()};
    for (const CalibrationRow& r : calibration.rows)
        cells.push_back(CalibrationCells(r, decimalSeparator, CurrentLanguage()));
    // One flag per calibration column: the class and the verdict are text and go to the left.
    for (std::string& line : TableLines(cells, {true, true, false, true, true, true, true, false}))
        lines.push_back("  " + line);
    lines.push_back("");
    for (std::string& note : CalibrationNotes(calibration, decimalSeparator))
        lines.push_back(std::move(note));
    return lines;
}

ReportTable CalibrationTable(const Calibration& calibration, std::size_t shooters,
                             char decimalSeparator)
{
    ReportTable table{CalibrationTitle(calibration, shooters),
                      CalibrationHeadings(),
                      {},
                      {},
                      CalibrationNotes(calibration, decimalSeparator)};
    for (const CalibrationRow& r : calibration.rows) {
        table.rows.push_back(CalibrationCells(r, decimalSeparator, CurrentLanguage()));
        // A calibration has no groups, but the flags must still number as many as the rows.
        table.groupRows.push_back(false);
    }
    return table;
}

std::vector<std::string> CalibrationCsvLines(const Calibration& calibration, char decimalSeparator)
{
    // The headings in the language in use; the cells, class and verdict included, in French
    // whatever the language, as a CSV file's data is.
    std::vector<std::string> lines{
        Tr("results",
           "Ligne;Troyer Rating;Classe;Réussite (%);Rang rating;Rang observé;Écart;Verdict")};
    for (const CalibrationRow& r : calibration.rows) {
        std::string line;
        // An empty `line` marks the first cell, which gets no semicolon before it. This works
        // because the first cell is the line number and so never empty.
        for (const std::string& cell : CalibrationCells(r, decimalSeparator, Language::French))
            line += (line.empty() ? "" : ";") + CsvField(cell);
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> LeagueReportLines(const std::vector<LeagueGroup>& league,
                                           std::string_view season, int best, char decimalSeparator)
{
    // `best` appears only in this title: the choice of matches was made when the league was
    // computed, so the caller must pass the same number here.
    std::vector<std::string> lines{
        FormatText(Tr("results", "Classement de la saison %1 : les %2 meilleurs pourcentages de "
                                 "chaque tireur"),
                   {season, std::to_string(best)})};
    // With no groups the loop below adds nothing, and the report is the title and this message.
    if (league.empty())
        lines.push_back(Tr("results", "Aucun match dans cette saison."));
    for (const LeagueGroup& group : league) {
        lines.push_back("");
        lines.push_back(GroupName(group.className));
        std::vector<std::vector<std::string>> cells{{Tr("results", "Rang"), Tr("results", "Tireur"),
                                                     Tr("results", "Points"),
                                                     Tr("results", "Matchs retenus")}};
        // Points are a sum of percentages in hundredths, so they can pass 100: 43725 prints as
        // 437.25. The last cell sets the matches counted against those shot, as in "5 sur 8".
        for (const LeagueRow& r : group.rows)
            cells.push_back(
                {std::to_string(r.rank), r.name,
                 ScaledText(r.pointsHundredths, 2, decimalSeparator),
                 FormatText(Tr("results", "%1 sur %2"),
                            {std::to_string(r.matchesCounted), std::to_string(r.matchesShot)})});
        for (std::string& line : TableLines(cells, {true, false, true, true}))
            lines.push_back("  " + line);
    }
    return lines;
}

std::vector<std::string> LeagueCsvLines(const std::vector<LeagueGroup>& league,
                                        char decimalSeparator)
{
    // Unlike the text report, an empty league gives the heading line alone, and the last column
    // holds just the number of matches counted, which keeps it a plain number.
    std::vector<std::string> lines{Tr("results", "Classe;Rang;Tireur;Points;Matchs retenus")};
    for (const LeagueGroup& group : league)
        for (const LeagueRow& r : group.rows)
            lines.push_back(CsvField(group.className) + ";" + std::to_string(r.rank) + ";" +
                            CsvField(r.name) + ";" +
                            ScaledText(r.pointsHundredths, 2, decimalSeparator) + ";" +
                            std::to_string(r.matchesCounted));
    return lines;
}

} // namespace ostrelin
