// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/RuleCheck.h"
#include "reports/RuleCheckReport.h"
#include "rules/RuleSetReader.h"
#include "sheet/CourseCalculation.h"
#include "sheet/CourseState.h"

#include "SheetFixtures.h"

#include <gtest/gtest.h>

namespace ostrelin
{
namespace
{

using P = ShootingPosition;

// Targets on lines 1, 2, 3... in the order given.
std::vector<CourseTarget> Course(std::initializer_list<std::tuple<int, int, P>> targets)
{
    std::vector<CourseTarget> course;
    int line = 0;
    for (const auto& [hitZone, distance, position] : targets)
        course.push_back({++line, hitZone, distance, position});
    return course;
}

// The one result of a rule set holding one rule.
RuleCheckResult CheckOne(const std::string& toml, const std::vector<CourseTarget>& course)
{
    // The last argument is the decimal sign of the texts: with a comma, two thirds prints as 66,7
    // %.
    const RuleSetCheck check = CheckRuleSet(ParseRuleSet(toml), course, ',');
    // EXPECT and not ASSERT, as ASSERT returns without a value and cannot stand in a function that
    // returns one. The run goes on after a failure, so the next line must not read results[0] of
    // an empty list.
    EXPECT_EQ(check.results.size(), 1u) << toml;
    return check.results.empty() ? RuleCheckResult{} : check.results[0];
}

// rule is a TOML text that yields one result; hitZone is in millimetres and distance in whole
// metres, even where the rule counts in yards.
struct BoundCase {
    const char* rule;
    int hitZone;
    int distance;
    bool respected;
};

// Tests of this fixture run under the suite name Table/RuleBounds, so the plain TEST with suite
// name RuleBounds below does not clash with them.
class RuleBounds : public ::testing::TestWithParam<BoundCase>
{
};

// One target against a limit rule, on either side of each bound, in metres and in yards
// (8 yd = 7.3152 m, 45 yd = 41.148 m, 35 yd = 32.004 m).
TEST_P(RuleBounds, HoldUpToTheBoundIncluded)
{
    const BoundCase& c = GetParam();
    const RuleCheckResult r = CheckOne(c.rule, Course({{c.hitZone, c.distance, P::Free}}));
    EXPECT_EQ(r.respected, c.respected)
        << c.rule << " / " << c.hitZone << " mm, " << c.distance << " m: " << r.found;
    EXPECT_EQ(r.faultLines, c.respected ? std::vector<int>{} : std::vector<int>{1});
}

constexpr const char* HitZoneLimits = "[limites]\nhit_zone = { min = 15, max = 40 }\n";
constexpr const char* MetreLimits = "[limites]\ndistance = { min = 8, max = 41 }\n";
constexpr const char* YardLimits = "unite = \"yd\"\n[limites]\ndistance = { min = 8, max = 45 }\n";
// plus_de and moins_de leave their bounds out. 35 yd is 32.004 m and 40 yd is 36.576 m, so in
// whole metres 33 to 36 pass while 32 and 37 fail.
constexpr const char* Beyond35Yards =
    "unite = \"yd\"\n[limites]\ndistance = { plus_de = 35, moins_de = 40 }\n";
// Limits without min or max give one result, as CheckOne expects. The position must stay libre,
// which is what the test gives its target; otherwise the distance would not be judged.
constexpr const char* StandingLimits =
    "unite = \"yd\"\n[[position]]\npositions = [\"libre\"]\ndistance = { max = 45 }\n";

INSTANTIATE_TEST_SUITE_P(
    Table, RuleBounds,
    ::testing::Values(
        BoundCase{HitZoneLimits, 14, 20, false}, BoundCase{HitZoneLimits, 15, 20, true},
        BoundCase{HitZoneLimits, 40, 20, true}, BoundCase{HitZoneLimits, 41, 20, false},
        BoundCase{MetreLimits, 20, 7, false}, BoundCase{MetreLimits, 20, 8, true},
        BoundCase{MetreLimits, 20, 41, true}, BoundCase{MetreLimits, 20, 42, false},
        BoundCase{YardLimits, 20, 7, false}, BoundCase{YardLimits, 20, 8, true},
        BoundCase{YardLimits, 20, 41, true}, BoundCase{YardLimits, 20, 42, false},
        BoundCase{Beyond35Yards, 20, 32, false}, BoundCase{Beyond35Yards, 20, 33, true},
        BoundCase{Beyond35Yards, 20, 36, true}, BoundCase{Beyond35Yards, 20, 37, false},
        BoundCase{StandingLimits, 20, 41, true}, BoundCase{StandingLimits, 20, 42, false}));

// contains takes a length in metres, then the length of the rule's unit in metres. 25 x 0.9144 is
// 22.86 and 35 x 0.9144 is 32.004. These decimals have no exact double, so a rounding slip could
// move a length that lies right on the bound to the wrong side.
TEST(RuleBounds, AYardBoundHoldsTheLengthItNames)
{
    // Low bound, high bound, then whether the low and the high one are themselves excluded.
    const Bounds upTo25{std::nullopt, 25.0, false, false};
    EXPECT_TRUE(upTo25.contains(22.86, 0.9144));
    EXPECT_FALSE(upTo25.contains(22.861, 0.9144));
    const Bounds beyond35{35.0, std::nullopt, true, false};
    EXPECT_FALSE(beyond35.contains(32.004, 0.9144));
    EXPECT_TRUE(beyond35.contains(32.005, 0.9144));
}

struct CountCase {
    int targets;
    bool respected;
};

class TargetCount : public ::testing::TestWithParam<CountCase>
{
};

TEST_P(TargetCount, HoldsFromMinToMax)
{
    std::vector<CourseTarget> course;
    for (int k = 1; k <= GetParam().targets; ++k)
        course.push_back({k, 40, 20, P::Free});
    const RuleCheckResult r = CheckOne("[cibles]\nmin = 3\nmax = 4\n", course);
    EXPECT_EQ(r.description, "Nombre de cibles : de 3 à 4 cibles");
    EXPECT_EQ(r.respected, GetParam().respected);
    EXPECT_EQ(r.found, std::to_string(GetParam().targets) + " cibles");
    // A wrong total blames no line, even with 5 targets for at most 4; a band with too many
    // targets does list them.
    EXPECT_TRUE(r.faultLines.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, TargetCount,
                         ::testing::Values(CountCase{2, false}, CountCase{3, true},
                                           CountCase{4, true}, CountCase{5, false}));

TEST(BandRule, CountsTheTargetsOfItsPositionsWithinBothRanges)
{
    const std::string band =
        "unite = \"yd\"\n[[tranche]]\npositions = [\"libre\"]\n"
        "hit_zone = { min = 15, max = 19 }\ndistance = { min = 13, max = 25 }\n"
        "min = 1\nmax = 2\n";
    // 12 m = 13.1 yd and 22 m = 24.1 yd are in; 11 m = 12.0 yd, 23 m = 25.2 yd, 20 mm and the
    // kneeling target are out.
    std::vector<CourseTarget> course = Course({{15, 12, P::Free},
                                               {19, 22, P::Free},
                                               {19, 23, P::Free},
                                               {15, 11, P::Free},
                                               {20, 15, P::Free},
                                               {15, 15, P::Kneeling}});
    RuleCheckResult r = CheckOne(band, course);
    EXPECT_EQ(r.description, "Cibles en position libre, hit zone de 15 à 19 mm, distance de 13 à "
                             "25 yd : de 1 à 2 cibles");
    EXPECT_TRUE(r.respected);
    EXPECT_EQ(r.found, "2 cibles");

    // 17 mm and 20 m, about 21.9 yd, fit both ranges, which makes a third target where the band
    // allows two.
    course.push_back({7, 17, 20, P::Free});
    r = CheckOne(band, course);
    EXPECT_FALSE(r.respected);
    EXPECT_EQ(r.found, "3 cibles");
    // The lines of all counted targets are listed, not just the one added last, since the excess
    // belongs to none of them in particular.
    EXPECT_EQ(r.faultLines, (std::vector<int>{1, 2, 7}));

    // Too few: a target is missing, no line is at fault.
    r = CheckOne(band, Course({{40, 20, P::Free}}));
    EXPECT_FALSE(r.respected);
    EXPECT_EQ(r.found, "0 cible");
    EXPECT_TRUE(r.faultLines.empty());
}

TEST(BandCoverage, ListsTheTargetsOutsideEveryBand)
{
    // Bands without min or max give no result of their own, so the coverage is the one result
    // CheckOne expects.
    const std::string rules = "[couverture]\npositions = [\"libre\"]\n"
                              "[[tranche]]\nhit_zone = { min = 40 }\n"
                              "[[tranche]]\nhit_zone = { max = 15 }\ndistance = { max = 20 }\n"
                              "[[tranche]]\npositions = [\"debout\"]\nhit_zone = { max = 25 }\n";
    const RuleCheckResult r = CheckOne(rules, Course({{40, 45, P::Free},
                                                      {15, 20, P::Free},
                                                      {15, 21, P::Free},
                                                      {25, 20, P::Free},
                                                      {25, 20, P::Standing}}));
    EXPECT_EQ(r.description, "Chaque cible en position libre entre dans une tranche");
    EXPECT_FALSE(r.respected);
    EXPECT_EQ(r.found, "2 cibles hors des tranches");
    EXPECT_EQ(r.faultLines, (std::vector<int>{3, 4}));
}

TEST(ReducedShare, HoldsUpToTheShareIncluded)
{
    // sous is a strict limit: 39 is reduced, 40 is not. One in four is exactly 25 %, which still
    // passes.
    const std::string rule = "[hit_zones_reduites]\nsous = 40\nmax_pourcent = 25\n";
    RuleCheckResult r = CheckOne(
        rule, Course({{39, 20, P::Free}, {40, 20, P::Free}, {45, 20, P::Free}, {40, 20, P::Free}}));
    EXPECT_EQ(r.description, "Hit zones réduites (moins de 40 mm) : au plus 25 % des cibles");
    EXPECT_TRUE(r.respected);
    EXPECT_EQ(r.found, "1 cible sur 4, soit 25 %");

    r = CheckOne(rule, Course({{39, 20, P::Free}, {40, 20, P::Free}, {15, 20, P::Free}}));
    EXPECT_FALSE(r.respected);
    EXPECT_EQ(r.found, "2 cibles sur 3, soit 66,7 %");
    EXPECT_EQ(r.faultLines, (std::vector<int>{1, 3}));

    // An empty course has no share to work out and must pass, not divide by zero.
    EXPECT_TRUE(CheckOne(rule, {}).respected);
}

TEST(PositionRule, ChecksTheCountAndTheLimitsApart)
{
    // A position rule with both a count and limits gives two results, the count first, so CheckOne
    // cannot be used here.
    const RuleSetCheck check = CheckRuleSet(
        ParseRuleSet("unite = \"yd\"\n[[position]]\nnom = \"Debout\"\npositions = [\"debout\"]\n"
                     "min = 1\nmax = 1\ndistance = { max = 45 }\n"),
        Course({{40, 41, P::Standing}, {40, 30, P::Free}, {40, 42, P::Standing}}), '.');
    ASSERT_EQ(check.results.size(), 2u);
    EXPECT_EQ(check.results[0].description, "Debout : Cibles debout : 1 cible");
    EXPECT_FALSE(check.results[0].respected);
    EXPECT_EQ(check.results[0].found, "2 cibles");
    EXPECT_EQ(check.results[0].faultLines, (std::vector<int>{1, 3}));
    EXPECT_EQ(check.results[1].description, "Debout : Cibles debout : distance au plus 45 yd");
    EXPECT_FALSE(check.results[1].respected);
    EXPECT_EQ(check.results[1].found, "1 cible hors limites");
    EXPECT_EQ(check.results[1].faultLines, (std::vector<int>{3}));
    EXPECT_FALSE(check.allRespected());
}

TEST(SpreadRule, FindsTheOneWindowThatBreaksIt)
{
    const std::string rule =
        "[[repartition]]\npositions = [\"debout\", \"genou\"]\nmax = 2\nlignes = 5\n";
    // Lines 1, 4 and 5 are three positional targets within five consecutive lines; lines 9
    // and 12 are far enough apart.
    std::vector<CourseTarget> course;
    for (int line = 1; line <= 12; ++line) {
        const bool positional = line == 1 || line == 4 || line == 5 || line == 9 || line == 12;
        course.push_back(
            {line, 40, 20, positional ? (line == 4 ? P::Kneeling : P::Standing) : P::Free});
    }
    RuleCheckResult r = CheckOne(rule, course);
    EXPECT_EQ(r.description, "Au plus 2 cibles debout ou à genou sur 5 lignes consécutives");
    EXPECT_FALSE(r.respected);
    EXPECT_EQ(r.found, "jusqu'à 3 sur 5 lignes consécutives");
    EXPECT_EQ(r.faultLines, (std::vector<int>{1, 4, 5}));

    course[0].position = P::Free; // lines 4, 5 and 9: at most two in any five
    r = CheckOne(rule, course);
    EXPECT_TRUE(r.respected);
    // The highest count is reported even when the rule is respected.
    EXPECT_EQ(r.found, "jusqu'à 2 sur 5 lignes consécutives");

    // Small hit zones the same way; a course shorter than the window is one window.
    r = CheckOne("[[repartition]]\nhit_zone_sous = 25\nmax = 1\nlignes = 4\n",
                 Course({{20, 20, P::Free}, {25, 20, P::Free}, {15, 20, P::Free}}));
    EXPECT_EQ(r.description, "Au plus 1 cible de hit zone inférieure à 25 mm sur 4 lignes "
                             "consécutives");
    EXPECT_FALSE(r.respected);
    EXPECT_EQ(r.faultLines, (std::vector<int>{1, 3}));
}

// Any bound the reader takes prints in full, whatever its number of digits, and nothing else.
TEST(RuleCheck, PrintsEveryBoundInFull)
{
    // 1e-300 has its 1 in the 300th decimal place, hence 299 zeros; 5e-324, the smallest positive
    // double, has 323 zeros before its 5. -0.0 must lose its sign. 1.0000000000000002 and
    // 199.99999999999997 are the doubles next to 1 and 200, which a shorter print would round to
    // the whole number.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"[hit_zones_reduites]\nsous = 40\nmax_pourcent = 1e-300\n",
         "Hit zones réduites (moins de 40 mm) : au plus 0," + std::string(299, '0') +
             "1 % des cibles"},
        {"[hit_zones_reduites]\nsous = 1\nmax_pourcent = 5e-324\n",
         "Hit zones réduites (moins de 1 mm) : au plus 0," + std::string(323, '0') +
             "5 % des cibles"},
        {"[hit_zones_reduites]\nsous = 40\nmax_pourcent = -0.0\n",
         "Hit zones réduites (moins de 40 mm) : au plus 0 % des cibles"},
        {"[limites]\nhit_zone = { min = 1.0000000000000002, max = 100 }\n",
         "Hit zone de chaque cible : de 1,0000000000000002 à 100 mm"},
        {"unite = \"yd\"\n[limites]\ndistance = { plus_de = 199.99999999999997 }\n",
         "Distance de chaque cible : plus de 199,99999999999997 yd"},
    };
    for (const auto& [rule, description] : cases)
        EXPECT_EQ(CheckOne(rule, Course({{40, 20, P::Free}})).description, description) << rule;
}

// The report shows the names given on the command line and the rule set's texts without a
// control character or a byte that is not UTF-8.
TEST(RuleCheckReport, ShowsNamesCleaned)
{
    // Filled by hand and not by ParseRuleSet, which cleans its texts itself, so that the report's
    // own cleaning is what gets tested.
    RuleSet rules;
    rules.name = "Club\x1b[2J";
    // Cut in two because a hex escape takes all the hex digits that follow: \x9b31 would be read
    // as one number.
    rules.source = "\x9b"
                   "31m";
    const RuleSetCheck check = CheckRuleSet(rules, Course({{40, 20, P::Free}}), ',');
    // The bytes c2 9b are valid UTF-8 for the control character U+009B, so they become one
    // replacement mark, not two; the carriage return before them gives another.
    const std::vector<std::string> lines =
        RuleCheckReportLines(rules, check, "r\x1b]0;x\x07.toml", "c\r\xc2\x9b.dat");
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Règlement : Club\uFFFD[2J");
    EXPECT_EQ(lines[1], "Fichier : r\uFFFD]0;x\uFFFD.toml");
    EXPECT_EQ(lines[2], "Source : \uFFFD31m");
    EXPECT_EQ(lines[3], "Parcours : c\uFFFD\uFFFD.dat (1 cible)");
    // Without a name the heading falls back on the file's name, which must be cleaned as well.
    rules.name.clear();
    EXPECT_EQ(RuleCheckReportLines(rules, check, "\x1b.toml", "c.dat")[0],
              "Règlement : \uFFFD.toml");
}

TEST(RuleCheck, ReadsTheCalculatedSheet)
{
    CourseState state;
    using testing::PutTarget;
    PutTarget(state.sheet, 2, "40", "35", {col::PosGenou});
    PutTarget(state.sheet, 5, "25", "20", {col::PosDebout});
    // A distance without a hit zone: the calculation does not rate it, so it ends up in
    // uncheckedLines and not among the targets.
    PutTarget(state.sheet, 6, "", "20", {col::PosLibre});
    const RuleSet rules = ParseRuleSet("[cibles]\nmin = 2\n");

    // Before a calculation nothing is rated: no target to check.
    EXPECT_EQ(CheckRuleSet(rules, state.sheet, '.').targetCount, 0);

    // Must come before the checks below, which read what the calculation rates; ASSERT stops the
    // test if it was refused.
    ASSERT_TRUE(CalculateCourse(state, '.').accepted);
    EXPECT_EQ(CourseTargets(state.sheet),
              (std::vector<CourseTarget>{{2, 40, 35, P::Kneeling}, {5, 25, 20, P::Standing}}));
    const RuleSetCheck check = CheckRuleSet(rules, state.sheet, '.');
    EXPECT_TRUE(check.allRespected());
    EXPECT_EQ(check.uncheckedLines, std::vector<int>{6});
}

TEST(RuleCheckReport, TheUncheckedLinesStandJustBeforeTheVerdict)
{
    // The rule window shows this same sentence under its verdict.
    struct Case {
        std::vector<int> unchecked;
        std::string sentence;
    };
    const Case cases[] = {
        {{}, ""},
        {{6}, "Lignes non vérifiées (distance sans hit zone) : 6."},
        {{3, 9, 12}, "Lignes non vérifiées (distance sans hit zone) : 3, 9, 12."},
    };
    const RuleSet rules = ParseRuleSet("[cibles]\nmin = 2\n");
    for (const Case& c : cases) {
        RuleSetCheck check;
        check.results.push_back({"Au moins 2 cibles", true, "2", {}});
        check.uncheckedLines = c.unchecked;
        check.targetCount = 2;
        EXPECT_EQ(UncheckedLinesSentence(check), c.sentence);
        const std::vector<std::string> lines =
            RuleCheckReportLines(rules, check, "club.toml", "parcours.dat");
        // size() is unsigned: with fewer than two lines, size() - 2 would wrap round to a huge
        // index.
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines.back(), "Toutes les règles sont respectées.");
        const std::string& before = lines[lines.size() - 2];
        EXPECT_EQ(before, c.sentence) << "the line before the verdict";
    }
}

} // namespace
} // namespace ostrelin
