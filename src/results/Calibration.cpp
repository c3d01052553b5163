// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/Calibration.h"

#include "rating/TargetRating.h"
#include "text/Translation.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace ostrelin
{

// Compares how hard the target lines were rated with how hard they played in a match.
// CalibrateCourse turns ratings and missed points into two rank lists with AverageRanks and gives
// a verdict where the two ranks of a line lie far apart. It then hands the same lists to
// PearsonCorrelation, which over ranks yields Spearman's coefficient. The verdicts are worded in
// French first, and VerdictText looks up the translation of that wording.
const char* FrenchVerdictText(Verdict v)
{
    switch (v) {
    case Verdict::Harder:
        return TrNoop("results", "a été plus difficile que son rating");
    case Verdict::Easier:
        return TrNoop("results", "a été plus facile que son rating");
    case Verdict::AsRated:
        break;
    }
    return "";
}

std::string_view VerdictText(Verdict v)
{
    return Translated(FrenchVerdictText(v));
}

// Sorts indices instead of the values, so that each rank can be written back at its value's own
// place. For 20, 10, 20 the order is 1, 0, 2 and the ranks are 2.5, 1, 2.5.
std::vector<double> AverageRanks(const std::vector<double>& values)
{
    std::vector<std::size_t> order(values.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return values[a] < values[b]; });
    std::vector<double> ranks(values.size());
    for (std::size_t first = 0; first < order.size();) {
        std::size_t last = first;
        // Ties need exact equality, so a caller that wants near values to tie must round them
        // first.
        while (last + 1 < order.size() && values[order[last + 1]] == values[order[first]])
            ++last;
        // Positions first..last (from 0) hold ranks first+1..last+1: their mean.
        const double rank = (static_cast<double>(first + last) + 2.0) / 2.0;
        for (std::size_t k = first; k <= last; ++k)
            ranks[order[k]] = rank;
        first = last + 1;
    }
    return ranks;
}

std::optional<double> PearsonCorrelation(const std::vector<double>& a, const std::vector<double>& b)
{
    if (a.size() != b.size() || a.size() < 2)
        return std::nullopt;
    const double n = static_cast<double>(a.size());
    const double meanA = std::accumulate(a.begin(), a.end(), 0.0) / n;
    const double meanB = std::accumulate(b.begin(), b.end(), 0.0) / n;
    double sab = 0, saa = 0, sbb = 0;
    for (std::size_t k = 0; k < a.size(); ++k) {
        sab += (a[k] - meanA) * (b[k] - meanB);
        saa += (a[k] - meanA) * (a[k] - meanA);
        sbb += (b[k] - meanB) * (b[k] - meanB);
    }
    // A constant list has no deviations: the quotient below would be 0/0.
    if (saa == 0 || sbb == 0)
        return std::nullopt;
    return sab / std::sqrt(saa * sbb);
}

Calibration CalibrateCourse(const std::vector<LineRating>& ratings, const MatchScores& scores,
                            Discipline discipline)
{
    // Only the counts are compared. Ratings and scores are then paired by index, so both must
    // follow the same line order, and each shooter needs a score for every line.
    if (ratings.size() != scores.lines.size())
        throw std::invalid_argument("one rating per target line");
    const std::size_t n = ratings.size();
    // The points all shooters together could take on one line: 10 shooters at 2 points a target
    // make 20.
    const long long perLine = static_cast<long long>(MaximumPerTarget(discipline)) *
                              static_cast<long long>(scores.shooters.size());
    Calibration result;
    std::vector<double> shown(n);
    std::vector<double> missed(n); // points missed on the line: the failure rate times perLine
    long long allMissed = 0;
    for (std::size_t k = 0; k < n; ++k) {
        long long got = 0;
        for (const ShooterScores& s : scores.shooters)
            got += s.scores[k];
        CalibrationRow row;
        row.line = ratings[k].line;
        row.rating = ratings[k].rating;
        // Ranked and classed as shown: two lines that both show 20 are rated alike.
        shown[k] = RoundToHundredth(ratings[k].rating);
        row.ratingClass = ClassifyTarget(shown[k]);
        // Integer division rounded half up: 2 points of 3 give (4000 + 3) / 6 = 667, shown as 66.7
        // %. Without shooters perLine is 0 and the rate stays 0.
        row.successTenths = perLine > 0 ? (got * 2000 + perLine) / (2 * perLine) : 0;
        // The possible points are the same on every line, so ranking the missed points ranks the
        // failure rates, without rounding.
        missed[k] = static_cast<double>(perLine - got);
        allMissed += perLine - got;
        result.rows.push_back(row);
    }
    const std::vector<double> ratingRanks = AverageRanks(shown);
    const std::vector<double> observedRanks = AverageRanks(missed);
    // A line is out of place when its two ranks lie a third of the lines apart (rounded up).
    const double threshold = static_cast<double>((n + 2) / 3);
    for (std::size_t k = 0; k < n; ++k) {
        CalibrationRow& row = result.rows[k];
        row.ratingRank = ratingRanks[k];
        row.observedRank = observedRanks[k];
        // Positive when the line played harder than rated. Of 10 lines the threshold is 4, so
        // rating rank 3 with observed rank 7 gives Harder, and observed rank 6 leaves AsRated.
        row.gap = row.observedRank - row.ratingRank;
        if (row.gap >= threshold)
            row.verdict = Verdict::Harder;
        else if (row.gap <= -threshold)
            row.verdict = Verdict::Easier;
    }
    // With two lines the coefficient could only be 1, -1 or undefined, which tells nothing.
    if (n >= 3) {
        if (const std::optional<double> r = PearsonCorrelation(ratingRanks, observedRanks)) {
            long long hundredths = std::llround(*r * 100);
            result.spearmanHundredths = hundredths == 0 ? 0 : hundredths;
        }
    }
    const long long all = perLine * static_cast<long long>(n);
    result.meanFailureTenths = all > 0 ? (allMissed * 2000 + all) / (2 * all) : 0;
    return result;
}

} // namespace ostrelin
