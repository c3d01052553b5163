// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The recovery copy of a course with unsaved changes: a course file of its own name in the
// settings folder, written while the course differs from what was last loaded, saved or started
// anew, and removed at every orderly end and every save. Found at start-up, it means the
// program ended abnormally with unsaved work.
//
// The settings folder may be shared by several users (a program folder that everyone may
// write): each user's copy carries that user in its name, may be read by that user alone, and a
// file at that name that another user owns is never offered, nor removed.

#include <filesystem>
#include <string>
#include <string_view>

namespace ostrelin
{

class TCourseSheet;

// How the user running the program appears in the name of the recovery copy: the account's
// name when it is one to put in a file name as it is (1 to 32 ASCII letters, digits, '.', '-'
// or '_', not starting with '.' or '-'), else the account's number (its security identifier on
// Windows); `accountName` and `accountId` as the system gives them.
std::string RecoveryUserTag(std::string_view accountName, std::string_view accountId);

// ".Ostrelin-recuperation-<user>.dat" in the settings folder, <user> the tag above for the user
// running the program: never a name the user chose, hidden (a leading dot) so that the course
// dialogs do not list it.
std::filesystem::path RecoveryFilePath(const std::filesystem::path& appDir);

// Writes the sheet as a course file there, atomically, readable and writable by its owner
// alone. Throws FileError or UnsavableTextError.
void WriteRecoveryFile(const TCourseSheet& sheet, const std::filesystem::path& appDir);

// Whether there is a copy to offer back: a regular file of this user (not a link) holding at
// least one line that is not blank. An empty copy of this user's (no byte, or only blank lines)
// offers nothing and is removed on the way; another user's file is left as it is. A copy of
// this user's that an earlier version left as "Ostrelin-recuperation-<user>.dat" or
// "Ostrelin-recuperation.dat" is first given this user's name (when there is no copy of that
// name yet), so that it is offered back too.
bool HasRecoveryFile(const std::filesystem::path& appDir);

// Removes this user's recovery copy, if there is one; a file of that name that another user
// owns stays. Best effort: a copy that cannot be removed is offered again at the next start,
// which loses nothing.
void RemoveRecoveryFile(const std::filesystem::path& appDir) noexcept;

} // namespace ostrelin
