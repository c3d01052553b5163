// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/UserState.h"
#include "files/CourseFile.h"
#include "files/Recovery.h"
#include "platform/Platform.h"
#include "sheet/CourseSheet.h"
#include "sheet/CourseState.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ostrelin
{
namespace
{

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

TEST(UserState, RecentCoursesNewestFirstOnceEachAtMostEight)
{
    // Ten additions leave 10 down to 3, as 1 and 2 fall off the end. Adding 5 again moves it to
    // the front instead of listing it twice: 5, 10, 9, 8, 7, 6, 4, 3.
    UserState state;
    for (int k = 1; k <= 10; ++k)
        AddRecentCourse(state, "/p/" + std::to_string(k) + ".dat");
    AddRecentCourse(state, "/p/5.dat");
    // The size is asserted, since the indexes below would run past the end of a shorter list.
    ASSERT_EQ(state.recentCourses.size(), UserState::MaxRecentCourses);
    EXPECT_EQ(state.recentCourses[0], "/p/5.dat");
    EXPECT_EQ(state.recentCourses[1], "/p/10.dat");
    EXPECT_EQ(state.recentCourses[7], "/p/3.dat");
    RemoveRecentCourse(state, "/p/10.dat");
    EXPECT_EQ(state.recentCourses[1], "/p/9.dat");
}

TEST(UserState, ReadsBackWhatItWroteAndPassesOverTheRest)
{
    const TempDir dir;
    const auto file = UserStatePath(dir.path());
    // A file that does not exist reads as an empty state, so a first start needs no special case.
    EXPECT_TRUE(ReadUserState(file).recentCourses.empty()); // no file yet

    UserState state;
    AddRecentCourse(state, dir.path() / "Épreuve d'été.dat");
    // The file holds one entry to a line, so a path with a line break would read back as two.
    // Three courses are added and two come back, still newest first.
    AddRecentCourse(state, dir.path() / "a\nb.dat"); // cannot be kept on one line
    AddRecentCourse(state, dir.path() / "club.dat");
    state.lastFolders["parcours"] = dir.path() / "parcours";
    WriteUserState(file, state);

    const UserState back = ReadUserState(file);
    ASSERT_EQ(back.recentCourses.size(), 2u);
    EXPECT_EQ(back.recentCourses[0], dir.path() / "club.dat");
    EXPECT_EQ(back.recentCourses[1], dir.path() / "Épreuve d'été.dat");
    EXPECT_EQ(back.lastFolders.at("parcours"), dir.path() / "parcours");

    // A folder without a kind, a kind without a folder and a line of 20,000 characters are each
    // passed over without ending the reading: the course on the last line is still found.
    WriteBytes(file, "autre chose\ndossier.=x\ndossier.stock=\n" + std::string(20000, 'z') +
                         "\nparcours=/a.dat\n");
    const UserState odd = ReadUserState(file);
    ASSERT_EQ(odd.recentCourses.size(), 1u);
    EXPECT_EQ(odd.recentCourses[0], "/a.dat");
    EXPECT_TRUE(odd.lastFolders.empty());
}

TEST(UserState, KeepsTheChosenLanguageAndNoneUnknown)
{
    const TempDir dir;
    const auto file = UserStatePath(dir.path());
    UserState state;
    WriteUserState(file, state);
    // Writing an unset language as a default would fix that choice for later starts.
    EXPECT_EQ(ReadBytes(file), ""); // no choice, nothing written: the locale's language holds
    EXPECT_EQ(ReadUserState(file).language, std::nullopt);
    // French comes last, so the exact bytes checked after the loop are those of "fr", and also
    // show that the earlier choice was replaced rather than added to.
    for (const Language language : {Language::English, Language::French}) {
        state.language = language;
        WriteUserState(file, state);
        EXPECT_EQ(ReadUserState(file).language, language);
    }
    EXPECT_EQ(ReadBytes(file), "langue=fr\n");
    // An unknown code, an empty one, a language's full name and a key with a capital each count as
    // no choice.
    for (const char* odd : {"langue=de\n", "langue=\n", "langue=English\n", "Langue=en\n"}) {
        WriteBytes(file, odd);
        EXPECT_EQ(ReadUserState(file).language, std::nullopt) << odd;
    }
}

TEST(UserState, KeepsOnlyTheFoldersOfTheKindsItWrites)
{
    const TempDir dir;
    const auto file = UserStatePath(dir.path());
    // A file swollen with folders of other kinds, as a damaged or hostile file may be.
    std::string bytes = "dossier.parcours=/club/parcours\ndossier.stock=/club/stock\n"
                        "dossier.export=/club/pdf\ndossier.Parcours=/x\ndossier.stock =/x\n"
                        "dossier.pdf=/x\ndossier.parcours.a=/x\n";
    for (int k = 0; k < 100'000; ++k)
        bytes += "dossier.k" + std::to_string(k) + "=/tmp/dossier\n";
    WriteBytes(file, bytes);

    const UserState state = ReadUserState(file);
    // A kind has to match exactly: "Parcours" with a capital, "stock " with a space and
    // "parcours.a" are dropped like the 100,000 numbered ones, so the size of the file does not
    // set the size of the map.
    EXPECT_EQ(state.lastFolders,
              (std::map<std::string, std::filesystem::path>{{CourseFiles, "/club/parcours"},
                                                            {StockFiles, "/club/stock"},
                                                            {ExportFiles, "/club/pdf"}}));
    // Writing the state back brings the swollen file down to three lines. They follow the key
    // order of the std::map, so export comes first though it was read last.
    WriteUserState(file, state);
    EXPECT_EQ(ReadBytes(file), "dossier.export=/club/pdf\ndossier.parcours=/club/parcours\n"
                               "dossier.stock=/club/stock\n");
}

TEST(UserState, DialogsOpenInTheProgramFolderOrTheLastFolderOfTheirKind)
{
    const TempDir dir;
    const auto appDir = dir.path() / ".config/ostrelin/";
    const auto documents = dir.path() / "Documents";
    const auto club = dir.path() / "club";
    // The folders must really exist: a remembered folder that is gone is not proposed, so without
    // this the club folder would give way to the documents.
    std::filesystem::create_directories(appDir);
    std::filesystem::create_directories(documents);
    std::filesystem::create_directories(club);

    UserState state;
    // The path of a file is given and its parent folder is kept. Neither file is created here, so
    // only the folder counts.
    RememberFolder(state, "parcours", club / "été.dat");
    RememberFolder(state, "stock", dir.path() / "disparu" / "a.stk"); // removed since

    // With the first field false, the program's own folder wins even over the remembered one:
    // "parcours" has the club folder in the state, yet appDir is given.
    const DialogFolders fromOwnFolder{false, appDir, documents};
    EXPECT_EQ(DialogFolder(fromOwnFolder, state, "parcours"), appDir);

    // Once installed, the order is the last folder of that kind if it still exists, then the
    // documents folder. "stock" falls through because its folder is gone, "pdf" because none was
    // remembered.
    const DialogFolders installed{true, appDir, documents};
    EXPECT_EQ(DialogFolder(installed, state, "parcours"), club);
    EXPECT_EQ(DialogFolder(installed, state, "stock"), documents);
    EXPECT_EQ(DialogFolder(installed, state, "pdf"), documents);
    // Installed, never the hidden settings folder, even with no documents folder known.
    EXPECT_NE(DialogFolder({true, appDir, {}}, state, "pdf"), appDir);
}

TEST(UserState, ExportNamesComeFromTheFileInUse)
{
    struct Case {
        std::optional<std::filesystem::path> source;
        const char* extension;
        const char* expected;
    };
    // Only the last extension is replaced, so "parcours.v2.dat" keeps its ".v2". A path without a
    // file name, such as "/", falls back on the default name just as no file at all does.
    const Case cases[] = {
        {std::filesystem::path("/club/Épreuve été.dat"), ".pdf", "Épreuve été.pdf"},
        {std::filesystem::path("/club/club.stk"), ".pdf", "club.pdf"},
        {std::filesystem::path("/club/parcours.v2.dat"), ".csv", "parcours.v2.csv"},
        {std::nullopt, ".pdf", "parcours.pdf"},
        {std::filesystem::path("/"), ".png", "parcours.png"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProposedExportName(c.source, "parcours", c.extension), c.expected);
}

TEST(LastRuleSet, IsRememberedInAFileOfItsOwn)
{
    testing::TempDir dir;
    // No file yet gives an empty path rather than an error.
    EXPECT_EQ(ReadLastRuleSet(dir.path()), std::filesystem::path());
    WriteLastRuleSet(dir.path(), dir.path() / "règles club.toml");
    EXPECT_EQ(ReadLastRuleSet(dir.path()), dir.path() / "règles club.toml");
    // The bytes are checked as well as the path read back, which fixes the format: the path alone
    // on one line, ended by a line feed.
    EXPECT_EQ(testing::ReadBytes(dir.path() / LastRuleSetFileName),
              (dir.path() / "règles club.toml").string() + "\n");

    // A name holding a line break would not read back: the previous one stays.
    WriteLastRuleSet(dir.path(), dir.path() / "a\nb.toml");
    EXPECT_EQ(ReadLastRuleSet(dir.path()), dir.path() / "règles club.toml");
}

TEST(Recovery, TheCopyIsACourseFileOfItsOwnName)
{
    const TempDir dir;
    EXPECT_FALSE(HasRecoveryFile(dir.path()));
    TCourseSheet sheet;
    sheet.setCell(col::HitZone, 1, "25");
    sheet.setCell(col::Distance, 1, "30");
    WriteRecoveryFile(sheet, dir.path());
    ASSERT_TRUE(HasRecoveryFile(dir.path()));
    // The copy holds the very bytes of an ordinary course file, which is why LoadCourse can open
    // it below without a reader of its own.
    EXPECT_EQ(ReadBytes(RecoveryFilePath(dir.path())), CourseFileBytes(sheet));

    CourseState state;
    ASSERT_TRUE(LoadCourse(state, RecoveryFilePath(dir.path())).loaded);
    EXPECT_EQ(state.sheet.trimmed(col::HitZone, 1), "25");

    RemoveRecoveryFile(dir.path());
    EXPECT_FALSE(HasRecoveryFile(dir.path()));
    RemoveRecoveryFile(dir.path()); // nothing to remove: no error
}

TEST(Recovery, TheCopyCarriesTheUserInItsName)
{
    // The account name is used when it has 1 to 32 characters, all ASCII letters, digits, points,
    // underscores or hyphens, and starts with neither a point nor a hyphen. Otherwise the id takes
    // its place: the name of 32 letters is kept, the one of 33 gives "1009".
    const struct {
        const char* name;
        const char* id;
        const char* tag;
    } cases[] = {
        {"martine", "1000", "martine"},
        {"J.Dupont_2-b", "1001", "J.Dupont_2-b"},
        {"", "1002", "1002"},                            // no name known
        {"jean dupont", "1003", "1003"},                 // a space
        {"élise", "S-1-5-21-7-1004", "S-1-5-21-7-1004"}, // not ASCII
        {"a/b", "1005", "1005"},                         // a separator
        {"..", "1006", "1006"},                          // a leading point
        {"-r", "1007", "1007"},                          // a leading hyphen
        {"abcdefghijabcdefghijabcdefghijab", "1008", "abcdefghijabcdefghijabcdefghijab"},
        {"abcdefghijabcdefghijabcdefghijabc", "1009", "1009"}, // longer than 32
    };
    for (const auto& c : cases)
        EXPECT_EQ(RecoveryUserTag(c.name, c.id), c.tag) << c.name;

    const platform::UserAccount account = platform::CurrentUserAccount();
    const TempDir dir;
    EXPECT_EQ(RecoveryFilePath(dir.path()),
              dir /
                  (".Ostrelin-recuperation-" + RecoveryUserTag(account.name, account.id) + ".dat"));
    // The id is what remains when the name cannot be used, so an empty one could leave the file
    // name without a tag.
    EXPECT_FALSE(account.id.empty());
}

TEST(Recovery, AnEmptyCopyIsNotOfferedAndGoes)
{
    const TempDir dir;
    // Blank lines and spaces make no course, and neither does a row standing after the byte 0x1A,
    // which ends the text.
    const std::string cases[] = {"", "\r\n", "  \r\n\t\r\n\r\n", "\n\n",
                                 "\x1A||30||25||-||-||-||-||-||-||-||-||\r\n"};
    for (const std::string& bytes : cases) {
        // HasRecoveryFile does more than look: it deletes an empty copy, so the file has to be
        // written anew for each case.
        WriteBytes(RecoveryFilePath(dir.path()), bytes);
        EXPECT_FALSE(HasRecoveryFile(dir.path())) << ::testing::PrintToString(bytes);
        EXPECT_FALSE(std::filesystem::exists(RecoveryFilePath(dir.path())))
            << ::testing::PrintToString(bytes);
    }
    // One line after blank ones is a course to offer.
    WriteBytes(RecoveryFilePath(dir.path()), "\r\n||30||25||-||-||-||-||-||-||-||-||\r\n");
    EXPECT_TRUE(HasRecoveryFile(dir.path()));
}

TEST(Recovery, ACopyAnEarlierVersionLeftIsOfferedUnderTheUsersName)
{
    const TempDir dir;
    const std::string course = "||30||25||-||-||-||-||-||-||-||-||\r\n";
    WriteBytes(dir / "Ostrelin-recuperation.dat", course);
    // This call also moves the earlier file to the user's own name, so it must come before the
    // bytes are read there.
    ASSERT_TRUE(HasRecoveryFile(dir.path()));
    EXPECT_EQ(ReadBytes(RecoveryFilePath(dir.path())), course);
    EXPECT_FALSE(std::filesystem::exists(dir / "Ostrelin-recuperation.dat"));

    // A copy of the new name is never replaced by the earlier one.
    WriteBytes(dir / "Ostrelin-recuperation.dat", "||40||35||-||-||-||-||-||-||-||-||\r\n");
    // With both files present nothing is moved. The copy under the user's name keeps its 30 and
    // 25, and the earlier file stays on the disk with its 40 and 35.
    ASSERT_TRUE(HasRecoveryFile(dir.path()));
    EXPECT_EQ(ReadBytes(RecoveryFilePath(dir.path())), course);
    EXPECT_TRUE(std::filesystem::exists(dir / "Ostrelin-recuperation.dat"));
}

TEST(Recovery, TheCopyIsHiddenAndTheVisibleOneOfTheLastVersionIsTakenOver)
{
    // The copy hides behind a dot, out of the course dialogs' lists; the copy the last version
    // left under the user's visible name is offered back under the hidden one.
    const TempDir dir;
    const std::string hidden = RecoveryFilePath(dir.path()).filename().string();
    ASSERT_EQ(hidden.front(), '.');
    // The visible name is the hidden one without its dot: ".Ostrelin-recuperation-martine.dat"
    // gives "Ostrelin-recuperation-martine.dat". The assertion above makes sure that the character
    // cut off is that dot.
    const std::filesystem::path visible = dir / hidden.substr(1);
    const std::string course = "||30||25||-||-||-||-||-||-||-||-||\r\n";
    WriteBytes(visible, course);
    ASSERT_TRUE(HasRecoveryFile(dir.path()));
    EXPECT_EQ(ReadBytes(RecoveryFilePath(dir.path())), course);
    EXPECT_FALSE(std::filesystem::exists(visible));
}

#ifndef _WIN32
TEST(Recovery, TheCopyIsTheUsersAlone)
{
    const TempDir dir;
    TCourseSheet sheet;
    sheet.setCell(col::HitZone, 1, "25");
    sheet.setCell(col::Distance, 1, "30");
    // The mask drops the file type from st_mode and keeps the permission bits, so the result
    // compares directly with 0600. EXPECT is used because a fatal assertion cannot return from a
    // lambda that gives a value; the zeroed status then yields 0 if stat fails.
    const auto mode = [&] {
        struct stat status {
        };
        EXPECT_EQ(::stat(RecoveryFilePath(dir.path()).c_str(), &status), 0);
        return status.st_mode & 07777;
    };
    // Under this umask a file created in the ordinary way with 0666 would come out as 0644, so
    // 0600 can only come from the writer. The umask belongs to the whole process and is put back
    // at the end.
    const mode_t umaskBefore = ::umask(022);
    WriteRecoveryFile(sheet, dir.path());
    EXPECT_EQ(mode(), 0600u);
    // A copy left readable by all, as an earlier run made it, is replaced by a private one.
    std::filesystem::permissions(RecoveryFilePath(dir.path()), std::filesystem::perms(0644));
    WriteRecoveryFile(sheet, dir.path());
    EXPECT_EQ(mode(), 0600u);
    ::umask(umaskBefore);
}

TEST(Recovery, AnotherUsersFileIsNeitherOfferedNorRemoved)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    // The tests run as user 0 from here on, so a different number is enough to make the file
    // another user's.
    constexpr uid_t Other = 65534;
    const TempDir dir;
    const std::filesystem::path copy = RecoveryFilePath(dir.path());
    // A course, an empty file, and a link to this user's own course, each another user's.
    const std::string course = "||30||25||-||-||-||-||-||-||-||-||\r\n";
    WriteBytes(dir / "mine.dat", course);
    // The empty file matters as much as the course: an empty copy of the user's own would be
    // deleted by HasRecoveryFile, and this one must stay.
    for (const std::string& bytes : {course, std::string()}) {
        WriteBytes(copy, bytes);
        ASSERT_EQ(::lchown(copy.c_str(), Other, Other), 0);
        EXPECT_FALSE(HasRecoveryFile(dir.path()));
        RemoveRecoveryFile(dir.path());
        EXPECT_EQ(ReadBytes(copy), bytes);
        // RemoveRecoveryFile has left the file in place, so the test clears it itself. The name
        // must be free for create_symlink after the loop.
        std::filesystem::remove(copy);
    }
    std::filesystem::create_symlink(dir / "mine.dat", copy);
    // lchown changes the owner of the link itself; chown would follow it and give away mine.dat
    // instead.
    ASSERT_EQ(::lchown(copy.c_str(), Other, Other), 0);
    // The owner of the link counts, not that of its target: mine.dat is this user's and holds a
    // good course, yet nothing is offered.
    EXPECT_FALSE(HasRecoveryFile(dir.path()));
    RemoveRecoveryFile(dir.path());
    EXPECT_TRUE(std::filesystem::is_symlink(copy));
    std::filesystem::remove(copy);

    // Another user's copy of the name earlier versions gave every copy stays theirs.
    const std::filesystem::path earlier = dir / "Ostrelin-recuperation.dat";
    WriteBytes(earlier, course);
    ASSERT_EQ(::lchown(earlier.c_str(), Other, Other), 0);
    // Taking over an earlier copy is subject to the same check of the owner, so it is neither
    // moved nor read as this user's.
    EXPECT_FALSE(HasRecoveryFile(dir.path()));
    EXPECT_EQ(ReadBytes(earlier), course);
    EXPECT_FALSE(std::filesystem::exists(copy));
}
#endif

} // namespace
} // namespace ostrelin
