// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TextFile.h"
#include "platform/FileError.h"

#include "LanguageScope.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <set>
#include <vector>
#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace ostrelin;
using ostrelin::testing::LanguageScope;
using ostrelin::testing::ReadBytes;
using ostrelin::testing::TempDir;
using ostrelin::testing::WriteBytes;

namespace
{

using Lines = std::vector<std::string>;

// A relative path of `length` bytes made of short parts ("ddddddddd/ddddddddd/..."): each part
// is a valid name, the whole is longer than the system takes.
std::filesystem::path PathOfShortParts(std::size_t length)
{
    // Whole parts of 10 bytes are added until `length` is reached, then "x.dat": 5000 gives 500
    // parts and 5005 bytes in all. The result can be longer than asked, never shorter.
    std::string path;
    while (path.size() < length)
        path += "ddddddddd/";
    return path + "x.dat";
}

// Reads until readLine returns false, so the reader is at its end afterwards and has nothing more
// to give.
Lines AllLines(LineReader& reader)
{
    Lines lines;
    std::string line;
    while (reader.readLine(line))
        lines.push_back(line);
    return lines;
}

// Shared by two tests below. The expected lines come without their line ends, and a line end
// closes a line without opening another: "a\r\n" is one line, while "\r\n\r\n" is two empty ones.
const struct {
    // A std::string with a given length can hold the zero byte of the last case, which a plain C
    // string would cut short. The literal with byte 26 before a "b" is split in two because
    // "\x1Ab" would be read as one longer hex escape.
    std::string bytes;
    Lines lines;
} LineCases[] = {
    {"", {}},
    {"a", {"a"}},
    {"a\r\n", {"a"}},
    {"a\nb", {"a", "b"}},
    {"a\r\nb\r\n", {"a", "b"}},
    {"\r\n\r\n", {"", ""}},
    {"\n", {""}},
    // A CR alone does not end a line.
    {"a\rb\r\n", {"a\rb"}},
    {"a\r", {"a\r"}},
    {"a\r\r\n", {"a\r"}},
    // A byte 26 ends the data, in the middle of a line or at its start.
    {"a\x1A"
     "b\r\nc\r\n",
     {"a"}},
    {"a\r\n\x1Arest\r\n", {"a"}},
    {"\x1A", {}},
    {std::string("a\0b\r\n", 5), {std::string("a\0b", 3)}},
};

} // namespace

// Each case goes through both sources, bytes in memory and a file, which must split lines alike.
// The file is rewritten for each case, and WriteBytes truncates it, so nothing of a longer earlier
// case stays behind.
TEST(LineReader, EndsLinesAtLfOrCrLfAndStopsAtByte26)
{
    TempDir dir;
    for (const auto& c : LineCases) {
        LineReader fromMemory = LineReader::OverBytes(c.bytes);
        EXPECT_EQ(AllLines(fromMemory), c.lines) << c.bytes;
        WriteBytes(dir / "f.txt", c.bytes);
        LineReader fromFile(dir / "f.txt");
        EXPECT_EQ(AllLines(fromFile), c.lines) << c.bytes;
    }
}

TEST(LineReader, ReadsLinesOfAnyLengthAcrossItsBuffer)
{
    TempDir dir;
    // The CR of the first CR LF is the last byte of the first 64 KiB, its LF the first of the
    // next; a 300 KB line follows, then a byte 26 far into the file.
    const std::string first(64 * 1024 - 1, 'a');
    // Several times the 64 KiB of the first stretch, so one line has to be gathered from more than
    // one buffer.
    const std::string second(300'000, 'b');
    WriteBytes(dir / "long.txt", first + "\r\n" + second + "\r\nlast" + "\x1A" + "ignored\r\n");
    LineReader reader(dir / "long.txt");
    // "last" has no line end of its own: byte 26 closes it, and "ignored" is never returned.
    EXPECT_EQ(AllLines(reader), (Lines{first, second, "last"}));
}

TEST(LineReader, KeepsOnlyWhatIsAskedOfALine)
{
    TempDir dir;
    // Six lines, one for each read in `check`: two that start with bars, a long note, another with
    // bars, and a last "z" followed by a CR without LF. The note is long so that skipping its rest
    // has to cross buffers.
    const std::string bytes = "||abc\r\n|\r\nnote " + std::string(200'000, 'n') + "\r\n||x\r\nz\r";
    WriteBytes(dir / "f.txt", bytes);
    // The reads depend on their order, since each one uses up a whole line even when it returns
    // only part of it. ASSERT_TRUE leaves just this lambda, which must therefore return void.
    const auto check = [](LineReader& reader) {
        std::string line;
        ASSERT_TRUE(reader.readLineIfStartsWith(line, "||"));
        EXPECT_EQ(line, "||abc");
        ASSERT_TRUE(reader.readLineIfStartsWith(line, "||"));
        // A line shorter than the prefix comes back whole, so a caller can get a line that does
        // not start with the prefix and must check for it.
        EXPECT_EQ(line, "|");
        ASSERT_TRUE(reader.readLineIfStartsWith(line, "||"));
        EXPECT_EQ(line, "no"); // a note is not held
        ASSERT_TRUE(reader.readLineStart(line, 2));
        // The line is "||x"; only two bytes are kept, but the "x" is passed over too, so the next
        // read starts at "z".
        EXPECT_EQ(line, "||");
        ASSERT_TRUE(reader.readLineStart(line, 2));
        // The CR counts as data because no LF follows it, and the two bytes just fit the limit.
        EXPECT_EQ(line, "z\r");
        EXPECT_FALSE(reader.readLine(line));
    };
    LineReader fromFile(dir / "f.txt");
    check(fromFile);
    LineReader fromMemory = LineReader::OverBytes(bytes);
    check(fromMemory);
}

TEST(LineReader, AppendsTheLinesThatStartWithAPrefixAsReadingThemOneByOneWould)
{
    // The block must hold exactly what taking each line with readLineIfStartsWith and keeping
    // those that start with the prefix gives, whatever the buffer size: lines across buffers,
    // CR LF split between two buffers, lines ended by LF alone, lone CRs, a last line without a
    // line end, a byte 26.
    TempDir dir;
    std::vector<std::string> inputs;
    // The line-end cases are run again here, so a row added to LineCases also tests the block
    // reading.
    for (const auto& c : LineCases)
        inputs.push_back(c.bytes);
    inputs.insert(inputs.end(),
                  {"||a||1||\r\n||b||2||\r\n", "||a\n||b\r\nnote\r\n||c", "||\r\n|\r\n||\n\n||",
                   "note\r\n||x\r||y\r\n||z\r", "||a\r\r\n||b\x1A||c\r\n",
                   "||" + std::string(100, 'l') + "\r\n" + "x||\r\n||end\r\n"});
    for (const std::string& bytes : inputs) {
        WriteBytes(dir / "f.txt", bytes);
        // With a buffer of one byte each CR LF and each "||" is split; 2, 3 and 7 move the split
        // to other places, and the default size holds these short inputs whole.
        for (const std::size_t bufferSize : {std::size_t{1}, std::size_t{2}, std::size_t{3},
                                             std::size_t{7}, LineReader::DefaultBufferSize}) {
            // Both strings start with text already in them, to show that the call appends to the
            // block and does not clear it.
            std::string expected = "kept\r\n";
            std::size_t expectedCount = 0;
            LineReader one(dir / "f.txt", bufferSize);
            std::string line;
            while (one.readLineIfStartsWith(line, "||")) {
                // readLineIfStartsWith also returns the start of lines that do not match, such as
                // "no" or "|", so they are filtered out here.
                if (line.size() >= 2 && line.starts_with("||")) {
                    // The line end given to the call replaces the one in the file:
                    // "||a\n||b\r\nnote\r\n||c" becomes "||a\r\n||b\r\n||c\r\n", with a count of
                    // 3.
                    expected += line + "\r\n";
                    ++expectedCount;
                }
            }
            std::string block = "kept\r\n";
            LineReader all(dir / "f.txt", bufferSize);
            EXPECT_EQ(all.appendLinesStartingWith(block, "||", "\r\n", 1000), expectedCount)
                << bytes << " / " << bufferSize;
            EXPECT_EQ(block, expected) << bytes << " / " << bufferSize;
            // The call reads to the end of the data, past lines that do not match, and leaves
            // nothing for a later read.
            EXPECT_FALSE(all.readLine(line));
        }
        std::string block;
        LineReader fromMemory = LineReader::OverBytes(bytes);
        // The same must hold over memory, from an empty block and with 0 as the last argument
        // instead of 1000.
        fromMemory.appendLinesStartingWith(block, "||", "\r\n", 0);
        std::string expected;
        LineReader one = LineReader::OverBytes(bytes);
        std::string line;
        while (one.readLineIfStartsWith(line, "||"))
            if (line.starts_with("||"))
                expected += line + "\r\n";
        EXPECT_EQ(block, expected) << bytes;
    }
}

TEST(LineReader, OpenFailuresGiveTheFrenchMessages)
{
    TempDir dir;
    // The number and the message are checked apart, because several numbers share one message:
    // ENAMETOOLONG and EINVAL both give "Nom de fichier incorrect".
    const struct {
        std::filesystem::path name;
        int error;
        const char* message;
    } cases[] = {
        {dir / "absent.dat", ENOENT, "Fichier introuvable"},
        {dir / "absent" / "x.dat", ENOENT, "Fichier introuvable"},
        {dir / std::string(300, 'n'), ENAMETOOLONG, "Nom de fichier incorrect"},
        // The system stops at the missing folder (ENOENT), but the name could never be a file.
        {dir / "absent" / std::string(300, 'n'), ENAMETOOLONG, "Nom de fichier incorrect"},
        {dir / "absent" / PathOfShortParts(5000), ENAMETOOLONG, "Nom de fichier incorrect"},
        {"", EINVAL, "Nom de fichier incorrect"},
    };
    for (const auto& c : cases) {
        try {
            // Opening happens in the constructor, so these errors come before any read.
            LineReader reader(c.name);
            ADD_FAILURE() << c.name;
        } catch (const FileError& e) {
            EXPECT_EQ(e.errorNumber(), c.error);
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // A folder is not a file: refused before anything is read.
    try {
        LineReader folder(dir.path());
        std::string line;
        // The error may come from the constructor or from this first read; the test accepts
        // either.
        folder.readLine(line);
        ADD_FAILURE() << "a folder read as a file";
    } catch (const FileError& e) {
        // what() adds the folder's path to the message, while reason() gives the bare sentence.
        // One side is a std::string here, so EXPECT_EQ compares the text and not pointers.
        EXPECT_EQ(e.what(), "Ce n'est pas un fichier : « " + dir.path().string() + " »");
        EXPECT_EQ(e.reason(), "Ce n'est pas un fichier");
    }
}

TEST(FileError, ANameTheSystemCannotTakeIsNamedAsSuch)
{
    // Longer than the 255 bytes that the table below takes as the longest part of a name.
    const std::string tooLong(300, 'n');
    // `error` is what the system said and `reported` what the user is told. Only ENOENT and
    // ENOTDIR are looked at again in the light of the name: with an empty name ENOENT becomes
    // EINVAL, but EIO stays EIO.
    const struct {
        int error;
        std::filesystem::path name;
        int reported;
    } cases[] = {
        {ENOENT, "/tmp/absent/parcours.dat", ENOENT},
        {ENOTDIR, "/tmp/file/parcours.dat", ENOTDIR},
        {ENOENT, "/tmp/absent/" + tooLong, ENAMETOOLONG},
        {ENOTDIR, "/tmp/file/" + tooLong + "/parcours.dat", ENAMETOOLONG},
        {ENOENT, PathOfShortParts(5000), ENAMETOOLONG},
        {ENOENT, std::string(255, 'n'), ENOENT}, // the longest name a part may have
        {ENOENT, "", EINVAL},
        {ENOENT, std::string("a\0b", 3), EINVAL},
        // Any other reason the system gives is true as it stands.
        {EACCES, "/tmp/absent/" + tooLong, EACCES},
        {EIO, "", EIO},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileErrorNumber(c.error, c.name), c.reported) << c.name;
        try {
            ThrowFileError(c.error, c.name);
        } catch (const FileError& e) {
            // The exception must carry the corrected number, not the one passed in, so that number
            // and message agree.
            EXPECT_EQ(e.errorNumber(), c.reported);
            EXPECT_EQ(e.what(), FileErrorMessage(c.reported));
        }
    }
}

TEST(FileError, MessagesFollowErrno)
{
    // No language is set here, so the messages are expected in French. Numbers without a sentence
    // of their own, such as EIO and EFBIG, fall back to "Erreur E/S" and the number.
    const struct {
        int error;
        const char* message;
    } cases[] = {
        {ENOENT, "Fichier introuvable"},
        {ENAMETOOLONG, "Nom de fichier incorrect"},
        {EMFILE, "Trop de fichiers ouverts"},
        {EACCES, "Accès au fichier refusé"},
        {EROFS, "Accès au fichier refusé"},
        {ErrorReadPastEnd, "Lecture au-delà de la fin de fichier"},
        {ENOSPC, "Disque plein"},
        {EIO, "Erreur E/S 5"},
        {EFBIG, "Erreur E/S 27"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileErrorMessage(c.error), c.message);
        try {
            ThrowFileError(c.error);
        } catch (const FileError& e) {
            EXPECT_EQ(e.errorNumber(), c.error);
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

// The messages are said in the language in use, a folder's name kept as it is.
TEST(FileError, MessagesInEachLanguage)
{
    const struct {
        Language language;
        int error;
        const char* message;
    } cases[] = {
        {Language::French, ENOENT, "Fichier introuvable"},
        {Language::English, ENOENT, "File not found"},
        {Language::English, EINVAL, "Invalid file name"},
        {Language::English, ENFILE, "Too many open files"},
        {Language::English, EISDIR, "File access denied"},
        {Language::English, ErrorNotARegularFile, "Not a file"},
        {Language::English, ErrorReadPastEnd, "Read beyond the end of the file"},
        {Language::English, ErrorFileTooLarge, "File too large"},
        {Language::English, ENOSPC, "Disk full"},
        {Language::French, EIO, "Erreur E/S 5"},
        {Language::English, EIO, "I/O error 5"},
    };
    for (const auto& c : cases) {
        // Made before any message is asked for and alive for one row only, so each row is checked
        // in its own language.
        const LanguageScope language(c.language);
        EXPECT_EQ(FileErrorMessage(c.error), c.message) << c.error;
        try {
            ThrowFileError(c.error);
        } catch (const FileError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    TempDir dir;
    const LanguageScope english(Language::English);
    try {
        LineReader folder(dir.path());
        std::string line;
        folder.readLine(line);
        ADD_FAILURE() << "a folder read as a file";
    } catch (const FileError& e) {
        // The quotation marks and the spacing around the colon change with the language as well as
        // the words; the path does not.
        EXPECT_EQ(e.what(), "Not a file: “" + dir.path().string() + "”");
        EXPECT_EQ(e.reason(), "Not a file");
    }
}

TEST(WriteFileAtomically, WritesAndReplacesLeavingNothingElse)
{
    TempDir dir;
    const auto target = dir / "a.dat";
    WriteFileAtomically(target, "first\r\n");
    EXPECT_EQ(ReadBytes(target), "first\r\n");
#ifdef _WIN32
    // Empty content is a real write: the old bytes must go, not be kept because there is nothing
    // to write.
    WriteFileAtomically(target, "");
    EXPECT_EQ(ReadBytes(target), "");
#else
    ::chmod(target.c_str(), 0640);
    WriteFileAtomically(target, "");
    EXPECT_EQ(ReadBytes(target), "");
    struct stat st {
    };
    ::stat(target.c_str(), &st);
    // A new file put in place of the old one would have permissions of its own, so 0640 has to be
    // carried over on purpose.
    EXPECT_EQ(st.st_mode & 0777, 0640u) << "the replaced file keeps its permissions";
#endif
    // Listing the whole folder catches a leftover temporary file whatever its name.
    EXPECT_EQ(dir.entries(), (std::set<std::string>{"a.dat"}));
}

TEST(WriteFileAtomically, AFailedWriteLeavesTheOldFileWhole)
{
    TempDir dir;
    const auto target = dir / "a.dat";
    WriteBytes(target, "old content\r\n");
    // 100,000 bytes against a limit of 1000 makes the write fail after it could have begun, the
    // case where a target written in place would be damaged.
    const std::string big(100'000, 'x');
    // The limit holds for the whole process, so only the write is done inside; the checks on the
    // files wait until it is lifted.
    ostrelin::testing::WithFileSizeLimit(1000, [&] {
        try {
            WriteFileAtomically(target, big);
            ADD_FAILURE() << "a write beyond the limit succeeded";
        } catch (const FileError& e) {
            // The number differs by platform: EFBIG from the real limit, ENOSPC from the simulated
            // full disk on Windows.
            EXPECT_EQ(e.errorNumber(), ostrelin::testing::FileSizeLimitError);
        }
    });
    EXPECT_EQ(ReadBytes(target), "old content\r\n");
    EXPECT_EQ(dir.entries(), (std::set<std::string>{"a.dat"})) << "the temporary file is gone";
}

TEST(WriteFileAtomically, FailuresGiveTheFrenchMessages)
{
    TempDir dir;
    // A regular file that one case uses as a folder. The message is the same as for a missing
    // folder.
    WriteBytes(dir / "file", "x");
    const struct {
        std::filesystem::path name;
        std::string message;
    } cases[] = {
        {dir / "absent" / "a.dat", "Fichier introuvable"},
        {dir / "file" / "a.dat", "Fichier introuvable"},
        {dir.path(), "Ce n'est pas un fichier : « " + dir.path().string() + " »"},
        {"", "Nom de fichier incorrect"},
        {dir / std::string(300, 'n'), "Nom de fichier incorrect"},
        {dir / "absent" / std::string(300, 'n'), "Nom de fichier incorrect"},
    };
    for (const auto& c : cases) {
        try {
            WriteFileAtomically(c.name, "bytes");
            ADD_FAILURE() << c.name;
        } catch (const FileError& e) {
            EXPECT_EQ(e.what(), c.message) << c.name;
        }
    }
    // Each failing case must clean up after itself, since all of them share this folder.
    EXPECT_EQ(dir.entries(), (std::set<std::string>{"file"})) << "no temporary file is left";
}

TEST(WriteFileAtomically, ReplacesTheFileALinkPointsTo)
{
#ifdef _WIN32
    // GTEST_SKIP returns from the test at run time; the code below is still compiled on Windows,
    // which works because it uses only the standard library.
    GTEST_SKIP() << "symbolic links need a privilege on Windows";
#endif
    TempDir dir;
    std::filesystem::create_directory(dir / "real");
    WriteBytes(dir / "real" / "a.dat", "old");
    // A relative target is resolved from the folder of the link, not from the current folder of
    // the process, so the write has to follow it the same way.
    std::filesystem::create_symlink("real/a.dat", dir / "link.dat");
    // Called without a LinkHandling, the function follows the link: the link stays and the file
    // behind it gets the new bytes.
    WriteFileAtomically(dir / "link.dat", "new");
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.dat"));
    EXPECT_EQ(ReadBytes(dir / "real" / "a.dat"), "new");
}

TEST(WriteFileAtomically, AReplacedLinkGoesAndWhatItLedToStays)
{
#ifdef _WIN32
    // The rest sits in the #else branch because mkfifo and chmod with these modes are POSIX calls
    // that would not compile here.
    GTEST_SKIP() << "FIFOs and symbolic links are not made on Windows";
#else
    // Whatever the link leads to (a file, a missing file, a folder, a FIFO), the new file takes
    // the link's place, with the default permissions, and the target is left as it was.
    TempDir dir;
    std::filesystem::create_directory(dir / "elsewhere");
    WriteBytes(dir / "elsewhere" / "file", "the user's");
    ::chmod((dir / "elsewhere" / "file").c_str(), 0604);
    ASSERT_EQ(::mkfifo((dir / "elsewhere" / "fifo").c_str(), 0600), 0);
    // The empty name makes the link lead to the folder "elsewhere" itself.
    for (const char* target : {"file", "missing", "", "fifo"}) {
        const auto link = dir / "Ostrelin.ini";
        // From the second turn on this removes the regular file the last write left; on the first
        // there is nothing to remove, which is no error.
        std::filesystem::remove(link);
        std::filesystem::create_symlink(dir / "elsewhere" / target, link);
        WriteFileAtomically(link, "[Stock]\r\n", LinkHandling::Replace);
        EXPECT_FALSE(std::filesystem::is_symlink(link)) << target;
        EXPECT_EQ(ReadBytes(link), "[Stock]\r\n") << target;
    }
    EXPECT_EQ(ReadBytes(dir / "elsewhere" / "file"), "the user's");
    // Writing through the dangling link would have created this file.
    EXPECT_FALSE(std::filesystem::exists(dir / "elsewhere" / "missing"));
    EXPECT_TRUE(std::filesystem::is_fifo(dir / "elsewhere" / "fifo"));
    EXPECT_EQ(dir.entries(), (std::set<std::string>{"Ostrelin.ini", "elsewhere"}));
#endif
}

TEST(WriteFileAtomically, WhatIsNotARegularFileIsNeverReplaced)
{
#ifdef _WIN32
    GTEST_SKIP() << "FIFOs and symbolic links are not made on Windows";
#else
    TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "fifo.dat").c_str(), 0600), 0);
    std::filesystem::create_symlink(dir / "fifo.dat", dir / "link.dat");
    std::filesystem::create_directory(dir / "folder.dat");
    // "link.dat" with Replace is left out because that call succeeds, as the test above shows: the
    // link itself is replaced and the FIFO is not touched. With Follow the FIFO is the target, so
    // the call is refused.
    const struct {
        const char* name;
        LinkHandling links;
    } cases[] = {
        {"fifo.dat", LinkHandling::Follow},    {"fifo.dat", LinkHandling::Replace},
        {"link.dat", LinkHandling::Follow},    {"folder.dat", LinkHandling::Follow},
        {"folder.dat", LinkHandling::Replace},
    };
    for (const auto& c : cases) {
        try {
            WriteFileAtomically(dir / c.name, "x", c.links);
            ADD_FAILURE() << c.name << " was replaced";
        } catch (const FileError& e) {
            // For the link the message names the path that was asked for, not the FIFO it leads
            // to.
            EXPECT_EQ(e.what(), "Ce n'est pas un fichier : « " + (dir / c.name).string() + " »")
                << c.name;
        }
    }
    EXPECT_TRUE(std::filesystem::is_fifo(dir / "fifo.dat"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.dat"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "folder.dat"));
    EXPECT_EQ(dir.entries(), (std::set<std::string>{"fifo.dat", "link.dat", "folder.dat"}));
#endif
}

TEST(WritePartsAtomically, ThePartsFollowEachOther)
{
    TempDir dir;
    // The parts are joined with nothing between them, so each brings its own CR LF and an empty
    // one adds no blank line.
    WritePartsAtomically(dir / "a.stk", {"||Renard||40||-||\r\n", "", "||Pie||35||15||\r\n"});
    EXPECT_EQ(ReadBytes(dir / "a.stk"), "||Renard||40||-||\r\n||Pie||35||15||\r\n");
}

#ifndef _WIN32
TEST(RandomNameSuffix, ForkedChildrenDrawNamesOfTheirOwn)
{
    // The parent draws first, as a program does before it starts children; each child then
    // draws one name and hands it back through a pipe. A generator kept in the process and
    // copied by fork() would give every child the same name.
    const std::string parentFirst = RandomNameSuffix(10);
    // A set keeps a repeated name once, so its size at the end tells whether two draws were equal.
    std::set<std::string> names{parentFirst};
    constexpr int Children = 3;
    for (int n = 0; n < Children; ++n) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child must leave by _exit: returning would make it run the remaining tests a second
        // time and flush output buffers copied from the parent.
        if (child == 0) {
            ::close(pipeEnds[0]);
            const std::string name = RandomNameSuffix(10);
            // A short or failed write becomes exit status 1, which the parent checks below.
            const bool sent =
                ::write(pipeEnds[1], name.data(), name.size()) == static_cast<ssize_t>(name.size());
            ::_exit(sent ? 0 : 1);
        }
        ::close(pipeEnds[1]);
        // Larger than a name, so a result longer than 10 bytes would show in `got`.
        char buffer[16] = {};
        // The parent has closed its own write end by now; otherwise this read would wait forever
        // if the child died without writing.
        const ssize_t got = ::read(pipeEnds[0], buffer, sizeof buffer);
        ::close(pipeEnds[0]);
        int status = 0;
        // Reaps the child, so none is left as a zombie, and gives the status checked next.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        ASSERT_EQ(got, 10);
        names.insert(std::string(buffer, 10));
    }
    // One more draw in the parent, to show that its names differ from the children's after the
    // forks too.
    names.insert(RandomNameSuffix(10));
    // One first draw, three children and one last draw: 5 names, or Children + 2.
    EXPECT_EQ(names.size(), Children + 2u) << "a name was drawn twice";
}
#endif

TEST(TextFileBytes, WritesWindows1252WithCrLf)
{
    // "à" becomes the single byte E0. Each line gets a CR LF, the last one too, so the empty line
    // is a bare CR LF and the blank in the third is kept.
    EXPECT_EQ(TextFileBytes({"Nombre total de cibles à placer : 3", "", " "}),
              "Nombre total de cibles \xE0 placer : 3\r\n\r\n \r\n");
    EXPECT_EQ(TextFileBytes({}), "");
    try {
        // Windows-1252 has no emoji, so the text is refused rather than changed. The bad line is
        // the second, and the message counts from 1.
        TextFileBytes({"ok", "emoji 😀"});
        ADD_FAILURE() << "an emoji was written";
    } catch (const UnsavableTextError& e) {
        EXPECT_NE(std::string(e.what()).find("ligne 2"), std::string::npos) << e.what();
    }
    // An LF inside a line would be read back as two lines, so it is refused as well.
    EXPECT_THROW(TextFileBytes({"a\nb"}), UnsavableTextError);
}
