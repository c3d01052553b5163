// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/Import.h"
#include "platform/FileError.h"
#include "sheet/CourseSheet.h"
#include "sheet/CourseState.h"

#include "TempDir.h"

#include <gtest/gtest.h>

using namespace ostrelin;
using ostrelin::testing::TempDir;
using ostrelin::testing::WriteBytes;

namespace
{

// Checks the import of a stock file into a course, where each target line of the file fills the
// hit zone of the next sheet line. The tests write raw bytes to a temporary folder, import them
// into a course that mostly already has a target and results, and look at what has become of them.
// A successful import replaces the lines and clears the results, even if the file holds no target;
// a cancelled or failed one changes nothing.
CourseState CourseWithResults()
{
    CourseState state;
    state.sheet.setCell(col::HitZone, 1, "     40");
    state.sheet.setCell(col::Distance, 1, "     35");
    state.sheet.setCell(col::PosLibre, 1, "         x");
    state.sheet.setCell(col::Rating, 1, "     24,31");
    state.panel.troyerRating = "24,31";
    state.panel.resultCommandsEnabled = true;
    return state;
}

} // namespace

TEST(Import, TakesTheHitZoneEachTargetPresents)
{
    TempDir dir;
    // The last field decides: the first Renard has diameter 40 but reducer 15, so 15 is imported,
    // while a hyphen means that the diameter itself counts. The line "note" is no target and uses
    // up no sheet line, so eight file lines give seven hit zones.
    WriteBytes(dir / "a.stk", "||Renard||40||15||\r\n" // reducer
                              "note\r\n"
                              "||Renard||40||-||\r\n"   // no reducer
                              "||Pie||35|| - ||\r\n"    // hyphen with spaces: no reducer
                              "||Lapin||25||||\r\n"     // empty reducer: a blank hit zone
                              "||Lapin|| 25 ||-||\n"    // not trimmed
                              "||Corbeau||\xE9||-||\n"  // Windows-1252
                              "||Renard||40||-||\r\n"); // same diameter twice
    CourseState state = CourseWithResults();
    const ImportOutcome outcome = ImportFromStock(state, dir / "a.stk");
    EXPECT_TRUE(outcome.imported);
    EXPECT_EQ(outcome.droppedLines, 0);
    // Five spaces are put before the text as it was read, so " 25 " becomes "      25 " with its
    // own spaces kept. The byte E9 arrives as a UTF-8 "é": the import does not ask for a number.
    const char* expected[] = {"     15",   "     40", "     35", "     ",
                              "      25 ", "     é",  "     40"};
    for (int line = 1; line <= 7; ++line)
        EXPECT_EQ(state.sheet.cell(col::HitZone, line), expected[line - 1]) << line;
    for (int line = 1; line <= 50; ++line) {
        if (line > 7) {
            // Lines the import did not reach are truly empty, not filled with padding spaces.
            EXPECT_EQ(state.sheet.cell(col::HitZone, line), "");
        }
        for (int column = col::Distance; column <= col::Rating; ++column)
            EXPECT_EQ(state.sheet.cell(column, line), "") << line << " " << column;
    }
    EXPECT_EQ(state.panel.troyerRating, "");
    EXPECT_FALSE(state.panel.resultCommandsEnabled);
}

TEST(Import, AnEmptyFileEmptiesTheSheet)
{
    TempDir dir;
    // The second text has a line that would be a target but for the two spaces before its first
    // bars, so it is passed over. Both files count as imported, although they bring nothing.
    for (const std::string& bytes :
         {std::string(), std::string("notes\r\n  ||Renard||40||-||\r\n")}) {
        WriteBytes(dir / "a.stk", bytes);
        CourseState state = CourseWithResults();
        EXPECT_TRUE(ImportFromStock(state, dir / "a.stk").imported);
        EXPECT_EQ(state.sheet, TCourseSheet());
    }
}

TEST(Import, FillsLinesInFileOrderAndDropsThoseBeyondTheFiftieth)
{
    TempDir dir;
    std::string bytes;
    // Target n has diameter n, so a hit zone shows which file line it came from. 54 targets on 50
    // lines leave 54 - 50 = 4 over.
    for (int n = 1; n <= 54; ++n)
        bytes += "||T" + std::to_string(n) + "||" + std::to_string(n) + "||-||\r\n";
    WriteBytes(dir / "a.stk", bytes);
    CourseState state;
    const ImportOutcome outcome = ImportFromStock(state, dir / "a.stk");
    EXPECT_EQ(outcome.droppedLines, 4);
    EXPECT_EQ(state.sheet.cell(col::HitZone, 1), "     1");
    EXPECT_EQ(state.sheet.cell(col::HitZone, 50), "     50");
}

TEST(Import, CancelledOrFailedImportLeavesTheCourseAsItWas)
{
    TempDir dir;
    const CourseState before = CourseWithResults();
    // The same state goes through all three attempts, so a change made by any of them would show
    // in the comparison at the end.
    CourseState state = before;
    // No path stands for a cancelled choice of file: it is reported in the outcome, not thrown.
    EXPECT_FALSE(ImportFromStock(state, std::nullopt).imported);
    EXPECT_THROW(ImportFromStock(state, dir / "absent.stk"), FileError);
    // The folder itself exists but cannot be read as a file, which must give the same kind of
    // error as a missing one.
    EXPECT_THROW(ImportFromStock(state, dir.path()), FileError);
    EXPECT_EQ(state.sheet, before.sheet);
    EXPECT_EQ(state.panel, before.panel);
}
