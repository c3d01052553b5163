// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/Settings.h"

#include "BuildVersion.h"
#include "files/IniFile.h"
#include "platform/FileError.h"
#include "platform/TextFile.h"
#include "text/DisplayedName.h"
#include "text/Translation.h"
#include "text/Windows1252.h"

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

namespace ostrelin
{

namespace
{

constexpr std::string_view Fenetre = "Fenetre";
constexpr std::string_view Haut = "Haut";
constexpr std::string_view Gauche = "Gauche";
constexpr std::string_view Hauteur = "Hauteur";
constexpr std::string_view Largeur = "Largeur";
constexpr std::string_view Stock = "Stock";
constexpr std::string_view DernierFichier = "DernierFichier";

// A decimal integer of the signed 32-bit range (spaces around it allowed); nullopt otherwise.
std::optional<int> ParseInteger(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    if (text.front() == '+')
        text.remove_prefix(1);
    if (text.empty() || text.front() == '+')
        return std::nullopt;
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

int ReadInteger(const IniFile& ini, std::string_view key, int fallback)
{
    return ParseInteger(ini.readString(Fenetre, key)).value_or(fallback);
}

} // namespace

std::filesystem::path SettingsPath(const std::filesystem::path& appDir)
{
    return appDir / "Ostrelin.ini";
}

void CreateDefaultSettings(const std::filesystem::path& appDir)
{
    const std::filesystem::path path = SettingsPath(appDir);
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(path, error)))
        return;
    IniFile ini;
    ini.setValue(Fenetre, Haut, "0");
    ini.setValue(Fenetre, Gauche, "0");
    ini.setValue(Fenetre, Hauteur, "750");
    ini.setValue(Fenetre, Largeur, "1024");
    ini.setValue(Stock, DernierFichier, "");
    // The sections are spaced in memory and the result written in one atomic step, instead of
    // moving the file to "Old.ini" and copying it back: a user's "Old.ini" is never touched.
    WriteFileAtomically(path, SpaceSectionHeads(ini.bytes()), LinkHandling::Replace);
}

LoadedSettings LoadSettings(const std::filesystem::path& appDir)
{
    LoadedSettings settings;
    IniFile ini;
    try {
        // A link at the settings' name is not followed: in a folder others may write, it may
        // lead anywhere, and its target is not the program's to read or write.
        ini = IniFile::Read(SettingsPath(appDir), platform::File::Links::Refuse);
    } catch (const FileError&) {
        // The window must come up usable: an unreadable file gives the defaults.
        return settings;
    }
    const WindowGeometry defaults;
    settings.geometry.top = ReadInteger(ini, Haut, defaults.top);
    settings.geometry.left = ReadInteger(ini, Gauche, defaults.left);
    settings.geometry.height = ReadInteger(ini, Hauteur, defaults.height);
    settings.geometry.width = ReadInteger(ini, Largeur, defaults.width);
    settings.lastStockFile = Windows1252ToUtf8(ini.readString(Stock, DernierFichier));
    return settings;
}

bool SettingsCanHoldStockName(const std::string& lastStockFile)
{
    return lastStockFile.find_first_of("\r\n") == std::string::npos &&
           Utf8ToWindows1252(lastStockFile).has_value();
}

std::optional<std::string> UnkeptStockNameMessage(const std::string& lastStockFile)
{
    if (SettingsCanHoldStockName(lastStockFile))
        return std::nullopt;
    return FormatText(
        Tr("files", "Ce nom de fichier ne peut pas être retenu pour le prochain démarrage : %1"),
        {DisplayedName(lastStockFile)});
}

void SaveSettings(const std::filesystem::path& appDir, const WindowGeometry& geometry,
                  const std::string& lastStockFile)
{
    const std::filesystem::path path = SettingsPath(appDir);
    IniFile ini;
    try {
        ini = IniFile::Read(path, platform::File::Links::Refuse);
    } catch (const FileError& error) {
        // Missing, or a link that is replaced below by a settings file of the program's own.
        if (error.errorNumber() != ENOENT && error.errorNumber() != ELOOP)
            throw;
    }
    ini.setValue(Fenetre, Haut, std::to_string(geometry.top));
    ini.setValue(Fenetre, Gauche, std::to_string(geometry.left));
    ini.setValue(Fenetre, Hauteur, std::to_string(geometry.height));
    ini.setValue(Fenetre, Largeur, std::to_string(geometry.width));
    // A name that would not read back as it is is not stored: the previous value stays. The
    // user was told when the file was chosen.
    if (SettingsCanHoldStockName(lastStockFile))
        ini.setValue(Stock, DernierFichier, *Utf8ToWindows1252(lastStockFile));
    WriteFileAtomically(path, ini.bytes(), LinkHandling::Replace);
}

std::string VersionTextFrom(unsigned major, unsigned minor)
{
    return std::to_string(major) + "." + std::to_string(minor);
}

std::string GetVersionText()
{
    return VersionTextFrom(OSTRELIN_VERSION_MAJOR, OSTRELIN_VERSION_MINOR);
}

} // namespace ostrelin
