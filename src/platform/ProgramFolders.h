// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/Language.h"

#include <filesystem>

namespace ostrelin
{

// The help document's name, in AppDir or in the installation's data folder: the French guide,
// and its English translation.
inline constexpr const char* HelpFileName = "Aide.rtf";
inline constexpr const char* EnglishHelpFileName = "Help.rtf";

// The help document of a language.
const char* HelpDocumentName(Language language);

// What the start-up learns from the system about where the program lies.
struct ProgramFolderFacts {
    std::filesystem::path programFolder; // the program file's folder, trailing separator
    bool programFolderWritable = true;
    // The installation's data folder (share/ostrelin/ beside the program's bin/) is there:
    // the program was installed, not run from its build folder or an unpacked copy.
    bool installedDataPresent = false;
    // The user's own folder for the program (.../ostrelin/ or ...\Ostrelin\, trailing
    // separator), existing; empty when none is known or it could not be created.
    std::filesystem::path userFolder;
};

// Whether the program's files belong in the user's folder rather than the program's: the
// program folder cannot be written (an installation under /usr), or the program was installed
// (even where its folder happens to be writable, as for root).
bool WantsUserFolder(const ProgramFolderFacts& facts);

// AppDir: the user's folder when it is wanted and there is one, else the program's folder.
std::filesystem::path ChooseAppDir(const ProgramFolderFacts& facts);

struct ProgramFolders {
    std::filesystem::path appDir;        // AppDir, trailing separator
    std::filesystem::path installedData; // the installation's data folder, trailing separator
};

// The installation's data folder seen from the folder of its programs ("../share/ostrelin"),
// as the build was configured.
std::filesystem::path InstalledDataFromProgramFolder();

// Asks the system (may the program folder be written, is there an installation's data folder,
// where is the user's configuration folder) and chooses AppDir. The user's folder,
// $XDG_CONFIG_HOME/ostrelin/ or ~/.config/ostrelin/ (%APPDATA%\Ostrelin\ on Windows), is created
// when it is wanted and missing.
ProgramFolders FindProgramFolders(
    const std::filesystem::path& programFolder,
    const std::filesystem::path& dataFromProgramFolder = InstalledDataFromProgramFolder());

// The help document of `language` to read: the first there is of AppDir's, the one beside the
// program (an installed program's AppDir is the user's folder, while the document came with the
// program), and the installation's; when none of them has the English guide, the French one
// found in the same way, rather than no help at all; else AppDir's, whose absence the help
// window then reports. An empty folder is not looked in.
std::filesystem::path HelpFilePath(const std::filesystem::path& appDir,
                                   const std::filesystem::path& programFolder,
                                   const std::filesystem::path& installedData,
                                   Language language = Language::French);
// The same without the program's own folder.
std::filesystem::path HelpFilePath(const std::filesystem::path& appDir,
                                   const std::filesystem::path& installedData,
                                   Language language = Language::French);

} // namespace ostrelin
