// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/CourseFile.h"
#include "files/Recovery.h"
#include "files/StockFile.h"
#include "platform/FileError.h"
#include "rules/RuleSetReader.h"
#include "sheet/CourseCalculation.h"
#include "sheet/CourseSheet.h"
#include "sheet/CourseState.h"

#include "LanguageScope.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <functional>

#ifndef _WIN32
#include <sys/stat.h>
#endif

using namespace ostrelin;
using ostrelin::testing::LanguageScope;
using ostrelin::testing::ReadBytes;
using ostrelin::testing::TempDir;
using ostrelin::testing::WriteBytes;

namespace
{

// Takes course sheets to bytes and back, and checks what is left behind when a load or save is
// cancelled, refused or fails. A target line in the file is a run of fields between "||":
// distance, hit zone, then eight marks, with "-" for an unset one. WriteCourseFile and SaveCourse
// go from sheet to disk, while LoadCourse reads a file, pads the cells and resets the results.
// ReadCourseFile with FillCourseSheet shows the fields before that padding. These three lines are
// the reference most comparisons use, and ExampleSheet() is the sheet that produces them.
const std::string ExampleBytes = "||35||40||-||x||-||x||-||-||-||-||\r\n"
                                 "||20||25||x||-||-||-||-||-||-||-||\r\n"
                                 "||12||15||-||-||x||-||-||-||x||x||\r\n";

// The sheet has the hit zone in column 1 and the distance in column 2, but the file writes the
// distance first: "40" and "35" here become "||35||40||". Cells are set without padding, as if
// typed.
void Put(TCourseSheet& sheet, int line, const std::string& hitZone, const std::string& distance,
         std::initializer_list<int> marks = {})
{
    sheet.setCell(col::HitZone, line, hitZone);
    sheet.setCell(col::Distance, line, distance);
    for (const int column : marks)
        sheet.setCell(column, line, "x");
}

// The example course: line 1, an empty line 2, lines 3 and 4.
TCourseSheet ExampleSheet()
{
    TCourseSheet sheet;
    Put(sheet, 1, "40", "35", {col::PosGenou, col::Venteux});
    Put(sheet, 3, "25", "20", {col::PosLibre});
    Put(sheet, 4, "15", "12", {col::PosDebout, col::DenivelePP, col::Luminosite});
    return sheet;
}

// A course state with results on show, to see that a command leaves it alone.
CourseState StateWithResults()
{
    CourseState state;
    state.sheet = ExampleSheet();
    // Ratings are shown padded. This one and the panel texts only have to be recognisable, so that
    // a reset or an unwanted change is noticed.
    state.sheet.setCell(col::Rating, 1, "     42,53");
    state.panel.troyerRating = "40,1";
    state.panel.classification = "Très difficile";
    state.panel.resultCommandsEnabled = true;
    return state;
}

// A line that a load leaves without a target holds spaces, not empty strings: nine in the eight
// mark columns and five in the hit zone, distance and rating columns. Empty strings are what
// NewCourse leaves instead.
void ExpectPaddedBlank(const TCourseSheet& sheet, int line)
{
    for (int column = col::HitZone; column <= col::Rating; ++column) {
        const bool wide = column >= col::PosLibre && column <= col::Luminosite;
        EXPECT_EQ(sheet.cell(column, line), std::string(wide ? 9 : 5, ' '))
            << "line " << line << " column " << column;
    }
}

} // namespace

TEST(CourseFile, TheExampleHasItsExactBytes)
{
    TempDir dir;
    WriteCourseFile(ExampleSheet(), dir / "a.dat");
    EXPECT_EQ(ReadBytes(dir / "a.dat"), ExampleBytes);
}

TEST(CourseFile, LoadingTheExamplePutsItsTargetsOnLinesOneToThree)
{
    TempDir dir;
    WriteBytes(dir / "a.dat", ExampleBytes);
    CourseState state = StateWithResults();
    const LoadOutcome outcome = LoadCourse(state, dir / "a.dat");
    EXPECT_TRUE(outcome.loaded);
    EXPECT_EQ(outcome.droppedLines, 0);
    const TCourseSheet& sheet = state.sheet;
    // A load puts five spaces before the numbers and nine before the marks. An unset mark, "-" in
    // the file, becomes the nine spaces alone.
    EXPECT_EQ(sheet.cell(col::HitZone, 1), "     40");
    EXPECT_EQ(sheet.cell(col::Distance, 1), "     35");
    EXPECT_EQ(sheet.cell(col::PosGenou, 1), "         x");
    EXPECT_EQ(sheet.cell(col::PosLibre, 1), "         ");
    EXPECT_EQ(sheet.cell(col::Venteux, 1), "         x");
    EXPECT_EQ(sheet.cell(col::HitZone, 2), "     25");
    EXPECT_EQ(sheet.cell(col::PosLibre, 2), "         x");
    EXPECT_EQ(sheet.cell(col::HitZone, 3), "     15");
    EXPECT_EQ(sheet.cell(col::Luminosite, 3), "         x");
    for (int line = 4; line <= 50; ++line)
        ExpectPaddedBlank(sheet, line);
    // The results are reset: rating column blank (padded), panel blank, commands off.
    EXPECT_EQ(sheet.cell(col::Rating, 1), "     ");
    EXPECT_EQ(state.panel.troyerRating, "");
    EXPECT_EQ(state.panel.classification, "");
    EXPECT_FALSE(state.panel.resultCommandsEnabled);
    EXPECT_EQ(sheet.cell(0, 1), LineLabel(1));
    // Values are trimmed on writing, so the padding added by the load does not reach the file and
    // a reloaded course saves to the same bytes.
    EXPECT_EQ(CourseFileBytes(sheet), ExampleBytes);
}

TEST(CourseFile, AnEmptySheetIsAnEmptyFile)
{
    TempDir dir;
    // The old content must be replaced even though there is nothing to write in its place.
    WriteBytes(dir / "a.dat", "old");
    WriteCourseFile(TCourseSheet(), dir / "a.dat");
    EXPECT_EQ(ReadBytes(dir / "a.dat"), "");
    CourseState state;
    // An empty file is a valid course, not an error: the load succeeds and pads all fifty lines.
    ASSERT_TRUE(LoadCourse(state, dir / "a.dat").loaded);
    for (int line = 1; line <= 50; ++line)
        ExpectPaddedBlank(state.sheet, line);
}

TEST(CourseFile, EveryLineKeptReadsBackInPlace)
{
    // A hit zone without a distance, a lone mark, a blank line between: what a course file
    // leaves out, every line up to the last one filled in.
    TCourseSheet sheet;
    sheet.setCell(col::HitZone, 1, "40");
    sheet.setCell(col::Distance, 2, "35");
    sheet.setCell(col::PosGenou, 2, "x");
    sheet.setCell(col::Luminosite, 4, "x");
    sheet.setCell(col::Rating, 6, "12,5"); // no file keeps a rating
    const std::string bytes = CourseFileBytesOfEveryLine(sheet);
    EXPECT_EQ(bytes, "||||40||-||-||-||-||-||-||-||-||\r\n"
                     "||35||||-||x||-||-||-||-||-||-||\r\n"
                     "||||||-||-||-||-||-||-||-||-||\r\n"
                     "||||||-||-||-||-||-||-||-||x||\r\n");
    TempDir dir;
    const auto file = dir / "copie.dat";
    WriteBytes(file, bytes);
    TCourseSheet back;
    // Filling the sheet directly, not through LoadCourse, adds no padding, so the cells can be
    // compared exactly and not trimmed.
    FillCourseSheet(back, ReadCourseFile(file));
    for (int line = 1; line <= TCourseSheet::Lines; ++line)
        for (int column = col::HitZone; column <= col::Luminosite; ++column)
            EXPECT_EQ(back.cell(column, line), sheet.cell(column, line)) << column << "," << line;
    EXPECT_EQ(CourseFileBytesOfEveryLine(TCourseSheet()), "");
}

TEST(CourseFile, SavesOneLinePerLineWithADistance)
{
    // Each case fills a fresh sheet and gives the whole text expected. A line is written when its
    // distance is not blank; the hit zone has no say in it.
    const struct {
        const char* what;
        std::function<void(TCourseSheet&)> fill;
        std::string bytes;
    } cases[] = {
        {"hit zone without distance", [](TCourseSheet& s) { Put(s, 1, "40", ""); }, ""},
        {"distance with only spaces", [](TCourseSheet& s) { Put(s, 1, "40", "     "); }, ""},
        {"distance without hit zone", [](TCourseSheet& s) { Put(s, 1, "", "20", {3}); },
         "||20||||x||-||-||-||-||-||-||-||\r\n"},
        {"non-blank markers are x",
         [](TCourseSheet& s) {
             // Any text that is not blank counts as a mark: "X", "1" and a padded "x" are all
             // written "x", and five spaces are written "-".
             Put(s, 1, "40", "35");
             s.setCell(col::PosLibre, 1, "X");
             s.setCell(col::PosGenou, 1, "1");
             s.setCell(col::Venteux, 1, "         x");
             s.setCell(col::Luminosite, 1, "     ");
         },
         "||35||40||x||x||-||x||-||-||-||-||\r\n"},
        {"values trimmed, stored unchecked",
         [](TCourseSheet& s) { Put(s, 1, "  045 mm ", "\t60 "); },
         "||60||045 mm||-||-||-||-||-||-||-||-||\r\n"},
        {"lines 2, 5 and 9, ratings not stored",
         [](TCourseSheet& s) {
             Put(s, 2, "10", "7");
             Put(s, 5, "20", "8");
             Put(s, 9, "30", "9");
             s.setCell(col::Rating, 2, "19,44");
         },
         "||7||10||-||-||-||-||-||-||-||-||\r\n||8||20||-||-||-||-||-||-||-||-||\r\n"
         "||9||30||-||-||-||-||-||-||-||-||\r\n"},
        {"accents in Windows-1252", [](TCourseSheet& s) { Put(s, 1, "é", "à"); },
         "||\xE0||\xE9||-||-||-||-||-||-||-||-||\r\n"},
    };
    for (const auto& c : cases) {
        TCourseSheet sheet;
        c.fill(sheet);
        EXPECT_EQ(CourseFileBytes(sheet), c.bytes) << c.what;
    }
}

TEST(CourseFile, ReadsLinesAsTheFieldSearchGivesThem)
{
    TempDir dir;
    // The first two lines are not targets because they do not begin with "||"; two leading spaces
    // are enough to rule a line out. The fourth has an eleventh field, "extra", beyond the ten
    // that a sheet line takes.
    WriteBytes(dir / "a.dat", "Notes du parcours\n"
                              "  ||99||99||x||-||-||-||-||-||-||-||\n"
                              "||\n"
                              "|| 12 ||\xE9|| x ||X|| - ||-||-||-||-||-||extra||\n"
                              "||30||20||x\x1A||-||\n"
                              "||40||40||x||-||-||-||-||-||-||-||\n");
    const CourseFileContent content = ReadCourseFile(dir / "a.dat");
    // The three are "||", the line with 12 and the line with 30. The line with 40 comes after the
    // byte 26 and is never reached.
    ASSERT_EQ(content.targets.size(), 3u);
    TCourseSheet sheet;
    FillCourseSheet(sheet, content);
    // "||" alone takes a line and leaves it empty.
    for (int column = col::HitZone; column <= col::Luminosite; ++column)
        EXPECT_EQ(sheet.cell(column, 1), "") << column;
    // Fields go in as they are; only an exact "-" is emptied, in columns 3 to 10.
    EXPECT_EQ(sheet.cell(col::Distance, 2), " 12 ");
    EXPECT_EQ(sheet.cell(col::HitZone, 2), "é");
    EXPECT_EQ(sheet.cell(col::PosLibre, 2), " x ");
    // Reading keeps an upper-case X as it stands; it would turn into "x" only when the sheet is
    // written again.
    EXPECT_EQ(sheet.cell(col::PosGenou, 2), "X");
    EXPECT_EQ(sheet.cell(col::PosDebout, 2), " - ");
    EXPECT_EQ(sheet.cell(col::Venteux, 2), "");
    // Reading stopped at the byte 26, within the third target line.
    EXPECT_EQ(sheet.cell(col::Distance, 3), "30");
    EXPECT_EQ(sheet.cell(col::HitZone, 3), "20");
    // The byte 26 came before the "||" that would close this field, so its "x" is not kept, while
    // the two closed fields before it are.
    EXPECT_EQ(sheet.cell(col::PosLibre, 3), "");
    EXPECT_EQ(sheet.cell(col::Distance, 4), "");

    TCourseSheet dash;
    FillCourseSheet(dash, {{{"-", "-", "-", "", "", "", "", "", "", ""}}, 0});
    EXPECT_EQ(dash.cell(col::Distance, 1), "-") << "columns 1 and 2 are never emptied";
    EXPECT_EQ(dash.cell(col::HitZone, 1), "-");
    EXPECT_EQ(dash.cell(col::PosLibre, 1), "");
}

TEST(CourseFile, UnixLineEndsLoadLikeCrLf)
{
    TempDir dir;
    std::string unix = ExampleBytes;
    // Each pass looks again from the start and erases one carriage return, until find() reports
    // none left.
    for (std::size_t at; (at = unix.find('\r')) != std::string::npos;)
        unix.erase(at, 1);
    WriteBytes(dir / "unix.dat", unix);
    WriteBytes(dir / "dos.dat", ExampleBytes);
    CourseState a;
    CourseState b;
    LoadCourse(a, dir / "unix.dat");
    LoadCourse(b, dir / "dos.dat");
    EXPECT_EQ(a.sheet, b.sheet);
}

TEST(CourseFile, LinesBeyondTheFiftiethAreDroppedAndCounted)
{
    TempDir dir;
    std::string bytes;
    // Each target is followed by a line that is not one, so the file has 106 lines. Only the 53
    // targets count towards the limit: 50 are kept and 3 are reported as dropped.
    for (int n = 1; n <= 53; ++n)
        bytes += "||" + std::to_string(n) + "||40||x||-||-||-||-||-||-||-||\r\nnote\r\n";
    WriteBytes(dir / "a.dat", bytes);
    CourseState state;
    const LoadOutcome outcome = LoadCourse(state, dir / "a.dat");
    EXPECT_TRUE(outcome.loaded);
    EXPECT_EQ(outcome.droppedLines, 3);
    EXPECT_EQ(state.sheet.trimmed(col::Distance, 1), "1");
    EXPECT_EQ(state.sheet.trimmed(col::Distance, 50), "50");
    // The limit is already applied by ReadCourseFile, before a sheet is involved.
    EXPECT_EQ(ReadCourseFile(dir / "a.dat").targets.size(), 50u);
}

TEST(CourseFile, CancelledOrFailedLoadLeavesTheStateAsItWas)
{
    TempDir dir;
    const CourseState before = StateWithResults();
    CourseState state = before;
    // No path stands for a cancelled choice: the load reports that nothing was loaded and does not
    // throw.
    EXPECT_FALSE(LoadCourse(state, std::nullopt).loaded);
    EXPECT_EQ(state.sheet, before.sheet);
    EXPECT_EQ(state.panel, before.panel);

    // A missing file and a directory both throw, and neither the cells nor the results may have
    // changed by then. A load that reset the panel before reading would fail here.
    for (const auto& name : {dir / "absent.dat", dir.path()}) {
        EXPECT_THROW(LoadCourse(state, name), FileError) << name;
        EXPECT_EQ(state.sheet, before.sheet);
        EXPECT_EQ(state.panel, before.panel);
    }
}

TEST(CourseFile, NewCourseEmptiesTheLinesWithoutPadding)
{
    CourseState state = StateWithResults();
    NewCourse(state);
    for (int line = 1; line <= 50; ++line) {
        // Compared with empty strings on purpose: a loaded course has spaces in its blank cells, a
        // new one has nothing.
        for (int column = col::HitZone; column <= col::Rating; ++column)
            EXPECT_EQ(state.sheet.cell(column, line), "");
    }
    // Column 0 and row 0 carry the line labels and the headings, which emptying the course must
    // leave in place.
    EXPECT_EQ(state.sheet.cell(0, 7), LineLabel(7));
    EXPECT_EQ(state.sheet.cell(col::Distance, 0), ColumnHeading(col::Distance));
    EXPECT_EQ(state.panel.troyerRating, "");
    EXPECT_FALSE(state.panel.resultCommandsEnabled);
}

TEST(CourseFile, TheDatRuleIsCaseSensitive)
{
    // Only a name ending in exactly ".dat" is left alone, so ".DAT" gets a second extension. The
    // last case is a name made of ".dat" alone: std::filesystem gives it an empty extension, so a
    // test based on extension() would turn it into ".dat.dat".
    const struct {
        const char* chosen;
        const char* target;
    } cases[] = {
        {"/club/parcours", "/club/parcours.dat"},
        {"/club/parcours.dat", "/club/parcours.dat"},
        {"/club/parcours.DAT", "/club/parcours.DAT.dat"},
        {"/club/parcours.txt", "/club/parcours.txt.dat"},
        {"/club/dat", "/club/dat.dat"},
        {"/club/.dat", "/club/.dat"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithCourseExtension(c.chosen).string(), c.target);
}

TEST(CourseFile, SaveGoesToTheChosenNameWithItsExtension)
{
    TempDir dir;
    CourseState state;
    state.sheet = ExampleSheet();
    const TCourseSheet sheetBefore = state.sheet;
    // The path returned is the one written, with its extension, and not the one chosen.
    EXPECT_EQ(SaveCourse(state, dir / "parcours", dir.path()), dir / "parcours.dat");
    EXPECT_EQ(ReadBytes(dir / "parcours.dat"), ExampleBytes);
    EXPECT_EQ(state.sheet, sheetBefore) << "saving changes nothing in the sheet";
}

TEST(CourseFile, TextThatWouldNotReadBackIsRefusedAndNothingWritten)
{
    TempDir dir;
    // Each text would be misread later: a bar looks like a separator, a line break ends the target
    // and the byte 26 stops the reading. "☺" is valid text that Windows-1252 lacks, while "\xFF"
    // is not valid UTF-8 at all. The Ctrl-Z literal is split in two because "\x1A0" would be read
    // as one longer escape.
    const struct {
        int column;
        std::string text;
        std::string expected; // part of the message
    } cases[] = {
        {col::HitZone, "4|0", "ligne 3, colonne 1 (Hit Zone (mm)) contient le caractère « | »"},
        {col::Distance, "3||5", "ligne 3, colonne 2 (Distance (m)) contient le caractère « | »"},
        {col::Distance, "3\n5", "colonne 2 (Distance (m)) contient un saut de ligne"},
        {col::HitZone, "4\r0", "un saut de ligne"},
        {col::HitZone,
         "4\x1A"
         "0",
         "Ctrl-Z"},
        {col::HitZone, "40 ☺", "le caractère « ☺ », que le fichier ne peut pas contenir"},
        {col::Distance, "\xFF", "un caractère invalide"},
    };
    for (const auto& c : cases) {
        TCourseSheet sheet = ExampleSheet();
        sheet.setCell(c.column, 3, c.text);
        // The earlier file must survive the refusal with its content, and a name not yet in use
        // must not appear on the disk.
        WriteBytes(dir / "a.dat", "previous");
        try {
            WriteCourseFile(sheet, dir / "a.dat");
            ADD_FAILURE() << c.text << " was saved";
        } catch (const UnsavableTextError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
        EXPECT_EQ(ReadBytes(dir / "a.dat"), "previous");
        EXPECT_THROW(WriteCourseFile(sheet, dir / "new.dat"), UnsavableTextError);
        EXPECT_FALSE(std::filesystem::exists(dir / "new.dat"));
    }
}

// The files hold no word of the language: a course rated and saved in English, and its recovery
// copy, are the bytes of the French ones, and read back into the same cells; only a refusal's
// message is in the language in use.
TEST(CourseFile, WhatASaveWritesIsTheSameInEitherLanguage)
{
    // French has to come first: its recovery copy becomes the reference that the English one is
    // compared with.
    const struct {
        Language language;
        char decimalSeparator;
        const char* refusal;
    } cases[] = {
        {Language::French, ',',
         "Enregistrement impossible : la cellule de la ligne 3, colonne 1 (Hit Zone (mm)) "
         "contient le caractère « | »."},
        {Language::English, '.',
         "Cannot save: the cell at line 3, column 1 (Hit zone (mm)) contains the character "
         "“|”."},
    };
    std::string recoveryInFrench;
    for (const auto& c : cases) {
        SCOPED_TRACE(LanguageCode(c.language));
        const LanguageScope language(c.language);
        TempDir dir;
        CourseState state;
        state.sheet = ExampleSheet();
        // The calculation fills the rating column with the separator given, so the two sheets
        // differ there. The bytes can still agree because ratings are not stored.
        ASSERT_TRUE(CalculateCourse(state, c.decimalSeparator).accepted);
        WriteCourseFile(state.sheet, dir / "a.dat");
        EXPECT_EQ(ReadBytes(dir / "a.dat"), ExampleBytes);
        WriteRecoveryFile(state.sheet, dir.path());
        const std::string recovery = ReadBytes(RecoveryFilePath(dir.path()));
        if (c.language == Language::French)
            recoveryInFrench = recovery;
        EXPECT_EQ(recovery, recoveryInFrench);

        CourseState loaded;
        ASSERT_TRUE(LoadCourse(loaded, dir / "a.dat").loaded);
        const int savedLines[] = {1, 3, 4}; // the empty line 2 is not saved
        for (int line = 1; line <= 3; ++line)
            for (int column = col::HitZone; column <= col::Luminosite; ++column)
                EXPECT_EQ(loaded.sheet.trimmed(column, line),
                          state.sheet.trimmed(column, savedLines[line - 1]))
                    << line << "/" << column;

        state.sheet.setCell(col::HitZone, 3, "4|0");
        try {
            WriteCourseFile(state.sheet, dir / "a.dat");
            ADD_FAILURE() << "a hit zone with a bar was saved";
        } catch (const UnsavableTextError& e) {
            EXPECT_STREQ(e.what(), c.refusal);
        }
        EXPECT_EQ(ReadBytes(dir / "a.dat"), ExampleBytes);
    }
}

TEST(CourseFile, AFailedSaveLeavesThePreviousFileWhole)
{
    TempDir dir;
    WriteCourseFile(ExampleSheet(), dir / "a.dat");
    // Fifty lines of 36 bytes make 1800, well over the limit of 200 set below, so the write cannot
    // finish.
    TCourseSheet big;
    for (int line = 1; line <= 50; ++line)
        Put(big, line, "40", "35", {col::PosLibre});
    ostrelin::testing::WithFileSizeLimit(
        200, [&] { EXPECT_THROW(WriteCourseFile(big, dir / "a.dat"), FileError); });
    EXPECT_EQ(ReadBytes(dir / "a.dat"), ExampleBytes);
    // The listing also shows that the failed save leaves no partial or temporary file next to the
    // old one.
    EXPECT_EQ(dir.entries(), (std::set<std::string>{"a.dat"}));
}

TEST(CourseFile, ACancelledSaveNeverTouchesTheUsersTempoDat)
{
    TempDir dir;
    WriteBytes(dir / "tempo.dat", ExampleBytes);
    WriteBytes(dir / "tempo.stk", "||Renard||40||-||\r\n");
    CourseState state;
    state.sheet = ExampleSheet();
    state.sheet.setCell(col::HitZone, 1, "99");
    // With no chosen name the returned path is empty and nothing is written to the directory
    // passed in.
    EXPECT_TRUE(SaveCourse(state, std::nullopt, dir.path()).empty());
    EXPECT_EQ(ReadBytes(dir / "tempo.dat"), ExampleBytes);
    EXPECT_EQ(dir.entries(), (std::set<std::string>{"tempo.dat", "tempo.stk"}));

    // A refused sheet still leaves nothing behind.
    state.sheet.setCell(col::HitZone, 1, "4|0");
    // The text is checked even when no name was chosen, so a caller must expect this exception
    // from a cancelled save too.
    EXPECT_THROW(SaveCourse(state, std::nullopt, dir.path()), UnsavableTextError);
    EXPECT_EQ(dir.entries(), (std::set<std::string>{"tempo.dat", "tempo.stk"}));

    // Saving under the name "tempo.dat" itself keeps the file just saved.
    state.sheet = ExampleSheet();
    state.sheet.setCell(col::HitZone, 1, "41");
    SaveCourse(state, dir / "tempo.dat", dir.path());
    EXPECT_EQ(ReadBytes(dir / "tempo.dat").substr(0, 10), "||35||41||");
}

TEST(CourseFile, WhatIsNotAFileIsSaidSoAndNamed)
{
#ifdef _WIN32
    GTEST_SKIP() << "FIFOs and symbolic links are not made on Windows";
#else
    TempDir dir;
    std::filesystem::create_directory(dir / "dossier.dat");
    // Opening a FIFO to read normally waits for a writer, and none ever comes here. A reader that
    // opened it before looking at its kind would hang the test.
    ASSERT_EQ(::mkfifo((dir / "fifo.dat").c_str(), 0600), 0);
    // The link is followed to judge what it is, but the message names the link. Its target,
    // /dev/zero, has no end, so reading it whole would never finish.
    std::filesystem::create_symlink("/dev/zero", dir / "zero.stk");
    // A name holding a terminal's escape sequence is shown with its control characters
    // replaced.
    const std::string escaped = "titre\x1B]0;x\x07.dat";
    ASSERT_EQ(::mkfifo((dir / escaped).c_str(), 0600), 0);
    // Each name is paired with the text the message must show. In the last one the escape and bell
    // characters each become U+FFFD, and the printable "]0;x" between them stays.
    const struct {
        std::filesystem::path name;
        std::string shown;
    } names[] = {
        {dir / "dossier.dat", (dir / "dossier.dat").string()},
        {dir / "fifo.dat", (dir / "fifo.dat").string()},
        {"/dev/null", "/dev/null"},
        {"/dev/zero", "/dev/zero"},
        {dir / "zero.stk", (dir / "zero.stk").string()},
        {dir / escaped, (dir / "titre\uFFFD]0;x\uFFFD.dat").string()},
    };
    const struct {
        const char* what;
        std::function<void(const std::filesystem::path&)> read;
    } readers[] = {
        {"course", [](const std::filesystem::path& p) { ReadCourseFile(p); }},
        {"stock", [](const std::filesystem::path& p) { ReadStockFile(p); }},
        {"rule set", [](const std::filesystem::path& p) { ReadRuleSetFile(p); }},
    };
    // Every name goes through all three readers, so they must refuse it with the same words.
    for (const auto& n : names) {
        for (const auto& reader : readers) {
            try {
                reader.read(n.name);
                ADD_FAILURE() << reader.what << " read from " << n.name;
            } catch (const FileError& e) {
                // what() is the reason followed by the name, whereas reason() leaves the name out.
                EXPECT_EQ(e.what(), "Ce n'est pas un fichier : « " + n.shown + " »") << reader.what;
                EXPECT_EQ(e.reason(), "Ce n'est pas un fichier") << reader.what;
            }
        }
    }
#endif
}
