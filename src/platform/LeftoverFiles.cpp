// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LeftoverFiles.h"

#include "platform/Platform.h"
#include "text/PathText.h"

#include <system_error>

namespace ostrelin
{

namespace
{

bool IsNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// `name` is `prefix`, `length` name characters, then one of the suffixes.
bool Matches(std::string_view name, std::string_view prefix, std::size_t length,
             std::initializer_list<std::string_view> suffixes)
{
    if (name.substr(0, prefix.size()) != prefix)
        return false;
    name.remove_prefix(prefix.size());
    if (name.size() < length)
        return false;
    for (std::size_t k = 0; k < length; ++k) {
        if (!IsNameCharacter(name[k]))
            return false;
    }
    name.remove_prefix(length);
    for (const std::string_view suffix : suffixes) {
        if (name == suffix)
            return true;
    }
    return false;
}

} // namespace

bool IsOwnTemporaryName(std::string_view name)
{
    return Matches(name, ".ostrelin-", 10, {".tmp"}) ||
           Matches(name, "tempo-", 8, {".dat", ".stk"});
}

int RemoveLeftoverTemporaryFiles(const std::filesystem::path& folder,
                                 std::filesystem::file_time_type now, std::chrono::minutes age)
{
    int removed = 0;
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error)
        return 0;
    for (; entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        if (error)
            break;
        const std::filesystem::path& path = entries->path();
        if (!IsOwnTemporaryName(PathToUtf8(path.filename())))
            continue;
        std::error_code entryError;
        const std::filesystem::file_status status =
            std::filesystem::symlink_status(path, entryError);
        if (entryError ||
            !(std::filesystem::is_regular_file(status) || std::filesystem::is_symlink(status)))
            continue;
        // The time of the entry itself: a link's own, not its target's.
        const std::optional<std::filesystem::file_time_type> changed =
            platform::EntryChangeTime(path);
        if (!changed || now - *changed < age)
            continue;
        // In a folder that every user may write, another user's run may have left its own:
        // only this user's are this user's to remove.
        if (!platform::OwnedByCurrentUser(path))
            continue;
        if (std::filesystem::remove(path, entryError))
            ++removed;
    }
    return removed;
}

} // namespace ostrelin
