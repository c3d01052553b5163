// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rating/DifficultyClass.h"
#include "results/ScoresFile.h"

#include <optional>
#include <string>
#include <vector>

namespace ostrelin
{

// A target line's rating as the calculation gave it (unrounded).
struct LineRating {
    int line = 0;
    double rating = 0;
};

// How a line played against its rating.
enum class Verdict { AsRated, Harder, Easier };
// In the language in use, or in French; "" for AsRated.
std::string_view VerdictText(Verdict v);
const char* FrenchVerdictText(Verdict v);

struct CalibrationRow {
    int line = 0;
    double rating = 0;                           // unrounded; shown with FormatRating
    std::optional<TDifficultyClass> ratingClass; // the class of the shown rating
    long long successTenths = 0;                 // success rate in tenths of a percent
    double ratingRank = 0;                       // 1 = easiest (lowest rating)
    double observedRank = 0;                     // 1 = easiest (lowest failure rate)
    double gap = 0;                              // observedRank - ratingRank
    Verdict verdict = Verdict::AsRated;
};

struct Calibration {
    std::vector<CalibrationRow> rows; // in line order
    // Spearman's rank correlation, rounded to hundredths; nothing ("Sans objet") with fewer than
    // 3 lines or when either rank list has all ranks equal.
    std::optional<long long> spearmanHundredths;
    long long meanFailureTenths = 0; // the course's observed difficulty: mean failure rate
};

// Ranks 1 to n of the values, smallest first; equal values share the average of their ranks.
std::vector<double> AverageRanks(const std::vector<double>& values);
// The Pearson correlation of two lists of the same length; nothing when either is constant or
// has fewer than 2 values.
std::optional<double> PearsonCorrelation(const std::vector<double>& a,
                                         const std::vector<double>& b);

// `ratings` holds one entry per target line of `scores`, in the same order.
Calibration CalibrateCourse(const std::vector<LineRating>& ratings, const MatchScores& scores,
                            Discipline discipline);

} // namespace ostrelin
