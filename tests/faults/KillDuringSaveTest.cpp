// SPDX-License-Identifier: GPL-3.0-or-later
// The process is killed at random moments while it saves, many times over: every time, the file
// on disk must be either the old one or the new one, whole.

#include "files/CourseFile.h"
#include "files/Settings.h"
#include "files/StockFile.h"
#include "sheet/CourseSheet.h"

#include "FaultSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace ostrelin;
using ostrelin::faults::ReadAll;

namespace
{

// Each test builds two different contents, a and b, and works out the exact bytes each should give
// on disk. KillRepeatedly then forks children that save a and b in turn to one target, kills each
// child and compares the target with those bytes. The target is not reset between rounds, so a
// child starts from whatever the previous one left. Nothing is shared with the child but the file
// system, so the parent judges by the file and the exit status alone.
fs::path FreshFolder(const std::string& name)
{
    fs::path dir =
        fs::temp_directory_path() / ("ostrelin-kill-" + name + "-" + std::to_string(::getpid()));
    // A process id can come round again, so leftovers of an earlier run under the same name are
    // cleared first.
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

TCourseSheet CourseWith(int lines, const std::string& hitZone)
{
    TCourseSheet sheet;
    for (int n = 1; n <= lines; ++n) {
        sheet.setCell(col::HitZone, n, hitZone);
        sheet.setCell(col::Distance, n, std::to_string(7 + n % 40));
        sheet.setCell(col::PosGenou, n, "x");
    }
    return sheet;
}

StockState StockWith(int lines, const std::string& silhouette)
{
    StockState stock;
    for (int n = 1; n <= lines; ++n) {
        stock.sheet.setCell(1, n, silhouette + " " + std::to_string(n));
        stock.sheet.setCell(2, n, "40");
        stock.sheet.setCell(3, n, n % 2 ? "15" : "");
    }
    return stock;
}

// Forks a child that runs `save(i)` for i = 0, 1, 2, ... until it is killed after a random
// delay, then checks the target against the accepted contents. Repeated `rounds` times.
void KillRepeatedly(const fs::path& target, const std::vector<std::string>& accepted,
                    const std::function<void(int)>& save, int rounds)
{
    // The fixed seed repeats the same delays on every run, though where a kill lands in a save
    // still depends on scheduling.
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delayUs(0, 4000);
    for (int round = 0; round < rounds; ++round) {
        pid_t child = ::fork();
        // This must stop a failed fork: with child at -1, the kill below would signal every
        // process the user may signal.
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i) {
                // An exception must not leave this loop, or the child would carry on as a second
                // copy of the test program.
                try {
                    save(i);
                } catch (...) {
                    ::_exit(3);
                }
            }
        }
        ::usleep(static_cast<useconds_t>(delayUs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // A child that had already left through _exit(3) keeps that status despite the kill, so a
        // failing save is caught here.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process failed on its own, round " << round;
        if (!fs::exists(target))
            continue; // killed before the very first save completed
        const std::string bytes = ReadAll(target);
        bool whole = false;
        for (const auto& a : accepted)
            whole = whole || bytes == a;
        ASSERT_TRUE(whole) << "round " << round << ": a damaged file of " << bytes.size()
                           << " bytes";
    }
}

} // namespace

TEST(KillDuringSave, CourseFileIsAlwaysOldOrNew)
{
    const fs::path dir = FreshFolder("course");
    const fs::path target = dir / "parcours.dat";
    // The line counts differ as well as the values, so a short text written over a longer one,
    // with the old tail left, matches neither.
    const TCourseSheet a = CourseWith(50, "40");
    const TCourseSheet b = CourseWith(37, "25");
    KillRepeatedly(
        target, {CourseFileBytes(a), CourseFileBytes(b)},
        [&](int i) { WriteCourseFile(i % 2 ? b : a, target); }, 150);
    fs::remove_all(dir);
}

TEST(KillDuringSave, StockFileIsAlwaysOldOrNew)
{
    const fs::path dir = FreshFolder("stock");
    const fs::path target = dir / "club.stk";
    const StockState a = StockWith(50, "Renard");
    const StockState b = StockWith(20, "Pie");
    KillRepeatedly(
        target, {StockFileBytes(a), StockFileBytes(b)},
        [&](int i) { WriteStockFile(i % 2 ? b : a, target); }, 150);
    fs::remove_all(dir);
}

TEST(KillDuringSave, SettingsFileIsAlwaysOldOrNew)
{
    const fs::path dir = FreshFolder("settings");
    const WindowGeometry ga{10, -4, 1024, 800};
    const WindowGeometry gb{200, 300, 1100, 760};
    const std::string sa = "/home/club/stock printemps.stk";
    const std::string sb = "/home/club/été.stk";

    // The two accepted texts, made by the same code in a folder of their own.
    const fs::path refDir = FreshFolder("settings-ref");
    CreateDefaultSettings(refDir);
    SaveSettings(refDir, ga, sa);
    const std::string textA = ReadAll(SettingsPath(refDir));
    SaveSettings(refDir, gb, sb);
    const std::string textB = ReadAll(SettingsPath(refDir));
    ASSERT_NE(textA, textB);

    // The target holds textA before the first round. The default text is not among the accepted
    // ones, so a child killed before its first save would otherwise fail the check.
    CreateDefaultSettings(dir);
    SaveSettings(dir, ga, sa);
    KillRepeatedly(
        SettingsPath(dir), {textA, textB},
        [&](int i) { SaveSettings(dir, i % 2 ? gb : ga, i % 2 ? sb : sa); }, 150);
    fs::remove_all(dir);
    fs::remove_all(refDir);
}
