// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/CourseProfile.h"
#include "rating/Conversion.h"
#include "sheet/CourseCalculation.h"
#include "sheet/CourseState.h"

#include "SheetFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ostrelin
{
namespace
{

using testing::PutFreeTarget;
using testing::PutTarget;

// A rated line as the calculation leaves it: marks, then the rating text in padded form.
void PutRated(CourseState& state, int line, const char* rating,
              std::initializer_list<int> marks = {col::PosLibre})
{
    // Every line gets the same hit zone and distance. The rating is set by hand and need not agree
    // with them, which lets a test choose any value.
    PutTarget(state.sheet, line, "25", "20", marks);
    state.sheet.setCell(col::Rating, line, std::string("     ") + rating);
}

// Finds a figure by its label, so the tests do not depend on the order of the list. An unknown
// label records a failure and returns an empty text, and the test carries on.
std::string Figure(const std::vector<ProfileFigure>& figures, const std::string& label)
{
    for (const ProfileFigure& f : figures) {
        if (f.label == label)
            return f.value;
    }
    ADD_FAILURE() << "no figure " << label;
    return {};
}

TEST(CourseProfileTest, BarsFollowLineOrderAndTheShownTextsClass)
{
    CourseState state;
    // Line 2 is unused and line 5 has a hit zone without a distance: neither has a bar.
    PutRated(state, 1, "19,44");
    PutRated(state, 3, "20"); // shown 20: "Modéré" whatever the unrounded rating was
    PutRated(state, 4, "39,99");
    state.sheet.setCell(col::HitZone, 5, "     30");
    PutRated(state, 7, "45,56");
    PutRated(state, 8, "0"); // no class colours, as the sheet paints it

    // The character is the decimal separator used to read the rating cells back into numbers:
    // "19,44" becomes 19.44, while the text itself is kept for display.
    const CourseProfile profile = BuildCourseProfile(state, ',');
    const std::vector<ProfileBar> expected = {
        {1, "19,44", 19.44, TDifficultyClass::Facile},
        {3, "20", 20, TDifficultyClass::Modere},
        {4, "39,99", 39.99, TDifficultyClass::Difficile},
        {7, "45,56", 45.56, TDifficultyClass::TresDifficile},
        {8, "0", 0, std::nullopt},
    };
    EXPECT_EQ(profile.bars, expected);
    // The line rated 0 counts as a target even though it has no class.
    EXPECT_EQ(profile.ratedTargets(), 5);
}

TEST(CourseProfileTest, ExtremesKeepEveryLineShowingTheValue)
{
    CourseState state;
    PutRated(state, 2, "15,62");
    PutRated(state, 3, "46,87");
    PutRated(state, 5, "15,62");
    PutRated(state, 6, "30");
    PutRated(state, 9, "46,87");
    PutRated(state, 10, "15,62");

    const CourseProfile profile = BuildCourseProfile(state, ',');
    // Lines that share a value are listed in sheet order, and the value is held both as shown and
    // as a number.
    EXPECT_EQ(profile.lowest, (ProfileExtreme{"15,62", 15.62, {2, 5, 10}}));
    EXPECT_EQ(profile.highest, (ProfileExtreme{"46,87", 46.87, {3, 9}}));

    const std::vector<ProfileFigure> figures = ProfileFigures(profile, ',');
    EXPECT_EQ(Figure(figures, "Cible la plus facile"), "15,62 (lignes 2, 5 et 10)");
    EXPECT_EQ(Figure(figures, "Cible la plus difficile"), "46,87 (lignes 3 et 9)");
}

TEST(CourseProfileTest, StandardDeviationIsThatOfTheWholeCourse)
{
    CourseState state;
    PutRated(state, 1, "10");
    PutRated(state, 2, "20");
    PutRated(state, 3, "30");
    const CourseProfile profile = BuildCourseProfile(state, '.');
    // Population form: sqrt(200 / 3) = 8.1649...; the sample form would give 10.
    EXPECT_NEAR(profile.standardDeviation, 8.16496580927726, 1e-12);
    // The separator for writing is given apart from the one for reading: the ratings were read
    // with a point, yet the figure comes out with a comma, at two decimals.
    EXPECT_EQ(Figure(ProfileFigures(profile, ','), "Écart type des cibles"), "8,16");

    CourseState single;
    PutRated(single, 4, "35,31");
    // A single target has no spread, and the population form divides by 1 here, where the sample
    // form would divide by zero.
    EXPECT_EQ(BuildCourseProfile(single, ',').standardDeviation, 0);
}

TEST(CourseProfileTest, SharesCountMarksOfRatedLinesOnly)
{
    CourseState state;
    PutRated(state, 1, "26,04", {col::PosGenou, col::Venteux});
    PutRated(state, 2, "30,38", {col::PosDebout, col::VenteuxPP, col::DenivelePP});
    PutRated(state, 3, "17,36", {col::PosLibre, col::Denivele, col::Luminosite});
    PutRated(state, 4, "17,36", {col::PosGenou});
    // Not a mark: an upper-case X counts for nothing.
    PutRated(state, 5, "17,36", {col::PosLibre});
    state.sheet.setCell(col::Luminosite, 5, "X");
    // A line without a rating is not part of the course, whatever its marks.
    PutTarget(state.sheet, 6, "25", "", {col::PosGenou, col::Venteux});

    const CourseProfile profile = BuildCourseProfile(state, ',');
    EXPECT_EQ(profile.kneeling, 2);
    EXPECT_EQ(profile.standing, 1);
    EXPECT_EQ(profile.wind, 2);
    EXPECT_EQ(profile.slope, 2);
    EXPECT_EQ(profile.light, 1);

    const std::vector<ProfileFigure> figures = ProfileFigures(profile, ',');
    EXPECT_EQ(Figure(figures, "Position à genou"), "2 sur 5 (40 %)");
    EXPECT_EQ(Figure(figures, "Position debout"), "1 sur 5 (20 %)");
    EXPECT_EQ(Figure(figures, "Vent"), "2 sur 5 (40 %)");
    EXPECT_EQ(Figure(figures, "Dénivelé"), "2 sur 5 (40 %)");
    EXPECT_EQ(Figure(figures, "Luminosité"), "1 sur 5 (20 %)");
}

TEST(CourseProfileTest, CourseRatingIsThePanelsShownText)
{
    // Ratings 15.625 and 46.875 show as 15.62 and 46.87, whose mean would be 31.245; the
    // panel shows the mean of the unrounded ratings, 31.25, and the profile shows the same.
    CourseState state;
    PutFreeTarget(state.sheet, 1, "16", "9");
    PutFreeTarget(state.sheet, 2, "16", "27");
    // This test runs the real calculation, because the course rating is taken from the panel,
    // which PutRated does not fill.
    ASSERT_TRUE(CalculateCourse(state, ',').accepted);

    const CourseProfile profile = BuildCourseProfile(state, ',');
    EXPECT_EQ(profile.courseRating, "31,25");
    // Stops the test here if there is no value, since the next line dereferences the optional.
    ASSERT_TRUE(profile.courseRatingValue.has_value());
    EXPECT_DOUBLE_EQ(*profile.courseRatingValue, 31.25);
    EXPECT_EQ(profile.courseClass, "Difficile");

    const std::vector<ProfileFigure> figures = ProfileFigures(profile, ',');
    EXPECT_EQ(Figure(figures, "Cibles notées"), "2");
    EXPECT_EQ(Figure(figures, "Cible la plus facile"), "15,62 (ligne 1)");
    EXPECT_EQ(Figure(figures, "Cible la plus difficile"), "46,87 (ligne 2)");
    EXPECT_EQ(Figure(figures, "Troyer Rating du parcours"), "31,25 (Difficile)");
}

TEST(CourseProfileTest, NoResultsGiveAnEmptyProfile)
{
    CourseState state;
    PutFreeTarget(state.sheet, 1, "40", "25"); // typed, not calculated
    const CourseProfile profile = BuildCourseProfile(state, ',');
    EXPECT_TRUE(profile.bars.empty());
    EXPECT_FALSE(profile.courseRatingValue.has_value());

    const std::vector<ProfileFigure> figures = ProfileFigures(profile, ',');
    // The list keeps its ten figures when nothing is rated: the count reads "0" and the other nine
    // read "-", so there is no average or extreme to work out.
    ASSERT_EQ(figures.size(), 10u);
    EXPECT_EQ(figures[0], (ProfileFigure{"Cibles notées", "0"}));
    for (std::size_t k = 1; k < figures.size(); ++k)
        EXPECT_EQ(figures[k].value, "-") << figures[k].label;
}

TEST(CourseProfileTest, ARatingThatIsNotANumberIsAConversionError)
{
    CourseState state;
    // The same text is accepted or refused depending on the separator passed. With a comma
    // expected it throws, and the line is not skipped in silence.
    PutRated(state, 1, "35.31"); // a point where the locale wants a comma
    EXPECT_THROW(BuildCourseProfile(state, ','), ConversionError);
    EXPECT_NO_THROW(BuildCourseProfile(state, '.'));
}

TEST(CourseProfileTest, ShareAndLinesTexts)
{
    struct Case {
        int count;
        int total;
        const char* text;
    };
    // A total of 0 gives "-", which avoids dividing by zero. Percentages go to the nearest whole
    // number with halves upwards: 1 of 8 is 12.5 and shows 13, and 2 of 3 is 66.7 and shows 67.
    const Case shares[] = {
        {0, 0, "-"},
        {0, 5, "0 sur 5 (0 %)"},
        {1, 8, "1 sur 8 (13 %)"},
        {1, 3, "1 sur 3 (33 %)"},
        {2, 3, "2 sur 3 (67 %)"},
        {50, 50, "50 sur 50 (100 %)"},
    };
    for (const Case& c : shares)
        EXPECT_EQ(ShareText(c.count, c.total), c.text) << c.count << "/" << c.total;

    // One line takes the singular. From two on, "et" comes before the last number, with commas
    // only between the earlier ones.
    EXPECT_EQ(LinesText({4}), "ligne 4");
    EXPECT_EQ(LinesText({3, 7}), "lignes 3 et 7");
    EXPECT_EQ(LinesText({3, 7, 9, 12}), "lignes 3, 7, 9 et 12");
}

} // namespace
} // namespace ostrelin
