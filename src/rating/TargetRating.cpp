#include "rating/TargetRating.h"

#include <charconv>
#include <cmath>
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
    // p is the double nearest to 0.01, a little above it: an exact half between two hundredths
    // gives a quotient just below the half and goes down.
    const double p = 0.01;
    const long double q = static_cast<long double>(r) / p;
    // Round to nearest, a half to the even, in the default rounding mode the program never
    // changes. rintl gives the same value as nearbyintl there, without nearbyintl's save and
    // restore of the floating-point environment (about 40 times slower here).
    const long double n = std::rintl(q);
    return Store(n * p);
}

std::string FormatRating(double r, char decimalSeparator)
{
    // to_chars never looks at the C or C++ locale; the separator is put in afterwards.
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, RoundToHundredth(r),
                                         std::chars_format::general, 15);
    std::string text = ec == std::errc() ? std::string(buffer, end) : std::string();
    for (char& c : text) {
        if (c == '.') {
            c = decimalSeparator;
        }
    }
    return text;
}

} // namespace ostrelin
