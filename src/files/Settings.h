// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace ostrelin
{

struct WindowGeometry {
    int top = 0;
    int left = 0;
    int width = 1024;
    int height = 750;
};

// What the start-up reads from "Ostrelin.ini".
struct LoadedSettings {
    WindowGeometry geometry;   // height is SettingsHeight
    std::string lastStockFile; // LastStockFile
};

// Path of the settings file in appDir.
std::filesystem::path SettingsPath(const std::filesystem::path& appDir);
// Creates the 8-line default file when it does not exist; an existing file is left untouched.
// Throws FileError when it cannot be created.
void CreateDefaultSettings(const std::filesystem::path& appDir);
// Reads the values; a missing file, key or non-integer value reads as its default.
LoadedSettings LoadSettings(const std::filesystem::path& appDir);
// Whether the settings file can hold `lastStockFile` so that it reads back as it is: no line
// break (it would split the entry), no character outside Windows-1252 (it would be changed).
bool SettingsCanHoldStockName(const std::string& lastStockFile);
// What to tell the user when a stock file they have just chosen cannot be remembered for the next
// start; std::nullopt when it can.
std::optional<std::string> UnkeptStockNameMessage(const std::string& lastStockFile);

// Writes the five values in place, leaving every other line byte for byte. A stock file name
// holding a line break is not written (the previous value stays). Atomic. Throws FileError.
void SaveSettings(const std::filesystem::path& appDir, const WindowGeometry& geometry,
                  const std::string& lastStockFile);

// "major.minor" of the version CMake compiles in ("1.0").
std::string GetVersionText();
// "major.minor" of a fixed file version's most significant 32 bits.
std::string VersionTextFrom(unsigned major, unsigned minor);

} // namespace ostrelin
