#include "files/Recovery.h"

#include "files/CourseFile.h"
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
    WriteCourseFile(sheet, RecoveryFilePath(appDir));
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
