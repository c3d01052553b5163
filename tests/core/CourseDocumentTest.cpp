// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/CourseDocument.h"
#include "platform/CommandLine.h"

#include <gtest/gtest.h>

namespace ostrelin
{
namespace
{

// Exercises the record of which file a course belongs to and whether it has unsaved changes, then
// the reading of start-up arguments and of the message sent to a running instance. The document
// receives the sheet on each isModified call and judges it against the one given when the course
// was last started, opened or saved. Opening or starting a course makes another document current;
// a test must keep the number from current() before that if it wants to return with show(). The
// command line tests need no document: they pass plain strings and compare the path that comes
// out.
TEST(CourseDocument, ModifiedAgainstWhatWasLastLoadedSavedOrStarted)
{
    CourseDocument document;
    TCourseSheet sheet;
    document.startedAnew(sheet);
    EXPECT_FALSE(document.isModified(sheet));
    EXPECT_FALSE(document.file());
    EXPECT_EQ(document.fileName(), "");

    // A hit zone without a distance already counts as a change, although CourseFileBytes leaves
    // such a line out of the file.
    sheet.setCell(col::HitZone, 1, "25");
    EXPECT_TRUE(document.isModified(sheet));
    sheet.setCell(col::HitZone, 1, ""); // typed and taken back: nothing to save
    EXPECT_FALSE(document.isModified(sheet));

    sheet.setCell(col::HitZone, 1, "25");
    document.matchesFile(sheet, "/clubs/été/parcours.dat");
    EXPECT_FALSE(document.isModified(sheet));
    EXPECT_EQ(document.fileName(), "parcours.dat");
    sheet.setCell(col::HitZone, 1, "   25"); // padded: the same course
    sheet.setCell(col::Rating, 1, "12,5");   // a rating: not saved in the file
    EXPECT_FALSE(document.isModified(sheet));
    // Only the line number changes here, and neither sheet has a distance, so the saved bytes
    // would be empty both times. The move still counts because cells are compared line by line,
    // not through the file's text.
    sheet.moveRow(1, 2);
    EXPECT_TRUE(document.isModified(sheet));

    document.recovered(); // nothing on the disk holds a recovered course
    EXPECT_TRUE(document.isModified(sheet));
    EXPECT_FALSE(document.file());
}

TEST(CourseDocument, EachOpenedOrNewCourseIsADocumentOfItsOwn)
{
    // An undo step names its document: showing it again brings back its file and what counts
    // as saved there; a save stays with the document that was saved.
    TCourseSheet printemps;
    printemps.setCell(col::Distance, 1, "35");
    CourseDocument document(TCourseSheet{});
    document.opened(printemps, "/clubs/printemps.dat");
    // Taken now because the next opened() changes what current() returns.
    const int first = document.current();
    TCourseSheet edited = printemps;
    edited.setCell(col::HitZone, 1, "40"); // unsaved in printemps.dat

    TCourseSheet hiver;
    hiver.setCell(col::Distance, 1, "12");
    document.opened(hiver, "/clubs/hiver.dat");
    EXPECT_NE(document.current(), first);
    EXPECT_EQ(document.fileName(), "hiver.dat");
    EXPECT_FALSE(document.isModified(hiver));

    // Showing the number restores the name and the saved cells together: edited differs from
    // printemps by the 40 in its hit zone, so it is modified again.
    document.show(first);
    EXPECT_EQ(document.fileName(), "printemps.dat");
    EXPECT_TRUE(document.isModified(edited));
    // Saving under another name rebinds the document on show: its file becomes printemps-2.dat and
    // edited becomes its saved state, which the later show(saved) must find again.
    document.matchesFile(edited, "/clubs/printemps-2.dat");
    const int saved = document.current();

    document.startedAnew(TCourseSheet());
    EXPECT_FALSE(document.file());
    TCourseSheet imported;
    imported.setCell(col::HitZone, 1, "15");
    EXPECT_TRUE(document.isModified(imported)); // imported lines are unsaved
    document.show(saved);
    EXPECT_EQ(document.fileName(), "printemps-2.dat");
    EXPECT_FALSE(document.isModified(edited));

    // Steps differ by their document even when their sheets are the same.
    EXPECT_TRUE(SameStoredCells(CourseDocument::Step{hiver, 1}, CourseDocument::Step{hiver, 1},
                                col::Luminosite));
    EXPECT_FALSE(SameStoredCells(CourseDocument::Step{hiver, 1}, CourseDocument::Step{hiver, 2},
                                 col::Luminosite));
}

TEST(CommandLine, TheFileIsTheFirstArgumentThatIsNoOption)
{
    struct Case {
        std::vector<std::string> arguments;
        std::optional<std::filesystem::path> file;
    };
    // "-platform" and "--style" take the next argument as their value, so "offscreen" and "fusion"
    // are not files, while "-reverse" takes none. With "=" the value is already attached. After
    // "--" a leading dash belongs to a file name.
    const Case cases[] = {
        {{}, std::nullopt},
        {{"parcours.dat"}, "parcours.dat"},
        {{"-platform", "offscreen", "a.dat"}, "a.dat"},
        {{"--style", "fusion", "-reverse", "b.dat", "c.dat"}, "b.dat"},
        {{"-style=fusion", "d.dat"}, "d.dat"},
        {{"--", "-tiret.dat"}, "-tiret.dat"},
        {{"-platform"}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileArgument(c.arguments), c.file);
}

TEST(CommandLine, TheMessageToTheRunningInstanceReadsBack)
{
    EXPECT_EQ(InstanceMessage(std::nullopt), "montrer");
    const auto show = ReadInstanceMessage("montrer");
    ASSERT_TRUE(show);
    EXPECT_FALSE(show->fileToOpen);

    // The path is sent absolute and normalised, since the receiving process may have another
    // current directory: "sous/.." cancels out and leaves parcours.dat in the current one.
    const std::string open = InstanceMessage(std::filesystem::path("sous/../parcours.dat"));
    const auto request = ReadInstanceMessage(open);
    ASSERT_TRUE(request);
    ASSERT_TRUE(request->fileToOpen);
    EXPECT_TRUE(request->fileToOpen->is_absolute());
    EXPECT_EQ(*request->fileToOpen, std::filesystem::current_path() / "parcours.dat");

    // Only the word, one line break and one path are accepted. The length 11 keeps the zero byte
    // in the string: 7 characters up to the line break, then "/a", the zero and "b". Without it
    // the text would stop at "/a", a valid path.
    const std::string refused[] = {"",
                                   "ouvrir\n",
                                   "ouvrir /x.dat",
                                   "ouvrir\n/a\n/b.dat",
                                   std::string("ouvrir\n/a\0b", 11),
                                   "effacer\n/x"};
    for (const std::string& bad : refused)
        EXPECT_FALSE(ReadInstanceMessage(bad)) << bad;
}

} // namespace
} // namespace ostrelin
