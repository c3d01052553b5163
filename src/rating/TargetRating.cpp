// SPDX-License-Identifier: GPL-3.0-or-later
#include "rating/TargetRating.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace ostrelin
{

namespace
{

// One step of the arithmetic: formed in extended precision, kept as a double.
double Store(long double v)
{
    return static_cast<double>(v);
}

// Adds a term to the multiplier when its condition holds.
void AddTerm(double& multiplier, bool condition, long double term)
{
    if (condition) {
        multiplier = Store(static_cast<long double>(multiplier) + term);
    }
}

// The double nearest to 0.01, a little above it: an exact half between two hundredths gives a
// quotient just below the half and goes down.
constexpr double Hundredth = 0.01;

// r in hundredths, rounded to the nearest integer, a half to the even: r / 0.01 formed in
// extended precision. Rounded in the default rounding mode, which the program never changes;
// rintl gives the same value as nearbyintl there, without nearbyintl's save and restore of the
// floating-point environment (about 40 times slower here).
long double HundredthsOf(double r)
{
    return std::rintl(static_cast<long double>(r) / Hundredth);
}

} // namespace

double RateTargetMarks(double hitZoneMm, double distanceM, const TargetMarks& marks)
{
    const double yards = Store(static_cast<long double>(distanceM) / 0.9144L);
    const double inches = Store(static_cast<long double>(hitZoneMm) / 25.4L);
    const double ratio = Store(static_cast<long double>(yards) / inches);

    double multiplier = 1.0;
    AddTerm(multiplier, marks.kneeling, 0.5L);
    AddTerm(multiplier, marks.standing, 0.75L);
    AddTerm(multiplier, marks.venteux, 0.25L);
    AddTerm(multiplier, marks.venteuxPP, 0.5L);
    AddTerm(multiplier, marks.denivele, 0.25L);
    AddTerm(multiplier, marks.denivelePP, 0.5L);
    AddTerm(multiplier, marks.luminosite, 0.25L);
    // The long-distance term depends on the distance in yards, and comes last.
    AddTerm(multiplier, yards >= 45, 0.13L);

    return Store(static_cast<long double>(ratio) * multiplier);
}

double RateTarget(double hitZoneMm, double distanceM, Position position, Wind wind, Slope slope,
                  Light light)
{
    TargetMarks marks;
    marks.kneeling = position == Position::AGenou;
    marks.standing = position == Position::Debout;
    marks.venteux = wind == Wind::Venteux;
    marks.venteuxPP = wind == Wind::VenteuxPP;
    marks.denivele = slope == Slope::Denivele;
    marks.denivelePP = slope == Slope::DenivelePP;
    marks.luminosite = light == Light::Luminosite;
    return RateTargetMarks(hitZoneMm, distanceM, marks);
}

double RoundToHundredth(double r)
{
    return Store(HundredthsOf(r) * Hundredth);
}

std::string FormatRating(double r, char decimalSeparator)
{
    const long double n = HundredthsOf(r);
    const double rounded = Store(n * Hundredth);
    std::string text;
    if (std::fabs(n) < 1e15L) {
        // The rounded rating lies within a few units in the last place of n / 100, far closer
        // than half a unit of the 15th significant digit, and n / 100 has at most 15 of them:
        // its digits are n's, with the separator before the last two. Writing them directly
        // gives what to_chars gives, at a fraction of the cost.
        char digits[24];
        char* const end = digits + sizeof digits;
        char* p = end;
        auto magnitude = static_cast<std::uint64_t>(std::fabs(n));
        const auto cents = static_cast<unsigned>(magnitude % 100);
        magnitude /= 100;
        if (cents != 0) {
            if (cents % 10 != 0) {
                *--p = static_cast<char>('0' + cents % 10);
            }
            *--p = static_cast<char>('0' + cents / 10);
            *--p = decimalSeparator;
        }
        do {
            *--p = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        // The sign of the rounded value, so that a small negative rating gives "-0" as well.
        if (std::signbit(rounded)) {
            *--p = '-';
        }
        text.assign(p, end);
        return text;
    }
    // Large values and those that are not numbers. to_chars never looks at the C or C++ locale;
    // the separator is put in afterwards.
    char buffer[64];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::general, 15);
    if (ec == std::errc()) {
        text.assign(buffer, end);
    }
    for (char& c : text) {
        if (c == '.') {
            c = decimalSeparator;
        }
    }
    return text;
}

} // namespace ostrelin
