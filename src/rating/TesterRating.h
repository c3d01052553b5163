// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rating/DifficultyClass.h"
#include "rating/TargetRating.h"

#include <string>
#include <string_view>

namespace ostrelin
{

// What the target tester shows for one target: the rating text and the class name, with the
// background and text colour of both fields.
struct TesterRating {
    std::string ratingText;
    std::string className;
    TColor background = colours::White;
    TColor textColour = colours::Black;

    bool operator==(const TesterRating&) const = default;
};

// The neutral result: "-" and "Sans objet" on white, in black.
TesterRating NeutralTesterRating();

// Rates one target from the tester's two box values. An empty box, or a diameter outside 10..45
// or a distance outside 7..50, gives the neutral result. The class goes by the unrounded rating,
// not by the text shown. A text that is not a number throws ConversionError; the distance is
// converted first, so its message wins when both are wrong.
TesterRating RateTesterTarget(std::string_view diameterText, std::string_view distanceText,
                              Position position, Wind wind, Slope slope, Light light,
                              char decimalSeparator);

} // namespace ostrelin
