// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows implementation of the platform calls. Paths go to the system as UTF-16 through the
// wide-character functions, so that every name the file system can hold can be opened; errors
// are Windows codes mapped onto the errno values of the other half.

#include "platform/Platform.h"

#include "platform/FileError.h"
#include "text/PathText.h"
#include "text/Translation.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
// <windows.h> names its own ReplaceFile function by a macro, which would rename ours.
#undef ReplaceFile
#include <aclapi.h>
#include <sddl.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace ostrelin::platform
{

namespace
{

// The errno value of a Windows error code, 0 when it has none. Only these codes have one: any
// other keeps its own number in its message.
int ErrnoFor(DWORD code)
{
    switch (code) {
    case ERROR_FILE_NOT_FOUND: // 2
    case ERROR_PATH_NOT_FOUND: // 3
        return ENOENT;
    case ERROR_TOO_MANY_OPEN_FILES: // 4
        return EMFILE;
    case ERROR_ACCESS_DENIED: // 5
        return EACCES;
    case ERROR_DISK_FULL: // 112
        return ENOSPC;
    case ERROR_INVALID_NAME: // 123
        return EINVAL;
    default:
        return 0;
    }
}

[[noreturn]] void ThrowLastError()
{
    throw WindowsFileError(::GetLastError());
}

HANDLE AsHandle(std::intptr_t value)
{
    return reinterpret_cast<HANDLE>(value);
}

std::intptr_t FromHandle(HANDLE handle)
{
    return reinterpret_cast<std::intptr_t>(handle);
}

// Other programs may read, write, rename and delete the file while the program has it open: a
// read never locks the file away from them. (Windows still refuses to replace a file that is
// open, shared or not, so a save over it fails for as long as it stays open.)
constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// No file system of Windows holds a name longer than this, in UTF-16 units. Some versions answer
// such a name with "not found"; it is refused as too long before it reaches them.
constexpr std::size_t MaxNameLength = 255;

// A path as long as this or longer reaches no file without the system's long-path form.
constexpr std::size_t MaxPathLength = MAX_PATH;

// A name the system could never take is said to be one before any call gives it another reason.
void RefuseImpossibleNames(const std::filesystem::path& name)
{
    if (const int fault = FileNameFault(name); fault != 0)
        ThrowFileError(fault);
}

// ReadFile and WriteFile take 32-bit sizes.
constexpr std::size_t MaxTransfer = 1u << 30;

} // namespace

int FileNameFault(const std::filesystem::path& name)
{
    const std::wstring& text = name.native();
    if (text.empty() || text.find(L'\0') != std::wstring::npos)
        return EINVAL;
    if (text.size() >= MaxPathLength)
        return ENAMETOOLONG;
    for (const std::filesystem::path& part : name)
        if (part.native().size() > MaxNameLength)
            return ENAMETOOLONG;
    return 0;
}

FileError WindowsFileError(unsigned long code)
{
    if (const int equivalent = ErrnoFor(code); equivalent != 0)
        return FileError(equivalent, FileErrorMessage(equivalent));
    const int number = static_cast<int>(code);
    return FileError(number, FormatText(Tr("platform", "Erreur E/S %1"), {std::to_string(number)}));
}

File File::OpenForReading(const std::filesystem::path& name, Links links, Devices)
{
    RefuseImpossibleNames(name);
    // With Links::Refuse a symbolic link (a reparse point) is opened itself, to be recognised.
    const DWORD flags =
        FILE_ATTRIBUTE_NORMAL | (links == Links::Refuse ? FILE_FLAG_OPEN_REPARSE_POINT : 0);
    const HANDLE handle =
        ::CreateFileW(name.c_str(), GENERIC_READ, ShareAll, nullptr, OPEN_EXISTING, flags, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        // A folder cannot be opened this way; the system says access is denied.
        const DWORD code = ::GetLastError();
        const DWORD attributes = ::GetFileAttributesW(name.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
            ThrowNotAFile(name);
        throw WindowsFileError(code);
    }
    File file(FromHandle(handle));
    // Only a file on a disk is read: a device ("CON", "COM1") or a pipe could block the program
    // or hand it endless input, and Windows cannot keep their reads from waiting.
    if (::GetFileType(handle) != FILE_TYPE_DISK)
        ThrowNotAFile(name);
    BY_HANDLE_FILE_INFORMATION information{};
    if (::GetFileInformationByHandle(handle, &information) == 0)
        ThrowLastError();
    if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        ThrowNotAFile(name);
    if ((information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
        links == Links::Refuse)
        ThrowFileError(ELOOP);
    file.m_size =
        (static_cast<std::uintmax_t>(information.nFileSizeHigh) << 32) | information.nFileSizeLow;
    return file;
}

std::optional<File> File::CreateNew(const std::filesystem::path& name, Access)
{
    RefuseImpossibleNames(name);
    // CREATE_NEW never follows a link at the name: an existing entry of any kind refuses it.
    const HANDLE handle = ::CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, ShareAll,
                                        nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE)
        return File(FromHandle(handle));
    const DWORD code = ::GetLastError();
    if (code == ERROR_FILE_EXISTS || code == ERROR_ALREADY_EXISTS)
        return std::nullopt;
    // A folder of that name refuses the creation with "access denied": it is an entry that
    // exists all the same.
    if (code == ERROR_ACCESS_DENIED &&
        ::GetFileAttributesW(name.c_str()) != INVALID_FILE_ATTRIBUTES)
        return std::nullopt;
    throw WindowsFileError(code);
}

File::File(File&& other) noexcept : m_descriptor(other.m_descriptor), m_size(other.m_size)
{
    other.m_descriptor = -1;
}

File& File::operator=(File&& other) noexcept
{
    if (this != &other) {
        if (m_descriptor != -1)
            ::CloseHandle(AsHandle(m_descriptor));
        m_descriptor = other.m_descriptor;
        m_size = other.m_size;
        other.m_descriptor = -1;
    }
    return *this;
}

File::~File()
{
    if (m_descriptor != -1)
        ::CloseHandle(AsHandle(m_descriptor));
}

std::size_t File::read(char* buffer, std::size_t size)
{
    DWORD got = 0;
    const auto wanted = static_cast<DWORD>(std::min(size, MaxTransfer));
    if (::ReadFile(AsHandle(m_descriptor), buffer, wanted, &got, nullptr) == 0)
        ThrowLastError();
    return got;
}

void File::write(std::string_view bytes)
{
    while (!bytes.empty()) {
        DWORD written = 0;
        const auto size = static_cast<DWORD>(std::min(bytes.size(), MaxTransfer));
        if (::WriteFile(AsHandle(m_descriptor), bytes.data(), size, &written, nullptr) == 0)
            ThrowLastError();
        if (written == 0)
            ThrowFileError(ENOSPC);
        bytes.remove_prefix(written);
    }
}

void File::rewind()
{
    LARGE_INTEGER start{};
    if (::SetFilePointerEx(AsHandle(m_descriptor), start, nullptr, FILE_BEGIN) == 0)
        ThrowLastError();
}

void File::flushToDisk()
{
    if (::FlushFileBuffers(AsHandle(m_descriptor)) == 0)
        ThrowLastError();
}

void File::close()
{
    const HANDLE handle = AsHandle(m_descriptor);
    m_descriptor = -1;
    // The handle is gone whatever CloseHandle says, so it is never closed twice.
    if (handle != INVALID_HANDLE_VALUE && ::CloseHandle(handle) == 0)
        ThrowLastError();
}

int WriteAccess(const std::filesystem::path& name)
{
    const DWORD attributes = ::GetFileAttributesW(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const int equivalent = ErrnoFor(::GetLastError());
        return equivalent != 0 ? equivalent : EACCES;
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        return (attributes & FILE_ATTRIBUTE_READONLY) != 0 ? EACCES : 0;
    // A folder's read-only mark says nothing on Windows and its access rights are hard to read:
    // a file created in it and deleted at once tells.
    for (int attempt = 0; attempt < 10; ++attempt) {
        const std::filesystem::path probe =
            name /
            (L".ostrelin-" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
             std::to_wstring(::GetTickCount64() + static_cast<ULONGLONG>(attempt)) + L".tmp");
        const HANDLE handle =
            ::CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                          FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (handle != INVALID_HANDLE_VALUE) {
            ::CloseHandle(handle);
            return 0;
        }
        const DWORD code = ::GetLastError();
        if (code != ERROR_FILE_EXISTS && code != ERROR_ALREADY_EXISTS) {
            const int equivalent = ErrnoFor(code);
            return equivalent != 0 ? equivalent : EACCES;
        }
    }
    return EACCES;
}

void ReplaceFile(const std::filesystem::path& from, const std::filesystem::path& to)
{
    // The rename is written through to the disk before the call returns, so no separate folder
    // flush is needed.
    if (::MoveFileExW(from.c_str(), to.c_str(),
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) == 0)
        ThrowLastError();
}

void SyncFolder(const std::filesystem::path&) noexcept
{
    // Windows cannot flush a folder; ReplaceFile already wrote the rename through.
}

std::optional<std::filesystem::file_time_type> EntryChangeTime(const std::filesystem::path& name)
{
    // The attributes of the entry itself: a symbolic link's own, not its target's.
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (::GetFileAttributesExW(name.c_str(), GetFileExInfoStandard, &data) == 0)
        return std::nullopt;
    // FILETIME counts 100 ns from 1601-01-01, 11644473600 s before the Unix epoch.
    const auto ticks = (static_cast<std::int64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) |
                       data.ftLastWriteTime.dwLowDateTime;
    const auto since = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>(ticks) -
                       std::chrono::seconds(11644473600);
    return std::chrono::file_clock::from_sys(std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(since)));
}

namespace
{

// The process's token information of one kind (TokenUser, TokenOwner), in a buffer of the size
// the system asks for; empty when it cannot be read.
std::vector<unsigned char> TokenInformation(TOKEN_INFORMATION_CLASS kind)
{
    HANDLE token = nullptr;
    if (::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token) == 0)
        return {};
    DWORD size = 0;
    ::GetTokenInformation(token, kind, nullptr, 0, &size);
    std::vector<unsigned char> buffer(size);
    if (size == 0 || ::GetTokenInformation(token, kind, buffer.data(), size, &size) == 0)
        buffer.clear();
    ::CloseHandle(token);
    return buffer;
}

// The process's user, and the owner it gives the files it creates (for an administrator, often
// the Administrators group rather than the user).
bool IsProcessUserOrOwner(PSID sid)
{
    const std::vector<unsigned char> user = TokenInformation(TokenUser);
    if (!user.empty() &&
        ::EqualSid(reinterpret_cast<const TOKEN_USER*>(user.data())->User.Sid, sid) != 0)
        return true;
    const std::vector<unsigned char> owner = TokenInformation(TokenOwner);
    return !owner.empty() &&
           ::EqualSid(reinterpret_cast<const TOKEN_OWNER*>(owner.data())->Owner, sid) != 0;
}

} // namespace

bool OwnedByCurrentUser(const std::filesystem::path& name)
{
    // The entry itself: a link (a reparse point) is opened, not followed; a folder needs backup
    // semantics to be opened at all.
    const HANDLE handle =
        ::CreateFileW(name.c_str(), READ_CONTROL, ShareAll, nullptr, OPEN_EXISTING,
                      FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    const DWORD read = ::GetSecurityInfo(handle, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner,
                                         nullptr, nullptr, nullptr, &descriptor);
    ::CloseHandle(handle);
    if (read != ERROR_SUCCESS)
        return false;
    const bool own = owner != nullptr && IsProcessUserOrOwner(owner);
    ::LocalFree(descriptor);
    return own;
}

UserAccount CurrentUserAccount()
{
    UserAccount account;
    std::wstring name(257, L'\0'); // the longest user name and its NUL
    DWORD length = static_cast<DWORD>(name.size());
    if (::GetUserNameW(name.data(), &length) != 0 && length > 0) {
        name.resize(length - 1); // the length counts the NUL
        account.name = PathToUtf8(std::filesystem::path(name));
    }
    const std::vector<unsigned char> user = TokenInformation(TokenUser);
    wchar_t* text = nullptr;
    if (!user.empty() &&
        ::ConvertSidToStringSidW(reinterpret_cast<const TOKEN_USER*>(user.data())->User.Sid,
                                 &text) != 0) {
        account.id = PathToUtf8(std::filesystem::path(text));
        ::LocalFree(text);
    }
    return account;
}

std::filesystem::path ProgramFolder()
{
    // The length of a path is only known once it fits: the buffer grows until it does, up to
    // the longest path Windows has.
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0)
            return {};
        if (length < buffer.size()) {
            buffer.resize(length);
            break;
        }
        if (buffer.size() >= 32768)
            return {};
        buffer.resize(buffer.size() * 2);
    }
    const std::filesystem::path program(buffer);
    return program.is_absolute() ? program.parent_path() / "" : std::filesystem::path();
}

std::filesystem::path UserConfigFolder()
{
    // _wgetenv: the value in UTF-16, whatever the user's code page.
    const wchar_t* appData = ::_wgetenv(L"APPDATA");
    if (appData == nullptr || appData[0] == L'\0')
        return {};
    const std::filesystem::path folder(appData);
    return folder.is_absolute() ? folder : std::filesystem::path();
}

InstanceLock::InstanceLock(const std::string& name)
{
    // The start-up's guard: the last error cleared, the mutex created not owned with the default
    // security; an existing mutex (183) or one this user may not open (5) means another instance
    // runs. The handle is kept by this object, which the program keeps for its whole run; the
    // system releases it when the process ends, however it ends.
    ::SetLastError(0);
    const HANDLE mutex = ::CreateMutexA(nullptr, FALSE, name.c_str());
    const DWORD code = ::GetLastError();
    if (code == ERROR_ALREADY_EXISTS || code == ERROR_ACCESS_DENIED) {
        if (mutex != nullptr)
            ::CloseHandle(mutex);
        m_held = false;
        return;
    }
    // Any other failure lets this instance run, as if it were alone.
    m_mutex = mutex;
    m_held = true;
}

InstanceLock::~InstanceLock()
{
    if (m_mutex != nullptr)
        ::CloseHandle(m_mutex);
}

// A mutex carries no message: later starts are refused, not heard.
int InstanceLock::messageDescriptor() const
{
    return -1;
}

std::optional<InstanceConnection> InstanceLock::acceptConnection()
{
    return std::nullopt;
}

std::optional<std::string> InstanceLock::receiveMessage(std::size_t)
{
    return std::nullopt;
}

// No connection is ever made on Windows; these keep the type whole.
InstanceConnection::InstanceConnection(int descriptor) : m_descriptor(descriptor) {}

InstanceConnection::InstanceConnection(InstanceConnection&& other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1)), m_deadline(other.m_deadline),
      m_bytes(std::move(other.m_bytes))
{
}

InstanceConnection& InstanceConnection::operator=(InstanceConnection&& other) noexcept
{
    std::swap(m_descriptor, other.m_descriptor);
    std::swap(m_deadline, other.m_deadline);
    std::swap(m_bytes, other.m_bytes);
    return *this;
}

InstanceConnection::~InstanceConnection() = default;

InstanceConnection::Progress InstanceConnection::readAvailable(std::size_t)
{
    return Progress::Refused;
}

// Windows has no runtime folder of this kind; the lock is a mutex.
std::filesystem::path UserRuntimeFolder()
{
    return {};
}

void PreferLargePages(void*, std::size_t) noexcept {}

bool SendToInstance(const std::string&, std::string_view)
{
    return false;
}

// No request to end is caught on Windows: the system's default handling applies.
TerminationRequests::TerminationRequests() = default;

TerminationRequests::~TerminationRequests() = default;

bool TerminationRequests::take()
{
    return false;
}

// The converter is the code page itself: the system's tables need no state between calls.
std::optional<CodePageDecoder> CodePageDecoder::Open(int codePage)
{
    if (codePage <= 0 || !::IsValidCodePage(static_cast<UINT>(codePage)))
        return std::nullopt;
    return CodePageDecoder(reinterpret_cast<void*>(static_cast<std::intptr_t>(codePage)));
}

CodePageDecoder::CodePageDecoder(CodePageDecoder&& other) noexcept
    : m_converter(std::exchange(other.m_converter, nullptr))
{
}

CodePageDecoder& CodePageDecoder::operator=(CodePageDecoder&& other) noexcept
{
    std::swap(m_converter, other.m_converter);
    return *this;
}

CodePageDecoder::~CodePageDecoder() = default;

namespace
{

// The UTF-16 text of `bytes` in that code page; false when they are not all whole, valid
// characters.
bool DecodeStrictly(UINT codePage, std::string_view bytes, std::wstring& text)
{
    const int size = static_cast<int>(bytes.size());
    const int wide =
        ::MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
    if (wide <= 0)
        return false;
    const std::size_t at = text.size();
    text.resize(at + static_cast<std::size_t>(wide));
    ::MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), size, text.data() + at,
                          wide);
    return true;
}

} // namespace

std::string CodePageDecoder::toUtf8(std::string_view bytes)
{
    if (bytes.empty() || m_converter == nullptr)
        return {};
    const auto codePage = static_cast<UINT>(reinterpret_cast<std::intptr_t>(m_converter));
    // The system replaces a bad byte with a character of the code page's choosing; the
    // program's rule is one U+FFFD for each byte that starts no character, so a text that does
    // not decode whole is decoded one character (of one to four bytes) at a time.
    std::wstring text;
    if (bytes.size() > (1u << 30) || !DecodeStrictly(codePage, bytes, text)) {
        text.clear();
        std::size_t at = 0;
        while (at < bytes.size()) {
            std::size_t length = 1;
            while (length <= 4 && at + length <= bytes.size() &&
                   !DecodeStrictly(codePage, bytes.substr(at, length), text))
                ++length;
            if (length > 4 || at + length > bytes.size()) {
                text.push_back(L'\xFFFD');
                length = 1;
            }
            at += length;
        }
    }
    const int wide = static_cast<int>(text.size());
    const int narrow =
        ::WideCharToMultiByte(CP_UTF8, 0, text.data(), wide, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(std::max(narrow, 0)), '\0');
    if (narrow > 0)
        ::WideCharToMultiByte(CP_UTF8, 0, text.data(), wide, out.data(), narrow, nullptr, nullptr);
    return out;
}

SystemLibrary::SystemLibrary(const char* fileName) : m_fileName(fileName)
{
    // Searched in the program's folder and the system's, never in the current folder.
    m_handle = LoadLibraryExA(fileName, nullptr, LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
    if (m_handle == nullptr)
        throw std::runtime_error(m_fileName + ": " + WindowsFileError(GetLastError()).what());
}

void* SystemLibrary::function(const char* name) const
{
    const FARPROC address = GetProcAddress(static_cast<HMODULE>(m_handle), name);
    if (address == nullptr)
        throw std::runtime_error(m_fileName + ": " + name);
    void* result = nullptr;
    static_assert(sizeof result == sizeof address);
    std::memcpy(&result, &address, sizeof result);
    return result;
}

} // namespace ostrelin::platform
