// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/MatchResults.h"

#include <numeric>

namespace ostrelin
{

// Turns one match's scores into ranked groups, and holds the integer arithmetic and text for
// scaled numbers. MatchResults files a row for each shooter both under the class and under the
// group of everyone; RankedGroup then ranks each list and measures it against its own winner. The
// same shooter can therefore have different percentages in the two groups.
long long PercentHundredths(long long value, long long winner)
{
    if (winner <= 0)
        return 0;
    // Adding half the divisor rounds half up: 2 of 3 gives (40000 + 3) / 6 = 6667.
    return (value * 20000 + winner) / (2 * winner);
}

std::string ScaledText(long long scaled, int decimals, char decimalSeparator)
{
    const bool negative = scaled < 0;
    std::string digits = std::to_string(negative ? -scaled : scaled);
    // Pads until one digit is left before the separator: 5 with 2 decimals becomes 005, then 0.05.
    if (digits.size() <= static_cast<std::size_t>(decimals))
        digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
    if (decimals > 0)
        digits.insert(digits.size() - static_cast<std::size_t>(decimals), 1, decimalSeparator);
    return negative ? "-" + digits : digits;
}

namespace
{

ResultGroup RankedGroup(std::string name, std::vector<ResultRow> rows)
{
    // Must come before the winner is read, since only the sorted list has the highest total in
    // front.
    SortAndRank(rows, [](const ResultRow& r) { return r.total; });
    const int winner = rows.empty() ? 0 : rows.front().total;
    for (ResultRow& r : rows)
        r.percentHundredths = PercentHundredths(r.total, winner);
    return {std::move(name), std::move(rows)};
}

} // namespace

std::vector<ResultGroup> MatchResults(const MatchScores& scores, Discipline discipline)
{
    const int maximum = static_cast<int>(scores.lines.size()) * MaximumPerTarget(discipline);
    std::vector<std::string> classes;
    std::vector<std::vector<ResultRow>> rowsOfClass;
    std::vector<ResultRow> everyone;
    for (const ShooterScores& s : scores.shooters) {
        ResultRow row;
        row.name = s.name;
        row.total = std::accumulate(s.scores.begin(), s.scores.end(), 0);
        row.maximum = maximum;
        const auto found = std::find(classes.begin(), classes.end(), s.className);
        if (found == classes.end()) {
            // Both lists grow together, so a class's index in one finds its rows in the other.
            classes.push_back(s.className);
            rowsOfClass.push_back({row});
        } else {
            rowsOfClass[static_cast<std::size_t>(found - classes.begin())].push_back(row);
        }
        everyone.push_back(std::move(row));
    }
    std::vector<ResultGroup> groups;
    for (std::size_t k = 0; k < classes.size(); ++k)
        groups.push_back(RankedGroup(classes[k], std::move(rowsOfClass[k])));
    groups.push_back(RankedGroup(std::string(AllClassesName), std::move(everyone)));
    return groups;
}

} // namespace ostrelin
