// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "results/MatchResults.h"

#include <string>
#include <vector>

namespace ostrelin
{

struct LeagueRow {
    int rank = 0;
    std::string name;
    long long pointsHundredths = 0; // the best match percentages summed
    int matchesCounted = 0;         // how many percentages were summed (at most the best N)
    int matchesShot = 0;            // how many matches the shooter shot in this class
    bool operator==(const LeagueRow&) const = default;
};

struct LeagueGroup {
    std::string className;
    std::vector<LeagueRow> rows;
    bool operator==(const LeagueGroup&) const = default;
};

// A season's league from its matches' results (in match order): per class, in the order the
// classes first appear, each shooter's best `best` percentages of the class winner summed,
// ranked as in a match. The "Toutes classes" group of each match is not counted.
std::vector<LeagueGroup> BuildLeague(const std::vector<std::vector<ResultGroup>>& matches,
                                     int best);

} // namespace ostrelin
