// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/RuleSet.h"

#include "text/Language.h"

namespace ostrelin
{

bool Bounds::contains(double value, double factor) const
{
    // The bounds in the value's unit, formed in long double so that 25 yd is 22.86 m to the
    // nanometre, then compared with that margin.
    constexpr long double Margin = 1.0e-9L;
    const long double v = value;
    if (lower) {
        const long double bound = static_cast<long double>(*lower) * factor;
        if (lowerExcluded ? v <= bound + Margin : v < bound - Margin)
            return false;
    }
    if (upper) {
        const long double bound = static_cast<long double>(*upper) * factor;
        if (upperExcluded ? v >= bound - Margin : v > bound + Margin)
            return false;
    }
    return true;
}

const std::string& RuleName(const std::string& name, const std::string& englishName)
{
    return CurrentLanguage() == Language::English && !englishName.empty() ? englishName : name;
}

const char* UnitSymbol(LengthUnit unit)
{
    return unit == LengthUnit::Yard ? "yd" : "m";
}

const char* PositionKey(ShootingPosition position)
{
    switch (position) {
    case ShootingPosition::Kneeling:
        return "genou";
    case ShootingPosition::Standing:
        return "debout";
    case ShootingPosition::Free:
        break;
    }
    return "libre";
}

} // namespace ostrelin
