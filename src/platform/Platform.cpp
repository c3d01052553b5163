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
#include <dlfcn.h>
#include <fcntl.h>
#include <iconv.h>
#include <poll.h>
#include <pwd.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdint>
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
    const bool device = S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode);
    if (device && devices == Devices::ReadWithoutWaiting)
        return file; // left non-blocking: a read that would wait fails instead
    if (!S_ISREG(status.st_mode))
        ThrowNotAFile(name);
    // The reads that follow wait for the disk as usual.
    const int mode = ::fcntl(fd, F_GETFL);
    if (mode < 0 || ::fcntl(fd, F_SETFL, mode & ~O_NONBLOCK) != 0)
        ThrowFileError(errno);
    file.m_size = static_cast<std::uintmax_t>(status.st_size);
    return file;
}

std::optional<File> File::CreateNew(const std::filesystem::path& name, Access access)
{
    const mode_t mode = access == Access::OwnerOnly ? 0600 : 0666;
    const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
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

bool OwnedByCurrentUser(const std::filesystem::path& name)
{
    struct stat status {
    };
    return ::lstat(name.c_str(), &status) == 0 && status.st_uid == ::geteuid();
}

UserAccount CurrentUserAccount()
{
    const uid_t uid = ::geteuid();
    UserAccount account;
    account.id = std::to_string(uid);
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_name != nullptr)
        account.name = found->pw_name;
    return account;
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

void PreferLargePages(void* data, std::size_t size) noexcept
{
    // The advice covers whole pages only: the pages the block starts and ends in are left out.
    const long page = ::sysconf(_SC_PAGESIZE);
    if (page <= 0 || data == nullptr)
        return;
    const auto pageSize = static_cast<std::uintptr_t>(page);
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (start + pageSize - 1) / pageSize * pageSize;
    const std::uintptr_t end = (start + size) / pageSize * pageSize;
    if (end > first) {
#ifdef MADV_HUGEPAGE
        ::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
#endif
    }
}

std::filesystem::path UserRuntimeFolder()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || runtime[0] != '/')
        return {};
    // Not followed through a link: the folder itself must be the user's, closed to others.
    struct stat status {
    };
    if (::lstat(runtime, &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != ::getuid() ||
        (status.st_mode & 07777) != 0700)
        return {};
    return std::filesystem::path(runtime);
}

namespace
{

using Clock = std::chrono::steady_clock;

// A socket's address: a name in the user's runtime folder, or, without one, a name in the
// abstract namespace (a leading NUL byte), one per user, where no file is created and the name
// disappears with the last descriptor of the socket.
struct LockAddress {
    sockaddr_un addr{};
    socklen_t size = 0;
};

std::optional<LockAddress> PathAddress(const std::filesystem::path& socket)
{
    const std::string& bytes = socket.native();
    LockAddress result;
    result.addr.sun_family = AF_UNIX;
    if (bytes.size() >= sizeof(result.addr.sun_path))
        return std::nullopt; // a runtime folder too deep for a socket's name
    std::memcpy(result.addr.sun_path, bytes.data(), bytes.size());
    result.size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + bytes.size() + 1);
    return result;
}

LockAddress AbstractAddress(const std::string& name)
{
    const std::string address = name + "-" + std::to_string(::getuid());
    LockAddress result;
    result.addr.sun_family = AF_UNIX;
    const std::size_t length = std::min(address.size(), sizeof(result.addr.sun_path) - 1);
    std::memcpy(result.addr.sun_path + 1, address.data(), length);
    result.size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + length);
    return result;
}

// The files of the lock `name` in the runtime folder: the socket later starts connect to, and
// the file whose lock says which process owns that socket.
std::filesystem::path SocketPath(const std::filesystem::path& runtime, const std::string& name)
{
    return runtime / (name + ".socket");
}

std::filesystem::path LockFilePath(const std::filesystem::path& runtime, const std::string& name)
{
    return runtime / (name + ".lock");
}

// Where later starts look for the holder of the lock `name`, in that order: the socket in the
// runtime folder, then the abstract name, which the holder takes when no file can be locked in
// the runtime folder.
std::vector<LockAddress> AddressesOf(const std::string& name)
{
    std::vector<LockAddress> addresses;
    const std::filesystem::path runtime = UserRuntimeFolder();
    if (!runtime.empty()) {
        if (auto address = PathAddress(SocketPath(runtime, name)))
            addresses.push_back(*address);
    }
    addresses.push_back(AbstractAddress(name));
    return addresses;
}

// Whether the process at the other end of a connected socket runs as this user: anyone may
// connect to a name in the abstract namespace, or listen there first.
bool PeerIsThisUser(int socket)
{
    ucred credentials{};
    socklen_t size = sizeof(credentials);
    return ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 &&
           credentials.uid == ::getuid();
}

int MillisecondsUntil(Clock::time_point deadline)
{
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 0, INT_MAX));
}

// Waits until `socket` is ready for `events` or the deadline passes; false then.
bool WaitFor(int socket, short events, Clock::time_point deadline)
{
    for (;;) {
        pollfd entry{socket, events, 0};
        const int ready = ::poll(&entry, 1, MillisecondsUntil(deadline));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

// A socket connected to `address` before the deadline, left non-blocking; -1 when none answers
// in time. A listener whose queue of connections is full makes the connection fail at once
// (EAGAIN) rather than wait: it is tried again until the deadline.
int ConnectBefore(const LockAddress& address, Clock::time_point deadline)
{
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0)
        return -1;
    for (;;) {
        if (::connect(socket, reinterpret_cast<const sockaddr*>(&address.addr), address.size) == 0)
            return socket;
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN && Clock::now() < deadline) {
            ::poll(nullptr, 0, 10);
            continue;
        }
        if (errno == EINPROGRESS && WaitFor(socket, POLLOUT, deadline)) {
            int error = 0;
            socklen_t size = sizeof error;
            if (::getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0)
                return socket;
        }
        ::close(socket);
        return -1;
    }
}

// What a start that only looks who listens sends: one NUL byte, which no message is.
constexpr std::string_view ProbeBytes{"\0", 1};

// Whether another process of this user listens at the abstract name that this one could not
// take: a name held by another user, or by a socket that takes no connection, is no instance.
bool ThisUserListensAt(const LockAddress& address)
{
    const int socket = ConnectBefore(address, Clock::now() + std::chrono::milliseconds(500));
    if (socket < 0)
        return false;
    const bool same = PeerIsThisUser(socket);
    // Said so that the listener does not take the connection for an empty message.
    (void)::send(socket, ProbeBytes.data(), ProbeBytes.size(), MSG_NOSIGNAL);
    ::close(socket);
    return same;
}

// Listens at `address` on the non-blocking `socket`; false when the name cannot be taken.
bool Listen(int socket, const LockAddress& address)
{
    if (::bind(socket, reinterpret_cast<const sockaddr*>(&address.addr), address.size) != 0)
        return false;
    // Later starts connect to say what they were asked to open; a few wait while the program
    // reads others. Should listen() fail, the lock still holds; later starts are then not heard.
    return ::listen(socket, 16) == 0;
}

} // namespace

InstanceConnection::InstanceConnection(int descriptor)
    : m_descriptor(descriptor), m_deadline(Clock::now() + MessageDeadline)
{
}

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

InstanceConnection::~InstanceConnection()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

InstanceConnection::Progress InstanceConnection::readAvailable(std::size_t limit)
{
    if (m_descriptor < 0)
        return Progress::Refused;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::recv(m_descriptor, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n == 0) // the sender closed: the message is whole
            return m_bytes == ProbeBytes ? Progress::Probe : Progress::Whole;
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return Clock::now() < m_deadline ? Progress::Waiting : Progress::Refused;
        if (n < 0 || m_bytes.size() + static_cast<std::size_t>(n) > limit)
            return Progress::Refused;
        m_bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

InstanceLock::InstanceLock(const std::string& name)
{
    m_socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (m_socket < 0) {
        // No guard is possible; the program runs as if it were alone.
        m_held = true;
        return;
    }
    const std::filesystem::path runtime = UserRuntimeFolder();
    const auto socketAddress =
        runtime.empty() ? std::nullopt : PathAddress(SocketPath(runtime, name));
    if (socketAddress) {
        // The locked file decides; the socket beside it is only the way in. A socket left by a
        // process that was killed is replaced, as its owner is gone with the lock.
        const std::filesystem::path lockFile = LockFilePath(runtime, name);
        m_lockFile =
            ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
        if (m_lockFile >= 0 && ::flock(m_lockFile, LOCK_EX | LOCK_NB) == 0) {
            m_held = true;
            m_path = SocketPath(runtime, name);
            ::unlink(m_path.c_str());
            if (Listen(m_socket, *socketAddress))
                ::chmod(m_path.c_str(), 0600);
            else {
                ::close(m_socket);
                m_socket = -1;
            }
            return;
        }
        const bool another = m_lockFile >= 0 && errno == EWOULDBLOCK;
        if (m_lockFile >= 0)
            ::close(m_lockFile);
        m_lockFile = -1;
        if (another) {
            ::close(m_socket);
            m_socket = -1;
            return;
        }
        // A runtime folder where no file can be locked: the abstract name serves instead.
    }
    const LockAddress address = AbstractAddress(name);
    if (Listen(m_socket, address)) {
        m_held = true;
        return;
    }
    // Only a name held by a process of this user means another instance; any other failure,
    // and a name taken by another user, lets this one run, unheard.
    const bool inUse = errno == EADDRINUSE;
    ::close(m_socket);
    m_socket = -1;
    if (inUse && ThisUserListensAt(address))
        return;
    m_held = true;
    m_nameTaken = inUse;
}

InstanceLock::~InstanceLock()
{
    // The socket's name goes first, while the file is still locked: a start that takes the
    // lock next makes its own.
    if (!m_path.empty())
        ::unlink(m_path.c_str());
    if (m_socket >= 0)
        ::close(m_socket);
    if (m_lockFile >= 0)
        ::close(m_lockFile);
}

int InstanceLock::messageDescriptor() const
{
    return m_held ? m_socket : -1;
}

std::optional<InstanceConnection> InstanceLock::acceptConnection()
{
    if (messageDescriptor() < 0)
        return std::nullopt;
    // Another user's connections are closed; a bounded number of them per call, so that a
    // stream of them cannot keep the caller here.
    for (int tries = 0; tries < 64; ++tries) {
        const int connection = ::accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (connection < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return std::nullopt;
        }
        if (PeerIsThisUser(connection))
            return InstanceConnection(connection);
        ::close(connection);
    }
    return std::nullopt;
}

std::optional<std::string> InstanceLock::receiveMessage(std::size_t limit)
{
    for (;;) {
        std::optional<InstanceConnection> connection = acceptConnection();
        if (!connection)
            return std::nullopt;
        auto progress = InstanceConnection::Progress::Waiting;
        while (progress == InstanceConnection::Progress::Waiting) {
            WaitFor(connection->descriptor(), POLLIN, connection->deadline());
            progress = connection->readAvailable(limit);
        }
        if (progress == InstanceConnection::Progress::Whole)
            return connection->message();
        if (progress == InstanceConnection::Progress::Refused)
            return std::nullopt;
        // A probe: the message, if any, is on the next connection.
    }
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
    const auto start = Clock::now();
    int socket = -1;
    for (const LockAddress& address : AddressesOf(name)) {
        if ((socket = ConnectBefore(address, start + std::chrono::seconds(1))) >= 0)
            break;
    }
    if (socket < 0)
        return false;
    bool sent = PeerIsThisUser(socket);
    const auto deadline = start + std::chrono::milliseconds(1500);
    while (sent && !message.empty()) {
        const ssize_t n = ::send(socket, message.data(), message.size(), MSG_NOSIGNAL);
        if (n > 0) {
            message.remove_prefix(static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        sent = n < 0 && errno == EAGAIN && WaitFor(socket, POLLOUT, deadline);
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

SystemLibrary::SystemLibrary(const char* fileName) : m_fileName(fileName)
{
    m_handle = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
    if (m_handle == nullptr) {
        const char* reason = dlerror();
        throw std::runtime_error(reason != nullptr ? reason : m_fileName);
    }
}

void* SystemLibrary::function(const char* name) const
{
    dlerror();
    void* address = dlsym(m_handle, name);
    if (address == nullptr)
        throw std::runtime_error(m_fileName + ": " + name);
    return address;
}

} // namespace ostrelin::platform
