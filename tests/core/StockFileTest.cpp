// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/StockFile.h"
#include "platform/FileError.h"

#include "LanguageScope.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <array>

using namespace ostrelin;
using ostrelin::testing::LanguageScope;
using ostrelin::testing::ReadBytes;
using ostrelin::testing::TempDir;
using ostrelin::testing::WriteBytes;

namespace
{

// What ExampleStock must give when saved: fields set between double bars, a blank reducer written
// as "-", and CR LF after each target, the last included.
const std::string ExampleBytes = "||Renard||40||-||\r\n||Pie||35||15||\r\n";

// Sets all three columns, so a call without a reducer also clears the one that was there, and
// empty texts remove a target from the line.
void Put(StockState& state, int line, const std::string& silhouette, const std::string& hitZone,
         const std::string& reducer = "")
{
    state.sheet.setCell(1, line, silhouette);
    state.sheet.setCell(2, line, hitZone);
    state.sheet.setCell(3, line, reducer);
}

StockState ExampleStock()
{
    StockState state;
    Put(state, 1, "Renard", "40");
    Put(state, 3, "Pie", "35", "15");
    return state;
}

// 53 target lines: the sheet takes 50, three are kept beyond it.
std::string FiftyThreeLines()
{
    std::string bytes;
    for (int n = 1; n <= 53; ++n)
        bytes += "||Cible " + std::to_string(n) + "||40||-||\r\n";
    return bytes;
}

} // namespace

TEST(StockSheet, HasItsLabelsAndHeadings)
{
    const TStockSheet sheet;
    EXPECT_EQ(sheet.cell(0, 0), "");
    EXPECT_EQ(sheet.cell(1, 0), "Silhouette cible");
    EXPECT_EQ(sheet.cell(2, 0), "Hit Zone (mm)");
    EXPECT_EQ(sheet.cell(3, 0), "Réducteur de HZ (mm)");
    EXPECT_EQ(sheet.cell(0, 1), "Cible 1");
    EXPECT_EQ(sheet.cell(0, 50), "Cible 50");
    EXPECT_EQ(sheet.cell(1, 50), "");
    EXPECT_THROW(sheet.cell(4, 1), std::out_of_range);
    EXPECT_THROW(sheet.cell(0, 51), std::out_of_range);
}

TEST(StockSheet, MovesWholeRowsAndTellsStockTargets)
{
    StockState state;
    Put(state, 1, "A", "40");
    Put(state, 2, "B", "35");
    Put(state, 3, "C", "30");
    // The rows between close up: A, B, C becomes B, C, A. moveRow treats the label as any other
    // cell, so writeLabels has to follow when the labels should match the line numbers.
    state.sheet.moveRow(1, 3);
    EXPECT_EQ(state.sheet.cell(1, 1), "B");
    EXPECT_EQ(state.sheet.cell(1, 3), "A");
    EXPECT_EQ(state.sheet.cell(0, 3), "Cible 1") << "the label moves with its row";
    state.sheet.moveRow(3, 1);
    state.sheet.writeLabels();
    EXPECT_EQ(state.sheet.cell(1, 1), "A");
    EXPECT_EQ(state.sheet.cell(0, 3), "Cible 3");

    // A hit zone made only of spaces counts as blank. A line is a stock target only when both its
    // silhouette and its hit zone hold something.
    Put(state, 4, "Sans zone", "  ");
    Put(state, 5, "", "40");
    EXPECT_TRUE(state.sheet.isStockTarget(1));
    EXPECT_FALSE(state.sheet.isStockTarget(4));
    EXPECT_FALSE(state.sheet.isStockTarget(5));
}

TEST(StockFile, TheExampleHasItsExactBytesAndReadsBack)
{
    TempDir dir;
    // Saved from one state and read into another, so that the cells checked below can only come
    // from the file.
    WriteStockFile(ExampleStock(), dir / "club.stk");
    EXPECT_EQ(ReadBytes(dir / "club.stk"), ExampleBytes);

    StockState state;
    ASSERT_TRUE(LoadStock(state, dir / "club.stk"));
    EXPECT_EQ(state.sheet.cell(1, 1), "Renard");
    EXPECT_EQ(state.sheet.cell(3, 1), "") << "a reducer \"-\" reads blank";
    EXPECT_EQ(state.sheet.cell(1, 2), "Pie");
    EXPECT_EQ(state.sheet.cell(3, 2), "15");
    // Loading also makes the file the one in use, the one WriteBackStock writes to.
    EXPECT_EQ(state.lastStockFile, (dir / "club.stk").string());
}

TEST(StockFile, SavesOnlyStockTargetsTrimmed)
{
    // Each case fills a fresh state and compares the bytes in memory, so no file is needed for the
    // table.
    const struct {
        const char* what;
        std::function<void(StockState&)> fill;
        std::string bytes;
    } cases[] = {
        {"empty stock", [](StockState&) {}, ""},
        {"silhouette without hit zone, hit zone without silhouette",
         [](StockState& s) {
             // Each line lacks one of the two texts a stock target needs, so both are dropped and
             // the file is empty, without even a blank line.
             Put(s, 1, "Renard", "");
             Put(s, 2, "", "40");
         },
         ""},
        {"blank or hyphen reducer is -",
         [](StockState& s) {
             Put(s, 1, "A", "40", "   ");
             Put(s, 2, "B", "40", "-");
         },
         "||A||40||-||\r\n||B||40||-||\r\n"},
        {"spaces are not saved", [](StockState& s) { Put(s, 1, "  Pie ", " 35 ", " 15  "); },
         "||Pie||35||15||\r\n"},
        {"lines 3 and 7",
         [](StockState& s) {
             Put(s, 3, "A", "40");
             Put(s, 7, "B", "30");
         },
         "||A||40||-||\r\n||B||30||-||\r\n"},
        {"free text in Windows-1252", [](StockState& s) { Put(s, 1, "Sanglier «gros»", "4,5"); },
         "||Sanglier \xABgros\xBB||4,5||-||\r\n"},
    };
    for (const auto& c : cases) {
        StockState state;
        c.fill(state);
        EXPECT_EQ(StockFileBytes(state), c.bytes) << c.what;
    }

    TempDir dir;
    WriteBytes(dir / "a.stk", "||A||40||-||\r\nnote\r\n  ||x||y||z||\r\n||B||30||-||\r\n");
    StockState reloaded;
    ASSERT_TRUE(LoadStock(reloaded, dir / "a.stk"));
    EXPECT_EQ(reloaded.sheet.cell(1, 2), "B") << "targets reload on lines 1 and 2";
}

TEST(StockFile, ReadsFieldsAsTheyAre)
{
    TempDir dir;
    // Three lines ended by LF alone: one with a field too many, one that is only the separator,
    // and one with the byte 26 in its hit zone, where reading stops.
    WriteBytes(dir / "a.stk", "|| Renard ||40|| - ||more||\n||\n||Pie||35\x1A||15||\n");
    StockFileContent content = ReadStockFile(dir / "a.stk");
    // Counted before FillStockSheet, since the content is moved from there and can't be relied on
    // afterwards. The line "||" counts as a target even though its fields are empty.
    ASSERT_EQ(content.targets.size(), 3u);
    StockState state;
    FillStockSheet(state, std::move(content));
    EXPECT_EQ(state.sheet.cell(1, 1), " Renard ");
    EXPECT_EQ(state.sheet.cell(3, 1), " - ") << "only an exact hyphen is emptied";
    EXPECT_EQ(state.sheet.cell(1, 2), "");
    // Cut short by the byte 26, the line gives what the field search yields.
    EXPECT_EQ(state.sheet.cell(1, 3), "Pie");
    EXPECT_EQ(state.sheet.cell(2, 3), "");
    // What is left is "||Pie||35". No separator follows "35", so the second field is empty. The
    // search then starts again near the beginning of the line, at its second bar, and takes "|Pie"
    // up to the separator after it.
    EXPECT_EQ(state.sheet.cell(3, 3), "|Pie");
    EXPECT_EQ(state.sheet.cell(1, 4), "");
}

TEST(StockFile, TheStkRuleIsCaseSensitive)
{
    EXPECT_EQ(WithStockExtension("/c/stock").string(), "/c/stock.stk");
    EXPECT_EQ(WithStockExtension("/c/stock.stk").string(), "/c/stock.stk");
    // ".STK" isn't recognised as the extension, so ".stk" is added after it instead of replacing
    // it.
    EXPECT_EQ(WithStockExtension("/c/stock.STK").string(), "/c/stock.STK.stk");
    EXPECT_EQ(FileNamePart("/home/club/Forêt.stk"), "Forêt.stk");
    // Without a slash the whole text is the name, and an empty path gives an empty name.
    EXPECT_EQ(FileNamePart("club.stk"), "club.stk");
    EXPECT_EQ(FileNamePart(""), "");
}

TEST(StockFile, LinesBeyondTheFiftiethAreKeptAndWrittenBack)
{
    TempDir dir;
    WriteBytes(dir / "big.stk", FiftyThreeLines());
    StockState state;
    ASSERT_TRUE(LoadStock(state, dir / "big.stk"));
    EXPECT_EQ(state.sheet.cell(1, 50), "Cible 50");
    ASSERT_EQ(state.extraLines.count(), 3u);
    // The kept lines are held as file bytes, line end included: "||Cible 51||40||-||" is 19 bytes,
    // and CR LF makes 21.
    EXPECT_EQ(state.extraLines.bytes().substr(0, 21), "||Cible 51||40||-||\r\n");

    // Edited and written back at exit: the sheet's targets, then the kept lines unchanged.
    state.sheet.setCell(1, 2, "Renard");
    WriteBackStock(state);
    std::string expected = FiftyThreeLines();
    // The bar in the searched text tells "Cible 2" from "Cible 20". Only the 7 bytes before it are
    // replaced, so the separator stays whole.
    expected.replace(expected.find("Cible 2|"), 7, "Renard");
    EXPECT_EQ(ReadBytes(dir / "big.stk"), expected);

    // Saved under another name, with fewer sheet targets: the kept lines follow them.
    Put(state, 1, "", "");
    SaveStock(state, dir / "copy", dir.path());
    const std::string copy = ReadBytes(dir / "copy.stk");
    EXPECT_EQ(copy.substr(0, 16), "||Renard||40||-|");
    // The last 63 bytes are the three kept lines, 21 bytes each.
    EXPECT_EQ(copy.substr(copy.size() - 63), "||Cible 51||40||-||\r\n||Cible 52||40||-||\r\n"
                                             "||Cible 53||40||-||\r\n");
}

TEST(StockFile, CancelledOrFailedLoadChangesNothing)
{
    TempDir dir;
    WriteBytes(dir / "big.stk", FiftyThreeLines());
    StockState before;
    ASSERT_TRUE(LoadStock(before, dir / "big.stk"));
    // The copy starts with a full sheet, kept lines and a file in use, so losing any of the three
    // in a load that fails would show below.
    StockState state = before;
    EXPECT_FALSE(LoadStock(state, std::nullopt));
    // A missing file and a folder given as a file both end in FileError. An absent path is a
    // cancelled choice instead and returns false without an exception.
    for (const auto& name : {dir / "absent.stk", dir.path()})
        EXPECT_THROW(LoadStock(state, name), FileError);
    EXPECT_EQ(state.sheet, before.sheet);
    EXPECT_EQ(state.extraLines, before.extraLines);
    EXPECT_EQ(state.lastStockFile, before.lastStockFile);
}

TEST(StockFile, SaveMakesTheFileTheOneInUseAndCancelKeepsIt)
{
    TempDir dir;
    // A file of this name already stands in the folder passed to SaveStock, and a cancelled save
    // must neither change it nor leave another file beside it.
    WriteBytes(dir / "tempo.stk", "a stock of the user's");
    StockState state = ExampleStock();
    state.lastStockFile = "/club/ancien.stk";
    // An empty path is the answer to a cancelled choice; a completed save returns the path
    // written, extension included.
    EXPECT_TRUE(SaveStock(state, std::nullopt, dir.path()).empty());
    EXPECT_EQ(state.lastStockFile, "/club/ancien.stk");
    EXPECT_EQ(ReadBytes(dir / "tempo.stk"), "a stock of the user's");
    EXPECT_EQ(dir.entries(), (std::set<std::string>{"tempo.stk"}));

    EXPECT_EQ(SaveStock(state, dir / "club", dir.path()), dir / "club.stk");
    EXPECT_EQ(state.lastStockFile, (dir / "club.stk").string());
    EXPECT_EQ(ReadBytes(dir / "club.stk"), ExampleBytes);

    // Saving as "tempo.stk" itself keeps what was saved.
    SaveStock(state, dir / "tempo.stk", dir.path());
    EXPECT_EQ(ReadBytes(dir / "tempo.stk"), ExampleBytes);
}

TEST(StockFile, TextThatWouldNotReadBackIsRefusedEverywhere)
{
    TempDir dir;
    WriteBytes(dir / "club.stk", ExampleBytes);
    StockState state;
    ASSERT_TRUE(LoadStock(state, dir / "club.stk"));
    // Written as it is, this cell would read back as two fields, the silhouette "Pie" and the hit
    // zone "grise", and push the others along.
    state.sheet.setCell(1, 2, "Pie||grise");
    // Caught by hand because the message is examined too: it must tell the user which cell to
    // correct.
    try {
        StockFileBytes(state);
        ADD_FAILURE() << "a silhouette with bars was saved";
    } catch (const UnsavableTextError& e) {
        EXPECT_NE(std::string(e.what()).find("ligne 2, colonne 1 (Silhouette cible)"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_THROW(WriteBackStock(state), UnsavableTextError);
    EXPECT_THROW(SaveStock(state, dir / "other", dir.path()), UnsavableTextError);
    // Even with no name chosen the text is refused, so the check doesn't depend on where the stock
    // would be saved.
    EXPECT_THROW(SaveStock(state, std::nullopt, dir.path()), UnsavableTextError);
    // The refusals come before anything reaches the disk: the file in use keeps its bytes and
    // name, and no "other.stk" appears.
    EXPECT_EQ(ReadBytes(dir / "club.stk"), ExampleBytes);
    EXPECT_EQ(state.lastStockFile, (dir / "club.stk").string());
    EXPECT_EQ(dir.entries(), (std::set<std::string>{"club.stk"}));

    // The previous cell is put right before the next is spoiled, so that each refusal has a single
    // cause.
    state.sheet.setCell(1, 2, "Pie");
    // A line break inside a cell would end the target's line in the file after "1".
    state.sheet.setCell(3, 2, "1\n5");
    EXPECT_THROW(StockFileBytes(state), UnsavableTextError);
    state.sheet.setCell(3, 2, "15");
    // The check mark has no byte in Windows-1252, the encoding of the file, so it could not be
    // read back.
    state.sheet.setCell(2, 2, "35 ✓");
    EXPECT_THROW(StockFileBytes(state), UnsavableTextError);
}

// The sheet's labels and headings follow the language; the file holds none of them, and a
// refusal names the column by its heading in the language in use.
TEST(StockFile, LabelsFollowTheLanguageAndTheFileStaysTheSame)
{
    const struct {
        Language language;
        std::array<const char*, 4> shown; // label of line 2, then the three headings
        const char* refusal;
    } cases[] = {
        {Language::French,
         {"Cible 2", "Silhouette cible", "Hit Zone (mm)", "Réducteur de HZ (mm)"},
         "Enregistrement impossible : la cellule de la ligne 3, colonne 1 (Silhouette cible) "
         "contient un saut de ligne."},
        {Language::English,
         {"Target 2", "Target silhouette", "Hit zone (mm)", "HZ reducer (mm)"},
         "Cannot save: the cell at line 3, column 1 (Target silhouette) contains a line break."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(LanguageCode(c.language));
        // Set before the StockState is made, because a sheet gets its labels and headings as it is
        // built.
        const LanguageScope language(c.language);
        TempDir dir;
        StockState state = ExampleStock();
        EXPECT_EQ(state.sheet.cell(0, 2), c.shown[0]);
        // Entry 0 of `shown` is the label, so the column number is also the index of its heading.
        for (int column = 1; column <= 3; ++column)
            EXPECT_EQ(state.sheet.cell(column, 0), c.shown[static_cast<std::size_t>(column)]);
        WriteStockFile(state, dir / "club.stk");
        // The same bytes are expected in both languages, so a stock saved in one can be read in
        // the other.
        EXPECT_EQ(ReadBytes(dir / "club.stk"), ExampleBytes);

        state.sheet.setCell(1, 3, "Pie\ngrise");
        try {
            StockFileBytes(state);
            ADD_FAILURE() << "a silhouette with a line break was saved";
        } catch (const UnsavableTextError& e) {
            EXPECT_STREQ(e.what(), c.refusal);
        }
    }
}

TEST(StockFile, AFailedSaveLeavesThePreviousFileWhole)
{
    TempDir dir;
    WriteBytes(dir / "club.stk", ExampleBytes);
    StockState big;
    // Fifty targets of 24 or 25 bytes make 1241 bytes, well past the limit of 300 set below, so
    // the write has to fail partway.
    for (int line = 1; line <= 50; ++line)
        Put(big, line, "Sanglier " + std::to_string(line), "45", "20");
    big.lastStockFile = (dir / "club.stk").string();
    ostrelin::testing::WithFileSizeLimit(300,
                                         [&] { EXPECT_THROW(WriteBackStock(big), FileError); });
    // Writing straight over the old file would have lost its two targets. The folder must also be
    // free of any partly written file.
    EXPECT_EQ(ReadBytes(dir / "club.stk"), ExampleBytes);
    EXPECT_EQ(dir.entries(), (std::set<std::string>{"club.stk"}));
}

TEST(StockFile, StartUpAndExit)
{
    TempDir dir;
    WriteBytes(dir / "club.stk", ExampleBytes);

    // The stock file in use is read at start-up and written back at exit, edited or not.
    StockState state;
    // Only the name is set here, with the sheet still empty: StartupLoadStock finds the file to
    // read from it.
    state.lastStockFile = (dir / "club.stk").string();
    StartupLoadStock(state);
    EXPECT_EQ(state.sheet.cell(1, 2), "Pie");
    state.sheet.setCell(2, 1, "45");
    WriteBackStock(state);
    EXPECT_EQ(ReadBytes(dir / "club.stk"), "||Renard||45||-||\r\n||Pie||35||15||\r\n");

    // No stock file in use: nothing is read or written.
    StockState none;
    StartupLoadStock(none);
    // Gives the state a target, so that a write without a file in use would have something to put
    // in the folder.
    Put(none, 1, "A", "40");
    WriteBackStock(none);
    EXPECT_EQ(dir.entries(), (std::set<std::string>{"club.stk"}));

    // New stock: no file in use, nothing written back.
    NewStock(state);
    // Clearing the name is what keeps the file from harm: with it still set, the write back below
    // would replace the stock by an empty one.
    EXPECT_EQ(state.lastStockFile, "");
    EXPECT_EQ(state.sheet.cell(1, 1), "");
    WriteBackStock(state);
    EXPECT_EQ(ReadBytes(dir / "club.stk"), "||Renard||45||-||\r\n||Pie||35||15||\r\n");
}

TEST(StockFile, AFailedStartUpReadKeepsTheNameAndWritesNothingBack)
{
    TempDir dir;
    StockState state;
    state.lastStockFile = (dir / "moved.stk").string();
    // The exact text is compared, as it is in the default language, which EXPECT_THROW alone could
    // not do.
    try {
        StartupLoadStock(state);
        ADD_FAILURE() << "a missing stock file was read";
    } catch (const FileError& e) {
        EXPECT_STREQ(e.what(), "Fichier introuvable");
    }
    // The name is kept so that a file that is only out of reach for now can be found again at a
    // later start.
    EXPECT_EQ(state.lastStockFile, (dir / "moved.stk").string());
    // This flag is what holds WriteBackStock back: the name alone would let it write the nearly
    // empty sheet over a stock that could not be read.
    EXPECT_TRUE(state.readFailed);
    EXPECT_EQ(state.sheet.cell(1, 1), "");
    // One target is entered after the failed read, so the missing file below shows that the write
    // was held back and not that there was nothing to save.
    Put(state, 1, "A", "40");
    WriteBackStock(state);
    EXPECT_FALSE(std::filesystem::exists(dir / "moved.stk"));
}
