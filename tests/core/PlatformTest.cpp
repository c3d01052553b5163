// SPDX-License-Identifier: GPL-3.0-or-later
// The operating system's half of the files layer, on each system it is built for: file names
// beyond ASCII, exclusive creation, the atomic replace, refused files and their messages, and
// the instance lock.

#include "platform/Platform.h"
#include "files/CourseFile.h"
#include "files/StockFile.h"
#include "files/UserState.h"
#include "platform/CommandLine.h"
#include "platform/FileError.h"
#include "platform/TextFile.h"
#include "text/PathText.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#undef ReplaceFile // a macro of <windows.h>, not the platform call
#else
#include <unistd.h>
#endif

using namespace ostrelin;
using ostrelin::testing::ReadBytes;
using ostrelin::testing::TempDir;
using ostrelin::testing::WriteBytes;
namespace fs = std::filesystem;

namespace
{

std::string ReadWhole(const fs::path& name)
{
    platform::File file = platform::File::OpenForReading(name);
    std::string bytes;
    char buffer[7]; // small, so that a read in several pieces is seen
    while (const std::size_t got = file.read(buffer, sizeof buffer))
        bytes.append(buffer, got);
    return bytes;
}

// The message of the FileError that `body` throws; "" when it throws none.
template <class Body> std::string FileErrorOf(Body body)
{
    try {
        body();
    } catch (const FileError& e) {
        return e.what();
    }
    return "";
}

} // namespace

TEST(Platform, NamesBeyondAsciiAreKeptAsTyped)
{
    // Accented letters, and letters that no Windows code page for Western Europe holds: the
    // names go to the system whole, not through a code page.
    TempDir dir;
    for (const std::string name : {"Parcours été à Noël.dat", "Ωμέγα — 測試.stk"}) {
        SCOPED_TRACE(name);
        const fs::path path = dir.path() / PathFromUtf8(name);
        WriteFileAtomically(path, "||35||40||\r\n");
        EXPECT_EQ(ReadWhole(path), "||35||40||\r\n");
        std::vector<std::string> listed;
        for (const auto& entry : fs::directory_iterator(dir.path()))
            listed.push_back(PathToUtf8(entry.path().filename()));
        EXPECT_EQ(listed, std::vector<std::string>{name});
        EXPECT_EQ(PathToUtf8(path.filename()), name);
        fs::remove(path);
    }
}

TEST(Platform, NamesKeptAsTextFindTheirFilesAgain)
{
    // The program keeps some names as UTF-8 text: the stock file in use, the recent courses, the
    // file handed to a running instance. Each must lead back to the very file, not to one
    // named after a code page's reading of its bytes.
    TempDir dir;
    for (const std::string name : {"Réserve d'été", "Ωμέγα 測試"}) {
        SCOPED_TRACE(name);
        const fs::path chosen = dir.path() / PathFromUtf8(name);

        StockState stock;
        stock.sheet.setCell(1, 1, "Renard");
        stock.sheet.setCell(2, 1, "40");
        const fs::path saved = SaveStock(stock, chosen, dir.path());
        EXPECT_EQ(saved, dir.path() / PathFromUtf8(name + ".stk"));
        EXPECT_EQ(ReadWhole(saved), "||Renard||40||-||\r\n");
        StockState next;
        next.lastStockFile = stock.lastStockFile;
        StartupLoadStock(next);
        EXPECT_EQ(next.sheet.cell(1, 1), "Renard");
        next.sheet.setCell(2, 1, "45");
        WriteBackStock(next);
        EXPECT_EQ(ReadWhole(saved), "||Renard||45||-||\r\n");

        const fs::path course = WithCourseExtension(chosen);
        EXPECT_EQ(course, dir.path() / PathFromUtf8(name + ".dat"));
        UserState state;
        AddRecentCourse(state, course);
        state.lastFolders["stock"] = dir.path() / PathFromUtf8(name);
        WriteUserState(dir / "recents.txt", state);
        const UserState back = ReadUserState(dir / "recents.txt");
        EXPECT_EQ(back.recentCourses, std::vector<fs::path>{course});
        EXPECT_EQ(back.lastFolders.at("stock"), dir.path() / PathFromUtf8(name));

        EXPECT_EQ(FileArgument({PathToUtf8(course)}), course);
        const std::optional<InstanceRequest> request = ReadInstanceMessage(InstanceMessage(course));
        ASSERT_TRUE(request);
        EXPECT_EQ(request->fileToOpen, course);

        for (const auto& entry : fs::directory_iterator(dir.path()))
            fs::remove(entry.path());
    }
}

TEST(Platform, ProgramFolderHoldsTheRunningProgram)
{
    const fs::path folder = platform::ProgramFolder();
    ASSERT_TRUE(folder.is_absolute()) << folder;
    EXPECT_TRUE(folder.filename().empty()) << "a trailing separator: " << folder;
#ifdef _WIN32
    EXPECT_TRUE(fs::is_regular_file(folder / "core_tests.exe")) << folder;
#else
    EXPECT_TRUE(fs::is_regular_file(folder / "core_tests")) << folder;
#endif
}

TEST(Platform, CreateNewIsExclusive)
{
    TempDir dir;
    std::optional<platform::File> first = platform::File::CreateNew(dir / "a.tmp");
    ASSERT_TRUE(first);
    first->write("first");
    first->flushToDisk();
    first->close();
    // An existing file or folder of that name is never opened.
    EXPECT_FALSE(platform::File::CreateNew(dir / "a.tmp"));
    fs::create_directory(dir / "folder");
    EXPECT_FALSE(platform::File::CreateNew(dir / "folder"));
    EXPECT_EQ(ReadBytes(dir / "a.tmp"), "first");
    EXPECT_EQ(FileErrorOf([&] { platform::File::CreateNew(dir / "absent" / "a.tmp"); }),
              "Fichier introuvable");
}

TEST(Platform, ReplaceFileSwapsWholeFiles)
{
    TempDir dir;
    WriteBytes(dir / "new.tmp", "new content\r\n");
    WriteBytes(dir / "a.dat", "old content\r\n");
    platform::ReplaceFile(dir / "new.tmp", dir / "a.dat");
    EXPECT_EQ(ReadBytes(dir / "a.dat"), "new content\r\n");
    EXPECT_EQ(dir.entries(), (std::set<std::string>{"a.dat"}));
    // Onto a name not yet taken, too.
    WriteBytes(dir / "b.tmp", "b");
    platform::ReplaceFile(dir / "b.tmp", dir / "b.dat");
    EXPECT_EQ(ReadBytes(dir / "b.dat"), "b");
    EXPECT_EQ(FileErrorOf([&] { platform::ReplaceFile(dir / "absent.tmp", dir / "c.dat"); }),
              "Fichier introuvable");
}

TEST(Platform, AnAtomicSaveOfAFileBeingRead)
{
    TempDir dir;
    const fs::path file = dir / "club.dat";
    WriteBytes(file, "old content\r\n");
    platform::File reader = platform::File::OpenForReading(file);
#ifdef _WIN32
    // Windows replaces no file that is open, however it is shared: the save fails with a file
    // message and changes nothing.
    EXPECT_EQ(FileErrorOf([&] { WriteFileAtomically(file, "new content\r\n"); }),
              "Accès au fichier refusé");
    const std::string expected = "old content\r\n";
#else
    // The reader goes on with the old file, whole, while the new one takes its name.
    WriteFileAtomically(file, "new content\r\n");
    const std::string expected = "new content\r\n";
#endif
    char buffer[64];
    const std::size_t got = reader.read(buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer, got), "old content\r\n");
    reader.close();
    EXPECT_EQ(ReadBytes(file), expected);
    EXPECT_EQ(dir.entries(), (std::set<std::string>{"club.dat"})) << "no temporary file is left";
}

TEST(Platform, AReadOnlyFileIsReadButNeverReplaced)
{
#ifndef _WIN32
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write a read-only file";
#endif
    TempDir dir;
    const fs::path file = dir / "club.stk";
    WriteBytes(file, "||Renard||40||-||\r\n");
    fs::permissions(file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    EXPECT_EQ(ReadWhole(file), "||Renard||40||-||\r\n");
    EXPECT_EQ(FileErrorOf([&] { WriteFileAtomically(file, "||Pie||35||15||\r\n"); }),
              "Accès au fichier refusé");
    EXPECT_EQ(ReadBytes(file), "||Renard||40||-||\r\n");
    EXPECT_EQ(dir.entries(), (std::set<std::string>{"club.stk"})) << "no temporary file is left";
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
    WriteFileAtomically(file, "||Pie||35||15||\r\n");
    EXPECT_EQ(ReadBytes(file), "||Pie||35||15||\r\n");
}

TEST(Platform, InstanceLockIsHeldByOneAtATime)
{
    const std::string name = "Ostrelin-test-" + std::to_string(ostrelin::testing::ProcessId());
    {
        const platform::InstanceLock first(name);
        EXPECT_TRUE(first.held());
        const platform::InstanceLock second(name);
        EXPECT_FALSE(second.held());
        const platform::InstanceLock other(name + "-other");
        EXPECT_TRUE(other.held());
    }
    const platform::InstanceLock again(name);
    EXPECT_TRUE(again.held()) << "released with the object that held it";
}

#ifdef _WIN32

TEST(Platform, WindowsErrorsGiveTheFileMessages)
{
    TempDir dir;
    fs::create_directory(dir / "folder");
    WriteBytes(dir / "busy.dat", "x");
    // Another program holds this file open and shares it with nobody.
    const HANDLE busy = ::CreateFileW((dir / "busy.dat").c_str(), GENERIC_READ, 0, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(busy, INVALID_HANDLE_VALUE);
    // What is not a file (a folder, a device) is said to be none, and named.
    const auto notAFile = [](const fs::path& name) {
        return "Ce n'est pas un fichier : « " + PathToUtf8(name) + " »";
    };
    const struct {
        const char* what;
        fs::path name;
        int error;
        std::string message;
    } cases[] = {
        {"file not found (2)", dir / "absent.dat", ENOENT, "Fichier introuvable"},
        {"path not found (3)", dir / "absent" / "a.dat", ENOENT, "Fichier introuvable"},
        {"a folder (5)", dir / "folder", ErrorNotARegularFile, notAFile(dir / "folder")},
        {"invalid name (123)", dir / "a<b>.dat", EINVAL, "Nom de fichier incorrect"},
        {"a name too long", dir / std::string(300, 'n'), ENAMETOOLONG, "Nom de fichier incorrect"},
        {"a device", "NUL", ErrorNotARegularFile, notAFile("NUL")},
        {"sharing violation (32), no equivalent", dir / "busy.dat", 32, "Erreur E/S 32"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            platform::File::OpenForReading(c.name);
            ADD_FAILURE() << "opened";
        } catch (const FileError& e) {
            EXPECT_EQ(e.errorNumber(), c.error);
            EXPECT_EQ(e.what(), c.message);
        }
    }
    ::CloseHandle(busy);
    EXPECT_EQ(ReadWhole(dir / "busy.dat"), "x");
}

TEST(Platform, WindowsErrorCodesGiveTheFileMessages)
{
    // The codes with an equivalent take its message; every other keeps its own number, which
    // says more than a guess would.
    const struct {
        unsigned long code;
        int error;
        const char* message;
    } cases[] = {
        {ERROR_FILE_NOT_FOUND, ENOENT, "Fichier introuvable"},
        {ERROR_PATH_NOT_FOUND, ENOENT, "Fichier introuvable"},
        {ERROR_TOO_MANY_OPEN_FILES, EMFILE, "Trop de fichiers ouverts"},
        {ERROR_ACCESS_DENIED, EACCES, "Accès au fichier refusé"},
        {ERROR_DISK_FULL, ENOSPC, "Disque plein"},
        {ERROR_INVALID_NAME, EINVAL, "Nom de fichier incorrect"},
        {ERROR_WRITE_PROTECT, 19, "Erreur E/S 19"},
        {ERROR_SHARING_VIOLATION, 32, "Erreur E/S 32"},
        {ERROR_HANDLE_DISK_FULL, 39, "Erreur E/S 39"},
        {ERROR_FILENAME_EXCED_RANGE, 206, "Erreur E/S 206"},
        {1392, 1392, "Erreur E/S 1392"}, // ERROR_FILE_CORRUPT
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const FileError error = platform::WindowsFileError(c.code);
        EXPECT_EQ(error.errorNumber(), c.error);
        EXPECT_STREQ(error.what(), c.message);
    }
}

TEST(Platform, AFileAnotherProgramLocksIsNotReplaced)
{
    // Another program holds the file open and lets nobody delete or rename it: the save fails
    // with a file message, leaving the file as it was and no temporary file.
    TempDir dir;
    const fs::path file = dir / "club.dat";
    WriteBytes(file, "old content\r\n");
    const HANDLE locked = ::CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(locked, INVALID_HANDLE_VALUE);
    EXPECT_THROW(WriteFileAtomically(file, "new content\r\n"), FileError);
    ::CloseHandle(locked);
    EXPECT_EQ(ReadBytes(file), "old content\r\n");
    EXPECT_EQ(dir.entries(), (std::set<std::string>{"club.dat"}));
}

TEST(Platform, TheLockIsTheNamedMutexOfTheSession)
{
    // Another program of the session that made the mutex "Ostrelin-test-..." holds the lock.
    const std::string name = "Ostrelin-test-mutex-" + std::to_string(::GetCurrentProcessId());
    const HANDLE mutex = ::CreateMutexA(nullptr, FALSE, name.c_str());
    ASSERT_NE(mutex, nullptr);
    EXPECT_FALSE(platform::InstanceLock(name).held());
    ::CloseHandle(mutex);
    const platform::InstanceLock lock(name);
    EXPECT_TRUE(lock.held());
    // And the lock is that mutex: opening it by name finds it.
    const HANDLE opened = ::OpenMutexA(SYNCHRONIZE, FALSE, name.c_str());
    EXPECT_NE(opened, nullptr);
    if (opened != nullptr)
        ::CloseHandle(opened);
}

#endif

TEST(Platform, ASystemLibraryIsLoadedWhenAskedAndWhatItLacksIsSaid)
{
    // A library every program of the system has, and one of its plain functions.
#ifdef _WIN32
    const platform::SystemLibrary library("kernel32.dll");
    using Length = int (*)(const char*);
    const char* lengthName = "lstrlenA";
#else
    const platform::SystemLibrary library("libc.so.6");
    using Length = std::size_t (*)(const char*);
    const char* lengthName = "strlen";
#endif
    void* address = library.function(lengthName);
    Length length = nullptr;
    std::memcpy(&length, &address, sizeof length);
    EXPECT_EQ(length("Ostrelin"), 8);

    try {
        (void)library.function("ostrelin_no_such_function");
        FAIL() << "a missing function was found";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("ostrelin_no_such_function"), std::string::npos)
            << e.what();
    }
    try {
        const platform::SystemLibrary missing("libostrelin-no-such-library.so.0");
        FAIL() << "a missing library was loaded";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("libostrelin-no-such-library.so.0"), std::string::npos)
            << e.what();
    }
}
