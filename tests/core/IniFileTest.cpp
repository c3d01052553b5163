// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/IniFile.h"
#include "platform/FileError.h"

#include "TempDir.h"

#include <gtest/gtest.h>

using namespace ostrelin;

namespace
{

// Mixed line ends, comments, odd spacing, a byte 26 and no line end at the end.
const std::string Untidy = "; réglages\n"
                           "[Fenetre]\r\n"
                           "Haut=5\r\n"
                           " gauche = 7 \n"
                           "Note sans egal\r\n"
                           "\r\n"
                           "  [ Stock ]  \r\n"
                           "DernierFichier=/home/a=b/c d.stk\r\n"
                           "\x1A\r\n"
                           "[Autre]\r\n"
                           "Haut=99";

} // namespace

// Reading and giving back the bytes must be exact even for text that is no proper INI line: an
// empty file, bare line feeds, a lone carriage return, a last line without an end.
TEST(IniFile, KeepsEveryByte)
{
    for (const std::string& bytes : {Untidy, std::string(), std::string("\n\n"), std::string("x\r"),
                                     std::string("[a]\r\nk=v\r\n")})
        EXPECT_EQ(IniFile::FromBytes(bytes).bytes(), bytes);
}

TEST(IniFile, ReadsValuesAsThePlatformReaderDoes)
{
    // Untidy holds the odd cases in one text. "[ Stock ]" is found as "Stock", the path is cut at
    // the first equals sign only, and the byte 26 does not end the reading, since [Autre] comes
    // after it. A line without an equals sign is no key.
    const IniFile ini = IniFile::FromBytes(Untidy);
    const struct {
        const char* section;
        const char* key;
        std::optional<std::string> value;
    } cases[] = {
        {"Fenetre", "Haut", "5"},
        {"fenetre", "HAUT", "5"},                         // names ignore case
        {"Fenetre", "Gauche", " 7 "},                     // the value is kept as written
        {"Stock", "DernierFichier", "/home/a=b/c d.stk"}, // up to the end of its line
        {"Autre", "Haut", "99"},                          // a last line without a line end
        {"Fenetre", "Largeur", std::nullopt},
        {"Absente", "Haut", std::nullopt},
        {"Fenetre", "Note sans egal", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ini.value(c.section, c.key), c.value) << c.section << "/" << c.key;
    // readString gives an empty text where value gives nothing, so only value can tell a missing
    // key from an empty one.
    EXPECT_EQ(ini.readString("Fenetre", "Largeur"), "");
}

TEST(IniFile, TheFirstOfTwoSectionsOrKeysCounts)
{
    // Reading and writing must settle on the same line: both take the first k of the first [S],
    // and the two later ones stay as they are.
    IniFile ini = IniFile::FromBytes("[S]\r\nk=1\r\nk=2\r\n[S]\r\nk=3\r\n");
    EXPECT_EQ(ini.value("S", "k"), "1");
    ini.setValue("S", "k", "9");
    EXPECT_EQ(ini.bytes(), "[S]\r\nk=9\r\nk=2\r\n[S]\r\nk=3\r\n");
}

TEST(IniFile, WritesAValueOnItsOwnLineOnly)
{
    IniFile ini = IniFile::FromBytes(Untidy);
    // The line is written anew as key and value: the spaces go, the key keeps the file's spelling
    // "gauche" and not the caller's "Gauche", and the bare line feed stays.
    ini.setValue("Fenetre", "Gauche", "-4");
    // An empty value keeps the key with nothing after the equals sign; the line is not removed.
    ini.setValue("stock", "dernierfichier", "");
    // The last line had no line end and gets none, as nothing is added after it.
    ini.setValue("Autre", "Haut", "1");
    EXPECT_EQ(ini.bytes(), "; réglages\n"
                           "[Fenetre]\r\n"
                           "Haut=5\r\n"
                           "gauche=-4\n"
                           "Note sans egal\r\n"
                           "\r\n"
                           "  [ Stock ]  \r\n"
                           "DernierFichier=\r\n"
                           "\x1A\r\n"
                           "[Autre]\r\n"
                           "Haut=1");
}

TEST(IniFile, AddsMissingKeysAndSections)
{
    IniFile ini = IniFile::FromBytes("[Fenetre]\r\nHaut=0\r\n\r\n[Stock]\r\nDernierFichier=x");
    ini.setValue("Fenetre", "Largeur", "1024"); // after the section's last line, before the gap
    ini.setValue("Stock", "Autre", "y");        // the unended last line gets its line end
    ini.setValue("Nouvelle", "Cle", "z");       // a new section after one empty line
    EXPECT_EQ(ini.bytes(), "[Fenetre]\r\nHaut=0\r\nLargeur=1024\r\n\r\n[Stock]\r\n"
                           "DernierFichier=x\r\nAutre=y\r\n\r\n[Nouvelle]\r\nCle=z\r\n");

    // In an empty file the first section starts at the very top; the empty line comes only before
    // the second.
    IniFile empty;
    empty.setValue("A", "k", "1");
    empty.setValue("B", "k", "2");
    EXPECT_EQ(empty.bytes(), "[A]\r\nk=1\r\n\r\n[B]\r\nk=2\r\n");
    // A line break inside a value would split it into two lines on the next reading, so it is
    // refused.
    EXPECT_THROW(empty.setValue("A", "k", "a\nb"), std::invalid_argument);
}

TEST(IniFile, ReadsAndWritesFiles)
{
    ostrelin::testing::TempDir dir;
    ostrelin::testing::WriteBytes(dir / "a.ini", Untidy);
    IniFile ini = IniFile::Read(dir / "a.ini");
    EXPECT_EQ(ini.bytes(), Untidy);
    // Written over the same file and read back through a new object, so the value has to come from
    // the disk.
    ini.setValue("Fenetre", "Haut", "6");
    ini.write(dir / "a.ini");
    EXPECT_EQ(IniFile::Read(dir / "a.ini").value("Fenetre", "Haut"), "6");
    EXPECT_THROW(IniFile::Read(dir / "absent.ini"), FileError);
}

TEST(SpaceSectionHeads, PutsOneEmptyLineBeforeEveryHeadButTheFirst)
{
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"[Fenetre]\r\nHaut=0\r\n[Stock]\r\nDernierFichier=\r\n",
         "[Fenetre]\r\nHaut=0\r\n\r\n[Stock]\r\nDernierFichier=\r\n"},
        {"[A]\n\n\nk=1\n\n[B]\n[C]", "[A]\r\nk=1\r\n\r\n[B]\r\n\r\n[C]\r\n"},
        {"\r\n[A]\r\n", "\r\n\r\n[A]\r\n"}, // the first line is copied as it is
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpaceSectionHeads(c.in), c.out) << c.in;
}
