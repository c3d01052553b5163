#pragma once

// What the program remembers of the user's work between two runs, in a file of its own beside
// the settings file (whose lines stay as they are): the recent courses, newest first, and the
// folder last used for each kind of file.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace ostrelin
{

struct UserState {
    static constexpr std::size_t MaxRecentCourses = 8;
    std::vector<std::filesystem::path> recentCourses;         // newest first
    std::map<std::string, std::filesystem::path> lastFolders; // by kind: "parcours", "stock"...
};

// "Ostrelin-recents.txt" in the folder of the settings.
std::filesystem::path UserStatePath(const std::filesystem::path& appDir);

// The state kept in `file`; an empty state when the file is missing. Lines it does not know
// are passed over. Throws FileError when the file exists but cannot be read.
UserState ReadUserState(const std::filesystem::path& file);

// Replaces `file` atomically. A path holding a line break cannot be kept and is left out.
// Throws FileError.
void WriteUserState(const std::filesystem::path& file, const UserState& state);

// Puts `course` first in the recent courses (once), keeping the newest eight.
void AddRecentCourse(UserState& state, const std::filesystem::path& course);
// Takes `course` out of the recent courses.
void RemoveRecentCourse(UserState& state, const std::filesystem::path& course);

} // namespace ostrelin
