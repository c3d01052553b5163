#include "Platform.h"

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace ostrelin::ui
{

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

} // namespace ostrelin::ui
