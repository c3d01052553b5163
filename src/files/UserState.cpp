// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/UserState.h"

#include "platform/FileError.h"
#include "platform/TextFile.h"
#include "text/PathText.h"

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <system_error>

namespace ostrelin
{

namespace
{

// The file holds its paths as their bytes (UTF-8 on Linux), one "key=value" a line.
constexpr std::string_view CourseKey = "parcours=";
// The kind follows the dot, up to the equals sign, as in "dossier.stock=/home/a".
constexpr std::string_view FolderKey = "dossier.";
constexpr std::string_view LanguageKey = "langue=";

bool StartsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

// A line break would split the entry in two, and 0x1A would end the file for LineReader, losing
// the lines after it.
bool Storable(const std::string& text)
{
    return !text.empty() && text.find_first_of("\r\n\x1A") == std::string::npos;
}

void ReadLine(UserState& state, std::string_view line)
{
    if (StartsWith(line, CourseKey)) {
        // The file lists the newest first, so the courses dropped beyond the limit are the oldest.
        if (state.recentCourses.size() < UserState::MaxRecentCourses)
            state.recentCourses.push_back(PathFromUtf8(line.substr(CourseKey.size())));
        return;
    }
    if (StartsWith(line, LanguageKey)) {
        state.language = LanguageFromCode(line.substr(LanguageKey.size()));
        return;
    }
    if (!StartsWith(line, FolderKey))
        return;
    const std::string_view rest = line.substr(FolderKey.size());
    // The first equals sign separates, so a path may contain others: "dossier.stock=/a=b" gives
    // the kind "stock" and the folder "/a=b". A line with no equals sign or nothing after it is
    // ignored.
    const std::size_t equals = rest.find('=');
    if (equals == std::string_view::npos || equals + 1 == rest.size())
        return;
    // Only the kinds the program writes: a file swollen with others is not kept, nor written
    // back.
    const std::string_view kind = rest.substr(0, equals);
    if (kind != CourseFiles && kind != StockFiles && kind != ExportFiles)
        return;
    // When a kind appears twice, the later line wins.
    state.lastFolders[std::string(kind)] = PathFromUtf8(rest.substr(equals + 1));
}

} // namespace

std::filesystem::path UserStatePath(const std::filesystem::path& appDir)
{
    return appDir / "Ostrelin-recents.txt";
}

UserState ReadUserState(const std::filesystem::path& file)
{
    UserState state;
    std::error_code error;
    // On a first run there is no file, and opening it would throw. If the check itself fails,
    // exists returns false and the state is empty too.
    if (!std::filesystem::exists(file, error))
        return state;
    LineReader reader(file);
    std::string line;
    // Only short lines can be ours: a longer one is passed over without being held.
    constexpr std::size_t LongestLine = 8192;
    while (reader.readLineStart(line, LongestLine)) {
        // A line that fills the limit may have been cut, and a cut path would name another file.
        // The longest line accepted therefore has 8191 bytes.
        if (line.size() < LongestLine)
            ReadLine(state, line);
    }
    return state;
}

// Builds the whole content first, then replaces the file in one call. Entries that could not be
// read back are left out silently and the others are still written, in an order that keeps the
// recent courses newest first.
void WriteUserState(const std::filesystem::path& file, const UserState& state)
{
    std::string bytes;
    for (const auto& course : state.recentCourses) {
        const std::string name = PathToUtf8(course);
        if (Storable(name))
            bytes.append(CourseKey).append(name).append("\n");
    }
    for (const auto& [kind, folder] : state.lastFolders) {
        const std::string name = PathToUtf8(folder);
        // An equals sign in the kind would make ReadLine split the line too early.
        if (Storable(name) && Storable(kind) && kind.find('=') == std::string::npos)
            bytes.append(FolderKey).append(kind).append("=").append(name).append("\n");
    }
    // Without a choice no line is written, so the next read leaves the language unset.
    if (state.language)
        bytes.append(LanguageKey).append(LanguageCode(*state.language)).append("\n");
    // Like the settings beside it: a link planted at the name is replaced, never written through.
    WriteFileAtomically(file, bytes, LinkHandling::Replace);
}

void AddRecentCourse(UserState& state, const std::filesystem::path& course)
{
    // Removing first moves a known course instead of listing it twice: adding A to B, A, C gives
    // A, B, C. `course` must not refer to an element of this list, because the removal shifts the
    // elements before the insertion.
    RemoveRecentCourse(state, course);
    state.recentCourses.insert(state.recentCourses.begin(), course);
    if (state.recentCourses.size() > UserState::MaxRecentCourses)
        state.recentCourses.resize(UserState::MaxRecentCourses);
}

void RemoveRecentCourse(UserState& state, const std::filesystem::path& course)
{
    auto& list = state.recentCourses;
    // Paths are compared by their text, without looking at the disk: "a.dat" and "./a.dat" count
    // as two courses.
    list.erase(std::remove(list.begin(), list.end(), course), list.end());
}

std::filesystem::path LastRuleSetFilePath(const std::filesystem::path& appDir)
{
    return appDir / LastRuleSetFileName;
}

std::filesystem::path ReadLastRuleSet(const std::filesystem::path& appDir)
{
    // Opening a missing file throws, so the usual case of nothing remembered also goes through the
    // handler and ends in the empty path.
    try {
        LineReader reader(LastRuleSetFilePath(appDir));
        std::string line;
        if (reader.readLineStart(line, 16384) && !line.empty())
            return PathFromUtf8(line);
    } catch (const FileError&) {
        // Never remembered, or unreadable: no rule set to offer.
    }
    return {};
}

void WriteLastRuleSet(const std::filesystem::path& appDir, const std::filesystem::path& ruleSet)
{
    std::error_code error;
    // The next run may start in another working folder, where a relative path would lead
    // elsewhere. If it cannot be made absolute, the path is kept as given.
    std::filesystem::path absolute = std::filesystem::absolute(ruleSet, error);
    if (error)
        absolute = ruleSet;
    const std::string text = PathToUtf8(absolute);
    // Returning here leaves the rule set remembered earlier in place.
    if (text.empty() || text.find_first_of("\r\n") != std::string::npos ||
        text.find('\x1a') != std::string::npos)
        return;
    // Beside the settings, a name the program chose: a link planted there is replaced.
    WriteFileAtomically(LastRuleSetFilePath(appDir), text + "\n", LinkHandling::Replace);
}

std::filesystem::path DialogFolder(const DialogFolders& folders, const UserState& state,
                                   const std::string& kind)
{
    if (!folders.installed)
        return folders.appDir;
    const auto last = state.lastFolders.find(kind);
    std::error_code error;
    // The remembered folder may have been deleted or unmounted since. With the error code, a
    // failed check counts as "not a folder" instead of throwing.
    if (last != state.lastFolders.end() && std::filesystem::is_directory(last->second, error))
        return last->second;
    // Never the hidden settings folder: with no documents folder known, the dialog starts where
    // the system puts it.
    return folders.documentsDir;
}

void RememberFolder(UserState& state, const std::string& kind, const std::filesystem::path& file)
{
    const std::filesystem::path folder = file.parent_path();
    // A bare file name has no parent; the folder remembered before is then kept rather than
    // overwritten with an empty path.
    if (!folder.empty())
        state.lastFolders[kind] = folder;
}

std::filesystem::path ProposedExportName(const std::optional<std::filesystem::path>& source,
                                         const std::string& fallbackStem,
                                         const std::string& extension)
{
    std::filesystem::path stem = source ? source->stem() : std::filesystem::path();
    if (stem.empty())
        stem = PathFromUtf8(fallbackStem);
    // Appends the text as it is, so the extension must bring its own dot. Only the source's last
    // extension was removed: "club.v2.dat" with ".pdf" gives "club.v2.pdf".
    stem += PathFromUtf8(extension);
    return stem;
}

} // namespace ostrelin
