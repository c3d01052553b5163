// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/SheetEditing.h"
#include "rating/Conversion.h"
#include "sheet/CourseCalculation.h"
#include "sheet/CourseState.h"

#include "SheetFixtures.h"

#include <gtest/gtest.h>

#include <string>

namespace ostrelin
{
namespace
{

using testing::LineText;
using testing::PutFreeTarget;
using testing::PutTarget;

// LineText joins the eleven cells from the hit zone to the rating with bars, so ten bars alone
// mean that the cells hold nothing, not even padding.
constexpr const char* kEmptyLine = "||||||||||";
// A blank line once padded: five spaces for the hit zone, the distance and the rating, nine for
// each of the eight columns between. Padding goes before the text, so a blank cell is the padding
// alone. Comparing with this or with kEmptyLine tells a line that has been padded from one newly
// emptied.
constexpr const char* kPaddedBlankLine = "     |     |         |         |         |         |"
                                         "         |         |         |         |     ";

// Five rated lines: 40 mm at 45 m, 16 at 9, 10 at 7, 20 at 30 kneeling, 25 at 41, shown
// 35,31; 15,62; 19,44; 62,5; 45,56.
CourseState FiveRatedLines()
{
    CourseState state;
    PutFreeTarget(state.sheet, 1, "40", "45");
    PutFreeTarget(state.sheet, 2, "16", "9");
    PutFreeTarget(state.sheet, 3, "10", "7");
    PutTarget(state.sheet, 4, "20", "30", {col::PosGenou});
    PutFreeTarget(state.sheet, 5, "25", "41");
    // The calculation also pads the cells, which is why the tests below expect "     16" and not
    // "16". EXPECT is used because the ASSERT macros cannot stand in a function that returns a
    // value.
    EXPECT_TRUE(CalculateCourse(state, ',').accepted);
    return state;
}

TEST(SheetEditingTest, SelectCellDesignatesAndSwitchesEditing)
{
    CourseState state;
    // The result tells whether the cell can be edited. The rating cell answers no, yet it still
    // becomes the designated cell.
    EXPECT_FALSE(SelectCell(state, col::Rating, 4));
    EXPECT_EQ(state.designatedColumn, 11);
    EXPECT_EQ(state.designatedLine, 4);
    EXPECT_TRUE(SelectCell(state, col::Luminosite, 4));
    EXPECT_EQ(state.designatedColumn, 10);
    EXPECT_TRUE(SelectCell(state, col::HitZone, 50));
    EXPECT_EQ(state.designatedLine, 50);
}

TEST(SheetEditingTest, KeysResetResultsAndDeleteEmptiesTheDesignatedCell)
{
    CourseState state = FiveRatedLines();
    SelectCell(state, col::Distance, 2);
    SheetKeyDown(state, 37); // an arrow key: results go, cells stay
    // Any key makes the results out of date. The panel returns to its initial state and the
    // ratings become truly empty, while the other cells keep even their padding.
    EXPECT_EQ(state.panel, ResultsPanel());
    EXPECT_EQ(state.sheet.cell(col::Rating, 1), "");
    EXPECT_EQ(state.sheet.cell(col::Distance, 2), "     9");

    SheetKeyDown(state, KeyDelete);
    EXPECT_EQ(state.sheet.cell(col::Distance, 2), "");
    EXPECT_EQ(state.sheet.cell(col::HitZone, 2), "     16");

    // Delete on a rating cell blanks it; the reset blanks the others anyway.
    state = FiveRatedLines();
    SelectCell(state, col::Rating, 3);
    SheetKeyDown(state, KeyDelete);
    for (int line = 1; line <= 50; ++line) {
        EXPECT_EQ(state.sheet.cell(col::Rating, line), "");
    }
    EXPECT_FALSE(state.panel.resultCommandsEnabled);
}

TEST(SheetEditingTest, RelabelAfterRowMoveKeepsRatingsAndPanel)
{
    CourseState state = FiveRatedLines();
    const ResultsPanel panel = state.panel;
    state.sheet.moveRow(1, 4);
    RelabelAfterRowMove(state.sheet);
    for (int line = 1; line <= 50; ++line) {
        EXPECT_EQ(state.sheet.cell(0, line), LineLabel(line));
    }
    EXPECT_EQ(state.sheet.cell(col::HitZone, 4), "     40");
    EXPECT_EQ(state.sheet.cell(col::Rating, 4), "     35,31");
    EXPECT_EQ(state.sheet.cell(col::HitZone, 1), "     16");
    EXPECT_EQ(state.panel, panel);
}

TEST(SheetEditingTest, DeletingAMiddleLineMovesTheOthersUp)
{
    CourseState state = FiveRatedLines();
    const std::string line4 = LineText(state.sheet, 4);
    const std::string line5 = LineText(state.sheet, 5);
    SelectCell(state, col::PosLibre, 3);
    // The deletion moves the lines up and refreshes the panel from the rating texts still shown;
    // the ratings themselves are not worked out again.
    DeleteDesignatedLine(state, ',');

    EXPECT_EQ(LineText(state.sheet, 3), line4);
    EXPECT_EQ(LineText(state.sheet, 4), line5);
    EXPECT_EQ(LineText(state.sheet, 5), kPaddedBlankLine); // the former line 6
    for (int line = 1; line <= 50; ++line) {
        EXPECT_EQ(state.sheet.cell(0, line), LineLabel(line));
    }
    // The line that enters at the bottom is new and has no padding, unlike the blank lines that
    // were moved up.
    EXPECT_EQ(LineText(state.sheet, 50), kEmptyLine);
    // Four ratings remain: 35.31, 15.62, 62.5, 45.56.
    EXPECT_EQ(state.panel.nbCiblesTotal, "4");
    // 15.62 is easy, 35.31 difficult, and 45.56 and 62.5 very difficult.
    EXPECT_EQ(state.panel.nbFacile, "1");
    EXPECT_EQ(state.panel.nbModere, "0");
    EXPECT_EQ(state.panel.nbDifficile, "1");
    EXPECT_EQ(state.panel.nbTresDifficile, "2");
    EXPECT_EQ(state.panel.troyerRating, "39,75"); // (35.31 + 15.62 + 62.5 + 45.56) / 4
    EXPECT_EQ(state.panel.classification, "Très difficile");
    EXPECT_EQ(state.panel.troyerRatingTextColour, colours::White);
    EXPECT_TRUE(state.panel.resultCommandsEnabled);
    // The 10 mm target has left the inventory, and the four diameters that remain differ, so each
    // has a quantity of 1. The smallest, 16, comes last.
    ASSERT_EQ(state.inventory.count(), 4);
    EXPECT_EQ(state.inventory.diameter(4), 16);
    EXPECT_EQ(state.inventory.quantity(4), 1);
    EXPECT_EQ(state.designatedLine, 3); // the deletion does not move the designated cell
}

TEST(SheetEditingTest, DeletingLineFiftyOrBeforeAnySelection)
{
    CourseState state = FiveRatedLines();
    const TCourseSheet sheet = state.sheet;
    DeleteDesignatedLine(state, ','); // no cell selected yet: nothing moves
    EXPECT_EQ(state.sheet, sheet);
    EXPECT_EQ(state.panel.nbCiblesTotal, "5");
    EXPECT_EQ(state.panel.troyerRating, "35,69"); // the shown texts averaged: 178.43 / 5
    EXPECT_EQ(state.panel.classification, "Difficile");

    PutFreeTarget(state.sheet, 50, "30", "30");
    SelectCell(state, col::HitZone, 50);
    DeleteDesignatedLine(state, ',');
    EXPECT_EQ(LineText(state.sheet, 50), kEmptyLine);
    for (int line = 1; line <= 49; ++line) {
        EXPECT_EQ(LineText(state.sheet, line), LineText(sheet, line));
    }
}

TEST(SheetEditingTest, DeletionAfterAKeyPressShowsZeroSansObjet)
{
    CourseState state = FiveRatedLines();
    SelectCell(state, col::HitZone, 2);
    // The key press wipes the ratings but not the hit zones. The deletion then counts four targets
    // with no rating to average, which gives "0" and "Sans objet" and not a division by zero.
    SheetKeyDown(state, 48);
    state.panel.troyerRatingTextColour = colours::White; // as after a very difficult course
    DeleteDesignatedLine(state, ',');
    EXPECT_EQ(state.panel.nbCiblesTotal, "4");
    EXPECT_EQ(state.panel.nbFacile, "0");
    EXPECT_EQ(state.panel.nbModere, "0");
    EXPECT_EQ(state.panel.nbDifficile, "0");
    EXPECT_EQ(state.panel.nbTresDifficile, "0");
    EXPECT_EQ(state.panel.troyerRating, "0");
    EXPECT_EQ(state.panel.classification, "Sans objet");
    EXPECT_EQ(state.panel.troyerRatingBackground, colours::White);
    // The background and the text colour are both set again; white text left from before could not
    // be read on white.
    EXPECT_EQ(state.panel.troyerRatingTextColour, colours::Black);
    // The commands depend on there being targets, not ratings.
    EXPECT_TRUE(state.panel.resultCommandsEnabled);
}

TEST(SheetEditingTest, MeanDividesByTheRatingTextsSummed)
{
    // Two lines rated 25.5 and 30.5 and a third line with a hit zone and no rating: the mean
    // is 28, not 56 / 3, so an unrated line does not drag the course rating down.
    CourseState state;
    PutFreeTarget(state.sheet, 1, "20", "20");
    state.sheet.setCell(col::Rating, 1, "25,5");
    PutFreeTarget(state.sheet, 2, "20", "20");
    state.sheet.setCell(col::Rating, 2, "30,5");
    state.sheet.setCell(col::HitZone, 3, "30");
    PutFreeTarget(state.sheet, 5, "20", "20");
    SelectCell(state, col::HitZone, 5);
    DeleteDesignatedLine(state, ',');
    EXPECT_EQ(state.panel.nbCiblesTotal, "3"); // still the lines with a hit zone
    EXPECT_EQ(state.panel.troyerRating, "28");
    EXPECT_EQ(state.panel.classification, "Modéré");
    EXPECT_EQ(state.panel.nbModere, "1");
    EXPECT_EQ(state.panel.nbDifficile, "1");

    // Rating texts below the last line with a hit zone are not summed.
    state.sheet.setCell(col::Rating, 10, "100");
    state.designatedLine = 0;
    DeleteDesignatedLine(state, ',');
    EXPECT_EQ(state.panel.troyerRating, "28");
    EXPECT_EQ(state.panel.nbTresDifficile, "1"); // the statistics do count it
}

TEST(SheetEditingTest, DeletingTheOnlyFilledLine)
{
    CourseState state;
    PutFreeTarget(state.sheet, 1, "40", "45");
    ASSERT_TRUE(CalculateCourse(state, ',').accepted);
    SelectCell(state, col::Distance, 1);
    DeleteDesignatedLine(state, ',');
    EXPECT_EQ(state.panel.nbCiblesTotal, "0");
    EXPECT_EQ(state.panel.troyerRating, "0");
    EXPECT_EQ(state.panel.classification, "Sans objet");
    // With no hit zone left the commands are switched off, whereas four unrated targets keep them
    // on.
    EXPECT_FALSE(state.panel.resultCommandsEnabled);
    EXPECT_EQ(state.inventory, HitZoneInventory());
}

TEST(SheetEditingTest, DeletionStopsOnAHitZoneThatIsNotAWholeNumber)
{
    CourseState state;
    PutFreeTarget(state.sheet, 1, "40", "45");
    state.sheet.setCell(col::Rating, 1, "35,31");
    state.sheet.setCell(col::HitZone, 3, "12,5");
    state.panel.resultCommandsEnabled = true;
    SelectCell(state, col::HitZone, 2);
    EXPECT_THROW(DeleteDesignatedLine(state, ','), ConversionError);
    // The move and the panel were done; the commands were not set.
    EXPECT_EQ(state.sheet.cell(col::HitZone, 2), "12,5");
    EXPECT_EQ(state.panel.troyerRating, "35,31");
    EXPECT_EQ(state.inventory.count(), 0);
    EXPECT_TRUE(state.panel.resultCommandsEnabled);
}

TEST(SheetEditingTest, WindButtons)
{
    CourseState state = FiveRatedLines();
    state.sheet.setCell(col::HitZone, 4, "     20");
    state.sheet.setCell(col::Distance, 4, "     ");       // hit zone, no distance
    state.sheet.setCell(col::VenteuxPP, 4, "         x"); // loses its wind mark
    PutTarget(state.sheet, 8, "", "30", {col::Denivele}); // distance, no hit zone
    // Taken after the special lines are set up, so that the loop can compare each cell with its
    // state just before the button.
    const TCourseSheet before = state.sheet;

    SetWindGenant(state);
    for (int line = 1; line <= 50; ++line) {
        SCOPED_TRACE(line);
        const bool hasDistance = !before.isBlank(col::Distance, line);
        EXPECT_EQ(state.sheet.cell(col::Venteux, line), hasDistance ? "x" : "");
        EXPECT_EQ(state.sheet.cell(col::VenteuxPP, line), "");
        for (int c = col::HitZone; c <= col::Luminosite; ++c) {
            if (c != col::Venteux && c != col::VenteuxPP) {
                EXPECT_EQ(state.sheet.cell(c, line), before.cell(c, line));
            }
        }
        EXPECT_EQ(state.sheet.cell(col::Rating, line), "");
    }
    EXPECT_EQ(state.panel, ResultsPanel());

    // The marks set by the first button move to the other column, with no need to clear the wind
    // in between.
    SetWindTresGenant(state);
    EXPECT_EQ(state.sheet.cell(col::Venteux, 1), "");
    EXPECT_EQ(state.sheet.cell(col::VenteuxPP, 1), "x");
    EXPECT_EQ(state.sheet.cell(col::VenteuxPP, 8), "x");
    EXPECT_EQ(state.sheet.cell(col::VenteuxPP, 4), "");

    SetWindPasGenant(state);
    for (int line = 1; line <= 50; ++line) {
        EXPECT_EQ(state.sheet.cell(col::Venteux, line), "");
        EXPECT_EQ(state.sheet.cell(col::VenteuxPP, line), "");
    }
    // Removing the wind touches the two wind columns only, so the mark in another column stays.
    EXPECT_EQ(state.sheet.cell(col::Denivele, 8), "x");

    // The bare marks take their padded form at the next padding.
    SetWindGenant(state);
    // The button writes a bare "x"; padding puts nine spaces before it, the form in which the
    // calculation leaves the marks.
    PadSheetCells(state.sheet);
    EXPECT_EQ(state.sheet.cell(col::Venteux, 1), "         x");
}

} // namespace
} // namespace ostrelin
