// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/RuleSetFiles.h"

#include <system_error>

namespace ostrelin
{

// Probes the disk for each candidate folder in turn, a failed probe counting as absent instead of
// throwing.
std::filesystem::path RuleSetFolder(const std::filesystem::path& appDir,
                                    const std::filesystem::path& installedData)
{
    std::error_code error;
    // An empty path would leave just "regles", looked up in the current directory.
    if (!installedData.empty() &&
        std::filesystem::is_directory(installedData / RuleSetFolderName, error))
        return installedData / RuleSetFolderName;
    if (std::filesystem::is_directory(appDir / RuleSetFolderName, error))
        return appDir / RuleSetFolderName;
    // Returned without checking that it exists.
    return appDir;
}

} // namespace ostrelin
