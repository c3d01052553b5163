// SPDX-License-Identifier: GPL-3.0-or-later
#include "rating/TesterRating.h"

#include "rating/Conversion.h"

namespace ostrelin
{

namespace
{

// Rates a single target typed into two text boxes and returns everything needed to display it. The
// texts are trimmed, converted and checked against their limits; RateTarget then gives the number,
// from which the class, and through it the name and colours, are derived. Input that is blank or
// out of range ends early in the same neutral result.
std::string_view TrimSpaces(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

} // namespace

TesterRating NeutralTesterRating()
{
    TesterRating neutral;
    neutral.ratingText = "-";
    neutral.className = std::string(ClassName(TDifficultyClass::SansObjet));
    return neutral;
}

TesterRating RateTesterTarget(std::string_view diameterText, std::string_view distanceText,
                              Position position, Wind wind, Slope slope, Light light,
                              char decimalSeparator)
{
    // Trimming before the empty test makes a box holding only spaces count as empty; StrToFloat
    // would throw on it.
    diameterText = TrimSpaces(diameterText);
    distanceText = TrimSpaces(distanceText);
    if (distanceText.empty() || diameterText.empty())
        return NeutralTesterRating();

    const double distance = StrToFloat(distanceText, decimalSeparator);
    const double diameter = StrToFloat(diameterText, decimalSeparator);
    // The limits themselves are accepted: 10 and 45, 7 and 50 are rated.
    if (diameter < 10 || diameter > 45 || distance < 7 || distance > 50)
        return NeutralTesterRating();

    const double rating = RateTarget(diameter, distance, position, wind, slope, light);
    const auto difficulty = ClassifyTarget(rating);
    if (!difficulty)
        return NeutralTesterRating();

    TesterRating result;
    // Only the text is rounded: 19.996 is shown as "20" but keeps the class Facile.
    result.ratingText = FormatRating(rating, decimalSeparator);
    result.className = std::string(ClassName(*difficulty));
    result.background = ClassBackground(*difficulty);
    result.textColour = ClassTextColour(*difficulty);
    return result;
}

} // namespace ostrelin
