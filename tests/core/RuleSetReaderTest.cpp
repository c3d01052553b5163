// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/RuleSetReader.h"
#include "platform/FileError.h"
#include "rules/RuleSetFiles.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace ostrelin
{
namespace
{

// Reads from the source tree, not from an installed copy, and in binary so that the text has the
// file's own bytes. A file that cannot be opened gives an empty text here and no error.
std::string ShippedFile(const std::string& name)
{
    std::ifstream in(std::filesystem::path(OSTRELIN_SOURCE_DIR) / "data" / "regles" / name,
                     std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(RuleSetReader, ReadsEveryKindOfRule)
{
    const RuleSet rules = ParseRuleSet(R"(nom = "Club"
source = "Règlement du club"
unite = "yd"
[cibles]
min = 30
max = 40
[limites]
hit_zone = { min = 15, max = 45 }
distance = { plus_de = 8, moins_de = 45.5 }
[hit_zones_reduites]
sous = 40
max_pourcent = 25
[couverture]
positions = ["libre"]
[[tranche]]
positions = ["libre"]
hit_zone = { min = 15, max = 19 }
distance = { min = 13, max = 25 }
min = 4
[[tranche]]
nom = "Le reste"
hit_zone = { min = 35 }
[[position]]
positions = ["debout", "genou"]
max = 6
distance = { max = 35 }
[[repartition]]
hit_zone_sous = 25
max = 2
lignes = 4
)");
    EXPECT_EQ(rules.name, "Club");
    EXPECT_EQ(rules.source, "Règlement du club");
    EXPECT_EQ(rules.unit, LengthUnit::Yard);
    EXPECT_EQ(rules.targetCount, (CountBounds{30, 40}));
    EXPECT_EQ(rules.hitZone, (Bounds{15.0, 45.0, false, false}));
    // plus_de and moins_de set both exclusion flags, and the numbers stay in the file's unit: 45.5
    // is yards and is not turned into metres.
    EXPECT_EQ(rules.distance, (Bounds{8.0, 45.5, true, true}));
    ASSERT_TRUE(rules.reducedShare);
    EXPECT_EQ(*rules.reducedShare, (ReducedShareRule{40, 25}));
    // The first flag is libre; debout and genou, in the position rule below, set the two others.
    EXPECT_EQ(rules.bandCoverage, (PositionSet{{true, false, false}}));
    ASSERT_EQ(rules.bands.size(), 2u);
    EXPECT_EQ(rules.bands[0].positions, (PositionSet{{true, false, false}}));
    EXPECT_EQ(rules.bands[0].count, (CountBounds{4, std::nullopt}));
    EXPECT_EQ(rules.bands[0].fileLine, 15);
    EXPECT_EQ(rules.bands[1].name, "Le reste");
    // Without a positions key a band takes all positions.
    EXPECT_EQ(rules.bands[1].positions, PositionSet::All());
    // A band may lack both min and max here because [couverture] uses it; without that table the
    // reader refuses it, as the table of errors shows.
    EXPECT_FALSE(rules.bands[1].count.limited());
    ASSERT_EQ(rules.positionRules.size(), 1u);
    EXPECT_EQ(rules.positionRules[0].positions, (PositionSet{{false, true, true}}));
    ASSERT_EQ(rules.spreadRules.size(), 1u);
    // A spread rule may pick its targets by hit zone alone. Its positions then stay empty and do
    // not become All() as they do in a band.
    EXPECT_FALSE(rules.spreadRules[0].positions);
    EXPECT_EQ(rules.spreadRules[0].hitZoneBelow, 25.0);
    EXPECT_EQ(rules.spreadRules[0].maxCount, 2);
    EXPECT_EQ(rules.spreadRules[0].window, 4);
}

// "a.a.a…" with `names` names.
std::string DottedPath(int names)
{
    // Starts with one name, so the loop adds names - 1 more: DottedPath(3) gives a.a.a.
    std::string path = "a";
    for (int k = 1; k < names; ++k)
        path += ".a";
    return path;
}

// `open` `depth` times, then `inner`, then `close` as often.
std::string Nested(const std::string& open, const std::string& inner, const std::string& close,
                   int depth)
{
    // Nested("[", "1", "]", 3) gives [[[1]]]. An opening that ends in a line break moves one line
    // down per level, which one of the expected line numbers relies on.
    std::string text;
    for (int k = 0; k < depth; ++k)
        text += open;
    text += inner;
    for (int k = 0; k < depth; ++k)
        text += close;
    return text;
}

// text is a std::string because the deep cases are built at run time. line counts from 1.
struct BadFile {
    std::string text;
    int line;
    const char* reason; // part of the message after "ligne N : "
};

// The limit counts the names of a table and of a key inside it together: a header of 10 names and
// a key of 7 make 17, one too many.
constexpr const char* TooDeep = "clé ou table imbriquée sur plus de 16 niveaux";

// Instantiated twice, as Table and as Deep, so both sets of files go through the same checks.
class RuleSetReaderErrors : public ::testing::TestWithParam<BadFile>
{
};

TEST_P(RuleSetReaderErrors, NameTheLineInFrench)
{
    const BadFile& bad = GetParam();
    try {
        ParseRuleSet(bad.text, "club.toml");
        // Cut short because some of the texts hold tens of thousands of levels.
        FAIL() << "accepted: " << bad.text.substr(0, 200);
    } catch (const RuleSetError& e) {
        EXPECT_EQ(e.line(), bad.line) << e.what();
        const std::string head =
            "Règlement « club.toml » non valide, ligne " + std::to_string(bad.line) + " : ";
        const std::string message = e.what();
        // A backward search from position 0 can match only at the start, so 0 means that the
        // message begins with head.
        EXPECT_EQ(message.rfind(head, 0), 0u) << message;
        EXPECT_NE(message.find(bad.reason), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, RuleSetReaderErrors,
    ::testing::Values(
        BadFile{"nom = \"a\"\n[cibles\nmin = 1\n", 2, "syntaxe TOML incorrecte (colonne"},
        BadFile{"[cibles]\nmin = 1\nmin = 2\n", 3, "définie deux fois"},
        BadFile{"nom = \"caf\xe9\"\n", 1, "UTF-8"}, BadFile{"nom = \"a\n", 1, "texte non fermé"},
        BadFile{"nom = \"a\"\nappui = true\n", 2, "clé inconnue « appui »"},
        BadFile{"[cibles]\nmxa = 3\n", 2, "clé inconnue « mxa » dans [cibles]"},
        BadFile{"cibles = 30\n", 1, "« cibles » doit être une table"},
        BadFile{"nom = 3\n", 1, "« nom » doit être un texte"},
        BadFile{"[cibles]\nmin = \"30\"\n", 2, "« min » doit être un nombre entier"},
        BadFile{"[cibles]\nmin = -1\n", 2, "positif ou nul"},
        BadFile{"[cibles]\nmin = 2.5\n", 2, "nombre entier"},
        BadFile{"[cibles]\nmin = 5\nmax = 3\n", 1, "« min » dépasse « max »"},
        BadFile{"[cibles]\n", 1, "[cibles] demande « min » ou « max »"},
        BadFile{"unite = \"km\"\n", 1, "\"m\" ou \"yd\""},
        BadFile{"[limites]\ndistance = { min = 8, plus_de = 9 }\n", 2, "ne vont pas ensemble"},
        BadFile{"[limites]\ndistance = { min = 9, max = 8 }\n", 2, "dépasse sa borne haute"},
        BadFile{"[limites]\nhit_zone = { max = nan }\n", 2, "« max » doit être un nombre"},
        BadFile{"[limites]\nhit_zone = {}\n", 2, "aucune borne"},
        BadFile{"[limites]\nhauteur = { max = 1 }\n", 2, "clé inconnue « hauteur »"},
        BadFile{"[hit_zones_reduites]\nsous = 40\nmax_pourcent = 120\n", 3, "dépasser 100"},
        BadFile{"[hit_zones_reduites]\nsous = 40\n", 1, "« max_pourcent »"},
        BadFile{"[[position]]\npositions = [\"assis\"]\nmin = 1\n", 2,
                "position inconnue « assis »"},
        BadFile{"[[position]]\npositions = []\nmin = 1\n", 2, "liste non vide"},
        BadFile{"[[position]]\nmin = 1\n", 1, "demande « positions »"},
        BadFile{"\n[[tranche]]\nhit_zone = { min = 15, max = 19 }\n", 2, "ni « min » ni « max »"},
        BadFile{"[[tranche]]\nmin = 1\n", 1, "« hit_zone » ou « distance »"},
        BadFile{"[tranche]\nmin = 1\n", 1, "[[tranche]]"},
        BadFile{"[[repartition]]\npositions = [\"debout\"]\nmax = 2\n", 1, "« lignes »"},
        BadFile{"[[repartition]]\nmax = 2\nlignes = 5\n", 1, "« hit_zone_sous »"},
        BadFile{"[[repartition]]\nhit_zone_sous = 25\nmax = 2\nlignes = 0\n", 4, "d'au moins 1"},
        // Bounds beyond what a course can hold, down to the smallest and up to the largest
        // double, and what is not a number at all.
        BadFile{"[limites]\nhit_zone = { min = 1e-300 }\n", 2,
                "« min » doit être un nombre de 1 à 100 mm"},
        BadFile{"[limites]\nhit_zone = { plus_de = 5e-324 }\n", 2,
                "« plus_de » doit être un nombre de 1 à 100 mm"},
        BadFile{"[limites]\nhit_zone = { max = 1e308 }\n", 2, "de 1 à 100 mm"},
        BadFile{"[limites]\nhit_zone = { max = 100.5 }\n", 2, "de 1 à 100 mm"},
        BadFile{"[limites]\nhit_zone = { min = 0 }\n", 2, "de 1 à 100 mm"},
        BadFile{"[limites]\nhit_zone = { min = -15 }\n", 2, "de 1 à 100 mm"},
        BadFile{"[limites]\nhit_zone = { max = inf }\n", 2, "« max » doit être un nombre"},
        BadFile{"[limites]\nhit_zone = { min = -inf }\n", 2, "« min » doit être un nombre"},
        BadFile{"[limites]\ndistance = { max = 200.5 }\n", 2,
                "« max » doit être un nombre de 1 à 200 m"},
        BadFile{"unite = \"yd\"\n[limites]\ndistance = { moins_de = 1e308 }\n", 3, "de 1 à 200 yd"},
        BadFile{"[[tranche]]\nhit_zone = { min = 15 }\ndistance = { min = 0.5 }\nmin = 1\n", 3,
                "de 1 à 200 m"},
        BadFile{"[[position]]\npositions = [\"debout\"]\nhit_zone = { max = -nan }\n", 3,
                "« max » doit être un nombre"},
        BadFile{"[hit_zones_reduites]\nsous = 1e-80\nmax_pourcent = 25\n", 2,
                "« sous » doit être un nombre de 1 à 100 mm"},
        BadFile{"[hit_zones_reduites]\nsous = 40\nmax_pourcent = -1\n", 3,
                "« max_pourcent » doit être un nombre de 0 à 100 %"},
        BadFile{"[hit_zones_reduites]\nsous = 40\nmax_pourcent = 1e308\n", 3, "dépasser 100"},
        BadFile{"[[repartition]]\nhit_zone_sous = 1e-300\nmax = 2\nlignes = 4\n", 2,
                "« hit_zone_sous » doit être un nombre de 1 à 100 mm"}));

// The bounds of the ranges themselves are accepted.
TEST(RuleSetReader, TakesBoundsAtTheEdgesOfWhatACourseHolds)
{
    // Distance goes from 1 to 200 in whichever unit the file counts, so 200 yd is at the edge just
    // as 200 m is.
    const RuleSet rules =
        ParseRuleSet("unite = \"yd\"\n[limites]\nhit_zone = { min = 1, max = 100 }\n"
                     "distance = { min = 1, max = 200 }\n[hit_zones_reduites]\n"
                     "sous = 100\nmax_pourcent = 0\n");
    EXPECT_EQ(rules.hitZone, (Bounds{1.0, 100.0, false, false}));
    EXPECT_EQ(rules.distance, (Bounds{1.0, 200.0, false, false}));
    // An empty optional is unequal to any value, so a missing rule fails here without a separate
    // check.
    EXPECT_EQ(rules.reducedShare, (ReducedShareRule{100, 0}));
    EXPECT_EQ(ParseRuleSet("[hit_zones_reduites]\nsous = 1\nmax_pourcent = 100\n").reducedShare,
              (ReducedShareRule{1, 100}));
}

// Keys and tables that the parser would nest one in another thousands of times, which ran it
// out of stack: refused before parsing, at the line of the key or table too deep.
INSTANTIATE_TEST_SUITE_P(
    Deep, RuleSetReaderErrors,
    ::testing::Values(
        BadFile{"nom = \"Club\"\n" + DottedPath(50000) + " = 1\n", 2, TooDeep},
        BadFile{"# [a]\n\n[" + DottedPath(50000) + "]\n", 3, TooDeep},
        BadFile{"[[" + DottedPath(50000) + "]]\nmin = 1\n", 1, TooDeep},
        BadFile{"[\"a\"." + DottedPath(20) + ".'b']\n", 1, TooDeep},
        BadFile{"a = " + Nested("{ b = ", "1", " }", 50000) + "\n", 1, TooDeep},
        BadFile{"a = { " + DottedPath(50000) + " = 1 }\n", 1, TooDeep},
        BadFile{"a = " + Nested("[", "1", "]", 50000) + "\n", 1, TooDeep},
        BadFile{"nom = \"x\"\na = " + Nested("[\n", "1", "]\n", 100), 18, TooDeep},
        BadFile{"source = '''\n[a.b\n'''\nnom = \"\"\"\n[[c\n\"\"\"\n" + DottedPath(17) + " = 1\n",
                7, TooDeep},
        BadFile{"nom = \"x\" # voir '''\n[cibles] # \"\"\"\n" + DottedPath(17) + " = 1\n", 3,
                TooDeep},
        BadFile{DottedPath(17) + " = 1\n", 1, TooDeep},
        BadFile{"[" + DottedPath(10) + "]\n" + DottedPath(7) + " = 1\n", 2, TooDeep},
        BadFile{DottedPath(8) + " = " + Nested("{ b = ", "1", " }", 9), 1, TooDeep}));

TEST(RuleSetReader, CountsOnlyTheDepthOfKeysAndTables)
{
    // Sixteen levels are read, and the key is then unknown as any other.
    try {
        ParseRuleSet("[" + DottedPath(15) + "]\nb = 1\n", "club.toml");
        FAIL();
    } catch (const RuleSetError& e) {
        EXPECT_EQ(e.line(), 1) << e.what();
        EXPECT_NE(std::string(e.what()).find("clé inconnue « a »"), std::string::npos) << e.what();
    }
    // Dots and brackets in texts, quoted keys and comments are not levels.
    const std::string deepText = DottedPath(100) + Nested("[{", "", "}]", 100);
    // deepText goes into a basic string, a multi-line literal and two comments, one of them after
    // a table header. A count that looked into any of them would pass 16 and refuse the file.
    const RuleSet rules =
        ParseRuleSet("nom = \"" + deepText + "\" # " + deepText + "\n" + "source = '''" + deepText +
                     "'''\n" + "[cibles] # " + deepText + "\nmin = 1\n");
    EXPECT_EQ(rules.name, deepText);
    EXPECT_EQ(rules.source, deepText);
    EXPECT_EQ(rules.targetCount, (CountBounds{1, std::nullopt}));
    try {
        // In quotes the dots are part of one name, so this key is one level deep and fails just
        // for being unknown.
        ParseRuleSet("\"" + DottedPath(100) + "\" = 1\n");
        FAIL();
    } catch (const RuleSetError& e) {
        EXPECT_NE(std::string(e.what()).find("clé inconnue"), std::string::npos) << e.what();
    }
}

TEST(RuleSetReader, ShowsTheFilesTextsAndNameCleaned)
{
    // A rule set's texts are only shown: an escape sequence or a bell there cannot reach a
    // terminal or a label.
    const RuleSet rules =
        ParseRuleSet("nom = \"\\u001b[2JClub\\u0007\"\nsource = \"a\\u009bb\"\n[[tranche]]\n"
                     "nom = \"\\u001b]0;titre\\u0007\"\nhit_zone = { min = 15 }\nmin = 1\n");
    // The control character alone is replaced; the rest of its sequence, [2J here, stays as plain
    // text.
    EXPECT_EQ(rules.name, "\uFFFD[2JClub\uFFFD");
    EXPECT_EQ(rules.source, "a\uFFFDb");
    EXPECT_EQ(rules.bands.at(0).name, "\uFFFD]0;titre\uFFFD");

    // The messages show the file's name and its keys the same way.
    const auto message = [](const std::string& text, const std::string& name) {
        try {
            ParseRuleSet(text, name);
        } catch (const RuleSetError& e) {
            return std::string(e.what());
        }
        // Reached when nothing was thrown; it matches none of the messages expected below, so an
        // accepted file fails the test.
        return std::string("accepted");
    };
    // The file's name holds the raw escape byte, the key a TOML escape that becomes that byte
    // after parsing; both must be cleaned.
    EXPECT_EQ(message("\"\\u001b[31m\" = 1\n", "a\x1b[2Jb.toml"),
              "Règlement « a\uFFFD[2Jb.toml » non valide, ligne 1 : clé inconnue « \uFFFD[31m ».");
    EXPECT_EQ(message("[[position]]\npositions = [\"\\r\\u001bc\"]\nmin = 1\n", "club.toml"),
              "Règlement « club.toml » non valide, ligne 2 : position inconnue « \uFFFD\uFFFDc » "
              "(libre, genou ou debout).");
}

TEST(RuleSetReader, ReadsAFileAndReportsFileErrors)
{
    testing::TempDir dir;
    testing::WriteBytes(dir.path() / "club.toml", "[cibles]\nmax = 40\n");
    EXPECT_EQ(ReadRuleSetFile(dir.path() / "club.toml").targetCount,
              (CountBounds{std::nullopt, 40}));
    // A file that is not there is a FileError, not a RuleSetError, so a caller has two kinds to
    // catch.
    try {
        ReadRuleSetFile(dir.path() / "absent.toml");
        FAIL();
    } catch (const FileError& e) {
        EXPECT_STREQ(e.what(), "Fichier introuvable");
    }
    // One byte over the limit and nothing but #, which is a valid TOML comment, so size is the one
    // reason to refuse it.
    testing::WriteBytes(dir.path() / "big.toml", std::string(MaxRuleSetBytes + 1, '#'));
    EXPECT_THROW(ReadRuleSetFile(dir.path() / "big.toml"), RuleSetError);
}

TEST(ShippedRuleSets, AreValidAndNameTheirSource)
{
    // The figures below repeat what the shipped file says and must change along with it.
    const RuleSet hft = ParseRuleSet(ShippedFile("hft-royaume-uni.toml"), "hft-royaume-uni.toml");
    EXPECT_EQ(hft.unit, LengthUnit::Yard);
    EXPECT_EQ(hft.targetCount, (CountBounds{30, 30}));
    EXPECT_EQ(hft.bands.size(), 7u);
    EXPECT_EQ(hft.positionRules.size(), 2u);
    EXPECT_FALSE(hft.source.empty());

    const RuleSet ft =
        ParseRuleSet(ShippedFile("ft-club-britannique.toml"), "ft-club-britannique.toml");
    EXPECT_EQ(ft.targetCount, (CountBounds{40, 40}));
    ASSERT_TRUE(ft.reducedShare);
    EXPECT_EQ(ft.reducedShare->maxPercent, 25);
    EXPECT_TRUE(ft.bandCoverage.all());
    EXPECT_FALSE(ft.source.empty());

    // Searched in the file's bytes and not in the parsed rules, so the sentence also counts inside
    // a comment.
    for (const char* name : {"hft-royaume-uni.toml", "ft-club-britannique.toml"})
        EXPECT_NE(ShippedFile(name).find("vérifié contre le texte officiel"), std::string::npos)
            << name;
}

TEST(ShippedRuleSets, TheClubTemplateIsEmptyAndValidOnceUncommented)
{
    const std::string text = ShippedFile("modele-club.toml");
    // Equal to a default RuleSet: the template as shipped sets no name and no rule.
    EXPECT_EQ(ParseRuleSet(text), RuleSet{});

    // Every commented key line, "# key = ..." or "# [table]", made live again.
    std::istringstream in(text);
    std::string live;
    // One space after #, then a lower-case key with an equals sign or an opening bracket. "# min =
    // 30" becomes "min = 30", while a sentence such as "# Your club" is left out. A prose comment
    // that takes one of these shapes would be made live too and could break the parse.
    const std::regex keyLine(R"(^# ([a-z_]+ = .*|\[.*)$)");
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (std::regex_match(line, m, keyLine))
            live += m[1].str() + "\n";
    }
    // The expectations below need each kind of rule in the template, so a kind dropped from it
    // fails here.
    const RuleSet rules = ParseRuleSet(live, "modele-club.toml");
    EXPECT_FALSE(rules.name.empty());
    EXPECT_TRUE(rules.targetCount.limited());
    EXPECT_TRUE(rules.hitZone.limited());
    EXPECT_TRUE(rules.distance.limited());
    EXPECT_TRUE(rules.reducedShare);
    EXPECT_TRUE(rules.bandCoverage.any());
    EXPECT_EQ(rules.bands.size(), 1u);
    EXPECT_EQ(rules.positionRules.size(), 1u);
    EXPECT_EQ(rules.spreadRules.size(), 2u);
}

TEST(LastRuleSet, TheDialogOpensOnTheShippedFolder)
{
    testing::TempDir dir;
    const std::filesystem::path app = dir.path() / "app";
    const std::filesystem::path data = dir.path() / "share";
    std::filesystem::create_directories(app);
    // Neither place has a regles folder yet, so the program folder itself is the answer.
    EXPECT_EQ(RuleSetFolder(app, data), app);
    std::filesystem::create_directories(app / "regles");
    EXPECT_EQ(RuleSetFolder(app, data), app / "regles");
    // Created last: from now on both places have a regles folder, and the one under data wins.
    // Made earlier, it would hide the two fallbacks.
    std::filesystem::create_directories(data / "regles");
    EXPECT_EQ(RuleSetFolder(app, data), data / "regles");
}

} // namespace
} // namespace ostrelin
