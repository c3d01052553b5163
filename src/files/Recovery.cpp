// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/Recovery.h"

#include "files/CourseFile.h"
#include "platform/Platform.h"
#include "platform/TextFile.h"
#include "sheet/CourseSheet.h"

#include <algorithm>
#include <system_error>

namespace ostrelin
{

namespace
{

bool IsPlainNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '-' || c == '_';
}

// A copy larger than this is not looked through for a line: it is offered, and loading it says
// what it holds.
constexpr std::size_t LookedThroughBytes = 1024 * 1024;

// Whether the file holds a line with something other than spaces and tabs. A file that cannot
// be read counts as holding one: it is offered, and its load then says what is wrong with it.
bool HoldsALine(const std::filesystem::path& path)
{
    try {
        const std::optional<std::string> bytes =
            ReadFileBytes(path, LookedThroughBytes, platform::File::Links::Refuse);
        if (!bytes)
            return true;
        LineReader reader = LineReader::OverBytes(*bytes);
        std::string line;
        while (reader.readLine(line)) {
            if (line.find_first_not_of(" \t\r") != std::string::npos)
                return true;
        }
        return false;
    } catch (const FileError&) {
        return true;
    }
}

// The one name earlier versions gave the copy of every user.
constexpr const char* SharedCopyName = "Ostrelin-recuperation.dat";

// The name of the copy of the user with that tag, as earlier versions showed it; the copy now
// hides behind a leading dot, so that the course dialogs opened in the same folder do not list
// it as a course.
std::string VisibleCopyName(const std::string& tag)
{
    return tag.empty() ? std::string(SharedCopyName) : "Ostrelin-recuperation-" + tag + ".dat";
}

std::string CurrentUserTag()
{
    // Asked each time, never kept: a process that takes another user's identity (a child of a
    // service) names that user's copy.
    const platform::UserAccount account = platform::CurrentUserAccount();
    return RecoveryUserTag(account.name, account.id);
}

bool IsOwnRegularFile(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::symlink_status(path, error)) &&
           platform::OwnedByCurrentUser(path);
}

// A copy that an earlier version left under the shared name, when it is this user's and this
// user has no copy of the new name, becomes this user's copy: the course it holds is offered
// back as any other. Best effort: a failure leaves it where it is.
void AdoptEarlierCopy(const std::filesystem::path& appDir, const std::filesystem::path& own)
{
    // This user's name without the dot first, then the name shared by every user.
    for (const std::string& name :
         {VisibleCopyName(CurrentUserTag()), std::string(SharedCopyName)}) {
        const std::filesystem::path earlier = appDir / name;
        std::error_code error;
        if (own == earlier ||
            std::filesystem::exists(std::filesystem::symlink_status(own, error)) ||
            !IsOwnRegularFile(earlier))
            continue;
        std::filesystem::permissions(
            earlier, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
            std::filesystem::perm_options::replace, error);
        std::filesystem::rename(earlier, own, error);
    }
}

} // namespace

std::string RecoveryUserTag(std::string_view accountName, std::string_view accountId)
{
    const bool plain = !accountName.empty() && accountName.size() <= 32 &&
                       accountName.front() != '.' && accountName.front() != '-' &&
                       std::all_of(accountName.begin(), accountName.end(), IsPlainNameCharacter);
    return std::string(plain ? accountName : accountId);
}

std::filesystem::path RecoveryFilePath(const std::filesystem::path& appDir)
{
    return appDir / ("." + VisibleCopyName(CurrentUserTag()));
}

void WriteRecoveryFile(const TCourseSheet& sheet, const std::filesystem::path& appDir)
{
    // A name the program chose in a folder others may write: a link planted there is replaced,
    // never written through. The course is the user's own business: no one else reads it.
    WriteFileAtomically(RecoveryFilePath(appDir), CourseFileBytesOfEveryLine(sheet),
                        LinkHandling::Replace, platform::File::Access::OwnerOnly);
}

bool HasRecoveryFile(const std::filesystem::path& appDir)
{
    const std::filesystem::path path = RecoveryFilePath(appDir);
    AdoptEarlierCopy(appDir, path);
    if (!IsOwnRegularFile(path))
        return false;
    if (HoldsALine(path))
        return true;
    std::error_code error;
    std::filesystem::remove(path, error);
    return false;
}

void RemoveRecoveryFile(const std::filesystem::path& appDir) noexcept
{
    const std::filesystem::path path = RecoveryFilePath(appDir);
    if (!platform::OwnedByCurrentUser(path))
        return;
    std::error_code error;
    std::filesystem::remove(path, error);
}

} // namespace ostrelin
