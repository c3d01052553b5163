// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

namespace ostrelin
{

// The folder of the shipped rule sets, in the installation's data folder.
inline constexpr const char* RuleSetFolderName = "regles";

// Where the rule-set dialog opens: the installation's "regles" folder when there is one, else
// AppDir's "regles" folder when there is one, else AppDir.
std::filesystem::path RuleSetFolder(const std::filesystem::path& appDir,
                                    const std::filesystem::path& installedData);

} // namespace ostrelin
