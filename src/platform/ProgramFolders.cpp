// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProgramFolders.h"

#include "platform/Platform.h"

#include <system_error>
#include <vector>

#ifndef OSTRELIN_DATA_FROM_BIN
#define OSTRELIN_DATA_FROM_BIN "../share/ostrelin"
#endif

namespace ostrelin
{

namespace
{

// The program's folder inside the user's configuration folder: lower case after the XDG habit,
// the program's own name in Windows's application data.
#ifdef _WIN32
constexpr const char* UserFolderName = "Ostrelin";
#else
constexpr const char* UserFolderName = "ostrelin";
#endif

// The folder with exactly one trailing separator.
std::filesystem::path WithTrailingSeparator(const std::filesystem::path& folder)
{
    std::filesystem::path normal = folder.lexically_normal();
    if (normal.has_filename())
        normal /= "";
    return normal;
}

// The folder itself, without its trailing separator, for the calls that want a name.
std::filesystem::path FolderName(const std::filesystem::path& folder)
{
    const std::filesystem::path normal = folder.lexically_normal();
    return normal.has_filename() ? normal : normal.parent_path();
}

// Creates the folder (and its missing parents) when it is missing; the program's own folder is
// made private to the user, as the XDG rule asks. False when it cannot be had.
bool EnsureFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    const std::filesystem::path name = FolderName(folder);
    if (std::filesystem::create_directories(name, error))
        std::filesystem::permissions(name, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace, error);
    return std::filesystem::is_directory(name, error);
}

} // namespace

bool WantsUserFolder(const ProgramFolderFacts& facts)
{
    return !facts.programFolderWritable || facts.installedDataPresent;
}

std::filesystem::path ChooseAppDir(const ProgramFolderFacts& facts)
{
    if (WantsUserFolder(facts) && !facts.userFolder.empty())
        return facts.userFolder;
    return facts.programFolder;
}

std::filesystem::path InstalledDataFromProgramFolder()
{
    return std::filesystem::path(OSTRELIN_DATA_FROM_BIN);
}

ProgramFolders FindProgramFolders(const std::filesystem::path& programFolder,
                                  const std::filesystem::path& dataFromProgramFolder)
{
    ProgramFolderFacts facts;
    facts.programFolder = WithTrailingSeparator(programFolder);
    const std::filesystem::path installedData =
        WithTrailingSeparator(facts.programFolder / dataFromProgramFolder);
    std::error_code error;
    facts.installedDataPresent = std::filesystem::is_directory(FolderName(installedData), error);
    facts.programFolderWritable = platform::WriteAccess(FolderName(facts.programFolder)) == 0;
    if (WantsUserFolder(facts)) {
        const std::filesystem::path config = platform::UserConfigFolder();
        if (!config.empty()) {
            const std::filesystem::path user = WithTrailingSeparator(config / UserFolderName);
            if (EnsureFolder(user))
                facts.userFolder = user;
        }
    }
    return {ChooseAppDir(facts), installedData};
}

const char* HelpDocumentName(Language language)
{
    return language == Language::English ? EnglishHelpFileName : HelpFileName;
}

std::filesystem::path HelpFilePath(const std::filesystem::path& appDir,
                                   const std::filesystem::path& programFolder,
                                   const std::filesystem::path& installedData, Language language)
{
    std::vector<const char*> names{HelpDocumentName(language)};
    if (language != Language::French)
        names.push_back(HelpFileName);
    for (const char* name : names) {
        for (const std::filesystem::path* folder : {&appDir, &programFolder, &installedData}) {
            if (folder->empty())
                continue;
            std::filesystem::path candidate = *folder / name;
            std::error_code error;
            if (std::filesystem::exists(candidate, error))
                return candidate;
        }
    }
    return appDir / names.front();
}

std::filesystem::path HelpFilePath(const std::filesystem::path& appDir,
                                   const std::filesystem::path& installedData, Language language)
{
    return HelpFilePath(appDir, std::filesystem::path(), installedData, language);
}

} // namespace ostrelin
