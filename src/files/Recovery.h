// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The recovery copy of a course with unsaved changes: a course file of its own name in the
// settings folder, written while the course differs from what was last loaded, saved or started
// anew, and removed at every orderly end and every save. Found at start-up, it means the
// program ended abnormally with unsaved work.

#include <filesystem>

namespace ostrelin
{

class TCourseSheet;

// "Ostrelin-recuperation.dat" in the settings folder: never a name the user chose.
std::filesystem::path RecoveryFilePath(const std::filesystem::path& appDir);

// Writes the sheet as a course file there, atomically. Throws FileError or UnsavableTextError.
void WriteRecoveryFile(const TCourseSheet& sheet, const std::filesystem::path& appDir);

bool HasRecoveryFile(const std::filesystem::path& appDir);

// Removes the recovery copy, if there is one. Best effort: a copy that cannot be removed is
// offered again at the next start, which loses nothing.
void RemoveRecoveryFile(const std::filesystem::path& appDir) noexcept;

} // namespace ostrelin
