// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "results/ScoresFile.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace ostrelin
{

// The group of every shooter of a match, after the classes; reports show it translated
// (GroupName).
inline constexpr std::string_view AllClassesName = TrNoop("results", "Toutes classes");

struct ResultRow {
    int rank = 0;
    std::string name;
    int total = 0;
    int maximum = 0;
    long long percentHundredths = 0; // of the group winner's total, in hundredths of a percent
    bool operator==(const ResultRow&) const = default;
};

struct ResultGroup {
    std::string className;
    std::vector<ResultRow> rows;
    bool operator==(const ResultGroup&) const = default;
};

// One group per class in the order the classes first appear in the scores, then "Toutes
// classes"; in each, the shooters ranked by total.
std::vector<ResultGroup> MatchResults(const MatchScores& scores, Discipline discipline);

// value / winner in hundredths of a percent, rounded half up; 0 when the winner has 0.
long long PercentHundredths(long long value, long long winner);

// A number held as a whole count of 10^-decimals, written with that many decimals and the
// given separator: (1234, 2, ',') gives "12,34", (-5, 2, '.') gives "-0.05".
std::string ScaledText(long long scaled, int decimals, char decimalSeparator);

// Sorts the rows by `value`, highest first, equal values by name in code-point order (the byte
// order of UTF-8), and sets each row's rank: 1 plus the number of rows with a higher value, so
// that equal values share a rank and the next rank is skipped ("1, 2, 2, 4").
template <class Row, class Value> void SortAndRank(std::vector<Row>& rows, Value value)
{
    std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
        if (value(a) != value(b))
            return value(a) > value(b);
        return a.name < b.name;
    });
    for (std::size_t k = 0; k < rows.size(); ++k) {
        if (k > 0 && value(rows[k]) == value(rows[k - 1]))
            rows[k].rank = rows[k - 1].rank;
        else
            rows[k].rank = static_cast<int>(k) + 1;
    }
}

} // namespace ostrelin
