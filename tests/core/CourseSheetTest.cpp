// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/CourseSheet.h"
#include "sheet/CellText.h"
#include "sheet/CourseState.h"

#include "LanguageScope.h"
#include "SheetFixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>

namespace ostrelin
{
namespace
{

using testing::LanguageScope;
using testing::LineText;
using testing::PutFreeTarget;

TEST(CourseSheetTest, NewSheetHasLabelsHeadingsAndEmptyLines)
{
    const TCourseSheet sheet;
    EXPECT_EQ(sheet.cell(0, 0), "");
    EXPECT_EQ(sheet.cell(0, 1), "    Ligne 1");
    EXPECT_EQ(sheet.cell(0, 7), "    Ligne 7");
    EXPECT_EQ(sheet.cell(0, 50), "    Ligne 50");
    // Entry 0 belongs to column 1, since column 0 holds the line labels; hence the index c - 1
    // below.
    const char* headings[] = {"Hit Zone (mm)", "Distance (m)", "Pos. libre",   "Pos. à genou",
                              "Pos. debout",   "Venteux",      "Venteux ++",   "Dénivelé",
                              "Dénivelé ++",   "Luminosité",   "Troyer Rating"};
    for (int c = 1; c <= 11; ++c) {
        EXPECT_EQ(sheet.cell(c, 0), headings[c - 1]);
        EXPECT_EQ(ColumnHeading(c), headings[c - 1]);
    }
    for (int line = 1; line <= 50; ++line) {
        // Eleven empty columns joined by ten bars: a line of a new sheet holds empty cells, not
        // padded ones.
        EXPECT_EQ(LineText(sheet, line), "||||||||||");
    }
}

// The labels and headings are written in the language in use; written again after a change of
// language they follow it, and the lines keep what they hold.
TEST(CourseSheetTest, LabelsAndHeadingsFollowTheLanguage)
{
    const struct {
        Language language;
        const char* label7;
        std::array<const char*, 11> headings;
    } cases[] = {
        {Language::French,
         "    Ligne 7",
         {"Hit Zone (mm)", "Distance (m)", "Pos. libre", "Pos. à genou", "Pos. debout", "Venteux",
          "Venteux ++", "Dénivelé", "Dénivelé ++", "Luminosité", "Troyer Rating"}},
        {Language::English,
         "    Line 7",
         {"Hit zone (mm)", "Distance (m)", "Free pos.", "Kneeling pos.", "Standing pos.", "Windy",
          "Windy ++", "Slope", "Slope ++", "Light", "Troyer Rating"}},
    };
    // Built before the loop sets a language, so its labels are in whatever language was in use;
    // each turn must write them again before reading them.
    TCourseSheet sheet;
    PutFreeTarget(sheet, 7, "25", "30");
    for (const auto& c : cases) {
        SCOPED_TRACE(LanguageCode(c.language));
        const LanguageScope language(c.language);
        // A sheet built now takes the language in use at once, while the older sheet changes only
        // when writeLabels and writeHeadings are called.
        EXPECT_EQ(TCourseSheet().cell(0, 7), c.label7);
        sheet.writeLabels();
        sheet.writeHeadings();
        EXPECT_EQ(sheet.cell(0, 7), c.label7);
        // The corner belongs to both the label column and the heading row, and neither call may
        // put text there.
        EXPECT_EQ(sheet.cell(0, 0), "");
        for (int column = 1; column <= 11; ++column) {
            EXPECT_EQ(sheet.cell(column, 0), c.headings[column - 1]);
            EXPECT_EQ(ColumnHeading(column), c.headings[column - 1]);
        }
        EXPECT_EQ(sheet.cell(col::HitZone, 7), "25");
        EXPECT_EQ(sheet.cell(col::Distance, 7), "30");
    }
}

// Valid columns run from 0 to 11 and valid rows from 0 to 50, so 12 and 51 are the first values
// past the end. moveRow is stricter than cell: row 0 can be read, but it holds the headings and
// cannot be moved.
TEST(CourseSheetTest, CellAccessOutsideTheSheetThrows)
{
    TCourseSheet sheet;
    EXPECT_THROW(sheet.cell(12, 1), std::out_of_range);
    EXPECT_THROW(sheet.cell(-1, 1), std::out_of_range);
    EXPECT_THROW(sheet.cell(1, 51), std::out_of_range);
    EXPECT_THROW(sheet.setCell(1, -1, "x"), std::out_of_range);
    EXPECT_THROW(sheet.moveRow(0, 3), std::out_of_range);
    EXPECT_THROW(sheet.moveRow(3, 51), std::out_of_range);
}

TEST(CourseSheetTest, MoveRowCarriesTheWholeRowAndShiftsTheOthers)
{
    TCourseSheet sheet;
    // Line n holds 10 + n in its first column and "nr" in its last, so a row that was only partly
    // carried would show at one end or the other.
    for (int line = 1; line <= 5; ++line) {
        sheet.setCell(col::HitZone, line, std::to_string(10 + line));
        sheet.setCell(col::Rating, line, std::to_string(line) + "r");
    }
    sheet.moveRow(2, 4); // down
    EXPECT_EQ(sheet.cell(0, 4), "    Ligne 2");
    EXPECT_EQ(sheet.cell(col::HitZone, 4), "12");
    EXPECT_EQ(sheet.cell(col::Rating, 4), "2r");
    EXPECT_EQ(sheet.cell(0, 2), "    Ligne 3");
    EXPECT_EQ(sheet.cell(col::HitZone, 2), "13");
    EXPECT_EQ(sheet.cell(col::HitZone, 3), "14");
    EXPECT_EQ(sheet.cell(col::HitZone, 5), "15");

    sheet.moveRow(4, 1); // up
    EXPECT_EQ(sheet.cell(col::HitZone, 1), "12");
    EXPECT_EQ(sheet.cell(col::HitZone, 2), "11");
    EXPECT_EQ(sheet.cell(col::HitZone, 3), "13");
    EXPECT_EQ(sheet.cell(col::HitZone, 4), "14");
    // The label travels with its row, so after a move the label's number no longer tells the
    // position of the line.
    EXPECT_EQ(sheet.cell(0, 1), "    Ligne 2");

    const TCourseSheet before = sheet;
    // Moving a row onto itself is allowed and changes nothing.
    sheet.moveRow(3, 3);
    EXPECT_EQ(sheet, before);
}

// The sheet answers trimmed, blank, mark and padded from what it noted when the text was
// written; those answers must stay those of the cell conventions through every kind of change.
TEST(CourseSheetTest, CellQueriesFollowTheTextThroughEveryChange)
{
    // Texts around the edges of the conventions: marks in both cases, nine spaces before an x and
    // then ten, tabs and control characters as blanks, and a long text. The "\x01\x1f" literal is
    // split because the digits 12 would otherwise be read as part of the hex escape. The text that
    // starts with a zero byte needs its length given, or the string would end up empty.
    const std::string texts[] = {"",
                                 "x",
                                 "X",
                                 "xx",
                                 "x x",
                                 " x\t",
                                 "         x",
                                 "          x",
                                 "\t        x",
                                 "     ",
                                 "         ",
                                 "  \t  ",
                                 "45",
                                 "     45",
                                 "     45 ",
                                 "     \t45",
                                 "  4 5  ",
                                 "\x01\x1f"
                                 "12\r\n",
                                 std::string("\0 x", 3),
                                 "  Dénivelé ",
                                 "     35,31",
                                 std::string(40, ' ') + "long text beyond the short buffer"};
    // Compares the sheet's four answers with those worked out afresh from the cell's text. The
    // trace names column and text, as the same check runs for hundreds of cells.
    const auto expectConventions = [](const TCourseSheet& sheet, int column, int row) {
        const std::string& text = sheet.cell(column, row);
        SCOPED_TRACE("column " + std::to_string(column) + ", text '" + text + "'");
        EXPECT_EQ(sheet.trimmed(column, row), TrimmedText(text));
        EXPECT_EQ(sheet.isBlank(column, row), IsBlank(text));
        EXPECT_EQ(sheet.isMark(column, row), IsMark(text));
        EXPECT_EQ(sheet.isPadded(column, row), IsPaddedForm(column, text));
    };

    TCourseSheet sheet;
    int line = 1;
    for (const std::string& text : texts) {
        // Each text goes into every column, the label column too, because the padded form depends
        // on the column as well as on the text.
        for (int c = 0; c < TCourseSheet::Columns; ++c) {
            sheet.setCell(c, line, text);
        }
        ++line;
    }
    // Captures the sheet by reference, so each call sees the state after the latest change. Row 0
    // and the empty lines are checked as well.
    const auto expectWholeSheet = [&] {
        for (int row = 0; row < TCourseSheet::Rows; ++row) {
            for (int c = 0; c < TCourseSheet::Columns; ++c) {
                expectConventions(sheet, c, row);
            }
        }
    };
    expectWholeSheet();

    sheet.moveRow(1, 20);
    sheet.moveRow(22, 2);
    expectWholeSheet();

    // Must be taken before the padding, as it supplies the unpadded texts from which the expected
    // forms are worked out.
    const TCourseSheet copy = sheet;
    PadSheetCells(sheet);
    for (int row = 1; row <= TCourseSheet::Lines; ++row) {
        for (int c = 1; c <= col::Rating; ++c) {
            EXPECT_EQ(sheet.cell(c, row), PaddedForm(c, copy.cell(c, row)));
        }
    }
    expectWholeSheet();

    // Written anew, a padded text is the same cell as the one padded in place.
    TCourseSheet rewritten;
    for (int row = 0; row < TCourseSheet::Rows; ++row) {
        for (int c = 0; c < TCourseSheet::Columns; ++c) {
            rewritten.setCell(c, row, sheet.cell(c, row));
        }
    }
    EXPECT_EQ(rewritten, sheet);
}

// Comparing with a new sheet checks two things at once: the lines are empty again, and labels and
// headings are those a new sheet would get.
TEST(CourseSheetTest, ClearLinesKeepsLabelsAndHeadings)
{
    TCourseSheet sheet;
    PutFreeTarget(sheet, 3, "40", "20");
    sheet.setCell(col::Rating, 3, "5");
    sheet.clearLines();
    EXPECT_EQ(sheet, TCourseSheet());
}

TEST(CourseSheetTest, PadSheetCells)
{
    TCourseSheet sheet;
    sheet.setCell(col::HitZone, 1, " 40");
    sheet.setCell(col::PosGenou, 1, "x");
    sheet.setCell(col::Rating, 1, "35,31");
    sheet.setCell(col::Luminosite, 2, "\tX ");
    PadSheetCells(sheet);
    // Padding trims the text, then puts five spaces before a value and nine before a mark: " 40"
    // becomes "     40" and "x" becomes "         x". An empty cell gets the spaces alone.
    EXPECT_EQ(LineText(sheet, 1),
              "     40|     |         |         x|         |         |         |"
              "         |         |         |     35,31");
    // The tab and the trailing space go, but the capital X keeps its case.
    EXPECT_EQ(sheet.cell(col::Luminosite, 2), "         X");
    EXPECT_EQ(sheet.cell(col::Distance, 50), "     ");
    EXPECT_EQ(sheet.cell(0, 1), "    Ligne 1");
    EXPECT_EQ(sheet.cell(1, 0), "Hit Zone (mm)");

    // Padding twice must equal padding once; spaces added on top of earlier ones would show here.
    const TCourseSheet once = sheet;
    PadSheetCells(sheet);
    EXPECT_EQ(sheet, once);
}

TEST(CourseSheetTest, ResetResultsBlanksOnlyTheResults)
{
    CourseState state;
    PutFreeTarget(state.sheet, 1, "40", "45");
    state.sheet.setCell(col::Rating, 1, "35,31");
    // The last line, so that a loop ending one line too early is noticed.
    state.sheet.setCell(col::Rating, 50, "1");
    state.panel = ResultsPanel{.troyerRating = "35,31",
                               .classification = "Très difficile",
                               .nbCiblesTotal = "1",
                               .nbFacile = "0",
                               .nbModere = "0",
                               .nbDifficile = "1",
                               .nbTresDifficile = "0",
                               .troyerRatingBackground = 3947775,
                               .classificationBackground = 3947775,
                               .troyerRatingTextColour = colours::White,
                               .classificationTextColour = colours::White,
                               .resultCommandsEnabled = true};
    state.inventory.rows[0] = {1, 0};
    state.inventory.rows[1] = {40, 1};
    const CourseState before = state;

    ResetResults(state);

    // The default panel, apart from the two text colours, is what a reset must leave. The
    // backgrounds do go back to their defaults.
    ResultsPanel blank;
    blank.troyerRatingTextColour = colours::White; // text colours stay
    blank.classificationTextColour = colours::White;
    EXPECT_EQ(state.panel, blank);
    EXPECT_EQ(state.inventory, before.inventory);
    // Starts at row 0 to show that the rating column loses its results but keeps its heading, and
    // that columns 0 to 10 are untouched.
    for (int line = 0; line <= 50; ++line) {
        for (int c = 0; c <= 10; ++c) {
            EXPECT_EQ(state.sheet.cell(c, line), before.sheet.cell(c, line));
        }
        EXPECT_EQ(state.sheet.cell(col::Rating, line), line == 0 ? "Troyer Rating" : "");
    }
}

} // namespace
} // namespace ostrelin
