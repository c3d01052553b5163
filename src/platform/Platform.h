// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every call to the operating system that neither standard C++ nor Qt offers is made here,
// behind an interface of standard C++ only, implemented once per system: Platform.cpp for POSIX,
// PlatformWindows.cpp for Windows. Failures are errno values (<cerrno>), thrown as FileError; the
// Windows half maps its own error codes onto them, and keeps its own code for "Erreur E/S %d"
// when there is no equivalent.

#include "platform/FileError.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ostrelin::platform
{

// An open file, closed when the object goes away.
class File
{
public:
    // Whether opening a name goes on to the file a symbolic link points to.
    enum class Links { Follow, Refuse };
    // What opening a device (such as /dev/zero) does: refuse it, or open it for reads that
    // never wait (a read that would wait fails), for a reader that bounds what it reads. On
    // Windows, which cannot keep a device's reads from waiting, a device is always refused.
    enum class Devices { Refuse, ReadWithoutWaiting };
    // Opens an existing regular file for reading. Anything else (a folder, a FIFO, a device, a
    // socket) is refused at once, before a read could wait for ever or never end; with
    // Links::Refuse a symbolic link is refused too (ELOOP). Throws FileError.
    static File OpenForReading(const std::filesystem::path& name, Links links = Links::Follow,
                               Devices devices = Devices::Refuse);
    // Who may read and write a file created here: whoever the permissions a new file gets by
    // default allow, or its owner alone (mode 0600 on POSIX, from the very creation, so that
    // no other user can open it before its content is written; on Windows the permissions the
    // folder hands down apply either way).
    enum class Access { Default, OwnerOnly };
    // Creates a new, empty file for writing and reading back; std::nullopt when an entry of
    // that name exists already (a symbolic link included, which is never followed). Throws
    // FileError otherwise.
    static std::optional<File> CreateNew(const std::filesystem::path& name,
                                         Access access = Access::Default);

    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // The file's size when it was opened (0 for a file created here).
    std::uintmax_t sizeWhenOpened() const { return m_size; }
    // Up to `size` bytes into `buffer`; 0 at the end of the file. Throws FileError.
    std::size_t read(char* buffer, std::size_t size);
    // Writes every byte. Throws FileError (ENOSPC on a full disk).
    void write(std::string_view bytes);
    // Goes back to the file's first byte, to read again what was written. Throws FileError.
    void rewind();
    // Puts what was written on the disk itself. Throws FileError.
    void flushToDisk();
    // Closes the file and reports a failure of the close, where some file systems report a
    // write error. Throws FileError.
    void close();

private:
    // A file descriptor on POSIX, a HANDLE on Windows; -1 (INVALID_HANDLE_VALUE) when closed.
    explicit File(std::intptr_t descriptor) : m_descriptor(descriptor) {}
    std::intptr_t m_descriptor = -1;
    std::uintmax_t m_size = 0;
};

// 0 when the user may write the existing file or folder `name` (a folder: create files in
// it), otherwise the errno value saying why not (EACCES, EROFS, ENOENT...).
int WriteAccess(const std::filesystem::path& name);

// Why the system cannot take `name` as a file name at all, as an errno value: EINVAL for an
// empty name or one holding a NUL byte, ENAMETOOLONG for a part or a whole longer than the
// system allows; 0 for a name it can take (whether or not such a file exists).
int FileNameFault(const std::filesystem::path& name);

// Renames `from` over `to` in one step: at every moment `to` is either the old file or the new
// one, whole. Throws FileError.
void ReplaceFile(const std::filesystem::path& from, const std::filesystem::path& to);

// Makes a folder's entries (a rename just done in it) durable on the disk. Best effort: a
// failure undoes nothing.
void SyncFolder(const std::filesystem::path& folder) noexcept;

// When the entry `name` itself was last changed (a symbolic link's own time, not its target's);
// std::nullopt when there is no such entry.
std::optional<std::filesystem::file_time_type> EntryChangeTime(const std::filesystem::path& name);

// Whether the entry `name` itself belongs to the user running the program: on POSIX its owner
// (a link's own, never its target's) is the process's effective user; on Windows its owner is
// the process's user or the owner the process gives its new files. False when there is no such
// entry or its owner cannot be read.
bool OwnedByCurrentUser(const std::filesystem::path& name);

// The account the program runs under.
struct UserAccount {
    std::string name; // the account's name in UTF-8; empty when the system does not tell
    // A text that tells this account from every other one of the machine, made of ASCII digits,
    // letters and '-' only: the user's number on POSIX, the account's security identifier
    // ("S-1-5-21-...") on Windows. Empty when the system does not tell.
    std::string id;
};
UserAccount CurrentUserAccount();

// The folder of the program's own file, with a trailing separator: on Linux from
// /proc/self/exe, on Windows from GetModuleFileNameW. Empty when the system does not tell.
std::filesystem::path ProgramFolder();

#ifdef _WIN32
// The error number and French message of a Windows error code (GetLastError): 2 and 3
// "Fichier introuvable", 4 "Trop de fichiers ouverts", 5 "Accès au fichier refusé", 112 "Disque
// plein", 123 "Nom de fichier incorrect", each under its errno equivalent; any other code is
// kept as it is, with "Erreur E/S" and that code.
FileError WindowsFileError(unsigned long code);
#endif

// The user's configuration folder: $XDG_CONFIG_HOME when it holds an absolute path, else the
// ".config" folder of the user's home ($HOME, or the home folder of the user's account); on
// Windows the user's roaming application data folder (%APPDATA%). Empty when none is known.
std::filesystem::path UserConfigFolder();

// The user's own runtime folder, $XDG_RUNTIME_DIR, when it names a folder (not a symbolic link)
// that belongs to the user and that only the user may enter (mode 0700); empty otherwise, and
// always on Windows.
std::filesystem::path UserRuntimeFolder();

// Asks the system to back the memory from `data` on for `size` bytes with large pages, where it
// can: a block of many megabytes filled once then costs far fewer page faults. Only a hint; a
// refusal changes nothing (and on Windows nothing is asked).
void PreferLargePages(void* data, std::size_t size) noexcept;

// What a later start sent to the process that holds the lock, read as it arrives without ever
// waiting: a message is whole when the sender closes its end, and it must be whole within
// MessageDeadline of the connection being taken, or it is given up.
class InstanceConnection
{
public:
    static constexpr std::chrono::milliseconds MessageDeadline{1000};
    // The longest message taken; "ouvrir" and a path are far shorter.
    static constexpr std::size_t MessageLimit = 64 * 1024;

    enum class Progress {
        Waiting, // more is to come: read again when the descriptor is readable
        Whole,   // the sender closed its end: message() is what it sent
        Refused, // a failed read, a message beyond the limit, or the deadline passed
        Probe    // a start that only looked whether this user listens here: no message
    };

    InstanceConnection(InstanceConnection&& other) noexcept;
    InstanceConnection& operator=(InstanceConnection&& other) noexcept;
    ~InstanceConnection();
    InstanceConnection(const InstanceConnection&) = delete;
    InstanceConnection& operator=(const InstanceConnection&) = delete;

    // Readable when more of the message, or its end, has come.
    int descriptor() const { return m_descriptor; }
    // When the message must be whole.
    std::chrono::steady_clock::time_point deadline() const { return m_deadline; }
    // Reads what has come so far, without waiting for more.
    Progress readAvailable(std::size_t limit = MessageLimit);
    const std::string& message() const { return m_bytes; }

private:
    friend class InstanceLock;
    explicit InstanceConnection(int descriptor);
    int m_descriptor = -1;
    std::chrono::steady_clock::time_point m_deadline;
    std::string m_bytes;
};

// A lock held by one process of the user at a time under a name, released by the system when
// the process ends, however it ends, so that a crash never blocks the next start. On Linux it is
// a locked file beside a socket in the user's runtime folder, which no other user can enter;
// without such a folder, a socket name in the abstract namespace, which any user could take
// first: a name held by another user does not stop the start, which then hears no later start.
// On Windows it is the named mutex `name` of the user's session.
class InstanceLock
{
public:
    // How many later starts are read at once; the others wait to be taken.
    static constexpr std::size_t MostConnections = 4;

    explicit InstanceLock(const std::string& name);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // False when another process of this user holds the lock.
    bool held() const { return m_held; }
    // The lock is held, but the name later starts would find was taken by another user: they
    // cannot hand anything over to this process.
    bool nameTakenByAnotherUser() const { return m_nameTaken; }

    // The holder of the lock hears later starts through it. A descriptor that becomes readable
    // when a later start has connected; -1 when there is no way to hear them, which is always
    // the case on Windows: a mutex carries no message, and the program's windows, which alone
    // listen, are not built for Windows here.
    int messageDescriptor() const;
    // The connection of a later start of this user that is waiting, without waiting for one;
    // connections of other users are closed unread. std::nullopt when none is waiting.
    std::optional<InstanceConnection> acceptConnection();
    // The message waiting, when it comes from a process of the same user; std::nullopt when
    // there is none, or it came from another user, or it is longer than `limit`, or it was not
    // whole within the connection's deadline, which is also the longest this waits.
    std::optional<std::string> receiveMessage(std::size_t limit = InstanceConnection::MessageLimit);

private:
#ifdef _WIN32
    void* m_mutex = nullptr; // the mutex's HANDLE, kept open for as long as the lock is held
#else
    int m_socket = -1;
    int m_lockFile = -1;          // the locked file in the runtime folder, when there is one
    std::filesystem::path m_path; // the socket's name in the runtime folder, removed at the end
#endif
    bool m_held = false;
    bool m_nameTaken = false;
};

// The requests to end that the system sends a program (SIGTERM, SIGHUP at the end of the
// session, SIGINT), turned into a descriptor that becomes readable, so that the program ends in
// order from its event loop instead of being cut off. One per process. On Windows none is
// caught: descriptor() is -1 and take() false, and the system's default handling applies.
class TerminationRequests
{
public:
    TerminationRequests();
    ~TerminationRequests();
    TerminationRequests(const TerminationRequests&) = delete;
    TerminationRequests& operator=(const TerminationRequests&) = delete;

    // Readable once a request came; -1 when requests cannot be caught.
    int descriptor() const { return m_read; }
    // Takes the requests waiting; true when there was one.
    bool take();

private:
    int m_read = -1;
};

// A later start hands `message` to the process of the same user that holds the lock `name`.
// False when no such process answers; always false on Windows, where the lock hears nothing.
// It never waits long: the connection must be made within a second and the whole message
// sent within a second and a half, or it gives up.
bool SendToInstance(const std::string& name, std::string_view message);

// Turns the bytes of a code page other than Windows-1252 (Windows-1251, Shift-JIS as 932, the
// Macintosh code page as 10000, UTF-8 as 65001...) into UTF-8, through the system's converters.
// Windows-1252 itself has the program's own codec (text/Windows1252.h).
class CodePageDecoder
{
public:
    // std::nullopt when the system has no converter for that code page.
    static std::optional<CodePageDecoder> Open(int codePage);

    CodePageDecoder(CodePageDecoder&& other) noexcept;
    CodePageDecoder& operator=(CodePageDecoder&& other) noexcept;
    ~CodePageDecoder();
    CodePageDecoder(const CodePageDecoder&) = delete;
    CodePageDecoder& operator=(const CodePageDecoder&) = delete;

    // The UTF-8 text of `bytes`, decoded from the start state; a byte that starts no valid
    // character, and an incomplete character at the end, each give one U+FFFD.
    std::string toUtf8(std::string_view bytes);

private:
    explicit CodePageDecoder(void* converter) : m_converter(converter) {}
    void* m_converter = nullptr;
};

// A library of the system loaded when first needed, rather than with the program at every
// start. It is found where the system finds the libraries a program is linked with, and stays
// loaded until the program ends.
class SystemLibrary
{
public:
    // Loads the library by its file name ("libsqlite3.so.0"). Throws std::runtime_error with
    // the system's reason when it cannot.
    explicit SystemLibrary(const char* fileName);
    // The address of one of its functions, to be cast to the function's own type. Throws
    // std::runtime_error when the library has none of that name.
    void* function(const char* name) const;

private:
    void* m_handle = nullptr;
    std::string m_fileName;
};

} // namespace ostrelin::platform
