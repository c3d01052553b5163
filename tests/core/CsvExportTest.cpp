// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileError.h"
#include "rating/Conversion.h"
#include "reports/CourseCsv.h"
#include "reports/CourseCsvFile.h"
#include "sheet/CourseCalculation.h"
#include "sheet/CourseState.h"

#include "SheetFixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace ostrelin
{
namespace
{

namespace fs = std::filesystem;
using testing::PutTarget;

// Checks the export of a calculated course to a CSV file, down to the bytes on disk. The fixture
// gives each test an empty folder of its own and a course with two rated targets; the tests write
// into that folder and read the file back unconverted. Failed exports must leave both the old file
// and the folder's contents as they were. A separate test covers the adding of a file extension,
// which needs no folder.
class CsvExportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dir =
            fs::temp_directory_path() /
            ("ostrelin-csv-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An interrupted run may have left this folder behind; the test that counts the folder's
        // entries needs it to start empty.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override
    {
        // One test takes away the write permission, without which the folder's entries cannot be
        // deleted. Giving it back here also covers a test that stopped before doing so itself.
        fs::permissions(m_dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(m_dir);
    }

    static std::string ReadAll(const fs::path& path)
    {
        // Binary mode keeps "\r\n" as two bytes on Windows too, so the comparisons see what was
        // really written.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    CourseState CalculatedCourse()
    {
        CourseState state;
        PutTarget(state.sheet, 1, "40", "25", {col::PosGenou, col::Luminosite});
        PutTarget(state.sheet, 3, "16", "27", {col::PosLibre});
        // EXPECT and not ASSERT, because an ASSERT can only be used in a function that returns
        // nothing.
        EXPECT_TRUE(CalculateCourse(state, ',').accepted);
        return state;
    }

    fs::path m_dir;
};

TEST_F(CsvExportTest, FileIsTheCsvLinesInUtf8WithAByteOrderMark)
{
    const CourseState state = CalculatedCourse();
    const fs::path file = m_dir / "parcours.csv";
    WriteCourseCsvFile(state, ',', file);

    const std::string bytes = ReadAll(file);
    // The three bytes of the UTF-8 byte order mark stand once, before the first line; each line,
    // the last included, then ends in "\r\n".
    std::string expected = "\xEF\xBB\xBF";
    for (const std::string& line : CourseCsvLines(state, ','))
        expected += line + "\r\n";
    EXPECT_EQ(bytes, expected);
    // The accents are UTF-8, not Windows-1252: "à" is C3 A0, "é" C3 A9.
    EXPECT_NE(bytes.find("Position \xC3\xA0 genou"), std::string::npos);
    EXPECT_NE(bytes.find("Tr\xC3\xA8s difficile"), std::string::npos);
    // Position 3 is the first byte after the mark, and "Ligne;" is six bytes long.
    EXPECT_EQ(bytes.substr(3, 6), "Ligne;");
}

TEST_F(CsvExportTest, ReplacesAnExistingFileWhole)
{
    const fs::path file = m_dir / "parcours.csv";
    {
        // The inner block closes the stream, so the old content is on disk before the export
        // starts. Had the file been overwritten without being cut, a tail of z would follow a
        // shorter export.
        std::ofstream old(file, std::ios::binary);
        old << std::string(5000, 'z');
    }
    const CourseState state = CalculatedCourse();
    WriteCourseCsvFile(state, ',', file);
    EXPECT_EQ(ReadAll(file), CourseCsvBytes(state, ','));
}

TEST_F(CsvExportTest, FailuresLeaveTheOldFileAndNoTemporaryFile)
{
    const fs::path file = m_dir / "parcours.csv";
    {
        std::ofstream old(file, std::ios::binary);
        old << "ancien";
    }

    // A rating text the separator cannot read: nothing is written.
    CourseState unreadable = CalculatedCourse();
    // "2x" is not a number, so the export must fail on this cell and leave "ancien" in place.
    unreadable.sheet.setCell(col::Rating, 1, "     2x");
    EXPECT_THROW(WriteCourseCsvFile(unreadable, ',', file), ConversionError);
    EXPECT_EQ(ReadAll(file), "ancien");

    // A folder that cannot be written: a French file error, the old file as it was. (Windows
    // has no such folder permission.)
#ifndef _WIN32
    if (::geteuid() != 0) {
        // Without write permission on the folder no entry can be created or replaced in it. Root
        // is not held back by this, hence the test of the user above.
        fs::permissions(m_dir, fs::perms::owner_write, fs::perm_options::remove);
        try {
            WriteCourseCsvFile(CalculatedCourse(), ',', file);
            ADD_FAILURE() << "no FileError";
        } catch (const FileError& e) {
            EXPECT_STREQ(e.what(), "Accès au fichier refusé");
        }
        // Restored at once, as the rest of the test goes on using the folder.
        fs::permissions(m_dir, fs::perms::owner_write, fs::perm_options::add);
        EXPECT_EQ(ReadAll(file), "ancien");
    }
#endif

    // A missing folder.
    EXPECT_THROW(WriteCourseCsvFile(CalculatedCourse(), ',', m_dir / "absent" / "p.csv"),
                 FileError);
    // The single entry is parcours.csv: no failure left a temporary file, and the folder "absent"
    // was not created.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);
}

TEST(CsvExtensionTest, ExtensionAddedWhenMissingInAnyCase)
{
    struct Case {
        const char* chosen;
        const char* ext;
        const char* result;
    };
    // The extension is added, never swapped: "parcours.dat" becomes "parcours.dat.csv". Only the
    // end of the name counts, in either case and with its dot, so "parcours.CSV" stays as chosen
    // while plain "csv" becomes "csv.csv".
    const Case cases[] = {
        {"/tmp/parcours", ".csv", "/tmp/parcours.csv"},
        {"/tmp/parcours.csv", ".csv", "/tmp/parcours.csv"},
        {"/tmp/parcours.CSV", ".csv", "/tmp/parcours.CSV"},
        {"/tmp/parcours.dat", ".csv", "/tmp/parcours.dat.csv"},
        {"/tmp/parcours.csv.bak", ".csv", "/tmp/parcours.csv.bak.csv"},
        {"/tmp/profil", ".png", "/tmp/profil.png"},
        {"/tmp/stock.Pdf", ".pdf", "/tmp/stock.Pdf"},
        {"csv", ".csv", "csv.csv"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithExtensionAdded(c.chosen, c.ext).string(), c.result) << c.chosen;
}

} // namespace
} // namespace ostrelin
