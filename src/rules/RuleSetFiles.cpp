// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/RuleSetFiles.h"

#include "platform/FileError.h"
#include "platform/PathText.h"
#include "text/TextFile.h"

#include <system_error>

namespace ostrelin
{

std::filesystem::path LastRuleSetFilePath(const std::filesystem::path& appDir)
{
    return appDir / LastRuleSetFileName;
}

std::filesystem::path ReadLastRuleSet(const std::filesystem::path& appDir)
{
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
    std::filesystem::path absolute = std::filesystem::absolute(ruleSet, error);
    if (error)
        absolute = ruleSet;
    const std::string text = PathToUtf8(absolute);
    if (text.empty() || text.find_first_of("\r\n") != std::string::npos ||
        text.find('\x1a') != std::string::npos)
        return;
    // Beside the settings, a name the program chose: a link planted there is replaced.
    WriteFileAtomically(LastRuleSetFilePath(appDir), text + "\n", LinkHandling::Replace);
}

std::filesystem::path RuleSetFolder(const std::filesystem::path& appDir,
                                    const std::filesystem::path& installedData)
{
    std::error_code error;
    if (!installedData.empty() &&
        std::filesystem::is_directory(installedData / RuleSetFolderName, error))
        return installedData / RuleSetFolderName;
    if (std::filesystem::is_directory(appDir / RuleSetFolderName, error))
        return appDir / RuleSetFolderName;
    return appDir;
}

} // namespace ostrelin
