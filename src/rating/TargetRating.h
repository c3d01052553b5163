// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace ostrelin
{

enum class Position { Libre, AGenou, Debout };
enum class Wind { None, Venteux, VenteuxPP };
enum class Slope { None, Denivele, DenivelePP };
enum class Light { Normal, Luminosite };

// The Troyer Rating of one target: yards over inches times the multiplier. Every step is formed
// in long double (x86-64 extended precision) and stored as a double, so that ratings lying next
// to a halfway point round the same way everywhere.
double RateTarget(double hitZoneMm, double distanceM, Position position, Wind wind, Slope slope,
                  Light light);

// The marks of a sheet line, each adding its own term to the multiplier. A line that passed the
// line check holds at most one per group; RateTarget is this with exactly one choice per group.
struct TargetMarks {
    bool kneeling = false;
    bool standing = false;
    bool venteux = false;
    bool venteuxPP = false;
    bool denivele = false;
    bool denivelePP = false;
    bool luminosite = false;
};
double RateTargetMarks(double hitZoneMm, double distanceM, const TargetMarks& marks);

// Rounds to two decimals through the double nearest to 0.01 (slightly above it), so exact halves
// go down: 15.625 gives 15.62.
double RoundToHundredth(double r);

// The one way a rating becomes text: rounded to a hundredth, at most 15 significant digits,
// trailing zeros and a trailing separator dropped, written with the given decimal separator.
std::string FormatRating(double r, char decimalSeparator);

} // namespace ostrelin
