// The POSIX implementation of the platform calls (Linux, and the BSDs and macOS apart from the
// instance lock's abstract socket name).

#include "files/Platform.h"

#include "files/FileError.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace ostrelin::platform
{

File File::OpenForReading(const std::filesystem::path& name)
{
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        ThrowFileError(errno);
    return File(fd);
}

std::optional<File> File::CreateNew(const std::filesystem::path& name)
{
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0)
        return File(fd);
    if (errno == EEXIST)
        return std::nullopt;
    ThrowFileError(errno);
}

File::File(File&& other) noexcept : m_descriptor(other.m_descriptor)
{
    other.m_descriptor = -1;
}

File& File::operator=(File&& other) noexcept
{
    if (this != &other) {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        m_descriptor = other.m_descriptor;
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
        ThrowFileError(errno);
}

void SyncFolder(const std::filesystem::path& folder) noexcept
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        (void)::fsync(fd);
        ::close(fd);
    }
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

InstanceLock::InstanceLock(const std::string& name)
{
    // One lock per user, like a mutex of the user's session.
    const std::string address = name + "-" + std::to_string(::getuid());

    m_socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_socket < 0) {
        // No guard is possible; the program runs as if it were alone.
        m_held = true;
        return;
    }
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // A leading NUL byte puts the name in the abstract namespace: no file is created, and the
    // name disappears with the last descriptor of the socket.
    const std::size_t length = std::min(address.size(), sizeof(addr.sun_path) - 1);
    std::memcpy(addr.sun_path + 1, address.data(), length);
    const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + length);
    if (::bind(m_socket, reinterpret_cast<const sockaddr*>(&addr), size) == 0) {
        m_held = true;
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

} // namespace ostrelin::platform
