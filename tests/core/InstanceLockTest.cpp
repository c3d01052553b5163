// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Platform.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace ostrelin::platform
{
namespace
{

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string TestLockName()
{
    return "ostrelin-test-" + std::to_string(::getpid());
}

// $XDG_RUNTIME_DIR as a test wants it (unset with std::nullopt), the old value back at the end.
class RuntimeFolderSetting
{
public:
    explicit RuntimeFolderSetting(const std::optional<fs::path>& folder)
    {
        if (const char* old = std::getenv("XDG_RUNTIME_DIR"))
            m_old = old;
        if (folder)
            ::setenv("XDG_RUNTIME_DIR", folder->c_str(), 1);
        else
            ::unsetenv("XDG_RUNTIME_DIR");
    }
    ~RuntimeFolderSetting()
    {
        if (m_old)
            ::setenv("XDG_RUNTIME_DIR", m_old->c_str(), 1);
        else
            ::unsetenv("XDG_RUNTIME_DIR");
    }

private:
    std::optional<std::string> m_old;
};

// A fresh folder of the user's, mode 0700 as a runtime folder is, removed at the end.
class PrivateFolder
{
public:
    PrivateFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "ostrelin-run-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr)
            m_path = pattern;
    }
    ~PrivateFolder()
    {
        std::error_code error;
        fs::remove_all(m_path, error);
    }
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

// The address of the lock `name` in the abstract namespace, as every user can reach it.
sockaddr_un AbstractAddress(const std::string& name, socklen_t& size)
{
    const std::string address = name + "-" + std::to_string(::getuid());
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path + 1, address.data(), address.size());
    size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + address.size());
    return addr;
}

// A raw connection to the socket named `path`, as a later start (or anyone) makes one; -1 when
// it cannot be made at once.
int ConnectTo(const fs::path& path)
{
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
    if (::connect(s, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(s);
        return -1;
    }
    return s;
}

// Whether the list of the system's Unix sockets holds one bound to `name` ("@..." for the
// abstract namespace).
bool SocketListed(const std::string& name)
{
    std::ifstream sockets("/proc/net/unix");
    for (std::string line; std::getline(sockets, line);) {
        if (line.size() > name.size() &&
            line.compare(line.size() - name.size(), name.size(), name) == 0 &&
            line[line.size() - name.size() - 1] == ' ')
            return true;
    }
    return false;
}

// The holder hears its user's later starts the same way through a socket in the runtime folder
// and, without one, through the abstract name.
class InstanceLockChannel : public ::testing::TestWithParam<bool>
{
protected:
    PrivateFolder m_folder;
    RuntimeFolderSetting m_setting{GetParam() ? std::optional<fs::path>(m_folder.path())
                                              : std::nullopt};
};

INSTANTIATE_TEST_SUITE_P(InstanceLock, InstanceLockChannel, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "RuntimeFolder" : "AbstractName";
                         });

TEST_P(InstanceLockChannel, OneHolderHearsTheLaterStartsOfItsUser)
{
    const std::string name = TestLockName();
    InstanceLock first(name);
    ASSERT_TRUE(first.held());
    ASSERT_GE(first.messageDescriptor(), 0);
    EXPECT_FALSE(first.receiveMessage()); // nothing waiting: no wait either

    {
        const InstanceLock second(name);
        EXPECT_FALSE(second.held());
        EXPECT_LT(second.messageDescriptor(), 0);
    }
    ASSERT_TRUE(SendToInstance(name, "ouvrir\n/tmp/Été.dat"));
    EXPECT_EQ(first.receiveMessage(), "ouvrir\n/tmp/Été.dat");
    ASSERT_TRUE(SendToInstance(name, ""));
    EXPECT_EQ(first.receiveMessage(), "");

    // Longer than the limit: not taken.
    ASSERT_TRUE(SendToInstance(name, std::string(100, 'x')));
    EXPECT_FALSE(first.receiveMessage(10));
}

TEST_P(InstanceLockChannel, NoHolderNoDelivery)
{
    EXPECT_FALSE(SendToInstance(TestLockName() + "-personne", "montrer"));
}

// The abstract namespace is shared by every user: a message from another user is not taken,
// even when it is sent straight to the holder's address.
TEST(InstanceLock, AnotherUsersMessageIsRefused)
{
    if (::getuid() != 0)
        GTEST_SKIP() << "needs root to send as another user";
    const RuntimeFolderSetting abstractName(std::nullopt);
    const std::string name = TestLockName() + "-autre";
    InstanceLock lock(name);
    ASSERT_TRUE(lock.held());
    const std::string address = name + "-" + std::to_string(::getuid());
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::memcpy(addr.sun_path + 1, address.data(), address.size());
        const auto size =
            static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + address.size());
        if (::connect(s, reinterpret_cast<const sockaddr*>(&addr), size) != 0)
            ::_exit(3);
        const char message[] = "ouvrir\n/etc/shadow";
        const bool written = ::write(s, message, sizeof message - 1) > 0;
        ::close(s);
        ::_exit(written ? 0 : 4);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    EXPECT_FALSE(lock.receiveMessage());
}

TEST(InstanceLock, TheSocketLivesInTheUsersRuntimeFolder)
{
    PrivateFolder folder;
    const RuntimeFolderSetting setting(folder.path());
    ASSERT_EQ(UserRuntimeFolder(), folder.path());
    const std::string name = TestLockName();
    const fs::path socket = folder.path() / (name + ".socket");
    {
        // A socket left by a run that was killed.
        const int stale = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strncpy(addr.sun_path, socket.c_str(), sizeof addr.sun_path - 1);
        ASSERT_EQ(::bind(stale, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
        ::close(stale);
    }
    {
        InstanceLock lock(name);
        ASSERT_TRUE(lock.held());
        EXPECT_FALSE(lock.nameTakenByAnotherUser());
        ASSERT_GE(lock.messageDescriptor(), 0);
        // Nothing in the abstract namespace, where anyone could take the name first.
        EXPECT_FALSE(SocketListed("@" + name + "-" + std::to_string(::getuid())));
        EXPECT_TRUE(SocketListed(socket.string()));
        // The socket and the locked file are the user's alone.
        for (const fs::path& file : {socket, folder.path() / (name + ".lock")}) {
            struct stat status {
            };
            ASSERT_EQ(::lstat(file.c_str(), &status), 0) << file;
            EXPECT_EQ(status.st_uid, ::getuid()) << file;
            EXPECT_EQ(status.st_mode & 077, 0u) << file;
        }
        EXPECT_FALSE(InstanceLock(name).held());
        ASSERT_TRUE(SendToInstance(name, "montrer"));
        EXPECT_EQ(lock.receiveMessage(), "montrer");
    }
    // Gone with its holder; the next start takes the lock.
    EXPECT_FALSE(fs::exists(socket));
    EXPECT_FALSE(SendToInstance(name, "montrer"));
    EXPECT_TRUE(InstanceLock(name).held());
}

TEST(InstanceLock, OnlyAFolderOfTheUsersOwnServesAsRuntimeFolder)
{
    PrivateFolder folder;
    const fs::path good = folder.path() / "bon";
    fs::create_directory(good);
    fs::permissions(good, fs::perms::owner_all, fs::perm_options::replace);
    const fs::path open = folder.path() / "ouvert";
    fs::create_directory(open);
    fs::permissions(open, fs::perms::owner_all | fs::perms::others_exec, fs::perm_options::replace);
    const fs::path link = folder.path() / "lien";
    fs::create_directory_symlink(good, link);
    const fs::path file = folder.path() / "fichier";
    std::ofstream(file).put('x');
    fs::permissions(file, fs::perms::owner_all, fs::perm_options::replace);
    const fs::path others = folder.path() / "autrui";
    fs::create_directory(others);
    fs::permissions(others, fs::perms::owner_all, fs::perm_options::replace);
    const bool root = ::getuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(others.c_str(), 65534, 65534), 0);
    }

    struct Case {
        const char* what;
        std::string folder;
    };
    std::vector<Case> cases = {{"relative", "run/user"},
                               {"missing", (folder.path() / "absent").string()},
                               {"open to others", open.string()},
                               {"a symbolic link", link.string()},
                               {"a file", file.string()}};
    if (root)
        cases.push_back({"another user's", others.string()});
    const std::string name = TestLockName() + "-dossier";
    for (const Case& c : cases) {
        const RuntimeFolderSetting setting(fs::path(c.folder));
        EXPECT_EQ(UserRuntimeFolder(), fs::path()) << c.what;
        // The lock falls back on the abstract name, and works.
        InstanceLock lock(name);
        EXPECT_TRUE(lock.held()) << c.what;
        EXPECT_TRUE(SocketListed("@" + name + "-" + std::to_string(::getuid()))) << c.what;
        EXPECT_TRUE(SendToInstance(name, "montrer")) << c.what;
        EXPECT_EQ(lock.receiveMessage(), "montrer") << c.what;
    }
    const RuntimeFolderSetting setting(good);
    EXPECT_EQ(UserRuntimeFolder(), good);
}

// Without a runtime folder, another user may take the abstract name first: listening there or
// only holding the name, that user neither stops the start nor hears what a later start says.
TEST(InstanceLock, ANameTakenByAnotherUserDoesNotStopTheStart)
{
    if (::getuid() != 0)
        GTEST_SKIP() << "needs root to take the name as another user";
    const RuntimeFolderSetting abstractName(std::nullopt);
    for (const bool listening : {true, false}) {
        const std::string name = TestLockName() + "-pris";
        socklen_t size = 0;
        const sockaddr_un addr = AbstractAddress(name, size); // this user's name, taken first
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(2);
            const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
            if (::bind(s, reinterpret_cast<const sockaddr*>(&addr), size) != 0 ||
                (listening && ::listen(s, 8) != 0))
                ::_exit(3);
            const char byte = 1;
            if (::write(ready[1], &byte, 1) != 1)
                ::_exit(4);
            ::pause(); // holds the name until killed
            ::_exit(0);
        }
        ::close(ready[1]);
        char byte = 0;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1) << listening;
        ::close(ready[0]);

        {
            InstanceLock lock(name);
            EXPECT_TRUE(lock.held()) << listening;
            EXPECT_TRUE(lock.nameTakenByAnotherUser()) << listening;
            EXPECT_LT(lock.messageDescriptor(), 0) << listening;
            EXPECT_FALSE(lock.receiveMessage()) << listening;
            EXPECT_FALSE(SendToInstance(name, "ouvrir\n/tmp/parcours.dat")) << listening;
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the squatter could not take the name";
    }
}

// A sender that drips its message, or sends nothing, is given up at the deadline: reading it
// never waits, and the blocking read waits no longer than the deadline.
TEST(InstanceLock, AMessageNotWholeWithinItsDeadlineIsGivenUp)
{
    PrivateFolder folder;
    const RuntimeFolderSetting setting(folder.path());
    const std::string name = TestLockName() + "-goutte";
    InstanceLock lock(name);
    ASSERT_TRUE(lock.held());
    const fs::path socket = folder.path() / (name + ".socket");

    for (const bool drip : {true, false}) {
        for (const bool blocking : {false, true}) {
            const int s = ConnectTo(socket);
            ASSERT_GE(s, 0);
            // One byte of a well-formed message every 0.4 s, for 3 s at most; or nothing at
            // all. The sender stops when the holder closes the connection.
            std::thread sender([s, drip] {
                const std::string message = "montrer";
                for (int k = 0; k < 8; ++k) {
                    if (drip)
                        (void)::send(s, message.data() + (k % message.size()), 1, MSG_NOSIGNAL);
                    pollfd entry{s, POLLIN, 0};
                    if (::poll(&entry, 1, 400) > 0)
                        break;
                }
                ::close(s);
            });
            const auto start = Clock::now();
            if (blocking) {
                EXPECT_FALSE(lock.receiveMessage()) << drip;
            } else {
                std::optional<InstanceConnection> connection;
                while (!connection && Clock::now() - start < std::chrono::seconds(1))
                    connection = lock.acceptConnection();
                ASSERT_TRUE(connection);
                auto progress = connection->readAvailable();
                EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(200));
                while (progress == InstanceConnection::Progress::Waiting) {
                    pollfd entry{connection->descriptor(), POLLIN, 0};
                    ::poll(&entry, 1, 50);
                    progress = connection->readAvailable();
                }
                EXPECT_EQ(progress, InstanceConnection::Progress::Refused) << drip;
            }
            const auto took = Clock::now() - start;
            EXPECT_GE(took, InstanceConnection::MessageDeadline - std::chrono::milliseconds(50))
                << drip << blocking;
            EXPECT_LT(took, std::chrono::milliseconds(1500)) << drip << blocking;
            sender.join();
        }
    }
}

// A holder that takes no connection (its window busy, or a peer that only listens) does not
// keep a later start waiting: it gives up within two seconds.
TEST(InstanceLock, ALaterStartGivesUpOnAHolderThatTakesNoConnection)
{
    PrivateFolder folder;
    const RuntimeFolderSetting setting(folder.path());
    const std::string name = TestLockName() + "-sourd";
    const InstanceLock lock(name);
    ASSERT_TRUE(lock.held());
    // Connections that nobody takes, until the holder's queue is full.
    std::vector<int> waiting;
    for (int s; waiting.size() < 1000 && (s = ConnectTo(folder.path() / (name + ".socket"))) >= 0;)
        waiting.push_back(s);
    ASSERT_LT(waiting.size(), 1000u);

    const auto start = Clock::now();
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(SendToInstance(name, "montrer") ? 1 : 0);
    int status = 0;
    pid_t ended = 0;
    while ((ended = ::waitpid(child, &status, WNOHANG)) == 0 &&
           Clock::now() - start < std::chrono::seconds(5))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const auto took = Clock::now() - start;
    if (ended == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    }
    ASSERT_EQ(ended, child) << "the later start was still waiting after 5 s";
    EXPECT_LT(took, std::chrono::seconds(2));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "nothing can have been handed over";
    for (const int s : waiting)
        ::close(s);
}

} // namespace
} // namespace ostrelin::platform

namespace ostrelin::platform
{
namespace
{

TEST(TerminationRequests, EachSignalBecomesARequestInsteadOfAnEnd)
{
    TerminationRequests requests;
    ASSERT_GE(requests.descriptor(), 0);
    EXPECT_FALSE(requests.take());
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        ASSERT_EQ(::raise(signal), 0); // the process goes on
        EXPECT_TRUE(requests.take()) << signal;
        EXPECT_FALSE(requests.take()) << signal;
    }
}

} // namespace
} // namespace ostrelin::platform
