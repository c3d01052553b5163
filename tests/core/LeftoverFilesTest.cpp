// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LeftoverFiles.h"
#include "platform/ScratchFile.h"
#include "platform/TextFile.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;
using namespace ostrelin;
using namespace std::chrono_literals;
using ostrelin::testing::ReadBytes;
using ostrelin::testing::TempDir;
using ostrelin::testing::WriteBytes;

TEST(LeftoverFiles, OnlyTheProgramsOwnNamesAreTemporary)
{
    const struct {
        const char* name;
        bool own;
    } cases[] = {
        {".ostrelin-a1b2c3d4e5.tmp", true},
        {"tempo-a1b2c3d4.dat", true},
        {"tempo-a1b2c3d4.stk", true},
        {"tempo.dat", false},                 // a user's file of the old fixed name
        {"tempo.stk", false},                 //
        {"tempo-a1b2c3d.dat", false},         // one character short
        {"tempo-a1b2c3d4e.dat", false},       // one too many
        {"tempo-A1B2C3D4.dat", false},        // capitals are never drawn
        {"tempo-a1b2c3d4.txt", false},        // another extension
        {"tempo-a1b2c3d4.dat.bak", false},    //
        {".ostrelin-a1b2c3d4e5.tmp~", false}, //
        {".ostrelin-a1b2c3d4.tmp", false},    //
        {"ostrelin-a1b2c3d4e5.tmp", false},   // no leading point
        {"x.ostrelin-a1b2c3d4e5.tmp", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsOwnTemporaryName(c.name), c.own) << c.name;
}

TEST(LeftoverFiles, NamesTheWritersDrawAreRecognised)
{
    // The scratch file's name as it is really drawn; the atomic writer's as its pattern says.
    TempDir dir;
    const ScratchFile dat(dir.path(), ".dat");
    const ScratchFile stk(dir.path(), ".stk");
    EXPECT_TRUE(IsOwnTemporaryName(dat.path().filename().string())) << dat.path();
    EXPECT_TRUE(IsOwnTemporaryName(stk.path().filename().string())) << stk.path();
    EXPECT_TRUE(IsOwnTemporaryName(".ostrelin-" + RandomNameSuffix(10) + ".tmp"));
}

TEST(LeftoverFiles, OldOnesAreRemovedRecentOnesAndOthersKept)
{
    TempDir dir;
    const auto now = fs::file_time_type::clock::now();
    const auto age = [&](const fs::path& p, std::chrono::minutes minutes) {
        fs::last_write_time(p, now - minutes);
    };
    for (const char* name : {".ostrelin-a1b2c3d4e5.tmp", "tempo-a1b2c3d4.dat", "tempo-q9w8e7r6.stk",
                             "tempo.dat", "club.stk", "tempo-a1b2c3d4.txt"}) {
        WriteBytes(dir / name, "x");
        age(dir / name, 60min);
    }
    // Being written by a run that is still going, as far as anyone can tell.
    WriteBytes(dir / ".ostrelin-zzzzzzzzzz.tmp", "x");
    age(dir / ".ostrelin-zzzzzzzzzz.tmp", 2min);
    // A folder of that name is no file of ours.
    fs::create_directory(dir / "tempo-ffffffff.dat");
#ifndef _WIN32 // the Windows build's library cannot set a folder's time
    fs::last_write_time(dir / "tempo-ffffffff.dat", now - 60min);
#endif
    WriteBytes(dir / "victim.txt", "the user's");
#ifndef _WIN32
    // A link of that name: the link goes, never the file it leads to, however recent that is.
    fs::create_symlink(dir / "victim.txt", dir / "tempo-l1n2k3e4.dat");
    const timespec old[2] = {{1000, 0}, {1000, 0}}; // 1970: the link's own times
    ASSERT_EQ(::utimensat(AT_FDCWD, (dir / "tempo-l1n2k3e4.dat").c_str(), old, AT_SYMLINK_NOFOLLOW),
              0);
    const int oldOnes = 4;
#else
    const int oldOnes = 3; // symbolic links need a privilege on Windows: none is made
#endif

    EXPECT_EQ(RemoveLeftoverTemporaryFiles(dir.path(), now), oldOnes);
    EXPECT_EQ(dir.entries(),
              (std::set<std::string>{".ostrelin-zzzzzzzzzz.tmp", "tempo.dat", "club.stk",
                                     "tempo-a1b2c3d4.txt", "tempo-ffffffff.dat", "victim.txt"}));
    EXPECT_EQ(ReadBytes(dir / "victim.txt"), "the user's");

    // Later, the file left by the run that was still going is old enough too.
    EXPECT_EQ(RemoveLeftoverTemporaryFiles(dir.path(), now + 9min), 1);
    EXPECT_EQ(RemoveLeftoverTemporaryFiles(dir / "absent", now), 0);
}

#ifndef _WIN32
TEST(LeftoverFiles, AnotherUsersAreLeftAlone)
{
    // A program folder that every user may write: another user's run may be writing its
    // temporary files there, however old they look.
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    constexpr uid_t Other = 65534;
    TempDir dir;
    fs::permissions(dir.path(), fs::perms::all);
    const auto old = fs::file_time_type::clock::now() - 60min;
    for (const char* name :
         {".ostrelin-a1b2c3d4e5.tmp", "tempo-a1b2c3d4.dat", "tempo-mine0000.stk"}) {
        WriteBytes(dir / name, "x");
        fs::last_write_time(dir / name, old);
    }
    ASSERT_EQ(::lchown((dir / ".ostrelin-a1b2c3d4e5.tmp").c_str(), Other, Other), 0);
    ASSERT_EQ(::lchown((dir / "tempo-a1b2c3d4.dat").c_str(), Other, Other), 0);
    // Another user's link of that name, old as well.
    fs::create_symlink(dir / "tempo-mine0000.stk", dir / "tempo-l1n2k3e4.dat");
    const timespec linkTimes[2] = {{1000, 0}, {1000, 0}};
    ASSERT_EQ(
        ::utimensat(AT_FDCWD, (dir / "tempo-l1n2k3e4.dat").c_str(), linkTimes, AT_SYMLINK_NOFOLLOW),
        0);
    ASSERT_EQ(::lchown((dir / "tempo-l1n2k3e4.dat").c_str(), Other, Other), 0);

    EXPECT_EQ(RemoveLeftoverTemporaryFiles(dir.path()), 1);
    EXPECT_EQ(dir.entries(), (std::set<std::string>{".ostrelin-a1b2c3d4e5.tmp",
                                                    "tempo-a1b2c3d4.dat", "tempo-l1n2k3e4.dat"}));
}
#endif
