// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

namespace ostrelin
{

// The file, in AppDir, that remembers the last rule set used: its path on one line (UTF-8).
// The settings file keeps its own lines; this one is separate.
inline constexpr const char* LastRuleSetFileName = "DernierReglement.txt";
// The folder of the shipped rule sets, in the installation's data folder.
inline constexpr const char* RuleSetFolderName = "regles";

std::filesystem::path LastRuleSetFilePath(const std::filesystem::path& appDir);

// The rule set used last; empty when none was remembered or the file cannot be read (nothing
// is lost: the user then chooses a file).
std::filesystem::path ReadLastRuleSet(const std::filesystem::path& appDir);

// Remembers `ruleSet` (made absolute) atomically. A path holding a line break is not
// remembered. Throws FileError.
void WriteLastRuleSet(const std::filesystem::path& appDir, const std::filesystem::path& ruleSet);

// Where the rule-set dialog opens: the installation's "regles" folder when there is one, else
// AppDir's "regles" folder when there is one, else AppDir.
std::filesystem::path RuleSetFolder(const std::filesystem::path& appDir,
                                    const std::filesystem::path& installedData);

} // namespace ostrelin
