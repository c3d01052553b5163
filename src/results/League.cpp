// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/League.h"

#include <functional>
#include <map>
#include <numeric>

namespace ostrelin
{

// Builds a season's table by regrouping the percentages of its matches by class and shooter name,
// then summing and ranking the best of each list. A shooter is known by name alone, and one who
// changes class during the season gets a separate row in each class.
std::vector<LeagueGroup> BuildLeague(const std::vector<std::vector<ResultGroup>>& matches, int best)
{
    std::vector<std::string> classes;
    std::map<std::string, std::map<std::string, std::vector<long long>>> percents;
    for (const std::vector<ResultGroup>& match : matches) {
        for (const ResultGroup& group : match) {
            if (group.className == AllClassesName)
                continue;
            // The map sorts its keys, so this list keeps the order in which the classes first
            // appear.
            if (std::find(classes.begin(), classes.end(), group.className) == classes.end())
                classes.push_back(group.className);
            for (const ResultRow& row : group.rows)
                percents[group.className][row.name].push_back(row.percentHundredths);
        }
    }
    std::vector<LeagueGroup> league;
    for (const std::string& cls : classes) {
        LeagueGroup group{cls, {}};
        for (auto& [name, list] : percents[cls]) {
            std::sort(list.begin(), list.end(), std::greater<>());
            LeagueRow row;
            row.name = name;
            row.matchesShot = static_cast<int>(list.size());
            // Keeps the sum within the list: best 3 with 2 matches shot counts 2, and a negative
            // best counts none.
            row.matchesCounted = std::min(row.matchesShot, std::max(best, 0));
            // The list is sorted highest first: 10000, 9500 and 8000 with best 2 give 19500.
            row.pointsHundredths =
                std::accumulate(list.begin(), list.begin() + row.matchesCounted, 0LL);
            group.rows.push_back(std::move(row));
        }
        SortAndRank(group.rows, [](const LeagueRow& r) { return r.pointsHundredths; });
        league.push_back(std::move(group));
    }
    return league;
}

} // namespace ostrelin
