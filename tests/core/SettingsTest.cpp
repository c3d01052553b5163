// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/Settings.h"
#include "platform/FileError.h"

#include "LanguageScope.h"
#include "TempDir.h"

#include <gtest/gtest.h>

using namespace ostrelin;
using ostrelin::testing::LanguageScope;
using ostrelin::testing::ReadBytes;
using ostrelin::testing::TempDir;
using ostrelin::testing::WriteBytes;

namespace
{

// The exact bytes expected of a fresh settings file: eight lines ended by CR LF, counting the
// blank one between the sections. It is compared whole, so a change in key order, spacing or line
// ends fails the tests that use it. An empty stock name is still written, as a key with nothing
// after the equals sign.
const std::string DefaultText = "[Fenetre]\r\n"
                                "Haut=0\r\n"
                                "Gauche=0\r\n"
                                "Hauteur=750\r\n"
                                "Largeur=1024\r\n"
                                "\r\n"
                                "[Stock]\r\n"
                                "DernierFichier=\r\n";

} // namespace

TEST(Settings, FirstRunCreatesTheEightLines)
{
    TempDir dir;
    WriteBytes(dir / "Old.ini", "a file of the user's");
    CreateDefaultSettings(dir.path());
    EXPECT_EQ(ReadBytes(SettingsPath(dir.path())), DefaultText);
    EXPECT_EQ(SettingsPath(dir.path()).filename(), "Ostrelin.ini");
    // No "Old.ini" is made or used: the user's one is as it was, and nothing else is left.
    EXPECT_EQ(ReadBytes(dir / "Old.ini"), "a file of the user's");
    EXPECT_EQ(dir.entries(), (std::set<std::string>{"Old.ini", "Ostrelin.ini"}));

    // Reading back what was just created ties the writer to the reader: 750 must come back as the
    // height and 1024 as the width, although the file puts the height first.
    const LoadedSettings loaded = LoadSettings(dir.path());
    EXPECT_EQ(loaded.geometry.top, 0);
    EXPECT_EQ(loaded.geometry.left, 0);
    EXPECT_EQ(loaded.geometry.width, 1024);
    EXPECT_EQ(loaded.geometry.height, 750);
    EXPECT_EQ(loaded.lastStockFile, "");
}

TEST(Settings, AnExistingFileIsLeftByteForByte)
{
    TempDir dir;
    // An empty file, bytes that are no settings at all, and a partial file with bare LF line ends.
    // What decides is that the file exists, not what it holds: even the empty one must not be
    // filled with the defaults.
    for (const std::string& bytes :
         {std::string(), std::string("garbage\x1A\xFF"), std::string("[Fenetre]\nHaut=3\n")}) {
        WriteBytes(SettingsPath(dir.path()), bytes);
        CreateDefaultSettings(dir.path());
        EXPECT_EQ(ReadBytes(SettingsPath(dir.path())), bytes);
    }
}

TEST(Settings, MissingOrNonIntegerEntriesReadAsDefaults)
{
    TempDir dir;
    // The expected geometry is given as top, left, width, height, while the text puts Hauteur
    // before Largeur. So 800 then 1280 in the first text becomes {10, -4, 1280, 800}.
    const struct {
        std::string text;
        WindowGeometry expected;
    } cases[] = {
        {"[Fenetre]\r\nHaut=10\r\nGauche=-4\r\nHauteur=800\r\nLargeur=1280\r\n",
         {10, -4, 1280, 800}},
        {"[Fenetre]\r\nHaut= 12 \r\nGauche=+3\r\n", {12, 3, 1024, 750}},
        {"[Fenetre]\r\nHaut=abc\r\nGauche=1.5\r\nHauteur=\r\nLargeur=12px\r\n", {0, 0, 1024, 750}},
        {"[Fenetre]\r\nHaut=2147483648\r\nGauche=-2147483648\r\nHauteur=--1\r\n",
         {0, -2147483648, 1024, 750}},
        {"[Stock]\r\nDernierFichier=x\r\n", {0, 0, 1024, 750}},
        {"", {0, 0, 1024, 750}},
    };
    // Each entry falls back by itself. " 12 " and "+3" are read as 12 and 3 while the two missing
    // sizes become 1024 and 750. 2147483648 is one more than a 32-bit int holds, so the top
    // becomes 0, but -2147483648 is the lowest that fits and is kept. A number followed by other
    // text, such as "12px", is refused whole and not cut to 12.
    for (const auto& c : cases) {
        WriteBytes(SettingsPath(dir.path()), c.text);
        const LoadedSettings loaded = LoadSettings(dir.path());
        EXPECT_EQ(loaded.geometry.top, c.expected.top) << c.text;
        EXPECT_EQ(loaded.geometry.left, c.expected.left) << c.text;
        EXPECT_EQ(loaded.geometry.width, c.expected.width) << c.text;
        EXPECT_EQ(loaded.geometry.height, c.expected.height) << c.text;
    }
    // No file at all, or one that cannot be read: the defaults.
    TempDir empty;
    EXPECT_EQ(LoadSettings(empty.path()).geometry.width, 1024);
    // A folder in the place of the file makes the path exist without being readable as settings.
    // Loading must still return the defaults and not throw.
    std::filesystem::create_directory(SettingsPath(empty.path()));
    EXPECT_EQ(LoadSettings(empty.path()).geometry.height, 750);
}

TEST(Settings, SaveUpdatesTheValuesInPlace)
{
    TempDir dir;
    CreateDefaultSettings(dir.path());
    // The braces hold top, left, width, height, so 800 is the height and lands on the Hauteur
    // line.
    SaveSettings(dir.path(), WindowGeometry{10, -4, 1024, 800}, "");
    EXPECT_EQ(ReadBytes(SettingsPath(dir.path())), "[Fenetre]\r\n"
                                                   "Haut=10\r\n"
                                                   "Gauche=-4\r\n"
                                                   "Hauteur=800\r\n"
                                                   "Largeur=1024\r\n"
                                                   "\r\n"
                                                   "[Stock]\r\n"
                                                   "DernierFichier=\r\n");

    // A file arranged by hand keeps every other line as it was.
    WriteBytes(SettingsPath(dir.path()),
               "; mes réglages\n[Fenetre]\nHaut=1\nAutre=x\n[Stock]\nDernierFichier=a\n");
    // Haut exists and is replaced where it stands, keeping its bare LF. Gauche, Hauteur and
    // Largeur are missing, so they are added at the end of their section, after "Autre=x" and
    // before "[Stock]", with CR LF. That is why the expected text mixes both line ends.
    SaveSettings(dir.path(), WindowGeometry{2, 3, 4, 5}, "b");
    EXPECT_EQ(ReadBytes(SettingsPath(dir.path())),
              "; mes réglages\n[Fenetre]\nHaut=2\nAutre=x\nGauche=3\r\nHauteur=5\r\nLargeur=4\r\n"
              "[Stock]\nDernierFichier=b\n");
}

TEST(Settings, SaveWithoutAFileWritesTheSameLayout)
{
    TempDir dir;
    // Saving does not depend on CreateDefaultSettings having run: with the default values, both
    // routes must give the same bytes.
    SaveSettings(dir.path(), WindowGeometry{0, 0, 1024, 750}, "");
    EXPECT_EQ(ReadBytes(SettingsPath(dir.path())), DefaultText);
}

TEST(Settings, StockPathsReadBackUnchanged)
{
    TempDir dir;
    CreateDefaultSettings(dir.path());
    // In memory the path is UTF-8, where each accented letter takes two bytes. In the file ê is
    // the single byte EA and é is E9, so a save and a load convert in opposite directions.
    const std::string path = "/home/club/Mes stocks/Forêt d'été.stk";
    SaveSettings(dir.path(), WindowGeometry{}, path);
    // The file holds Windows-1252 bytes.
    EXPECT_NE(ReadBytes(SettingsPath(dir.path()))
                  .find("DernierFichier=/home/club/Mes stocks/For\xEAt d'\xE9t\xE9.stk\r\n"),
              std::string::npos);
    EXPECT_EQ(LoadSettings(dir.path()).lastStockFile, path);
    // An empty name is a value like another and clears the stored one, unlike a name that cannot
    // be stored, which leaves the old one in place.
    SaveSettings(dir.path(), WindowGeometry{}, "");
    EXPECT_EQ(LoadSettings(dir.path()).lastStockFile, "");
}

TEST(Settings, AStockNameThatCannotBeStoredKeepsThePreviousValue)
{
    TempDir dir;
    CreateDefaultSettings(dir.path());
    SaveSettings(dir.path(), WindowGeometry{}, "/club/stock.stk");
    // The line feed would end the entry early and turn the rest of the name into a "Haut=666.stk"
    // line of its own; the carriage return is refused likewise. The Cyrillic letters have no
    // Windows-1252 code.
    for (const std::string& bad : {std::string("/club/a\nHaut=666.stk"), std::string("/a\rb.stk"),
                                   std::string("/club/Пётр.stk")}) {
        SaveSettings(dir.path(), WindowGeometry{1, 2, 3, 4}, bad);
        const LoadedSettings loaded = LoadSettings(dir.path());
        EXPECT_EQ(loaded.lastStockFile, "/club/stock.stk");
        EXPECT_EQ(loaded.geometry.top, 1) << "the geometry is still saved";
        EXPECT_EQ(ReadBytes(SettingsPath(dir.path())).find("666"), std::string::npos);
    }
}

// A stock name the file cannot hold is said in the language in use; the file written is the
// same in either language.
TEST(Settings, TheUnkeptNameMessageInEachLanguageAndTheSameFile)
{
    const struct {
        Language language;
        const char* message;
    } cases[] = {
        {Language::French,
         "Ce nom de fichier ne peut pas être retenu pour le prochain démarrage : /club/Пётр.stk"},
        {Language::English, "This file name cannot be kept for the next start: /club/Пётр.stk"},
    };
    // Filled by the French case, which must stay first in the table: the English case is then
    // compared with it.
    std::string writtenInFrench;
    for (const auto& c : cases) {
        const LanguageScope language(c.language);
        EXPECT_EQ(UnkeptStockNameMessage("/club/Пётр.stk"), c.message);
        // A name that can be kept gives no message at all, not an empty one.
        EXPECT_EQ(UnkeptStockNameMessage("/club/stock.stk"), std::nullopt);
        TempDir dir;
        SaveSettings(dir.path(), WindowGeometry{1, 2, 3, 4}, "/club/stock.stk");
        const std::string written = ReadBytes(SettingsPath(dir.path()));
        if (c.language == Language::French)
            writtenInFrench = written;
        EXPECT_EQ(written, writtenInFrench);
    }
}

TEST(Settings, AFailedSaveLeavesTheOldFileWhole)
{
    TempDir dir;
    CreateDefaultSettings(dir.path());
    // The default file takes 84 bytes and fits under the limit of 100; the 500-letter name does
    // not, so the write fails partway and must surface as a FileError.
    ostrelin::testing::WithFileSizeLimit(100, [&] {
        EXPECT_THROW(SaveSettings(dir.path(), WindowGeometry{}, std::string(500, 'a')), FileError);
    });
    EXPECT_EQ(ReadBytes(SettingsPath(dir.path())), DefaultText);
    // The folder listing also shows that the failed save leaves no half-written file beside the
    // old one.
    EXPECT_EQ(dir.entries(), (std::set<std::string>{"Ostrelin.ini"}));
}

TEST(Settings, CreationFailureIsAFileError)
{
    TempDir dir;
    try {
        CreateDefaultSettings(dir / "absent");
        // Reached only if no exception was thrown, since a try block that simply ended would let
        // the test pass.
        ADD_FAILURE() << "created in a missing folder";
    } catch (const FileError& e) {
        EXPECT_STREQ(e.what(), "Fichier introuvable");
    }
}

TEST(VersionText, IsMajorPointMinor)
{
    EXPECT_EQ(GetVersionText(), "1.0");
    // The minor number is written as a whole number, without padding or rounding: 13 gives "2.13"
    // and 7 gives "0.7".
    EXPECT_EQ(VersionTextFrom(2, 13), "2.13");
    EXPECT_EQ(VersionTextFrom(0, 7), "0.7");
}
