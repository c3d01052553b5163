// SPDX-License-Identifier: GPL-3.0-or-later
// A disk that fills up during a save: the save fails with "Disque plein" and the previous file
// stays whole. Each case runs twice: on a small tmpfs that the test mounts (as root, or through
// sudo without a password; skipped where no tmpfs can be mounted), and on an ordinary folder with
// the writer's simulated full disk, which runs everywhere.

#include "files/CourseFile.h"
#include "files/Settings.h"
#include "files/StockFile.h"
#include "platform/FileError.h"
#include "platform/TextFile.h"
#include "sheet/CourseSheet.h"

#include "FaultSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace ostrelin;
using ostrelin::faults::ReadAll;

namespace
{

// Each test saves a small file, keeps its bytes, uses up the space with fill(), then tries a
// larger save to the same path and compares what is on disk with the bytes kept. The Disk
// parameter decides in SetUp and fill() how the space runs out, and TearDown undoes both ways. The
// first save and its ReadAll must come before fill(), because the reference has to be a complete
// file.
enum class Disk { Tmpfs, Simulated };

class DiskFull : public ::testing::TestWithParam<Disk>
{
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() / ("ostrelin-full-" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
        if (GetParam() == Disk::Simulated)
            return;
        // With -n, sudo fails instead of asking for a password, so the test is skipped rather than
        // left waiting at a prompt.
        const std::string sudo = ::geteuid() == 0 ? "" : "sudo -n ";
        // Mode 1777 lets an ordinary user write in a file system that root mounted.
        const std::string cmd =
            sudo + "mount -t tmpfs -o size=64k,mode=1777 ostrelin-full '" + m_dir.string() + "'";
        m_mounted = std::system((cmd + " 2>/dev/null").c_str()) == 0;
        // A skip in SetUp bypasses the test body but not TearDown, which relies on m_mounted being
        // false to leave umount out.
        if (!m_mounted)
            GTEST_SKIP() << "no tmpfs can be mounted here";
    }
    void TearDown() override
    {
        // The limit set by fill() lives outside the fixture, so it is lifted here or it would
        // reach the next test.
        SetDiskRoomForTesting(std::nullopt);
        // The unmount has to precede remove_all, since a folder cannot be removed while something
        // is mounted on it.
        if (m_mounted) {
            const std::string sudo = ::geteuid() == 0 ? "" : "sudo -n ";
            [[maybe_unused]] int rc =
                std::system((sudo + "umount '" + m_dir.string() + "'").c_str());
        }
        fs::remove_all(m_dir);
    }
    // Fills the disk, leaving only a few bytes free.
    void fill()
    {
        if (GetParam() == Disk::Simulated) {
            SetDiskRoomForTesting(40);
            return;
        }
        std::ofstream filler(m_dir / "filler", std::ios::binary);
        const std::string block(512, 'z');
        // Flushing each block brings a write error into the stream state, which ends the loop at
        // the next write. 64 KB holds at most 128 blocks of 512 bytes.
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())))
            filler.flush();
    }
    fs::path m_dir;
    bool m_mounted = false;
};

TCourseSheet BigCourse()
{
    TCourseSheet sheet;
    for (int n = 1; n <= 50; ++n) {
        sheet.setCell(col::HitZone, n, "40");
        sheet.setCell(col::Distance, n, "35");
        sheet.setCell(col::PosLibre, n, "x");
    }
    return sheet;
}

void ExpectDiskFull(const std::function<void()>& save)
{
    try {
        save();
        // Not fatal, so the caller still compares the file after an unexpected success.
        ADD_FAILURE() << "the save reported success on a full disk";
    } catch (const FileError& e) {
        EXPECT_STREQ(e.what(), "Disque plein");
    }
}

} // namespace

TEST_P(DiskFull, CourseSaveKeepsThePreviousFile)
{
    const fs::path target = m_dir / "parcours.dat";
    TCourseSheet small;
    small.setCell(col::HitZone, 1, "25");
    small.setCell(col::Distance, 1, "20");
    small.setCell(col::PosLibre, 1, "x");
    WriteCourseFile(small, target);
    const std::string before = ReadAll(target);
    fill();
    ExpectDiskFull([&] { WriteCourseFile(BigCourse(), target); });
    EXPECT_EQ(ReadAll(target), before);
}

TEST_P(DiskFull, StockSaveKeepsThePreviousFile)
{
    const fs::path target = m_dir / "club.stk";
    StockState stock;
    stock.sheet.setCell(1, 1, "Renard");
    stock.sheet.setCell(2, 1, "40");
    WriteStockFile(stock, target);
    const std::string before = ReadAll(target);
    for (int n = 1; n <= 50; ++n) {
        stock.sheet.setCell(1, n, "Sanglier aux grandes défenses " + std::to_string(n));
        stock.sheet.setCell(2, n, "45");
        stock.sheet.setCell(3, n, "20");
    }
    fill();
    ExpectDiskFull([&] { WriteStockFile(stock, target); });
    EXPECT_EQ(ReadAll(target), before);
}

TEST_P(DiskFull, SettingsSaveKeepsThePreviousFile)
{
    CreateDefaultSettings(m_dir);
    const std::string before = ReadAll(SettingsPath(m_dir));
    fill();
    ExpectDiskFull([&] {
        // The path alone is 4010 characters, which makes this save far longer than the default
        // settings.
        SaveSettings(m_dir, WindowGeometry{10, -4, 1024, 800},
                     std::string(4000, 'a') + "/stock.stk");
    });
    EXPECT_EQ(ReadAll(SettingsPath(m_dir)), before);
}

INSTANTIATE_TEST_SUITE_P(BothDisks, DiskFull, ::testing::Values(Disk::Tmpfs, Disk::Simulated),
                         [](const auto& info) {
                             // The suffix gives names such as
                             // BothDisks/DiskFull.StockSaveKeepsThePreviousFile/Tmpfs; gtest
                             // requires it to be unique within the suite.
                             return std::string(info.param == Disk::Tmpfs ? "Tmpfs" : "Simulated");
                         });
