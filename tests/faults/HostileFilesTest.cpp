// Course, stock and settings files that are huge, binary, truncated or malformed: each is read
// with the documented handling or a clear French message, without a crash, a hang or unbounded
// memory.

#include "files/CourseFile.h"
#include "files/FileError.h"
#include "files/Settings.h"
#include "files/StockSheet.h"
#include "sheet/CourseSheet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace ostrelin;

namespace
{

class HostileFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() / ("ostrelin-hostile-" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    fs::path write(const std::string& name, const std::string& bytes)
    {
        const fs::path p = m_dir / name;
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }
    // A file of about `megabytes` MB made of `line` repeated.
    fs::path writeRepeated(const std::string& name, const std::string& line, int megabytes)
    {
        const fs::path p = m_dir / name;
        std::ofstream out(p, std::ios::binary);
        std::string block;
        while (block.size() < (1u << 20))
            block += line;
        for (int i = 0; i < megabytes; ++i)
            out << block;
        return p;
    }
    fs::path m_dir;
};

// Runs `body` in a child process and returns the child's peak resident memory in MB, or -1 when
// the child failed.
long PeakMegabytesOf(const std::function<void()>& body)
{
    pid_t child = ::fork();
    if (child == 0) {
        try {
            body();
        } catch (...) {
            ::_exit(2);
        }
        ::_exit(0);
    }
    int status = 0;
    struct rusage usage {
    };
    ::wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return usage.ru_maxrss / 1024;
}

std::string RandomBytes(std::size_t n, unsigned seed)
{
    std::mt19937 random(seed);
    std::string s(n, '\0');
    for (auto& c : s)
        c = static_cast<char>(random() & 0xFF);
    return s;
}

} // namespace

TEST_F(HostileFiles, HugeCourseFileKeepsFiftyLinesInBoundedMemory)
{
    const fs::path p = writeRepeated("huge.dat", "||35||40||-||x||-||x||-||-||-||-||\r\n", 200);
    long peak = PeakMegabytesOf([&] {
        CourseFileContent content = ReadCourseFile(p);
        if (content.targets.size() != 50 || content.droppedLines < 5'000'000)
            ::_exit(3);
    });
    ASSERT_GT(peak, 0) << "reading a 200 MB course file failed";
    EXPECT_LT(peak, 64) << "peak memory in MB";
}

TEST_F(HostileFiles, HugeSingleLineIsReadWithoutBlowingUp)
{
    // One 100 MB line without any line end, not a target line.
    const fs::path p = writeRepeated("oneline.dat", "abcdefgh", 100);
    CourseFileContent content = ReadCourseFile(p);
    EXPECT_TRUE(content.targets.empty());
}

TEST_F(HostileFiles, BinaryFilesReadWithoutFailure)
{
    for (unsigned seed = 1; seed <= 20; ++seed) {
        const std::string bytes = RandomBytes(64 * 1024, seed);
        const fs::path course = write("binary.dat", "||" + bytes);
        EXPECT_NO_THROW({
            auto content = ReadCourseFile(course);
            TCourseSheet sheet;
            FillCourseSheet(sheet, content);
        });
        const fs::path stock = write("binary.stk", bytes);
        EXPECT_NO_THROW({
            StockState state;
            FillStockSheet(state, ReadStockFile(stock));
        });
    }
}

TEST_F(HostileFiles, TruncatedAndMalformedLinesTakeTheFieldSearchResult)
{
    const fs::path p =
        write("bad.dat", "||35||40||-||x\r\n||\r\n|||||||\r\n||1||2||3\x1a||4||\r\n");
    CourseFileContent content = ReadCourseFile(p);
    // The last line ends at the byte 26: it is read up to there, and nothing after it.
    ASSERT_EQ(content.targets.size(), 4u);
    TCourseSheet sheet;
    FillCourseSheet(sheet, content);
    EXPECT_EQ(sheet.cell(col::Distance, 1), "35");
    EXPECT_EQ(sheet.cell(col::HitZone, 1), "40");
    EXPECT_TRUE(sheet.isBlank(col::Distance, 2));
    EXPECT_EQ(sheet.cell(col::Distance, 4), "1");
    EXPECT_EQ(sheet.cell(col::HitZone, 4), "2");
    EXPECT_TRUE(sheet.isBlank(col::Distance, 5));
}

TEST_F(HostileFiles, HugeOrBinarySettingsReadAsDefaults)
{
    const fs::path ini = SettingsPath(m_dir);
    for (const std::string& bytes :
         {RandomBytes(256 * 1024, 7), std::string("[Fenetre]\r\nHaut=99999999999999999999\r\n"),
          std::string("[Fenetre]\r\nHaut=12abc\r\nGauche=\r\nHauteur=-\r\n[Stock"),
          std::string(3 * 1024 * 1024, '[')}) {
        std::ofstream(ini, std::ios::binary | std::ios::trunc) << bytes;
        LoadedSettings s;
        ASSERT_NO_THROW(s = LoadSettings(m_dir));
        EXPECT_EQ(s.geometry.top, 0);
        EXPECT_EQ(s.geometry.width, 1024);
        EXPECT_EQ(s.geometry.height, 750);
    }
}

TEST_F(HostileFiles, MissingFileGivesTheFrenchMessage)
{
    try {
        ReadCourseFile(m_dir / "absent.dat");
        FAIL() << "no error for a missing file";
    } catch (const FileError& e) {
        EXPECT_STREQ(e.what(), "Fichier introuvable");
    }
}
