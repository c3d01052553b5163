// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// An attacker in a folder others may write: a thread that watches the folder with inotify and,
// as soon as a file whose name starts with a given prefix is created there, puts a symbolic
// link to a victim file in its place.

#include <atomic>
#include <filesystem>
#include <poll.h>
#include <set>
#include <string>
#include <sys/inotify.h>
#include <thread>
#include <unistd.h>

namespace ostrelin::faults
{

class LinkSwapper
{
public:
    LinkSwapper(std::filesystem::path folder, std::string prefix, std::filesystem::path victim)
        : m_folder(std::move(folder)), m_prefix(std::move(prefix)), m_victim(std::move(victim))
    {
        m_inotify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_inotify >= 0 && ::inotify_add_watch(m_inotify, m_folder.c_str(), IN_CREATE) >= 0)
            m_thread = std::thread([this] { run(); });
    }
    ~LinkSwapper()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_inotify >= 0)
            ::close(m_inotify);
    }
    LinkSwapper(const LinkSwapper&) = delete;
    LinkSwapper& operator=(const LinkSwapper&) = delete;

    bool watching() const { return m_thread.joinable(); }
    // How many files were swapped for a link.
    int swaps() const { return m_swaps; }

private:
    void run()
    {
        alignas(inotify_event) char buffer[64 * 1024];
        while (!m_stop) {
            pollfd wait{m_inotify, POLLIN, 0};
            if (::poll(&wait, 1, 20) <= 0)
                continue;
            const ssize_t got = ::read(m_inotify, buffer, sizeof buffer);
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                if (event->len == 0)
                    continue;
                const std::string name = event->name;
                // The link made here is itself a new entry of that name: left alone.
                if (name.rfind(m_prefix, 0) != 0 || !m_swapped.insert(name).second)
                    continue;
                const std::filesystem::path path = m_folder / name;
                if (::unlink(path.c_str()) == 0 && ::symlink(m_victim.c_str(), path.c_str()) == 0)
                    ++m_swaps;
            }
        }
    }

    std::filesystem::path m_folder;
    std::string m_prefix;
    std::filesystem::path m_victim;
    int m_inotify = -1;
    std::set<std::string> m_swapped;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_swaps{0};
    std::thread m_thread;
};

} // namespace ostrelin::faults
