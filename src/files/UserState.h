// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the program remembers of the user's work between two runs, beside the settings file
// (whose lines stay as they are): in one file the recent courses, newest first, and the folder
// last used for each kind of file and the language chosen, if any; in another the rule set used
// last.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "text/Language.h"

namespace ostrelin
{

// The kinds of file whose dialogs remember their folder: the only folders the file keeps.
inline const std::string CourseFiles = "parcours";
inline const std::string StockFiles = "stock";
inline const std::string ExportFiles = "export";

struct UserState {
    static constexpr std::size_t MaxRecentCourses = 8;
    std::vector<std::filesystem::path> recentCourses;         // newest first
    std::map<std::string, std::filesystem::path> lastFolders; // by kind: "parcours", "stock"...
    // The language the user chose in the windows; none while the locale's is used.
    std::optional<Language> language;
};

// "Ostrelin-recents.txt" in the folder of the settings.
std::filesystem::path UserStatePath(const std::filesystem::path& appDir);

// The state kept in `file`; an empty state when the file is missing. Lines it does not know,
// and folders of a kind other than those above, are passed over. Throws FileError when the file
// exists but cannot be read.
UserState ReadUserState(const std::filesystem::path& file);

// Replaces `file` atomically. A path holding a line break cannot be kept and is left out.
// Throws FileError.
void WriteUserState(const std::filesystem::path& file, const UserState& state);

// Puts `course` first in the recent courses (once), keeping the newest eight.
void AddRecentCourse(UserState& state, const std::filesystem::path& course);
// Takes `course` out of the recent courses.
void RemoveRecentCourse(UserState& state, const std::filesystem::path& course);

// The file, in AppDir, that remembers the last rule set used: its path on one line (UTF-8).
inline constexpr const char* LastRuleSetFileName = "DernierReglement.txt";

std::filesystem::path LastRuleSetFilePath(const std::filesystem::path& appDir);

// The rule set used last; empty when none was remembered or the file cannot be read (nothing
// is lost: the user then chooses a file).
std::filesystem::path ReadLastRuleSet(const std::filesystem::path& appDir);

// Remembers `ruleSet` (made absolute) atomically. A path holding a line break is not
// remembered. Throws FileError.
void WriteLastRuleSet(const std::filesystem::path& appDir, const std::filesystem::path& ruleSet);

// Where the file dialogs open. Run from its own folder, the program keeps its files and opens
// its dialogs there (`appDir`); installed, its folder is the hidden settings folder, so a dialog
// opens in the folder last used for its kind of file while that folder exists, else in the
// user's documents folder.
struct DialogFolders {
    bool installed = false;             // AppDir is the user's settings folder
    std::filesystem::path appDir;       // trailing separator
    std::filesystem::path documentsDir; // the user's documents folder; empty when unknown
};
std::filesystem::path DialogFolder(const DialogFolders& folders, const UserState& state,
                                   const std::string& kind);
// Remembers the folder of a file the user chose in a dialog of that kind.
void RememberFolder(UserState& state, const std::string& kind, const std::filesystem::path& file);

// The name an export dialog proposes: the name of the file the exported data came from with the
// export's extension ("club.dat" gives "club.pdf"), else `fallbackStem` with it.
std::filesystem::path ProposedExportName(const std::optional<std::filesystem::path>& source,
                                         const std::string& fallbackStem,
                                         const std::string& extension);

} // namespace ostrelin
