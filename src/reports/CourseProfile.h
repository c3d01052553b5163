// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rating/DifficultyClass.h"

#include <optional>
#include <string>
#include <vector>

namespace ostrelin
{

struct CourseState;

// One bar of the course profile: a rated line (its rating column not blank), the rating text as
// the sheet shows it, the value of that text and the class the sheet's colours give it. A value
// of 0 or less has no class, as the sheet paints it without class colours.
struct ProfileBar {
    int line = 0;
    std::string shown; // trimmed text of the rating column
    double value = 0;
    std::optional<TDifficultyClass> cls;

    bool operator==(const ProfileBar&) const = default;
};

// The easiest or the hardest target: its shown rating and every line that shows it.
struct ProfileExtreme {
    std::string shown;
    double value = 0;
    std::vector<int> lines;

    bool operator==(const ProfileExtreme&) const = default;
};

// What a course setter looks at to balance a course, from the sheet as the last calculation (or
// line deletion) left it. Every figure is taken from the texts the sheet and the results panel
// show, so that the profile agrees with what is on screen:
// - the bars and the extremes use the rounded rating texts of the rating column;
// - the course rating is the text of the results panel (the mean of the unrounded ratings, which
//   can differ slightly from the mean of the shown texts), with its class name;
// - the standard deviation is that of the whole course (population form: the course's targets
//   are all the targets there are, not a sample), over the shown ratings.
// The shares count the rated lines whose column holds a mark: kneeling, standing, wind ("Venteux"
// or "Venteux ++"), slope ("Dénivelé" or "Dénivelé ++") and light.
struct CourseProfile {
    std::vector<ProfileBar> bars; // in line order
    ProfileExtreme lowest;
    ProfileExtreme highest;
    std::string courseRating;                // sttTroyerRating as shown; empty without results
    std::optional<double> courseRatingValue; // its value, none when the text is blank
    std::string courseClass;                 // sttClassification as shown
    double standardDeviation = 0;
    int kneeling = 0;
    int standing = 0;
    int wind = 0;
    int slope = 0;
    int light = 0;

    int ratedTargets() const { return static_cast<int>(bars.size()); }
};

// Reads the profile from the course. A rating text that is not a number throws ConversionError,
// as the statistics of the results panel do.
CourseProfile BuildCourseProfile(const CourseState& state, char decimalSeparator);

// One figure shown under the chart: what it is and its value, both in French.
struct ProfileFigure {
    std::string label;
    std::string value;

    bool operator==(const ProfileFigure&) const = default;
};

// The figures in the order they are shown: rated targets, easiest and hardest target, course
// rating, standard deviation, then the five shares. Missing values show "-".
std::vector<ProfileFigure> ProfileFigures(const CourseProfile& profile, char decimalSeparator);

// "3 sur 12 (25 %)": a count out of a total with its whole percentage, an exact half rounded up;
// "-" when the total is 0.
std::string ShareText(int count, int total);

// "ligne 4" or "lignes 3, 7 et 9".
std::string LinesText(const std::vector<int>& lines);

} // namespace ostrelin
