// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/ResultsPanel.h"
#include "rating/Conversion.h"
#include "rating/TargetRating.h"
#include "sheet/CourseSheet.h"

#include <gtest/gtest.h>

namespace ostrelin
{
namespace
{

// Each row runs on a new panel, so a value left over from an earlier row cannot hide a missing
// write. The rating and its class share one background and one text colour, and both fields are
// checked for each.
TEST(ResultsPanelTest, ShowCourseRatingTextClassAndColours)
{
    struct Case {
        double m;
        const char* text;
        const char* cls;
        TColor background;
        TColor textColour;
    };
    // A class starts at its lower bound: 25, 30 and 36 already belong to the higher one. 24.996
    // and 25 both show as "25" but fall in different classes, and 35.999 shows as "36" while
    // staying "Difficile".
    const Case cases[] = {
        {0, "0", "Sans objet", colours::White, colours::Black},
        {25.46875, "25,47", "Modéré", 47484, colours::Black},
        {24.996, "25", "Facile", 13041609, colours::Black}, // class of the unrounded mean
        {25, "25", "Modéré", 47484, colours::Black},
        {30, "30", "Difficile", 40434, colours::Black},
        {35.999, "36", "Difficile", 40434, colours::Black},
        {36, "36", "Très difficile", 3947775, colours::White},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m);
        ResultsPanel panel;
        ShowCourseRating(panel, c.m, ',');
        EXPECT_EQ(panel.troyerRating, c.text);
        EXPECT_EQ(panel.classification, c.cls);
        EXPECT_EQ(panel.troyerRatingBackground, c.background);
        EXPECT_EQ(panel.classificationBackground, c.background);
        EXPECT_EQ(panel.troyerRatingTextColour, c.textColour);
        EXPECT_EQ(panel.classificationTextColour, c.textColour);
    }
}

// The panel is reused on purpose: 40 turns the text white, and 28 must then write black again
// rather than leave the white in place.
TEST(ResultsPanelTest, TextColourFollowsTheNextClass)
{
    ResultsPanel panel;
    ShowCourseRating(panel, 40, '.');
    EXPECT_EQ(panel.troyerRatingTextColour, colours::White);
    ShowCourseRating(panel, 28, '.');
    EXPECT_EQ(panel.classification, "Modéré");
    EXPECT_EQ(panel.troyerRatingTextColour, colours::Black);
    EXPECT_EQ(panel.classificationTextColour, colours::Black);
}

// A mean below zero is still written as text, but the backgrounds set beforehand must come through
// unchanged.
TEST(ResultsPanelTest, NegativeMeanLeavesClassAndColours)
{
    ResultsPanel panel;
    panel.classification = "";
    panel.troyerRatingBackground = 40434;
    panel.classificationBackground = 40434;
    ShowCourseRating(panel, -2.5, '.');
    EXPECT_EQ(panel.troyerRating, "-2.5");
    EXPECT_EQ(panel.classification, "");
    EXPECT_EQ(panel.troyerRatingBackground, 40434u);
    EXPECT_EQ(panel.classificationBackground, 40434u);
}

// One target lands in each class. Targets have other bounds than courses: "20" already counts as
// Modéré here, while a course mean of 24.996 is still Facile.
TEST(ResultsPanelTest, StatisticsClassifyTheShownTexts)
{
    TCourseSheet sheet;
    // Leading spaces in a cell do not stop it from being read as a number.
    sheet.setCell(col::Rating, 1, "     19,44");
    sheet.setCell(col::Rating, 2, "20"); // even if its unrounded value was below 20
    sheet.setCell(col::Rating, 5, "35,31");
    sheet.setCell(col::Rating, 50, "45,56");
    sheet.setCell(col::Rating, 7, "0");     // no class
    sheet.setCell(col::Rating, 8, "     "); // blank: skipped
    ResultsPanel panel;
    panel.nbCiblesTotal = "untouched";
    ShowTargetStatistics(panel, sheet, ',');
    EXPECT_EQ(panel.nbFacile, "1");
    EXPECT_EQ(panel.nbModere, "1");
    EXPECT_EQ(panel.nbDifficile, "1");
    EXPECT_EQ(panel.nbTresDifficile, "1");
    EXPECT_EQ(panel.nbCiblesTotal, "untouched");

    // An empty sheet writes zeros over the counts of the previous call.
    ShowTargetStatistics(panel, TCourseSheet(), ',');
    EXPECT_EQ(panel.nbFacile, "0");
    EXPECT_EQ(panel.nbTresDifficile, "0");
}

TEST(ResultsPanelTest, StatisticsThrowOnATextThatIsNotANumber)
{
    TCourseSheet sheet;
    sheet.setCell(col::Rating, 1, "19.44"); // a point where the separator is a comma
    ResultsPanel panel;
    EXPECT_THROW(ShowTargetStatistics(panel, sheet, ','), ConversionError);
    // The exception leaves before this count is stored.
    EXPECT_EQ(panel.nbFacile, "");
}

TEST(ResultsPanelTest, CourseMeanOfTheUnroundedRatings)
{
    // With a count of 0 the array is not read, so a null pointer is accepted and nothing is
    // divided by zero.
    EXPECT_EQ(CourseMean(nullptr, 0), 0.0);
    const double a[] = {35.3125, 15.625};
    // 50.9375 / 2 is exact in binary, so plain equality holds.
    EXPECT_EQ(CourseMean(a, 2), 25.46875);
    EXPECT_EQ(FormatRating(CourseMean(a, 2), '.'), "25.47");
    // The shown texts 15.62 and 46.87 would average 31.245; the unrounded ratings give 31.25.
    const double b[] = {15.625, 46.875};
    EXPECT_EQ(CourseMean(b, 2), 31.25);
    EXPECT_EQ(FormatRating(CourseMean(b, 2), '.'), "31.25");

    // Each addition is stored as a double: 1e16 + 1 falls back to 1e16 every time, where a sum
    // kept in extended precision would end at 2 and give a mean of 0.5.
    const double c[] = {1e16, 1.0, 1.0, -1e16};
    EXPECT_EQ(CourseMean(c, 4), 0.0);
}

} // namespace
} // namespace ostrelin
