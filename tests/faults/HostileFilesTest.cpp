// SPDX-License-Identifier: GPL-3.0-or-later
// Course, stock and settings files that are huge, binary, truncated or malformed: each is read
// with the documented handling or a clear French message, without a crash, a hang or unbounded
// memory.

#include "files/CourseFile.h"
#include "files/Import.h"
#include "files/IniFile.h"
#include "files/Settings.h"
#include "files/StockFile.h"
#include "platform/FileError.h"
#include "rules/RuleSetReader.h"
#include "sheet/CourseSheet.h"
#include "sheet/SheetClipboard.h"

#include "FaultSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <pthread.h>
#include <random>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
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

// Runs `body` in a child process and returns the child's peak resident memory in MB, rounded up,
// or -1 when the child failed. A forked child starts with little resident memory of its own
// (under 1 MB in a position-independent program bound at load time), so a streaming read can
// peak below one megabyte: rounded down, that success would read as 0.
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
    return (usage.ru_maxrss + 1023) / 1024; // ru_maxrss is in kilobytes
}

// Runs `body` in a child process that is killed after `seconds`; what became of it: "ok" when
// `body` returned true, "wrong" when it returned false or threw, "blocked" when it was killed.
std::string OutcomeWithin(unsigned seconds, const std::function<bool()>& body)
{
    pid_t child = ::fork();
    if (child == 0) {
        ::alarm(seconds);
        bool right = false;
        try {
            right = body();
        } catch (...) {
        }
        ::_exit(right ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status))
        return "blocked";
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? "ok" : "wrong";
}

// Runs `body` on a thread of a child process whose stack holds `stackBytes`; "ok" when `body`
// returned true, "wrong" when it returned false or threw, "crashed" when the child died of a
// signal (a stack overflow among them).
std::string OutcomeOnSmallStack(std::size_t stackBytes, const std::function<bool()>& body)
{
    pid_t child = ::fork();
    if (child == 0) {
        ::alarm(30);
        struct Call {
            const std::function<bool()>* body;
            bool right = false;
        } call{&body};
        pthread_attr_t attributes;
        pthread_attr_init(&attributes);
        pthread_attr_setstacksize(&attributes, stackBytes);
        pthread_t thread;
        const auto run = [](void* argument) -> void* {
            auto* c = static_cast<Call*>(argument);
            try {
                c->right = (*c->body)();
            } catch (...) {
            }
            return nullptr;
        };
        if (pthread_create(&thread, &attributes, run, &call) != 0)
            ::_exit(3);
        pthread_join(thread, nullptr);
        ::_exit(call.right ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status))
        return "crashed";
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? "ok" : "wrong";
}

// Whether `read` fails with the message for what is not a file, naming `name`.
bool RefusedAsNotAFile(const std::function<void()>& read, const fs::path& name)
{
    try {
        read();
    } catch (const FileError& e) {
        return std::string(e.what()) == "Ce n'est pas un fichier : « " + name.string() + " »";
    }
    return false;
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

TEST_F(HostileFiles, AHugeClipboardTextIsRefusedBeforeItIsSplit)
{
    // 10 MB of empty cells, as a spreadsheet may put on the clipboard: split into cells, each
    // byte would cost tens of bytes.
    long peak = PeakMegabytesOf([] {
        std::string text(10'000'000, '\t');
        for (std::size_t k = 99; k < text.size(); k += 100)
            text[k] = '\n';
        const PasteArea area{col::Luminosite, TCourseSheet::Lines,
                             [](int column) { return ColumnHeading(column); }};
        const PastePlan plan = PlanPasteText(text, col::HitZone, 1, area);
        if (!plan.cells.empty() || plan.refusal.empty())
            ::_exit(3);
    });
    ASSERT_GT(peak, 0) << "the paste was not refused";
    EXPECT_LT(peak, 40) << "peak memory in MB";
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

TEST_F(HostileFiles, FifosDevicesAndFoldersAreRefusedAtOnce)
{
    // A FIFO nobody writes blocks an ordinary open for ever; /dev/zero never ends; a link may
    // lead to either.
    const fs::path fifo = m_dir / "fifo.dat";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", m_dir / "zero.dat");
    fs::create_directory(m_dir / "folder.dat");
    const struct {
        const char* what;
        std::function<void(const fs::path&)> read;
    } readers[] = {
        {"course", [](const fs::path& p) { ReadCourseFile(p); }},
        {"stock", [](const fs::path& p) { ReadStockFile(p); }},
        {"import", [](const fs::path& p) { ReadImportFile(p); }},
        {"ini", [](const fs::path& p) { IniFile::Read(p); }},
    };
    for (const fs::path& name : {fifo, fs::path("/dev/zero"), fs::path("/dev/null"),
                                 m_dir / "zero.dat", m_dir / "folder.dat"}) {
        for (const auto& reader : readers) {
            EXPECT_EQ(OutcomeWithin(
                          5, [&] { return RefusedAsNotAFile([&] { reader.read(name); }, name); }),
                      "ok")
                << reader.what << " reader on " << name;
        }
    }
}

TEST_F(HostileFiles, RuleSetsNestedTooDeepAreRefusedOnASmallStack)
{
    // Each about as long as a rule-set file may be, a million bytes: once a crash of the
    // program at every opening of the rule window, now refused before it is parsed.
    const auto repeated = [](const std::string& part, int times) {
        std::string text;
        for (int k = 0; k < times; ++k)
            text += part;
        return text;
    };
    const struct {
        const char* what;
        std::string text;
    } files[] = {
        {"dotted key", "a" + repeated(".a", 499000) + " = 1\n"},
        {"table header", "[a" + repeated(".a", 499000) + "]\n"},
        {"array of tables", "[[a" + repeated(".a", 499000) + "]]\n"},
        {"inline tables", "a = " + repeated("{b=", 249000) + "1" + repeated("}", 249000) + "\n"},
        {"dotted key in inline tables", "a = {" + repeated("b.", 499000) + "b = 1}\n"},
        {"arrays", "a = " + repeated("[", 499000) + repeated("]", 499000) + "\n"},
    };
    for (const auto& file : files) {
        ASSERT_LE(file.text.size(), MaxRuleSetBytes) << file.what;
        const fs::path name = write("profond.toml", file.text);
        EXPECT_EQ(OutcomeOnSmallStack(256 * 1024,
                                      [&] {
                                          try {
                                              ReadRuleSetFile(name);
                                          } catch (const RuleSetError& e) {
                                              return std::string(e.what()).find(
                                                         "imbriquée sur plus de 16 niveaux") !=
                                                     std::string::npos;
                                          }
                                          return false;
                                      }),
                  "ok")
            << file.what;
    }
}

TEST_F(HostileFiles, ASettingsFileThatIsAFifoGivesTheDefaultsAndIsNotReplaced)
{
    const fs::path ini = SettingsPath(m_dir);
    ASSERT_EQ(::mkfifo(ini.c_str(), 0600), 0);
    EXPECT_EQ(OutcomeWithin(5,
                            [&] {
                                CreateDefaultSettings(m_dir);
                                const LoadedSettings s = LoadSettings(m_dir);
                                return s.geometry.width == 1024 && s.lastStockFile.empty();
                            }),
              "ok");
    // At the end of the run the save is refused with the message, the FIFO left as it was.
    EXPECT_EQ(OutcomeWithin(5,
                            [&] {
                                return RefusedAsNotAFile(
                                    [&] { SaveSettings(m_dir, WindowGeometry{}, "/s.stk"); }, ini);
                            }),
              "ok");
    EXPECT_TRUE(fs::is_fifo(ini));
}

TEST_F(HostileFiles, NoFileIsWrittenInPlaceOfADevice)
{
    // A rename over a FIFO would replace it with a regular file; so would one over a device.
    const fs::path fifo = m_dir / "fifo.dat";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    TCourseSheet sheet;
    sheet.setCell(col::Distance, 1, "35");
    EXPECT_TRUE(RefusedAsNotAFile([&] { WriteCourseFile(sheet, fifo); }, fifo));
    EXPECT_TRUE(fs::is_fifo(fifo));
}

TEST_F(HostileFiles, AHugeSettingsFileIsRefusedNotHeld)
{
    const fs::path ini = SettingsPath(m_dir);
    std::ofstream(ini, std::ios::binary) << "[Fenetre]\r\nHaut=7\r\n";
    fs::resize_file(ini, std::uintmax_t{2} << 30); // 2 GB, sparse
    long peak = PeakMegabytesOf([&] {
        try {
            IniFile::Read(ini);
        } catch (const FileError& e) {
            if (std::string(e.what()) == "Fichier trop volumineux")
                return;
        }
        ::_exit(3);
    });
    EXPECT_GT(peak, 0) << "the file was not refused as too large";
    EXPECT_LT(peak, 64) << "peak memory in MB";
    EXPECT_EQ(LoadSettings(m_dir).geometry.top, 0);
}

TEST_F(HostileFiles, AStockOfMillionsOfLinesCostsItsSizeAndIsWrittenBackExactly)
{
    // 100 MB of target lines, some with Windows-1252 letters: the 50 first fill the sheet, the
    // others are kept as they are and go back to the file unchanged at the end of the run.
    std::string block;
    for (int k = 0; block.size() < (1u << 20); ++k)
        block += k % 3 == 0 ? "||For\xEAt||40||-||\r\n" : "||Pie||35||15||\r\n";
    const fs::path p = m_dir / "big.stk";
    {
        std::ofstream out(p, std::ios::binary);
        for (int i = 0; i < 100; ++i)
            out << block;
    }
    const auto size = static_cast<long>(fs::file_size(p) >> 20);
    // Compared after the child has run, which would otherwise count the parent's copy too.
    fs::copy_file(p, m_dir / "before.stk");
    long peak = PeakMegabytesOf([&] {
        StockState state;
        state.lastStockFile = p.string();
        StartupLoadStock(state);
        if (state.sheet.cell(2, 50) != "35" && state.sheet.cell(2, 50) != "40")
            ::_exit(3);
        WriteBackStock(state);
    });
    ASSERT_GT(peak, 0) << "reading or writing back the stock failed";
    EXPECT_LT(peak, size + 64) << "peak memory in MB, for a file of " << size << " MB";
    EXPECT_TRUE(faults::ReadAll(p) == faults::ReadAll(m_dir / "before.stk"))
        << "the written-back file differs";
}

TEST_F(HostileFiles, AHugeSparseLineIsPassedOverInBoundedMemory)
{
    // 2 GB of zero bytes after "||": a target line with no field end anywhere.
    const fs::path p = m_dir / "sparse.dat";
    std::ofstream(p, std::ios::binary) << "||";
    fs::resize_file(p, std::uintmax_t{2} << 30);
    const struct {
        const char* what;
        std::function<bool()> read;
    } readers[] = {
        {"course", [&] { return ReadCourseFile(p).targets.size() == 1; }},
        {"stock", [&] { return ReadStockFile(p).targets.size() == 1; }},
        {"import", [&] { return ReadImportFile(p).hitZones.size() == 1; }},
    };
    for (const auto& reader : readers) {
        long peak = PeakMegabytesOf([&] {
            if (!reader.read())
                ::_exit(3);
        });
        ASSERT_GT(peak, 0) << reader.what;
        EXPECT_LT(peak, 64) << reader.what << ": peak memory in MB";
    }
}
