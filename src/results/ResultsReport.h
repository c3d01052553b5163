// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "results/Calibration.h"
#include "results/League.h"
#include "results/MatchResults.h"

#include <string>
#include <vector>

namespace ostrelin
{

class TCourseSheet;

// The course's target lines: the lines whose distance is not blank, in line order.
std::vector<int> CourseTargetLines(const TCourseSheet& sheet);

// The rating of every target line of a sheet the calculation accepted, in line order. A target
// line without a hit zone has no rating: RatingMissingError names it.
class RatingMissingError : public std::runtime_error
{
public:
    explicit RatingMissingError(const std::string& message) : std::runtime_error(message) {}
};
std::vector<LineRating> CourseLineRatings(const TCourseSheet& sheet, char decimalSeparator);

// "1 ligne de cible", "3 lignes de cibles"; "1 tireur", "3 tireurs": in the language in use.
std::string TargetLineCount(std::size_t n);
std::string ShooterCount(std::size_t n);
// A group's name as reports show it: the groups the program names ("Sans classe", "Toutes
// classes") in the language in use, a class the scores name as it is.
std::string GroupName(std::string_view className);

// The results as report lines (a title, then each group as a table) and as CSV lines (one
// header, then one line per shooter and group).
std::vector<std::string> ResultsReportLines(const std::vector<ResultGroup>& groups,
                                            Discipline discipline, std::size_t lineCount,
                                            char decimalSeparator);
std::vector<std::string> ResultsCsvLines(const std::vector<ResultGroup>& groups,
                                         char decimalSeparator);

// The calibration as report lines (the table, Spearman's correlation and the observed
// difficulty) and as CSV lines (one header, then one line per target line).
std::vector<std::string> CalibrationReportLines(const Calibration& calibration,
                                                std::size_t shooters, char decimalSeparator);
std::vector<std::string> CalibrationCsvLines(const Calibration& calibration, char decimalSeparator);
// A rank or a gap between ranks: whole, or with one decimal for a half ("2", "2.5", "-1.5").
std::string RankText(double rank, char decimalSeparator);
std::string SpearmanText(const Calibration& calibration, char decimalSeparator);

// A report laid out as a table for a printout: its title, the column headings, the rows, which
// of them head a group (a class's name in the first cell, printed in bold), and the notes
// printed after the table.
struct ReportTable {
    std::string title;
    std::vector<std::string> headings;
    std::vector<std::vector<std::string>> rows;
    std::vector<bool> groupRows;
    std::vector<std::string> notes;
};

// The results as a table: each group's name on a row of its own, then its shooters.
ReportTable ResultsTable(const std::vector<ResultGroup>& groups, Discipline discipline,
                         std::size_t lineCount, char decimalSeparator);

// The calibration as a table, Spearman's correlation and the observed difficulty as its notes.
ReportTable CalibrationTable(const Calibration& calibration, std::size_t shooters,
                             char decimalSeparator);

// The league as report lines and as CSV lines (Classe;Rang;Tireur;Points;Matchs retenus).
std::vector<std::string> LeagueReportLines(const std::vector<LeagueGroup>& league,
                                           std::string_view season, int best,
                                           char decimalSeparator);
std::vector<std::string> LeagueCsvLines(const std::vector<LeagueGroup>& league,
                                        char decimalSeparator);

} // namespace ostrelin
