// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Helpers of the file tests: a temporary folder that goes away with the test, whole-file
// reads and writes of raw bytes, and a run under a small file-size limit that makes writes fail.

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#ifdef _WIN32
#include "platform/TextFile.h"

#include <process.h>
#else
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace ostrelin::testing
{

inline int ProcessId()
{
#ifdef _WIN32
    return ::_getpid();
#else
    return ::getpid();
#endif
}

class TempDir
{
public:
    TempDir()
    {
        static int counter = 0;
        m_path =
            std::filesystem::temp_directory_path() /
            ("ostrelin-files-" + std::to_string(ProcessId()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~TempDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

    // The names of the entries in the folder.
    std::set<std::string> entries() const
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_path))
            names.insert(entry.path().filename().string());
        return names;
    }

private:
    std::filesystem::path m_path;
};

inline void WriteBytes(const std::filesystem::path& name, const std::string& bytes)
{
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string ReadBytes(const std::filesystem::path& name)
{
    std::ifstream in(name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

#ifdef _WIN32
// Windows has no file-size limit for a process: the files layer's simulated full disk stands in
// for it, failing every write past `limit` bytes with ENOSPC.
inline constexpr int FileSizeLimitError = ENOSPC;

inline void WithFileSizeLimit(std::size_t limit, const std::function<void()>& body)
{
    SetDiskRoomForTesting(limit);
    try {
        body();
    } catch (...) {
        SetDiskRoomForTesting(std::nullopt);
        throw;
    }
    SetDiskRoomForTesting(std::nullopt);
}
#else
// The error of a write past the limit of WithFileSizeLimit.
inline constexpr int FileSizeLimitError = EFBIG;

// Runs `body` while no file may grow beyond `limit` bytes: a write past it fails with EFBIG, as
// a full disk would fail it, even for root.
inline void WithFileSizeLimit(rlim_t limit, const std::function<void()>& body)
{
    struct rlimit previous {
    };
    ::getrlimit(RLIMIT_FSIZE, &previous);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = previous;
    small.rlim_cur = limit;
    ::setrlimit(RLIMIT_FSIZE, &small);
    try {
        body();
    } catch (...) {
        ::setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, oldHandler);
        throw;
    }
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldHandler);
}
#endif

} // namespace ostrelin::testing
