// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/ResultsReport.h"

#include "rating/TargetRating.h"
#include "reports/CourseCsv.h"
#include "sheet/CourseSheet.h"
#include "sheet/TargetLineRating.h"

#include <cmath>

namespace ostrelin
{

std::vector<int> CourseTargetLines(const TCourseSheet& sheet)
{
    std::vector<int> lines;
    for (int line = 1; line <= TCourseSheet::Lines; ++line) {
        if (!sheet.isBlank(2, line))
            lines.push_back(line);
    }
    return lines;
}

std::vector<LineRating> CourseLineRatings(const TCourseSheet& sheet, char decimalSeparator)
{
    std::vector<LineRating> ratings;
    for (int line : CourseTargetLines(sheet)) {
        if (sheet.isBlank(1, line))
            throw RatingMissingError("la ligne de cible " + std::to_string(line) +
                                     " n'a pas de Hit Zone, donc pas de Troyer Rating : la "
                                     "calibration demande un rating pour chaque ligne de cible.");
        ratings.push_back({line, ComputeTargetRating(sheet, line, decimalSeparator)});
    }
    return ratings;
}

namespace
{

// The width of a text in characters (UTF-8 continuation bytes do not count).
std::size_t Width(std::string_view text)
{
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
    std::vector<std::size_t> widths(right.size(), 0);
    for (const auto& row : cells)
        for (std::size_t k = 0; k < row.size(); ++k)
            widths[k] = std::max(widths[k], Width(row[k]));
    std::vector<std::string> lines;
    for (const auto& row : cells) {
        std::string line;
        for (std::size_t k = 0; k < row.size(); ++k) {
            const std::string pad(widths[k] - Width(row[k]), ' ');
            if (k > 0)
                line += "  ";
            line += right[k] ? pad + row[k] : row[k] + pad;
        }
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::string Plural(std::size_t n, const std::string& one, const std::string& many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string ClassText(const std::optional<TDifficultyClass>& cls)
{
    return std::string(ClassName(cls.value_or(TDifficultyClass::SansObjet)));
}

} // namespace

namespace
{

std::string ResultsTitle(const std::vector<ResultGroup>& groups, Discipline discipline,
                         std::size_t lineCount)
{
    const std::size_t shooters = groups.empty() ? 0 : groups.back().rows.size();
    return "Résultats " + std::string(DisciplineTitle(discipline)) + " : " +
           Plural(lineCount, "ligne de cible", "lignes de cibles") + ", " +
           Plural(shooters, "tireur", "tireurs");
}

const std::vector<std::string> ResultsHeadings{"Rang", "Tireur", "Total", "Maximum", "Pourcentage"};

std::vector<std::string> ResultCells(const ResultRow& r, char decimalSeparator)
{
    return {std::to_string(r.rank), r.name, std::to_string(r.total), std::to_string(r.maximum),
            ScaledText(r.percentHundredths, 2, decimalSeparator) + " %"};
}

} // namespace

std::vector<std::string> ResultsReportLines(const std::vector<ResultGroup>& groups,
                                            Discipline discipline, std::size_t lineCount,
                                            char decimalSeparator)
{
    std::vector<std::string> lines{ResultsTitle(groups, discipline, lineCount)};
    for (const ResultGroup& group : groups) {
        lines.push_back("");
        lines.push_back(group.className);
        std::vector<std::vector<std::string>> cells{ResultsHeadings};
        for (const ResultRow& r : group.rows)
            cells.push_back(ResultCells(r, decimalSeparator));
        for (std::string& line : TableLines(cells, {true, false, true, true, true}))
            lines.push_back("  " + line);
    }
    return lines;
}

ReportTable ResultsTable(const std::vector<ResultGroup>& groups, Discipline discipline,
                         std::size_t lineCount, char decimalSeparator)
{
    ReportTable table{ResultsTitle(groups, discipline, lineCount), ResultsHeadings, {}, {}, {}};
    for (const ResultGroup& group : groups) {
        std::vector<std::string> heading(ResultsHeadings.size());
        heading[0] = group.className;
        table.rows.push_back(std::move(heading));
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
    std::vector<std::string> lines{"Classe;Rang;Tireur;Total;Maximum;Pourcentage"};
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
    const long long tenths = std::llround(rank * 10);
    return tenths % 10 == 0 ? std::to_string(tenths / 10) : ScaledText(tenths, 1, decimalSeparator);
}

std::string SpearmanText(const Calibration& calibration, char decimalSeparator)
{
    if (!calibration.spearmanHundredths)
        return "Sans objet";
    return ScaledText(*calibration.spearmanHundredths, 2, decimalSeparator);
}

namespace
{

std::vector<std::string> CalibrationCells(const CalibrationRow& r, char decimalSeparator)
{
    return {std::to_string(r.line),
            FormatRating(r.rating, decimalSeparator),
            ClassText(r.ratingClass),
            ScaledText(r.successTenths, 1, decimalSeparator),
            RankText(r.ratingRank, decimalSeparator),
            RankText(r.observedRank, decimalSeparator),
            RankText(r.gap, decimalSeparator),
            std::string(VerdictText(r.verdict))};
}

} // namespace

namespace
{

std::string CalibrationTitle(const Calibration& calibration, std::size_t shooters)
{
    return "Calibration du parcours : " +
           Plural(calibration.rows.size(), "ligne de cible", "lignes de cibles") + ", " +
           Plural(shooters, "tireur", "tireurs");
}

const std::vector<std::string> CalibrationHeadings{"Ligne",        "Troyer Rating", "Classe",
                                                   "Réussite (%)", "Rang rating",   "Rang observé",
                                                   "Écart",        "Verdict"};

std::vector<std::string> CalibrationNotes(const Calibration& calibration, char decimalSeparator)
{
    return {"Corrélation de Spearman entre rating et difficulté observée : " +
                SpearmanText(calibration, decimalSeparator),
            "Difficulté observée du parcours (taux d'échec moyen) : " +
                ScaledText(calibration.meanFailureTenths, 1, decimalSeparator) + " %"};
}

} // namespace

std::vector<std::string> CalibrationReportLines(const Calibration& calibration,
                                                std::size_t shooters, char decimalSeparator)
{
    std::vector<std::string> lines{CalibrationTitle(calibration, shooters), ""};
    std::vector<std::vector<std::string>> cells{CalibrationHeadings};
    for (const CalibrationRow& r : calibration.rows)
        cells.push_back(CalibrationCells(r, decimalSeparator));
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
                      CalibrationHeadings,
                      {},
                      {},
                      CalibrationNotes(calibration, decimalSeparator)};
    for (const CalibrationRow& r : calibration.rows) {
        table.rows.push_back(CalibrationCells(r, decimalSeparator));
        table.groupRows.push_back(false);
    }
    return table;
}

std::vector<std::string> CalibrationCsvLines(const Calibration& calibration, char decimalSeparator)
{
    std::vector<std::string> lines{
        "Ligne;Troyer Rating;Classe;Réussite (%);Rang rating;Rang observé;Écart;Verdict"};
    for (const CalibrationRow& r : calibration.rows) {
        std::string line;
        for (const std::string& cell : CalibrationCells(r, decimalSeparator))
            line += (line.empty() ? "" : ";") + CsvField(cell);
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> LeagueReportLines(const std::vector<LeagueGroup>& league,
                                           std::string_view season, int best, char decimalSeparator)
{
    std::vector<std::string> lines{"Classement de la saison " + std::string(season) + " : les " +
                                   std::to_string(best) +
                                   " meilleurs pourcentages de chaque tireur"};
    if (league.empty())
        lines.push_back("Aucun match dans cette saison.");
    for (const LeagueGroup& group : league) {
        lines.push_back("");
        lines.push_back(group.className);
        std::vector<std::vector<std::string>> cells{{"Rang", "Tireur", "Points", "Matchs retenus"}};
        for (const LeagueRow& r : group.rows)
            cells.push_back(
                {std::to_string(r.rank), r.name,
                 ScaledText(r.pointsHundredths, 2, decimalSeparator),
                 std::to_string(r.matchesCounted) + " sur " + std::to_string(r.matchesShot)});
        for (std::string& line : TableLines(cells, {true, false, true, true}))
            lines.push_back("  " + line);
    }
    return lines;
}

std::vector<std::string> LeagueCsvLines(const std::vector<LeagueGroup>& league,
                                        char decimalSeparator)
{
    std::vector<std::string> lines{"Classe;Rang;Tireur;Points;Matchs retenus"};
    for (const LeagueGroup& group : league)
        for (const LeagueRow& r : group.rows)
            lines.push_back(CsvField(group.className) + ";" + std::to_string(r.rank) + ";" +
                            CsvField(r.name) + ";" +
                            ScaledText(r.pointsHundredths, 2, decimalSeparator) + ";" +
                            std::to_string(r.matchesCounted));
    return lines;
}

} // namespace ostrelin
