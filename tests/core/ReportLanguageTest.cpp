// SPDX-License-Identifier: GPL-3.0-or-later
// The reports, the rule check and the setting-out sheet in each language: the same course gives
// the French the program has always written, and its English.
#include "reports/CourseCsv.h"
#include "reports/CourseProfile.h"
#include "reports/CourseReportTable.h"
#include "reports/Reports.h"
#include "reports/RuleCheckReport.h"
#include "reports/ScoreCardLayout.h"
#include "rtf/RichDocumentReader.h"
#include "rules/RuleCheck.h"
#include "rules/RuleSetReader.h"
#include "setout/SetOutSheet.h"
#include "setout/StockCoverage.h"
#include "sheet/CourseCalculation.h"
#include "sheet/CourseState.h"
#include "text/Translation.h"

#include "SheetFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace ostrelin
{
namespace
{

using Lines = std::vector<std::string>;
using P = ShootingPosition;

// Runs each test once in French and once in English; `In(french, english)` is what the test
// expects in the language of the run. The language is French again after each run.
class InEachLanguage : public ::testing::TestWithParam<Language>
{
protected:
    // The language is set before the body runs, so whatever the body builds, calculates or words
    // comes out in the language of the parameter.
    void SetUp() override { SetLanguage(GetParam()); }
    // GoogleTest calls this even after a failed ASSERT_ has left the body early. It also covers
    // the tests that switch to French partway through, so no language leaks into tests run later
    // in the same process.
    void TearDown() override { SetLanguage(Language::French); }

    // Both arguments must have one and the same type, since T is deduced from each of them. This
    // is the overload taken for whole values such as two `Lines`.
    template <typename T> T In(T french, T english) const
    {
        return GetParam() == Language::French ? french : english;
    }
    // String literals match both overloads equally well, and C++ then prefers the one that is not
    // a template. The result is a std::string, so it can be joined with `+` and is compared by
    // content; the template would hand back a bare pointer.
    std::string In(const char* french, const char* english) const
    {
        return GetParam() == Language::French ? french : english;
    }
    // The decimal separator is an argument of the calls under test, apart from the language
    // itself, so a test has to pass the two in agreement: 12.5 is expected as "12,5" in French and
    // "12.5" in English.
    char Separator() const { return GetParam() == Language::French ? ',' : '.'; }
};

// GoogleTest appends this text to each test's name in place of an index, so a failure names its
// language. Such names must be unique within a suite and hold just letters, digits and
// underscores.
std::string LanguageName(const ::testing::TestParamInfo<Language>& info)
{
    return std::string(LanguageCode(info.param));
}

// Builds a course from (hit zone in mm, distance in m, position) tuples. Line numbers are not
// given by the caller: they follow the order of the list from 1, and they are what the report
// quotes as the lines at fault.
std::vector<CourseTarget> Course(std::initializer_list<std::tuple<int, int, P>> targets)
{
    std::vector<CourseTarget> course;
    int line = 0;
    for (const auto& [hitZone, distance, position] : targets)
        course.push_back({++line, hitZone, distance, position});
    return course;
}

class RuleCheckWording : public InEachLanguage
{
};

// Every kind of rule, its description and what was found, with the plural and the singular
// (French counts 0 as one, English does not) and the decimal separator of the language.
TEST_P(RuleCheckWording, DescribesEachKindOfRule)
{
    // Most cases count over these three. The 15 mm target falls outside "more than 15" because
    // that bound is strict, while 40 stays inside "up to 40". One hit zone in three is under 20
    // mm, hence 33.3%. The kneeling and standing targets, both 40 mm, miss a band that stops at 30
    // mm, hence 2 outside the bands.
    const std::vector<CourseTarget> three =
        Course({{15, 20, P::Free}, {40, 30, P::Kneeling}, {40, 45, P::Standing}});
    // Each TOML text must lead to exactly one checked rule, because the loop below reads the first
    // result alone. The coverage case keeps to this although it also declares a band: that band
    // has no count, so it gives no result of its own. In the spread case all three hit zones are
    // under 41 mm, and two neighbouring lines hold 2 of them, against a maximum of 1.
    const struct {
        const char* toml;
        std::vector<CourseTarget> course;
        const char* french[2]; // description, found
        const char* english[2];
    } cases[] = {
        {"[cibles]\nmin = 2\nmax = 40\n",
         three,
         {"Nombre de cibles : de 2 à 40 cibles", "3 cibles"},
         {"Number of targets: from 2 to 40 targets", "3 targets"}},
        {"[cibles]\nmin = 1\n",
         {},
         {"Nombre de cibles : au moins 1 cible", "0 cible"},
         {"Number of targets: at least 1 target", "0 targets"}},
        {"[limites]\nhit_zone = { plus_de = 15, max = 40 }\n",
         three,
         {"Hit zone de chaque cible : plus de 15 et jusqu'à 40 mm", "1 cible hors limites"},
         {"Hit zone of every target: more than 15 and up to 40 mm", "1 target outside the limits"}},
        {"unite = \"yd\"\n[limites]\ndistance = { moins_de = 49.5 }\n",
         three,
         {"Distance de chaque cible : moins de 49,5 yd", "toutes dans les limites"},
         {"Distance of every target: less than 49.5 yd", "all within the limits"}},
        {"[[tranche]]\nnom = \"Petites\"\nnom_en = \"Small\"\npositions = [\"libre\"]\n"
         "hit_zone = { max = 20 }\ndistance = { min = 10 }\nmax = 2\n",
         three,
         {"Petites : Cibles en position libre, hit zone au plus 20 mm, distance au moins 10 m : "
          "au plus 2 cibles",
          "1 cible"},
         {"Small: Targets in the free position, hit zone at most 20 mm, distance at least 10 m: "
          "at most 2 targets",
          "1 target"}},
        // A user's rule named in French only keeps its French name in English.
        {"[[tranche]]\nnom = \"Grandes\"\nhit_zone = { min = 40 }\nmin = 3\n",
         three,
         {"Grandes : Cibles, hit zone au moins 40 mm : au moins 3 cibles", "2 cibles"},
         {"Grandes: Targets, hit zone at least 40 mm: at least 3 targets", "2 targets"}},
        {"[couverture]\npositions = [\"genou\", \"debout\"]\n[[tranche]]\nhit_zone = { max = 30 "
         "}\n",
         three,
         {"Chaque cible debout ou à genou entre dans une tranche", "2 cibles hors des tranches"},
         {"Every target standing or kneeling falls within a band", "2 targets outside the bands"}},
        {"[hit_zones_reduites]\nsous = 20\nmax_pourcent = 12.5\n",
         three,
         {"Hit zones réduites (moins de 20 mm) : au plus 12,5 % des cibles",
          "1 cible sur 3, soit 33,3 %"},
         {"Reduced hit zones (under 20 mm): at most 12.5% of the targets",
          "1 target of 3, that is 33.3%"}},
        {"[[position]]\nnom = \"Debout\"\nnom_en = \"Standing\"\npositions = [\"debout\"]\nmin = "
         "2\n",
         three,
         {"Debout : Cibles debout : au moins 2 cibles", "1 cible"},
         {"Standing: Targets standing: at least 2 targets", "1 target"}},
        {"[[position]]\npositions = [\"libre\", \"genou\", \"debout\"]\nmax = 2\n",
         three,
         {"Cibles  : au plus 2 cibles", "3 cibles"},
         {"Targets: at most 2 targets", "3 targets"}},
        {"[[repartition]]\npositions = [\"libre\", \"genou\", \"debout\"]\nhit_zone_sous = 41\n"
         "max = 1\nlignes = 2\n",
         three,
         {"Au plus 1 cible quelle que soit leur position de hit zone inférieure à 41 mm sur 2 "
          "lignes consécutives",
          "jusqu'à 2 sur 2 lignes consécutives"},
         {"At most 1 target whatever their position with a hit zone under 41 mm in 2 "
          "consecutive lines",
          "up to 2 in 2 consecutive lines"}},
        {"[[repartition]]\npositions = [\"genou\"]\nmax = 3\nlignes = 1\n",
         three,
         {"Au plus 3 cibles à genou sur 1 ligne", "jusqu'à 1 sur 1 ligne"},
         {"At most 3 targets kneeling in 1 line", "up to 1 in 1 line"}},
    };
    for (const auto& c : cases) {
        // The text is parsed afresh for each case. The separator matters to the cases with a
        // fraction: the 49.5 limit, and 12.5 with its 33.3.
        const RuleSetCheck check = CheckRuleSet(ParseRuleSet(c.toml), c.course, Separator());
        // The results are indexed just below, so a wrong count has to stop the test here. It ends
        // the whole test, not just this case; the TOML text in the message tells which case it
        // was.
        ASSERT_EQ(check.results.size(), 1u) << c.toml;
        // Picks the pair for the language of the run: index 0 is the description and index 1 what
        // was found.
        const char* const* expected = GetParam() == Language::French ? c.french : c.english;
        EXPECT_EQ(check.results[0].description, expected[0]) << c.toml;
        EXPECT_EQ(check.results[0].found, expected[1]) << c.toml;
    }
}

TEST_P(RuleCheckWording, TheReportSaysEachVerdictAndTheLinesAtFault)
{
    RuleSet rules = ParseRuleSet("nom = \"Club\"\nsource = \"Règlement du club\"\n"
                                 "[cibles]\nmax = 2\n[limites]\nhit_zone = { max = 20 }\n"
                                 "distance = { min = 10 }\n");
    // The separator can be a point in both languages here, since each figure in the expected
    // report is a whole number.
    const RuleSetCheck check = CheckRuleSet(
        rules, Course({{15, 20, P::Free}, {40, 30, P::Kneeling}, {40, 45, P::Standing}}), '.');
    // The rule set's own name and source stay as written.
    EXPECT_EQ(
        RuleCheckReportLines(rules, check, "club.toml", "été.dat"),
        In(Lines{"Règlement : Club", "Fichier : club.toml", "Source : Règlement du club",
                 "Parcours : été.dat (3 cibles)", "",
                 "Non respectée : Nombre de cibles : "
                 "au plus 2 cibles",
                 "    Constaté : 3 cibles", "",
                 "Non respectée : Hit zone de chaque cible : au plus 20 mm",
                 "    Constaté : 2 cibles hors limites", "    Lignes en faute : 2, 3", "",
                 "Respectée : Distance de chaque cible : au moins 10 m",
                 "    Constaté : toutes dans les limites", "",
                 "2 règles sur 3 ne sont pas respectées."},
           Lines{"Rule set: Club", "File: club.toml", "Source: Règlement du club",
                 "Course: été.dat (3 targets)", "", "Not met: Number of targets: at most 2 targets",
                 "    Found: 3 targets", "", "Not met: Hit zone of every target: at most 20 mm",
                 "    Found: 2 targets outside the limits", "    Lines at fault: 2, 3", "",
                 "Met: Distance of every target: at least 10 m", "    Found: all within the limits",
                 "", "2 rules of 3 are not met."}));

    // A check filled in by hand, without running any rule, to reach the singular wordings: one
    // target, one line at fault, one rule. The placeholder texts "x" and "y" must appear untouched
    // in both languages.
    RuleSetCheck one;
    one.results.push_back({"x", false, "y", {4}});
    one.uncheckedLines = {6};
    one.targetCount = 1;
    // With no name, the file name moves up into the heading and the separate file line disappears.
    // With no source, the source line is left out rather than printed empty.
    rules.name.clear();
    rules.source.clear();
    EXPECT_EQ(
        RuleCheckReportLines(rules, one, "club.toml", "c.dat"),
        In(Lines{"Règlement : club.toml", "Parcours : c.dat (1 cible)", "", "Non respectée : x",
                 "    Constaté : y", "    Ligne en faute : 4", "",
                 "Lignes non vérifiées (distance sans hit zone) : 6.",
                 "1 règle sur 1 n'est pas respectée."},
           Lines{"Rule set: club.toml", "Course: c.dat (1 target)", "", "Not met: x",
                 "    Found: y", "    Line at fault: 4", "",
                 "Lines not checked (distance without hit zone): 6.", "1 rule of 1 is not met."}));
    // A check without results has its own wording, so that an empty rule set is not announced as
    // fully respected.
    EXPECT_EQ(RuleCheckVerdict(RuleSetCheck{}),
              In("Le règlement ne contient aucune règle.", "The rule set holds no rule."));
    one.results[0].respected = true;
    EXPECT_EQ(RuleCheckVerdict(one),
              In("Toutes les règles sont respectées.", "Every rule is met."));
}

// The reader's messages name the file and the line in the language in use; the keys of the
// file, which are French, stay as they are.
TEST_P(RuleCheckWording, TheReadersMessagesAreInTheLanguage)
{
    const struct {
        const char* toml;
        const char* french;
        const char* english;
    } cases[] = {
        {"couleur = 1\n", "ligne 1 : clé inconnue « couleur ».", "line 1: unknown key “couleur”."},
        {"[cibles]\nmin = 5\nmax = 2\n", "ligne 1 : « min » dépasse « max ».",
         "line 1: “min” is above “max”."},
        {"[hit_zones_reduites]\nsous = 20\nmax_pourcent = 120\n",
         "ligne 3 : « max_pourcent » ne peut dépasser 100.",
         "line 3: “max_pourcent” cannot be over 100."},
        {"[limites]\nhit_zone = { min = 0 }\n",
         "ligne 2 : « min » doit être un nombre de 1 à 100 mm.",
         "line 2: “min” must be a number from 1 to 100 mm."},
        {"[[position]]\npositions = [\"couche\"]\nmin = 1\n",
         "ligne 2 : position inconnue « couche » (libre, genou ou debout).",
         "line 2: unknown position “couche” (libre, genou or debout)."},
        {"nom = \"Club\n",
         "ligne 1 : texte non fermé sur sa ligne, ou caractère de contrôle "
         "interdit (colonne 12).",
         "line 1: text not closed on its line, or a control character that is not allowed "
         "(column 12)."},
    };
    for (const auto& c : cases) {
        // Each text must be refused. A parse that returns normally reaches ADD_FAILURE, and an
        // exception of another type is not caught here, so it fails the test as well.
        try {
            ParseRuleSet(c.toml, "club.toml");
            ADD_FAILURE() << c.toml;
        } catch (const RuleSetError& e) {
            // The full message is the introduction with the file name, as passed to the parser,
            // followed by the case's own part. `In` gives std::string, so the text of `what()` is
            // compared and not its address.
            EXPECT_EQ(e.what(), In("Règlement « club.toml » non valide, ", "Rule set “club.toml” "
                                                                           "not valid, ") +
                                    In(c.french, c.english))
                << c.toml;
        }
    }
}

// Every rule a shipped rule set names has an English name, and the check shows it in English.
TEST_P(RuleCheckWording, TheShippedRuleSetsNameTheirRulesInTheLanguage)
{
    for (const char* file : {"hft-royaume-uni.toml", "ft-club-britannique.toml"}) {
        // Opened in binary so that the parser receives the bytes of the file as they are, line
        // endings and accented letters included.
        std::ifstream in(std::filesystem::path(OSTRELIN_SOURCE_DIR) / "data" / "regles" / file,
                         std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const RuleSet rules = ParseRuleSet(text.str(), file);
        // Pairs of French and English names whose rules must be found in the check. A band without
        // a count cannot be looked up there, so it is tested on the spot: it has both names or
        // neither.
        std::vector<std::pair<std::string, std::string>> names;
        // A band without a count only serves the coverage rule: the check does not list it.
        for (const BandRule& b : rules.bands)
            if (b.count.limited())
                names.emplace_back(b.name, b.englishName);
            else
                EXPECT_EQ(b.name.empty(), b.englishName.empty()) << file << ": " << b.name;
        // Position rules, and spread rules after them, are all collected without the filter used
        // for bands, so each named one must appear among the results.
        for (const PositionRule& p : rules.positionRules)
            names.emplace_back(p.name, p.englishName);
        for (const SpreadRule& s : rules.spreadRules)
            names.emplace_back(s.name, s.englishName);
        // One target is enough, because descriptions alone are examined below. Whether the rules
        // are met by this course plays no part.
        const RuleSetCheck check = CheckRuleSet(rules, Course({{40, 20, P::Free}}), Separator());
        // A rule without a French name has nothing to look for and is passed over. A rule with one
        // must have an English name too, which is tested in both runs.
        for (const auto& [french, english] : names) {
            if (french.empty())
                continue;
            EXPECT_FALSE(english.empty()) << file << ": " << french;
            // The name is expected at the head of the description with the punctuation of the
            // language: a space before the colon in French, none in English.
            const std::string shown = In(french, english) + In(" : ", ": ");
            // `rfind` with position 0 can match at the very start alone, so this asks whether a
            // description begins with the name. The same words further along in a description
            // would not count.
            EXPECT_TRUE(std::any_of(
                check.results.begin(), check.results.end(),
                [&](const RuleCheckResult& r) { return r.description.rfind(shown, 0) == 0; }))
                << file << ": " << shown;
        }
    }
}

// A TEST_P body has no parameter until its suite is instantiated. This line is what runs the tests
// above, once per language, with the language code in their names.
INSTANTIATE_TEST_SUITE_P(Languages, RuleCheckWording,
                         ::testing::Values(Language::French, Language::English), LanguageName);

// Shared by the tests of the reports, the CSV, the profile, the score cards and the set-out sheet.
// Some start from the calculated course below, others build their own data.
class CourseReports : public InEachLanguage
{
protected:
    // Two targets, one with every mark, and a calculation in the language's separator.
    CourseState Calculated() const
    {
        CourseState state;
        testing::PutTarget(state.sheet, 1, "40", "35", {col::PosGenou, col::Venteux});
        testing::PutTarget(state.sheet, 3, "15", "12",
                           {col::PosDebout, col::VenteuxPP, col::DenivelePP, col::Luminosite});
        // The calculation fills the panel and the classes that the reports read, so it has to come
        // before any of them. It is an EXPECT_ because ASSERT_ cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(CalculateCourse(state, Separator()).accepted);
        return state;
    }
};

TEST_P(CourseReports, ThePrintedReportAndItsTable)
{
    const CourseState state = Calculated();
    // The blank box, 60 spaces between brackets, that stands in front of each target in the
    // printed report.
    const std::string box = "[" + std::string(60, ' ') + In("] - Cible ", "] - Target ");
    const Lines lines = CourseReportLines(state);
    ASSERT_EQ(lines.size(), 8u);
    // The class and the rating are taken from the calculated panel and not written out, so this
    // checks the wording around them and stays valid if the calculation gives other values.
    EXPECT_EQ(lines[0], In("Parcours : ", "Course: ") + state.panel.classification +
                            In("  -  Troyer Rating : ", "  -  Troyer Rating: ") +
                            state.panel.troyerRating);
    EXPECT_EQ(lines[1],
              In("Nombre total de cibles à placer : 2", "Total number of targets to place: 2"));
    // One group per hit zone diameter, each followed by a space, the last one included.
    EXPECT_EQ(lines[2], In("{HZ 40mm : 1} {HZ 15mm : 1} ", "{HZ 40mm: 1} {HZ 15mm: 1} "));
    EXPECT_EQ(lines[4], box + In("40mm / à 35m / Position à genou / Vent gênant ",
                                 "40mm / at 35m / Kneeling position / Troublesome wind "));
    // All the marks of the second target, joined by " / " in the order position, wind, slope,
    // light. Targets stand at indexes 4 and 6, not on successive lines.
    EXPECT_EQ(lines[6],
              box +
                  In("15mm / à 12m / Position debout / Vent très gênant / Tir en dénivelé "
                     "important / Zone sombre ou très lumineuse",
                     "15mm / at 12m / Standing position / Very troublesome wind / Shot on a steep "
                     "slope / Dark or very bright area"));

    // The empty fourth argument stands for a course without a file, which gives the "not saved"
    // wording in the file line.
    const CourseReportTable table =
        MakeCourseReportTable(state, Separator(), "Été", "", "25/12/2026");
    EXPECT_EQ(table.title, In("Parcours : Été", "Course: Été"));
    EXPECT_EQ(table.fileLine, In("Fichier : parcours non enregistré", "File: course not saved"));
    EXPECT_EQ(table.results, In("Troyer Rating du parcours : ", "Course Troyer Rating: ") +
                                 state.panel.troyerRating +
                                 In("  -  Classe du parcours : ", "  -  Course class: ") +
                                 state.panel.classification);
    // `at` throws when the note is missing, so a shorter list shows up as a failure instead of
    // undefined behaviour.
    EXPECT_EQ(table.notes.at(1), In("Cibles par diamètre de Hit Zone : 1 de 40 mm, 1 de 15 mm",
                                    "Targets per hit zone diameter: 1 of 40 mm, 1 of 15 mm"));
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[1][3], In("Position debout", "Standing position"));
    EXPECT_EQ(table.rows[1][5], In("Tir en dénivelé important", "Shot on a steep slope"));
    EXPECT_EQ(table.rows[1][8], In("Très difficile", "Very difficult"));
    EXPECT_EQ(CourseLineHeadings()[1], In("Hit Zone (mm)", "Hit zone (mm)"));
    EXPECT_EQ(CourseLineHeadings()[8], In("Classe", "Class"));
}

// The CSV is data for a spreadsheet: only its headings follow the language.
TEST_P(CourseReports, TheCsvRowsAreTheSameInEveryLanguage)
{
    CourseState state = Calculated();
    const Lines lines = CourseCsvLines(state, Separator());
    // A heading, the two targets and the row of the course itself.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], In("Ligne;Hit Zone (mm);Distance (m);Position;Vent;Dénivelé;Luminosité;"
                           "Troyer Rating;Classe",
                           "Line;Hit zone (mm);Distance (m);Position;Wind;Slope;Light;"
                           "Troyer Rating;Class"));
    // The same state is exported again with the same separator, so the language is the one thing
    // that changes between the two results.
    SetLanguage(Language::French);
    const Lines french = CourseCsvLines(state, Separator());
    // The headings are skipped, as they do follow the language. In the French run the two sides
    // are alike by construction; the English run is the one that tells.
    EXPECT_EQ(Lines(lines.begin() + 1, lines.end()), Lines(french.begin() + 1, french.end()));
    // Two identical exports could both be in English, so the French wording itself is checked on
    // the second target's row.
    EXPECT_NE(lines[2].find(";Position debout;Vent très gênant;"), std::string::npos) << lines[2];
}

// The course's own row is data as the lines are: the class the window shows in the language in
// use is written there as the lines write theirs, a course calculated in English included.
TEST_P(CourseReports, TheCsvCourseRowWritesItsClassAsTheLinesDo)
{
    const CourseState state = Calculated();
    // A precondition: in the English run the panel must really hold the English class, or the
    // French class expected in the CSV below would prove nothing.
    ASSERT_EQ(state.panel.classification, In("Très difficile", "Very difficult"));
    const Lines lines = CourseCsvLines(state, Separator());
    ASSERT_FALSE(lines.empty());
    // The empty fields keep the row aligned with the headings: the seven semicolons after the
    // first word put the rating under "Troyer Rating" and the class under "Classe".
    EXPECT_EQ(lines.back(), "Parcours;;;;;;;" + state.panel.troyerRating + ";Très difficile");
    // Cutting at the last semicolon leaves the class field. The second target and the course are
    // both very difficult, so the two fields must be identical.
    EXPECT_EQ(lines.back().substr(lines.back().rfind(';')),
              lines.at(2).substr(lines.at(2).rfind(';')));
}

TEST_P(CourseReports, TheStockReport)
{
    // Each entry is a silhouette, its hit zone and its reducer. An empty reducer leaves the
    // reducer out of the line, as the first target shows against the second.
    StockState stock = testing::Stock({{"Pie", "40", ""}, {"Rat", "40", "25"}});
    stock.lastStockFile = "/club/club.stk";
    const Lines lines = StockReportLines(stock);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[1],
              In("Fichier de gestion de stock : /club/club.stk", "Stock file: /club/club.stk"));
    const std::string box = "[" + std::string(36, ' ') + "]     -    ";
    EXPECT_EQ(lines[3], box + In("Pie  =>  HZ : 40 mm", "Pie  =>  HZ: 40 mm"));
    EXPECT_EQ(lines[5], box + In("Rat  =>  HZ : 40 mm avec réducteur de HZ : 25 mm",
                                 "Rat  =>  HZ: 40 mm with HZ reducer: 25 mm"));
}

TEST_P(CourseReports, TheProfilesFigures)
{
    const CourseState state = Calculated();
    const std::vector<ProfileFigure> figures =
        ProfileFigures(BuildCourseProfile(state, Separator()), Separator());
    // The figures are read by index up to 9, so their number is settled first.
    ASSERT_EQ(figures.size(), 10u);
    EXPECT_EQ(figures[0], (ProfileFigure{In("Cibles notées", "Rated targets"), "2"}));
    EXPECT_EQ(figures[6].label, In("Position debout", "Standing position"));
    // One of the two targets is shot standing, hence 50 %. French puts a space before the percent
    // sign and English does not.
    EXPECT_EQ(figures[6].value, In("1 sur 2 (50 %)", "1 of 2 (50%)"));
    EXPECT_EQ(figures[9].label, In("Luminosité", "Light"));
    // The last number is joined by a word and the others by commas. A single line takes the
    // singular.
    EXPECT_EQ(LinesText({4, 9, 12}), In("lignes 4, 9 et 12", "lines 4, 9 and 12"));
    EXPECT_EQ(LinesText({7}), In("ligne 7", "line 7"));
}

// The score card's texts; its layout (boxes, lines) is the same in both languages.
TEST_P(CourseReports, TheScoreCardsTexts)
{
    const std::vector<ScoreCardRow> rows{{1, 20, 40, P::Free}, {3, 12, 15, P::Kneeling}};
    const ScoreCardLayout layout = LayoutScoreCards(rows, 1, "Été", ScoreDiscipline::HFT);
    ASSERT_EQ(layout.pages.size(), 1u);
    // The texts are gathered without their places on the page, so the search below depends neither
    // on their order nor on how often one is repeated.
    std::vector<std::string> texts;
    for (const CardText& t : layout.pages[0].texts)
        texts.push_back(t.text);
    const std::string expected[] = {In("Carte de score : Été", "Score card: Été"),
                                    In("Tireur :", "Shooter:"),
                                    In("Classe :", "Class:"),
                                    In("N°", "No."),
                                    "Score 2 · 1 · 0",
                                    In("Total :", "Total:"),
                                    In("Signature du marqueur", "Scorer's signature"),
                                    In("Position : ▬ libre    ◣ à genou    ▮ debout",
                                       "Position: ▬ free    ◣ kneeling    ▮ standing")};
    // Each expected text must equal a whole text of the card; being part of a longer one is not
    // enough.
    for (const std::string& text : expected)
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;

    // Laid out again in French from the same rows, so that the boxes and lines can be compared
    // between languages.
    SetLanguage(Language::French);
    const ScoreCardLayout french = LayoutScoreCards(rows, 1, "Été", ScoreDiscipline::HFT);
    EXPECT_EQ(layout.pages[0].frames, french.pages[0].frames);
    EXPECT_EQ(layout.pages[0].segments, french.pages[0].segments);
}

TEST_P(CourseReports, TheSetOutSheetAndTheCoverage)
{
    CourseState course;
    testing::PutTarget(course.sheet, 1, "25", "20", {col::PosDebout, col::Venteux});
    testing::PutFreeTarget(course.sheet, 2, "15", "12");
    testing::PutTarget(course.sheet, 4, "", "30", {col::PosGenou});
    ASSERT_TRUE(CalculateCourse(course, Separator()).accepted);
    const StockState stock = testing::Stock({{"Sanglier", "40", "25"}, {"Geai", "4O", ""}});
    const SetOutSheet sheet = BuildSetOutSheet(course.sheet, stock);
    EXPECT_EQ(SetOutReportLines(sheet, "été.dat", "club.stk", KeepReducers),
              In(Lines{"Fiche de mise en place du parcours : été.dat", "Stock de cibles : club.stk",
                       "Réducteurs : restent en place", "",
                       "Ligne  Distance  Hit zone                 Position  Autres marques  "
                       "Cible du stock  Silhouette  Réducteur",
                       std::string(105, '-'),
                       "1      20 m      25 mm                    debout    Venteux         "
                       "Cible 1         Sanglier    garder le réducteur de 25 mm",
                       "2      12 m      15 mm                    libre                     "
                       "aucune",
                       "4      30 m      Hit Zone non renseignée  à genou                   "
                       "aucune",
                       "", "Diamètres à trouver : 1 de 15 mm.", "Lignes sans cible : 2.",
                       "Cible du stock non utilisée (hit zone illisible) : Cible 2 « Geai », "
                       "hit zone « 4O »."},
                 Lines{"Set-out sheet of the course: été.dat", "Target stock: club.stk",
                       "Reducers: stay in place", "",
                       "Line  Distance  Hit zone            Position  Other marks  Stock target  "
                       "Silhouette  Reducer",
                       std::string(92, '-'),
                       "1     20 m      25 mm               standing  Windy        Target 1      "
                       "Sanglier    keep the 25 mm reducer",
                       "2     12 m      15 mm               free                   none",
                       "4     30 m      Hit zone not given  kneeling               none", "",
                       "Diameters to find: 1 of 15 mm.", "Lines without a target: 2.",
                       "Stock target not used (unreadable hit zone): Target 2 “Geai”, hit zone "
                       "“4O”."}));
    EXPECT_EQ(SetOutReducerNote({}),
              In("Réducteurs : peuvent être retirés", "Reducers: may be removed"));

    StockCoverage coverage;
    // The last figure of each row is the shortfall: at 25 mm, 3 needed and 1 in stock leave 2. The
    // total is set by hand and must agree, 0 + 2 + 1 = 3. The 40 mm row lacks nothing, so the
    // summary does not mention it.
    coverage.rows = {{40, 1, 1, 0}, {25, 3, 1, 2}, {15, 1, 0, 1}};
    coverage.totalShortfall = 3;
    EXPECT_EQ(CoverageSummary(coverage), In("Il manque 3 cibles : 2 de 25 mm, 1 de 15 mm.",
                                            "3 targets missing: 2 of 25 mm, 1 of 15 mm."));
    coverage.rows = {{25, 1, 0, 1}};
    coverage.totalShortfall = 1;
    EXPECT_EQ(CoverageSummary(coverage),
              In("Il manque 1 cible : 1 de 25 mm.", "1 target missing: 1 of 25 mm."));
    // With no rows at all, the summary asks for the calculation instead of saying that nothing is
    // missing.
    EXPECT_EQ(CoverageSummary(StockCoverage{}),
              In("Aucune cible nécessaire : calculez d'abord le parcours.",
                 "No target needed: calculate the course first."));
}

// Past the unreadable stock targets listed one by one, the others are counted with the digits
// grouped as the language writes them.
TEST_P(CourseReports, TheUnreadableStockTargetsCountedInTheLanguage)
{
    SetOutSheet sheet;
    sheet.rows.push_back({});
    // Sized from the listing limit, so exactly 1234 targets are left to count whatever that limit
    // is. A number of four digits is needed to show the grouping.
    sheet.unusable.resize(SetOutListedUnreadable + 1234, {1, "Pie", "x", false});
    EXPECT_EQ(SetOutNotes(sheet).back(),
              In("… et 1 234 autres cibles illisibles.", "… and 1,234 other unreadable targets."));
    // One target past the limit is the smallest number that brings up the closing note, and it
    // calls for the singular.
    sheet.unusable.resize(SetOutListedUnreadable + 1);
    EXPECT_EQ(SetOutNotes(sheet).back(),
              In("… et 1 autre cible illisible.", "… and 1 other unreadable target."));
}

INSTANTIATE_TEST_SUITE_P(Languages, CourseReports,
                         ::testing::Values(Language::French, Language::English), LanguageName);

class LongHelpDocument : public InEachLanguage
{
};

// A help document too long to be shown whole ends with a notice in the language in use.
TEST_P(LongHelpDocument, ACutDocumentSaysSoInTheLanguage)
{
    // A small RTF document made of one word and then paragraph ends. Ten more than the limit makes
    // sure that the reader has to cut it.
    std::string bytes = "{\\rtf1 Aide";
    for (std::size_t k = 0; k < rtf::MaxLines + 10; ++k)
        bytes += "\\par";
    // The group is closed properly, so the length is the reason for the cut and not a malformed
    // ending.
    bytes += "}";
    const rtf::RichDocument doc = rtf::ReadRichDocument(bytes);
    ASSERT_TRUE(doc.truncated);
    // The notice is a paragraph of its own, added after the text that was kept, and holds a single
    // run.
    ASSERT_EQ(doc.paragraphs.back().runs.size(), 1u);
    // The limit is written out in the expected text with its digits grouped, so a change of
    // `rtf::MaxLines` has to be carried over here.
    EXPECT_EQ(doc.paragraphs.back().runs[0].text,
              In("[La suite du document n'est pas affichée : il compte plus de 10 000 lignes.]",
                 "[The rest of the document is not shown: it has more than 10,000 lines.]"));
}

INSTANTIATE_TEST_SUITE_P(Languages, LongHelpDocument,
                         ::testing::Values(Language::French, Language::English), LanguageName);

} // namespace
} // namespace ostrelin
