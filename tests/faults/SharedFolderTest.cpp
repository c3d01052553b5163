// SPDX-License-Identifier: GPL-3.0-or-later
// Two users of one program folder that every user may write, without the sticky bit: what one
// user's run leaves there is never offered to the other, nor removed by the other's run.

#include "files/Recovery.h"
#include "platform/LeftoverFiles.h"
#include "sheet/CourseSheet.h"

#include "FaultSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace ostrelin;
using namespace std::chrono_literals;
using ostrelin::faults::ReadAll;

namespace
{

constexpr uid_t OtherUser = 65534;
constexpr const char* OthersTemporary = ".ostrelin-b0b0b0b0b0.tmp";

TCourseSheet CourseOfOneTarget(const std::string& hitZone)
{
    TCourseSheet sheet;
    sheet.setCell(col::HitZone, 1, hitZone);
    sheet.setCell(col::Distance, 1, "30");
    return sheet;
}

// Runs as the other user in a child process: writes that user's recovery copy and leaves a
// temporary file as a run killed during a save does. The child's exit status says whether all
// went well.
bool RunAsOtherUser(const fs::path& folder)
{
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        if (::setgid(OtherUser) != 0 || ::setuid(OtherUser) != 0)
            ::_exit(2);
        try {
            WriteRecoveryFile(CourseOfOneTarget("40"), folder);
            std::ofstream(folder / OthersTemporary) << "half a course";
            fs::last_write_time(folder / OthersTemporary, fs::file_time_type::clock::now() - 60min);
        } catch (...) {
            ::_exit(3);
        }
        ::_exit(0);
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

TEST(SharedFolder, EachUsersRecoveryCopyAndTemporaryFilesStayTheirs)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can run a process as another user";
    const fs::path folder =
        fs::temp_directory_path() / ("ostrelin-shared-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::all); // 0777, no sticky bit
    ASSERT_TRUE(RunAsOtherUser(folder));

    // The other user's copy has a name of its own, readable by that user alone.
    fs::path othersCopy;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind(".Ostrelin-recuperation", 0) == 0)
            othersCopy = entry.path();
    }
    ASSERT_FALSE(othersCopy.empty());
    EXPECT_NE(othersCopy, RecoveryFilePath(folder));
    struct stat status {
    };
    ASSERT_EQ(::stat(othersCopy.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, OtherUser);
    EXPECT_EQ(status.st_mode & 07777, 0600u);
    const std::string othersCourse = ReadAll(othersCopy);

    // This user's start finds nothing to offer and removes nothing of the other's.
    EXPECT_FALSE(HasRecoveryFile(folder));
    EXPECT_EQ(RemoveLeftoverTemporaryFiles(folder), 0);
    EXPECT_TRUE(fs::exists(folder / OthersTemporary));

    // This user's own copy comes and goes beside the other's.
    WriteRecoveryFile(CourseOfOneTarget("25"), folder);
    EXPECT_TRUE(HasRecoveryFile(folder));
    RemoveRecoveryFile(folder);
    EXPECT_FALSE(fs::exists(RecoveryFilePath(folder)));
    EXPECT_EQ(ReadAll(othersCopy), othersCourse);
    fs::remove_all(folder);
}
