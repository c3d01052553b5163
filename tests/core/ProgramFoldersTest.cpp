// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program keeps its files: its own folder when run from a build or an unpacked copy,
// the user's folder under the XDG configuration location when installed; the help document
// from AppDir first, then from the installation's data folder.

#include "platform/ProgramFolders.h"
#include "platform/Platform.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace ostrelin;
using ostrelin::testing::TempDir;
using ostrelin::testing::WriteBytes;
namespace fs = std::filesystem;

namespace
{

// Sets an environment variable (or unsets it, for nullopt) for the life of the object.
class ScopedEnv
{
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
        Set(name, value);
    }
    ~ScopedEnv() { Set(m_name, m_old); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    static void Set(const char* name, const std::optional<std::string>& value)
    {
#ifdef _WIN32
        // An empty value removes the variable; an empty variable cannot be had on Windows.
        ::_putenv_s(name, value ? value->c_str() : "");
#else
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
#endif
    }

    const char* m_name;
    std::optional<std::string> m_old;
};

[[maybe_unused]] std::string WithSlash(const fs::path& folder)
{
    return (folder / "").string();
}

} // namespace

TEST(ProgramFolders, ChoiceOfAppDir)
{
    const fs::path program = "/opt/prog/bin/";
    const fs::path user = "/home/u/.config/ostrelin/";
    const struct {
        const char* what;
        bool writable;
        bool installed;
        fs::path userFolder;
        fs::path appDir;
    } cases[] = {
        {"build folder or unpacked copy", true, false, user, program},
        {"installed under /usr, as a user", false, true, user, user},
        {"installed, as root who may write /usr/bin", true, true, user, user},
        {"a copy in a folder that cannot be written", false, false, user, user},
        {"no user folder to be had", false, true, "", program},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFolderFacts facts;
        facts.programFolder = program;
        facts.programFolderWritable = c.writable;
        facts.installedDataPresent = c.installed;
        facts.userFolder = c.userFolder;
        EXPECT_EQ(WantsUserFolder(facts), !c.writable || c.installed);
        EXPECT_EQ(ChooseAppDir(facts), c.appDir);
    }
}

TEST(ProgramFolders, InstalledDataIsTheShareFolderBesideBin)
{
    EXPECT_EQ(InstalledDataFromProgramFolder(), fs::path("../share/ostrelin"));
}

#ifndef _WIN32

TEST(ProgramFolders, RunFromItsBuildFolderNothingChanges)
{
    TempDir dir;
    const fs::path program = dir / "build/src/windows";
    fs::create_directories(program);
    const ScopedEnv xdg("XDG_CONFIG_HOME", (dir / "config").string());

    const ProgramFolders folders = FindProgramFolders(program);
    EXPECT_EQ(folders.appDir.string(), WithSlash(program));
    EXPECT_EQ(folders.installedData.string(), WithSlash(dir / "build/src/share/ostrelin"));
    EXPECT_FALSE(fs::exists(dir / "config")); // nothing made in the user's folders
}

TEST(ProgramFolders, InstalledTheUserFolderIsCreatedAndChosen)
{
    TempDir dir;
    const fs::path bin = dir / "usr/bin";
    fs::create_directories(bin);
    fs::create_directories(dir / "usr/share/ostrelin");
    const ScopedEnv xdg("XDG_CONFIG_HOME", (dir / "home/.config").string());

    const ProgramFolders folders = FindProgramFolders(bin / "");
    EXPECT_EQ(folders.appDir.string(), WithSlash(dir / "home/.config/ostrelin"));
    EXPECT_EQ(folders.installedData.string(), WithSlash(dir / "usr/share/ostrelin"));
    ASSERT_TRUE(fs::is_directory(dir / "home/.config/ostrelin"));
    EXPECT_EQ(fs::status(dir / "home/.config/ostrelin").permissions(), fs::perms::owner_all);

    // A second start finds the folder as it left it.
    WriteBytes(dir / "home/.config/ostrelin/Ostrelin.ini", "[Fenetre]\r\n");
    EXPECT_EQ(FindProgramFolders(bin).appDir.string(), WithSlash(dir / "home/.config/ostrelin"));
    EXPECT_TRUE(fs::exists(dir / "home/.config/ostrelin/Ostrelin.ini"));
}

TEST(ProgramFolders, AUserFolderThatCannotBeMadeLeavesTheProgramFolder)
{
    TempDir dir;
    const fs::path bin = dir / "usr/bin";
    fs::create_directories(bin);
    fs::create_directories(dir / "usr/share/ostrelin");
    WriteBytes(dir / "file", "not a folder");
    const ScopedEnv xdg("XDG_CONFIG_HOME", (dir / "file").string());
    EXPECT_EQ(FindProgramFolders(bin).appDir.string(), WithSlash(bin));
}

TEST(ProgramFolders, UserConfigFolderFollowsXdgThenHome)
{
    const struct {
        std::optional<std::string> xdg;
        std::optional<std::string> home;
        std::string folder;
    } cases[] = {
        {"/x/config", "/home/u", "/x/config"},
        {"relative/config", "/home/u", "/home/u/.config"}, // a relative value is ignored
        {"", "/home/u", "/home/u/.config"},
        {std::nullopt, "/home/u", "/home/u/.config"},
        {std::nullopt, "/home/u/", "/home/u/.config"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xdg.value_or("(unset)"));
        const ScopedEnv xdg("XDG_CONFIG_HOME", c.xdg);
        const ScopedEnv home("HOME", c.home);
        EXPECT_EQ(platform::UserConfigFolder().lexically_normal(), fs::path(c.folder));
    }
    // Without $HOME, the home folder of the account.
    const ScopedEnv xdg("XDG_CONFIG_HOME", std::nullopt);
    const ScopedEnv home("HOME", std::nullopt);
    const fs::path folder = platform::UserConfigFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(folder.is_absolute());
    EXPECT_EQ(folder.filename(), ".config");
}

#else

// Windows: the user's folder is %APPDATA%\\Ostrelin.

TEST(ProgramFolders, RunFromItsBuildFolderNothingChanges)
{
    TempDir dir;
    const fs::path program = dir / "build" / "src";
    fs::create_directories(program);
    const ScopedEnv appData("APPDATA", (dir / "roaming").string());

    const ProgramFolders folders = FindProgramFolders(program);
    EXPECT_EQ(folders.appDir, (program / "").lexically_normal());
    EXPECT_FALSE(fs::exists(dir / "roaming")); // nothing made in the user's folders
}

TEST(ProgramFolders, InstalledTheUserFolderIsAppDataOstrelin)
{
    TempDir dir;
    const fs::path bin = dir / "Ostrelin" / "bin";
    fs::create_directories(bin);
    fs::create_directories(dir / "Ostrelin" / "share" / "ostrelin");
    fs::create_directories(dir / "roaming");
    const ScopedEnv appData("APPDATA", (dir / "roaming").string());

    const fs::path user = (dir / "roaming" / "Ostrelin" / "").lexically_normal();
    EXPECT_EQ(FindProgramFolders(bin).appDir, user);
    ASSERT_TRUE(fs::is_directory(user));
    // The folder is listed under that very name.
    EXPECT_EQ(fs::directory_iterator(dir / "roaming")->path().filename(), fs::path("Ostrelin"));
    WriteBytes(user / "Ostrelin.ini", "[Fenetre]\r\n");
    EXPECT_EQ(FindProgramFolders(bin).appDir, user);
    EXPECT_TRUE(fs::exists(user / "Ostrelin.ini"));
}

TEST(ProgramFolders, UserConfigFolderIsAppData)
{
    TempDir dir;
    {
        const ScopedEnv appData("APPDATA", (dir / "roaming").string());
        EXPECT_EQ(platform::UserConfigFolder(), dir / "roaming");
    }
    for (const char* value : {"", "relative\\roaming"}) {
        SCOPED_TRACE(value);
        const ScopedEnv appData("APPDATA", std::string(value));
        EXPECT_TRUE(platform::UserConfigFolder().empty());
    }
    // Without a user folder, an installed program keeps to its own folder.
    const fs::path bin = dir / "Ostrelin" / "bin";
    fs::create_directories(bin);
    fs::create_directories(dir / "Ostrelin" / "share" / "ostrelin");
    const ScopedEnv appData("APPDATA", std::string());
    EXPECT_EQ(FindProgramFolders(bin).appDir, (bin / "").lexically_normal());
}

#endif

TEST(ProgramFolders, HelpDocumentFromAppDirThenTheInstallation)
{
    TempDir dir;
    const fs::path appDir = dir / "user/";
    const fs::path installed = dir / "share/";
    fs::create_directories(appDir);
    fs::create_directories(installed);

    // Neither: AppDir's, whose absence the help window reports.
    EXPECT_EQ(HelpFilePath(appDir, installed), appDir / "Aide.rtf");
    WriteBytes(installed / "Aide.rtf", "{\\rtf1 installed}");
    EXPECT_EQ(HelpFilePath(appDir, installed), installed / "Aide.rtf");
    EXPECT_EQ(HelpFilePath(appDir, fs::path()), appDir / "Aide.rtf");
    WriteBytes(appDir / "Aide.rtf", "{\\rtf1 own}");
    EXPECT_EQ(HelpFilePath(appDir, installed), appDir / "Aide.rtf");
}

TEST(ProgramFolders, HelpDocumentBesideAProgramWhoseAppDirIsTheUsersFolder)
{
    // An installed program, or one in a folder it may not write: AppDir is the user's folder,
    // which has no help; the document lies beside the program, or in the installation's data.
    // The same order for the guide of each language.
    TempDir dir;
    const fs::path appDir = dir / "home/.config/ostrelin/";
    const fs::path program = dir / "opt/ostrelin/";
    const fs::path installed = dir / "share/ostrelin/";
    for (const fs::path& folder : {appDir, program, installed})
        fs::create_directories(folder);
    for (const auto& [language, name] :
         {std::pair{Language::French, "Aide.rtf"}, std::pair{Language::English, "Help.rtf"}}) {
        EXPECT_EQ(std::string(HelpDocumentName(language)), name);
        const struct {
            std::vector<fs::path> withHelp;
            fs::path expected;
        } cases[] = {
            {{}, appDir / name},
            {{installed}, installed / name},
            {{program, installed}, program / name},
            {{program}, program / name},
            {{appDir, program, installed}, appDir / name},
        };
        for (const auto& c : cases) {
            for (const fs::path& folder : {appDir, program, installed})
                fs::remove(folder / name);
            for (const fs::path& folder : c.withHelp)
                WriteBytes(folder / name, "{\\rtf1 help}");
            EXPECT_EQ(HelpFilePath(appDir, program, installed, language), c.expected)
                << name << ", " << c.withHelp.size() << " folder(s) with help";
        }
        for (const fs::path& folder : {appDir, program, installed})
            fs::remove(folder / name);
        // A folder that is not known is not looked in: no help document of the working folder.
        EXPECT_EQ(HelpFilePath(appDir, fs::path(), fs::path(), language), appDir / name);
    }
    // The French guide is the one read when no language is told.
    WriteBytes(program / "Aide.rtf", "{\\rtf1 help}");
    EXPECT_EQ(HelpFilePath(appDir, program, installed), program / "Aide.rtf");
}

TEST(ProgramFolders, EnglishHelpBeforeAnyFrenchOneElseTheFrenchOne)
{
    // The language counts before the folder: a French guide of AppDir does not hide the English
    // one installed with the program. With no English guide anywhere, the French one is shown
    // rather than no help; the French help never falls back on the English one.
    TempDir dir;
    const fs::path appDir = dir / "user/";
    const fs::path program = dir / "bin/";
    const fs::path installed = dir / "share/";
    const struct {
        std::vector<fs::path> french;
        std::vector<fs::path> english;
        Language language;
        fs::path expected;
    } cases[] = {
        {{appDir}, {installed}, Language::English, installed / "Help.rtf"},
        {{appDir}, {installed}, Language::French, appDir / "Aide.rtf"},
        {{program, installed}, {}, Language::English, program / "Aide.rtf"},
        {{installed}, {}, Language::English, installed / "Aide.rtf"},
        {{}, {appDir}, Language::French, appDir / "Aide.rtf"},
        {{}, {}, Language::English, appDir / "Help.rtf"},
    };
    for (const auto& c : cases) {
        fs::remove_all(dir.path());
        for (const fs::path& folder : {appDir, program, installed})
            fs::create_directories(folder);
        for (const fs::path& folder : c.french)
            WriteBytes(folder / "Aide.rtf", "{\\rtf1 aide}");
        for (const fs::path& folder : c.english)
            WriteBytes(folder / "Help.rtf", "{\\rtf1 help}");
        EXPECT_EQ(HelpFilePath(appDir, program, installed, c.language), c.expected)
            << c.french.size() << " French, " << c.english.size() << " English";
    }
}

TEST(Platform, WriteAccessOfFilesAndFolders)
{
    TempDir dir;
    WriteBytes(dir / "file", "x");
    EXPECT_EQ(platform::WriteAccess(dir.path()), 0);
    EXPECT_EQ(platform::WriteAccess(dir / "file"), 0);
    EXPECT_EQ(platform::WriteAccess(dir / "absent"), ENOENT);
#ifdef _WIN32
    // A read-only file; a folder's read-only mark does not stop writes in it.
    fs::permissions(dir / "file", fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_EQ(platform::WriteAccess(dir / "file"), EACCES);
    fs::permissions(dir / "file", fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(platform::WriteAccess(dir / "file"), 0);
    EXPECT_EQ(platform::WriteAccess(dir / "absent" / "file"), ENOENT);
    EXPECT_EQ(dir.entries(), (std::set<std::string>{"file"})) << "the probe file is gone";
#else
    if (::geteuid() != 0) {
        fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_EQ(platform::WriteAccess(dir.path()), EACCES);
        fs::permissions(dir.path(), fs::perms::owner_all);
    }
#endif
}
