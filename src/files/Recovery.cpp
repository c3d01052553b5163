// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/Recovery.h"

#include "files/CourseFile.h"
#include "platform/TextFile.h"
#include "sheet/CourseSheet.h"

#include <system_error>

namespace ostrelin
{

std::filesystem::path RecoveryFilePath(const std::filesystem::path& appDir)
{
    return appDir / "Ostrelin-recuperation.dat";
}

void WriteRecoveryFile(const TCourseSheet& sheet, const std::filesystem::path& appDir)
{
    // A name the program chose in a folder others may write: a link planted there is replaced,
    // never written through.
    WriteFileAtomically(RecoveryFilePath(appDir), CourseFileBytes(sheet), LinkHandling::Replace);
}

bool HasRecoveryFile(const std::filesystem::path& appDir)
{
    std::error_code error;
    return std::filesystem::is_regular_file(RecoveryFilePath(appDir), error);
}

void RemoveRecoveryFile(const std::filesystem::path& appDir) noexcept
{
    std::error_code error;
    std::filesystem::remove(RecoveryFilePath(appDir), error);
}

} // namespace ostrelin
