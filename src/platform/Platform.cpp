// SPDX-License-Identifier: GPL-3.0-or-later
// The POSIX implementation of the platform calls (Linux, and the BSDs and macOS apart from the
// instance lock's abstract socket name).

#include "platform/Platform.h"

#include "platform/FileError.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iconv.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace ostrelin::platform
{

File File::OpenForReading(const std::filesystem::path& name, Links links, Devices devices)
{
    // Opened without waiting: an ordinary open of a FIFO that nobody writes never returns.
    // A terminal never becomes the process's own by being opened.
    const int flags =
        O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (links == Links::Refuse ? O_NOFOLLOW : 0);
    const int fd = ::open(name.c_str(), flags);
    if (fd < 0)
        ThrowFileError(errno, name);
    File file(fd);
    struct stat status {
    };
    if (::fstat(fd, &status) != 0)
        ThrowFileError(errno);
    // Only a regular file has an end that comes: a FIFO may block, /dev/zero never ends.
    if (S_ISDIR(status.st_mode))
        ThrowFileError(EISDIR);
    const bool device = S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode);
    if (device && devices == Devices::ReadWithoutWaiting)
        return file; // left non-blocking: a read that would wait fails instead
    if (!S_ISREG(status.st_mode))
        ThrowFileError(ErrorNotARegularFile);
    // The reads that follow wait for the disk as usual.
    const int mode = ::fcntl(fd, F_GETFL);
    if (mode < 0 || ::fcntl(fd, F_SETFL, mode & ~O_NONBLOCK) != 0)
        ThrowFileError(errno);
    file.m_size = static_cast<std::uintmax_t>(status.st_size);
    return file;
}

std::optional<File> File::CreateNew(const std::filesystem::path& name)
{
    const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0)
        return File(fd);
    if (errno == EEXIST)
        return std::nullopt;
    ThrowFileError(errno, name);
}

File::File(File&& other) noexcept : m_descriptor(other.m_descriptor), m_size(other.m_size)
{
    other.m_descriptor = -1;
}

File& File::operator=(File&& other) noexcept
{
    if (this != &other) {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        m_descriptor = other.m_descriptor;
        m_size = other.m_size;
        other.m_descriptor = -1;
    }
    return *this;
}

File::~File()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

std::size_t File::read(char* buffer, std::size_t size)
{
    for (;;) {
        const ssize_t got = ::read(m_descriptor, buffer, size);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR)
            ThrowFileError(errno);
    }
}

void File::write(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(m_descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            ThrowFileError(errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void File::rewind()
{
    if (::lseek(m_descriptor, 0, SEEK_SET) != 0)
        ThrowFileError(errno);
}

void File::flushToDisk()
{
    if (::fsync(m_descriptor) != 0)
        ThrowFileError(errno);
}

void File::close()
{
    const int fd = m_descriptor;
    m_descriptor = -1;
    // The descriptor is gone whatever close() says, so it is never closed twice.
    if (fd >= 0 && ::close(fd) != 0)
        ThrowFileError(errno);
}

int WriteAccess(const std::filesystem::path& name)
{
    return ::access(name.c_str(), W_OK) == 0 ? 0 : errno;
}

void ReplaceFile(const std::filesystem::path& from, const std::filesystem::path& to)
{
    if (::rename(from.c_str(), to.c_str()) != 0)
        ThrowFileError(errno, to);
}

int FileNameFault(const std::filesystem::path& name)
{
    const std::string& bytes = name.native();
    if (bytes.empty() || bytes.find('\0') != std::string::npos)
        return EINVAL;
    // PATH_MAX counts the terminating NUL.
    if (bytes.size() >= PATH_MAX)
        return ENAMETOOLONG;
    for (const std::filesystem::path& part : name) {
        if (part.native().size() > NAME_MAX)
            return ENAMETOOLONG;
    }
    return 0;
}

void SyncFolder(const std::filesystem::path& folder) noexcept
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        (void)::fsync(fd);
        ::close(fd);
    }
}

std::optional<std::filesystem::file_time_type> EntryChangeTime(const std::filesystem::path& name)
{
    struct stat status {
    };
    if (::lstat(name.c_str(), &status) != 0)
        return std::nullopt;
    const auto since = std::chrono::seconds(status.st_mtim.tv_sec) +
                       std::chrono::nanoseconds(status.st_mtim.tv_nsec);
    return std::chrono::file_clock::from_sys(std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(since)));
}

std::filesystem::path ProgramFolder()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !program.is_absolute())
        return {};
    return program.parent_path() / "";
}

std::filesystem::path UserConfigFolder()
{
    // The XDG rule: a relative $XDG_CONFIG_HOME is invalid and ignored.
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg != nullptr && xdg[0] == '/')
        return std::filesystem::path(xdg);
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/')
        return std::filesystem::path(home) / ".config";
    // No $HOME (a program started by a service): the home folder of the user's account.
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && found->pw_dir != nullptr && found->pw_dir[0] == '/')
        return std::filesystem::path(found->pw_dir) / ".config";
    return {};
}

namespace
{

// The lock's address: one per user, like a mutex of the user's session. A leading NUL byte puts
// the name in the abstract namespace: no file is created, and the name disappears with the last
// descriptor of the socket.
struct LockAddress {
    sockaddr_un addr{};
    socklen_t size = 0;
};

LockAddress AddressOf(const std::string& name)
{
    const std::string address = name + "-" + std::to_string(::getuid());
    LockAddress result;
    result.addr.sun_family = AF_UNIX;
    const std::size_t length = std::min(address.size(), sizeof(result.addr.sun_path) - 1);
    std::memcpy(result.addr.sun_path + 1, address.data(), length);
    result.size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + length);
    return result;
}

// Whether the process at the other end of a connected socket runs as this user: the abstract
// namespace is shared by every user of the machine, so anyone could connect or listen there.
bool PeerIsThisUser(int socket)
{
    ucred credentials{};
    socklen_t size = sizeof(credentials);
    return ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 &&
           credentials.uid == ::getuid();
}

void SetTimeouts(int socket)
{
    timeval wait{};
    wait.tv_usec = 500000;
    ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof(wait));
    ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof(wait));
}

} // namespace

InstanceLock::InstanceLock(const std::string& name)
{
    m_socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_socket < 0) {
        // No guard is possible; the program runs as if it were alone.
        m_held = true;
        return;
    }
    const LockAddress address = AddressOf(name);
    if (::bind(m_socket, reinterpret_cast<const sockaddr*>(&address.addr), address.size) == 0) {
        m_held = true;
        // Later starts connect to say what they were asked to open; the program takes their
        // messages one at a time, without ever waiting for one. Should either call fail, the
        // lock still holds; later starts are then not heard.
        if (::listen(m_socket, 8) == 0)
            ::fcntl(m_socket, F_SETFL, ::fcntl(m_socket, F_GETFL) | O_NONBLOCK);
        return;
    }
    // Only a name in use means another instance; any other failure lets this one run.
    m_held = errno != EADDRINUSE && errno != EACCES;
    ::close(m_socket);
    m_socket = -1;
}

InstanceLock::~InstanceLock()
{
    if (m_socket >= 0)
        ::close(m_socket);
}

int InstanceLock::messageDescriptor() const
{
    return m_held ? m_socket : -1;
}

std::optional<std::string> InstanceLock::receiveMessage(std::size_t limit)
{
    if (messageDescriptor() < 0)
        return std::nullopt;
    const int connection = ::accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0)
        return std::nullopt;
    std::optional<std::string> message;
    if (PeerIsThisUser(connection)) {
        SetTimeouts(connection);
        std::string bytes;
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
            if (n == 0) {
                message = std::move(bytes); // the sender closed: the message is whole
                break;
            }
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 || bytes.size() + static_cast<std::size_t>(n) > limit)
                break;
            bytes.append(buffer, static_cast<std::size_t>(n));
        }
    }
    ::close(connection);
    return message;
}

namespace
{

// The pipe's writing end, for the signal handler: only async-signal-safe calls there.
int g_terminationWrite = -1;

extern "C" void OnTerminationSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_terminationWrite, &byte, 1);
    errno = saved;
}

} // namespace

TerminationRequests::TerminationRequests()
{
    int ends[2];
    if (g_terminationWrite >= 0 || ::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_read = ends[0];
    g_terminationWrite = ends[1];
    struct sigaction action {
    };
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(signal, &action, nullptr);
}

TerminationRequests::~TerminationRequests()
{
    if (m_read < 0)
        return;
    struct sigaction action {
    };
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(signal, &action, nullptr);
    ::close(g_terminationWrite);
    g_terminationWrite = -1;
    ::close(m_read);
}

bool TerminationRequests::take()
{
    bool any = false;
    char bytes[64];
    while (m_read >= 0 && ::read(m_read, bytes, sizeof bytes) > 0)
        any = true;
    return any;
}

bool SendToInstance(const std::string& name, std::string_view message)
{
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    const LockAddress address = AddressOf(name);
    bool sent =
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address.addr), address.size) == 0 &&
        PeerIsThisUser(socket);
    if (sent) {
        SetTimeouts(socket);
        while (!message.empty()) {
            const ssize_t n = ::send(socket, message.data(), message.size(), MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                sent = false;
                break;
            }
            message.remove_prefix(static_cast<std::size_t>(n));
        }
    }
    ::close(socket);
    return sent;
}

namespace
{

const iconv_t NoConverter = reinterpret_cast<iconv_t>(-1);

// The names the system's converters may know a Windows code page by, most likely first.
std::vector<std::string> ConverterNames(int codePage)
{
    switch (codePage) {
    case 65001:
        return {"UTF-8"};
    case 10000:
        return {"MACINTOSH"};
    case 1361:
        return {"CP1361", "JOHAB"};
    default:
        return {"CP" + std::to_string(codePage), "WINDOWS-" + std::to_string(codePage)};
    }
}

} // namespace

std::optional<CodePageDecoder> CodePageDecoder::Open(int codePage)
{
    for (const std::string& name : ConverterNames(codePage)) {
        const iconv_t converter = ::iconv_open("UTF-8", name.c_str());
        if (converter != NoConverter)
            return CodePageDecoder(converter);
    }
    return std::nullopt;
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

CodePageDecoder::~CodePageDecoder()
{
    if (m_converter != nullptr)
        ::iconv_close(static_cast<iconv_t>(m_converter));
}

std::string CodePageDecoder::toUtf8(std::string_view bytes)
{
    const auto converter = static_cast<iconv_t>(m_converter);
    ::iconv(converter, nullptr, nullptr, nullptr, nullptr);
    std::string out;
    std::vector<char> buffer(std::max<std::size_t>(64, bytes.size() * 4));
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    while (inLeft > 0) {
        char* to = buffer.data();
        std::size_t toLeft = buffer.size();
        const std::size_t done = ::iconv(converter, &in, &inLeft, &to, &toLeft);
        const int error = errno;
        out.append(buffer.data(), buffer.size() - toLeft);
        if (done != static_cast<std::size_t>(-1) || error == E2BIG)
            continue;
        out += "\uFFFD";
        if (error != EILSEQ)
            break; // EINVAL: a character cut by the end of the bytes
        ++in;
        --inLeft;
        ::iconv(converter, nullptr, nullptr, nullptr, nullptr);
    }
    return out;
}

} // namespace ostrelin::platform
