// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Platform.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <string>

namespace ostrelin::platform
{
namespace
{

std::string TestLockName()
{
    return "ostrelin-test-" + std::to_string(::getpid());
}

TEST(InstanceLock, OneHolderHearsTheLaterStartsOfItsUser)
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

TEST(InstanceLock, NoHolderNoDelivery)
{
    EXPECT_FALSE(SendToInstance(TestLockName() + "-personne", "montrer"));
}

// The abstract namespace is shared by every user: a message from another user is not taken,
// even when it is sent straight to the holder's address.
TEST(InstanceLock, AnotherUsersMessageIsRefused)
{
    if (::getuid() != 0)
        GTEST_SKIP() << "needs root to send as another user";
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
