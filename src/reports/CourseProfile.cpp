// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/CourseProfile.h"

#include "rating/Conversion.h"
#include "rating/TargetRating.h"
#include "sheet/CellText.h"
#include "sheet/CourseSheet.h"
#include "sheet/CourseState.h"
#include "text/Translation.h"

#include <cmath>

namespace ostrelin
{

namespace
{

// Turns a calculated course into the figures of its profile. BuildCourseProfile passes once over
// the sheet, makes a bar of each rated line and feeds it to the two extremes and the share
// counters; the deviation comes after the pass because it needs the complete set of bars.
// ProfileFigures then words the finished profile through ShareText and ExtremeText, without going
// back to the sheet. The decimal separator serves to read the rating texts in the first step and
// to write the deviation in the second.
bool IsMarked(const TCourseSheet& sheet, int line, int column)
{
    return sheet.isMark(column, line);
}

// Keeps the first extreme seen and every later line that shows the same value.
void Consider(ProfileExtreme& extreme, const ProfileBar& bar, bool better)
{
    // An empty line list is what marks an extreme as not set. Its value is then just the default
    // 0, so `better` means nothing yet: a first rating of 25 is not below 0 but must still become
    // the lowest.
    if (extreme.lines.empty() || better) {
        extreme = {bar.shown, bar.value, {bar.line}};
    } else if (bar.value == extreme.value) {
        // Texts that differ but parse to the same number share one extreme, which keeps the text
        // of the first line.
        extreme.lines.push_back(bar.line);
    }
}

// Divides by the number of bars, not by one less: 20 and 30 have mean 25 and squares 25 + 25, so
// the result is the root of 50 / 2, which is 5.
double PopulationDeviation(const std::vector<ProfileBar>& bars)
{
    if (bars.empty())
        return 0;
    long double sum = 0;
    for (const ProfileBar& bar : bars)
        sum += bar.value;
    const long double mean = sum / static_cast<long double>(bars.size());
    long double squares = 0;
    for (const ProfileBar& bar : bars) {
        const long double d = bar.value - mean;
        squares += d * d;
    }
    return static_cast<double>(std::sqrt(squares / static_cast<long double>(bars.size())));
}

std::string ExtremeText(const ProfileExtreme& extreme)
{
    if (extreme.lines.empty())
        return "-";
    return extreme.shown + " (" + LinesText(extreme.lines) + ")";
}

} // namespace

CourseProfile BuildCourseProfile(const CourseState& state, char decimalSeparator)
{
    const TCourseSheet& sheet = state.sheet;
    CourseProfile profile;
    for (int line = 1; line <= TCourseSheet::Lines; ++line) {
        if (sheet.isBlank(col::Rating, line))
            continue;
        ProfileBar bar;
        bar.line = line;
        bar.shown = std::string(sheet.trimmed(col::Rating, line));
        // A text that is not a number throws here; the profile is still local, so the caller never
        // gets a half-filled one.
        bar.value = StrToFloat(bar.shown, decimalSeparator);
        bar.cls = ClassifyTarget(bar.value);
        // Both extremes copy from the bar, so they must see it before it is moved into the list
        // below.
        Consider(profile.lowest, bar, bar.value < profile.lowest.value);
        Consider(profile.highest, bar, bar.value > profile.highest.value);
        profile.kneeling += IsMarked(sheet, line, col::PosGenou) ? 1 : 0;
        profile.standing += IsMarked(sheet, line, col::PosDebout) ? 1 : 0;
        // A line marked in both wind columns counts once, which keeps the share at or below the
        // total; slope works the same way.
        profile.wind +=
            IsMarked(sheet, line, col::Venteux) || IsMarked(sheet, line, col::VenteuxPP) ? 1 : 0;
        profile.slope +=
            IsMarked(sheet, line, col::Denivele) || IsMarked(sheet, line, col::DenivelePP) ? 1 : 0;
        profile.light += IsMarked(sheet, line, col::Luminosite) ? 1 : 0;
        profile.bars.push_back(std::move(bar));
    }
    profile.standardDeviation = PopulationDeviation(profile.bars);

    const std::string_view rating = TrimmedText(state.panel.troyerRating);
    profile.courseRating = std::string(rating);
    if (!rating.empty())
        profile.courseRatingValue = StrToFloat(rating, decimalSeparator);
    profile.courseClass = std::string(TrimmedText(state.panel.classification));
    return profile;
}

std::vector<ProfileFigure> ProfileFigures(const CourseProfile& profile, char decimalSeparator)
{
    const int total = profile.ratedTargets();
    std::string course = "-";
    if (!profile.courseRating.empty()) {
        course = profile.courseRating;
        // The class is shown only behind a rating; without one the figure stays "-".
        if (!profile.courseClass.empty())
            course += " (" + profile.courseClass + ")";
    }
    return {
        {Tr("reports", "Cibles notées"), std::to_string(total)},
        {Tr("reports", "Cible la plus facile"), ExtremeText(profile.lowest)},
        {Tr("reports", "Cible la plus difficile"), ExtremeText(profile.highest)},
        {Tr("reports", "Troyer Rating du parcours"), course},
        {Tr("reports", "Écart type des cibles"),
         total == 0 ? std::string("-") : FormatRating(profile.standardDeviation, decimalSeparator)},
        {Tr("reports", "Position à genou"), ShareText(profile.kneeling, total)},
        {Tr("reports", "Position debout"), ShareText(profile.standing, total)},
        {Tr("reports", "Vent"), ShareText(profile.wind, total)},
        {Tr("reports", "Dénivelé"), ShareText(profile.slope, total)},
        {Tr("reports", "Luminosité"), ShareText(profile.light, total)},
    };
}

std::string ShareText(int count, int total)
{
    if (total <= 0)
        return "-";
    // Adding half the divisor before the integer division rounds to nearest, halves up: 1 of 8
    // gives 208 / 16 = 13 for 12.5 %. The long long factors keep the products from overflowing
    // int.
    const long long percent = (200LL * count + total) / (2LL * total);
    return FormatText(Tr("reports", "%1 sur %2 (%3 %)"),
                      {std::to_string(count), std::to_string(total), std::to_string(percent)});
}

std::string LinesText(const std::vector<int>& lines)
{
    std::string list;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        // The separator goes in front of each number but the first, and the last one gets " et ":
        // 3, 7, 9 becomes "3, 7 et 9", and two lines have no comma.
        if (k > 0)
            list += k + 1 == lines.size() ? Tr("reports", " et ") : ", ";
        list += std::to_string(lines[k]);
    }
    return FormatText(lines.size() > 1 ? Tr("reports", "lignes %1") : Tr("reports", "ligne %1"),
                      {list});
}

} // namespace ostrelin
