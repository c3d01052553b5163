// SPDX-License-Identifier: GPL-3.0-or-later
// Symbolic links planted in a folder that others may write (a program folder shared by several
// users): the program's writes never go through a link it did not choose, so the file the link
// points to is never overwritten or appended to.

#include "files/CourseFile.h"
#include "files/Recovery.h"
#include "files/Settings.h"
#include "files/StockFile.h"
#include "files/UserState.h"
#include "rules/RuleSetFiles.h"
#include "sheet/CourseSheet.h"
#include "sheet/CourseState.h"

#include "FaultSupport.h"
#include "LinkSwapper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace ostrelin;
using ostrelin::faults::LinkSwapper;
using ostrelin::faults::ReadAll;

namespace
{

class PlantedLinks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_root = fs::temp_directory_path() / ("ostrelin-links-" + std::to_string(::getpid()));
        m_shared = m_root / "shared";
        m_victim = m_root / "home" / "victim.txt";
        fs::remove_all(m_root);
        fs::create_directories(m_shared);
        fs::create_directories(m_root / "home");
        std::ofstream(m_victim, std::ios::binary) << VictimBytes;
    }
    void TearDown() override { fs::remove_all(m_root); }

    static constexpr const char* VictimBytes = "the victim's own file\n";
    fs::path m_root;
    fs::path m_shared; // the folder others may write
    fs::path m_victim; // a file of the user's elsewhere
};

CourseState CourseOfOneTarget()
{
    CourseState state;
    state.sheet.setCell(col::HitZone, 1, "40");
    state.sheet.setCell(col::Distance, 1, "35");
    return state;
}

} // namespace

TEST_F(PlantedLinks, ScratchFilesSwappedForALinkNeverReachTheVictim)
{
    // Each scratch file is swapped for a link to the victim as soon as it appears; the content
    // goes through the descriptor that created the file, so the victim stays as it was.
    LinkSwapper swapper(m_shared, "tempo-", m_victim);
    ASSERT_TRUE(swapper.watching());
    const CourseState course = CourseOfOneTarget();
    StockState stock;
    stock.sheet.setCell(1, 1, "Renard");
    stock.sheet.setCell(2, 1, "40");
    for (int k = 0; k < 100; ++k) {
        try {
            SaveCourse(course, std::nullopt, m_shared);
            SaveStock(stock, std::nullopt, m_shared);
        } catch (const std::exception&) {
            // A scratch file taken away may make the command fail; the victim is what counts.
        }
    }
    EXPECT_GT(swapper.swaps(), 0) << "the watcher swapped nothing: the race was not run";
    EXPECT_EQ(ReadAll(m_victim), VictimBytes);
}

TEST_F(PlantedLinks, ASettingsFileThatIsALinkIsNeitherReadNorWrittenThrough)
{
    std::ofstream(m_victim, std::ios::binary | std::ios::trunc)
        << "[Fenetre]\r\nHaut=99\r\n[Stock]\r\nDernierFichier=/home/victim/secret.stk\r\n";
    const std::string victim = ReadAll(m_victim);
    fs::create_symlink(m_victim, SettingsPath(m_shared));

    CreateDefaultSettings(m_shared);
    const LoadedSettings loaded = LoadSettings(m_shared);
    EXPECT_EQ(loaded.geometry.top, 0) << "the link's target was read as the settings";
    EXPECT_EQ(loaded.lastStockFile, "");

    WindowGeometry geometry;
    geometry.top = 10;
    SaveSettings(m_shared, geometry, "/club/stock.stk");
    EXPECT_EQ(ReadAll(m_victim), victim) << "the settings were written through the link";
    // The link is replaced by a settings file of the program's own.
    EXPECT_FALSE(fs::is_symlink(SettingsPath(m_shared)));
    EXPECT_EQ(ReadAll(SettingsPath(m_shared)),
              "[Fenetre]\r\nHaut=10\r\nGauche=0\r\nHauteur=750\r\nLargeur=1024\r\n\r\n"
              "[Stock]\r\nDernierFichier=/club/stock.stk\r\n");
}

TEST_F(PlantedLinks, TheWriteBackFollowsOnlyTheLinkFoundWhenTheStockWasRead)
{
    const fs::path stockFile = m_shared / "club.stk";
    std::ofstream(stockFile, std::ios::binary) << "||Renard||40||-||\r\n";
    StockState state;
    state.lastStockFile = stockFile.string();
    StartupLoadStock(state);
    state.sheet.setCell(1, 2, "Pie");
    state.sheet.setCell(2, 2, "35");

    // Meanwhile the stock file is swapped for a link to the victim: the write-back replaces the
    // link by the stock file, and the victim stays as it was.
    fs::remove(stockFile);
    fs::create_symlink(m_victim, stockFile);
    WriteBackStock(state);
    EXPECT_EQ(ReadAll(m_victim), VictimBytes);
    EXPECT_FALSE(fs::is_symlink(stockFile));
    EXPECT_EQ(ReadAll(stockFile), "||Renard||40||-||\r\n||Pie||35||-||\r\n");

    // A stock file that was a link when it was read is written through that link, as before.
    const fs::path realFile = m_root / "home" / "real.stk";
    std::ofstream(realFile, std::ios::binary) << "||Lapin||20||-||\r\n";
    const fs::path linked = m_shared / "linked.stk";
    fs::create_symlink(realFile, linked);
    StockState viaLink;
    ASSERT_TRUE(LoadStock(viaLink, linked));
    viaLink.sheet.setCell(3, 1, "15");
    WriteBackStock(viaLink);
    EXPECT_TRUE(fs::is_symlink(linked));
    EXPECT_EQ(ReadAll(realFile), "||Lapin||20||15||\r\n");
}

TEST_F(PlantedLinks, TheRecoveryCopyAndTheRecentCoursesReplaceALinkAtTheirName)
{
    // Files of names the program chose, written on their own while it runs.
    fs::create_symlink(m_victim, RecoveryFilePath(m_shared));
    fs::create_symlink(m_victim, UserStatePath(m_shared));
    WriteRecoveryFile(CourseOfOneTarget().sheet, m_shared);
    UserState recents;
    AddRecentCourse(recents, "/club/printemps.dat");
    WriteUserState(UserStatePath(m_shared), recents);
    EXPECT_EQ(ReadAll(m_victim), VictimBytes);
    EXPECT_FALSE(fs::is_symlink(RecoveryFilePath(m_shared)));
    EXPECT_EQ(ReadCourseFile(RecoveryFilePath(m_shared)).targets.size(), 1u);
    EXPECT_FALSE(fs::is_symlink(UserStatePath(m_shared)));
    EXPECT_EQ(ReadUserState(UserStatePath(m_shared)).recentCourses,
              std::vector<fs::path>{"/club/printemps.dat"});
}

TEST_F(PlantedLinks, TheLastRuleSetReplacesALinkAtItsName)
{
    fs::create_symlink(m_victim, LastRuleSetFilePath(m_shared));
    WriteLastRuleSet(m_shared, "/club/reglement.toml");
    EXPECT_EQ(ReadAll(m_victim), VictimBytes);
    EXPECT_FALSE(fs::is_symlink(LastRuleSetFilePath(m_shared)));
    EXPECT_EQ(ReadLastRuleSet(m_shared), fs::path("/club/reglement.toml"));
}
