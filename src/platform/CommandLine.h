// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the program is given on its command line: a course file to open, as a file manager or
// a desktop entry passes it ("ostrelin chemin/vers/parcours.dat").

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ostrelin
{

// The file among the arguments (program name excluded): the first that is not an option of the
// windowing toolkit ("-platform offscreen", "-style=fusion", ...). "--" ends the options.
std::optional<std::filesystem::path> FileArgument(const std::vector<std::string>& arguments);

// Whether a file dropped on a window is of the kind it loads: a course ("*.dat") or a stock
// ("*.stk"), whatever the case of the extension.
bool IsCourseFileName(const std::filesystem::path& file);
bool IsStockFileName(const std::filesystem::path& file);

// The message a later start hands to the running instance: "montrer" to come to the front, or
// "ouvrir" and the file's absolute path on a second line, so that the running instance, whose
// working folder may differ, finds the same file.
std::string InstanceMessage(const std::optional<std::filesystem::path>& file);

struct InstanceRequest {
    std::optional<std::filesystem::path> fileToOpen; // none: only come to the front
};
// Reads such a message; std::nullopt for anything else.
std::optional<InstanceRequest> ReadInstanceMessage(const std::string& message);

} // namespace ostrelin
