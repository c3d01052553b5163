// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/UserState.h"
#include "files/CourseFile.h"
#include "files/Recovery.h"
#include "sheet/CourseSheet.h"
#include "sheet/CourseState.h"

#include "TempDir.h"

#include <gtest/gtest.h>

namespace ostrelin
{
namespace
{

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

TEST(UserState, RecentCoursesNewestFirstOnceEachAtMostEight)
{
    UserState state;
    for (int k = 1; k <= 10; ++k)
        AddRecentCourse(state, "/p/" + std::to_string(k) + ".dat");
    AddRecentCourse(state, "/p/5.dat");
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
    EXPECT_TRUE(ReadUserState(file).recentCourses.empty()); // no file yet

    UserState state;
    AddRecentCourse(state, dir.path() / "Épreuve d'été.dat");
    AddRecentCourse(state, dir.path() / "a\nb.dat"); // cannot be kept on one line
    AddRecentCourse(state, dir.path() / "club.dat");
    state.lastFolders["parcours"] = dir.path() / "parcours";
    WriteUserState(file, state);

    const UserState back = ReadUserState(file);
    ASSERT_EQ(back.recentCourses.size(), 2u);
    EXPECT_EQ(back.recentCourses[0], dir.path() / "club.dat");
    EXPECT_EQ(back.recentCourses[1], dir.path() / "Épreuve d'été.dat");
    EXPECT_EQ(back.lastFolders.at("parcours"), dir.path() / "parcours");

    WriteBytes(file, "autre chose\ndossier.=x\ndossier.stock=\n" + std::string(20000, 'z') +
                         "\nparcours=/a.dat\n");
    const UserState odd = ReadUserState(file);
    ASSERT_EQ(odd.recentCourses.size(), 1u);
    EXPECT_EQ(odd.recentCourses[0], "/a.dat");
    EXPECT_TRUE(odd.lastFolders.empty());
}

TEST(UserState, DialogsOpenInTheProgramFolderOrTheLastFolderOfTheirKind)
{
    const TempDir dir;
    const auto appDir = dir.path() / ".config/ostrelin/";
    const auto documents = dir.path() / "Documents";
    const auto club = dir.path() / "club";
    std::filesystem::create_directories(appDir);
    std::filesystem::create_directories(documents);
    std::filesystem::create_directories(club);

    UserState state;
    RememberFolder(state, "parcours", club / "été.dat");
    RememberFolder(state, "stock", dir.path() / "disparu" / "a.stk"); // removed since

    const DialogFolders fromOwnFolder{false, appDir, documents};
    EXPECT_EQ(DialogFolder(fromOwnFolder, state, "parcours"), appDir);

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
    EXPECT_EQ(ReadLastRuleSet(dir.path()), std::filesystem::path());
    WriteLastRuleSet(dir.path(), dir.path() / "règles club.toml");
    EXPECT_EQ(ReadLastRuleSet(dir.path()), dir.path() / "règles club.toml");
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
    EXPECT_EQ(ReadBytes(RecoveryFilePath(dir.path())), CourseFileBytes(sheet));

    CourseState state;
    ASSERT_TRUE(LoadCourse(state, RecoveryFilePath(dir.path())).loaded);
    EXPECT_EQ(state.sheet.trimmed(col::HitZone, 1), "25");

    RemoveRecoveryFile(dir.path());
    EXPECT_FALSE(HasRecoveryFile(dir.path()));
    RemoveRecoveryFile(dir.path()); // nothing to remove: no error
}

} // namespace
} // namespace ostrelin
