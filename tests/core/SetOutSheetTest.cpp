// SPDX-License-Identifier: GPL-3.0-or-later
#include "setout/SetOutSheet.h"
#include "files/StockFile.h"
#include "sheet/CourseCalculation.h"
#include "sheet/CourseState.h"

#include "SheetFixtures.h"

#include <gtest/gtest.h>

namespace ostrelin
{
namespace
{

// A calculated course of free targets with the hit zones given, at 20 m, on lines 1, 2, 3...
CourseState Course(std::initializer_list<const char*> hitZones)
{
    CourseState state;
    int line = 0;
    for (const char* hz : hitZones)
        testing::PutFreeTarget(state.sheet, ++line, hz, "20");
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile in
    // a function that returns one.
    EXPECT_TRUE(CalculateCourse(state, '.').accepted);
    return state;
}

using testing::Stock;
using testing::StockLine;

// "line->stock line (action)" for each row, "line->-" for a line without a target.
std::string Assignments(const SetOutSheet& sheet)
{
    std::string text;
    for (const SetOutRow& row : sheet.rows) {
        if (!text.empty())
            text += " ";
        // The separator goes in before every row but the first, so the expected strings have no
        // trailing space.
        text += std::to_string(row.line) + "->";
        if (!row.target) {
            text += "-";
            continue;
        }
        text += std::to_string(row.target->stockLine);
        // A target that needs nothing done to a reducer gets no suffix, so "1->2" also states that
        // no reducer is involved.
        if (row.target->reducer == ReducerAction::Keep)
            text += "(garder)";
        if (row.target->reducer == ReducerAction::Remove)
            text += "(retirer)";
    }
    return text;
}

struct AssignmentCase {
    const char* what;
    std::vector<const char*> course;
    std::vector<StockLine> stock;
    bool allowRemoval;
    const char* expected;
    // Checked apart from the text, so the sheet's own count has to agree with the "(retirer)"
    // marks.
    int removals;
};

class SetOutAssignment : public ::testing::TestWithParam<AssignmentCase>
{
};

TEST_P(SetOutAssignment, CoversAsManyLinesAsTheStockAllows)
{
    const AssignmentCase& c = GetParam();
    CourseState course;
    int line = 0;
    for (const char* hz : c.course)
        testing::PutFreeTarget(course.sheet, ++line, hz, "20");
    ASSERT_TRUE(CalculateCourse(course, '.').accepted);
    StockState stock;
    // Starts again from 0 because the stock has its own numbering, separate from the course lines
    // filled above.
    line = 0;
    for (const StockLine& l : c.stock) {
        ++line;
        stock.sheet.setCell(1, line, l.silhouette);
        stock.sheet.setCell(2, line, l.hitZone);
        stock.sheet.setCell(3, line, l.reducer);
    }
    // The braces build the options with reducer removal as the case asks.
    const SetOutSheet sheet = BuildSetOutSheet(course.sheet, stock, {c.allowRemoval});
    EXPECT_EQ(Assignments(sheet), c.expected) << c.what;
    EXPECT_EQ(sheet.reducerRemovals, c.removals) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, SetOutAssignment,
    ::testing::Values(
        // First come first served would give the 40/25 target to line 1 and leave line 2 bare.
        AssignmentCase{"greedy fails",
                       {"25", "40"},
                       {{"Renard", "40", "25"}, {"Pie", "25", ""}},
                       true,
                       "1->2 2->1(retirer)",
                       1},
        AssignmentCase{"removal not allowed",
                       {"25", "40"},
                       {{"Renard", "40", "25"}, {"Pie", "25", ""}},
                       false,
                       "1->1(garder) 2->-",
                       0},
        AssignmentCase{"no change preferred",
                       {"40"},
                       {{"Renard", "40", "25"}, {"Sanglier", "40", "-"}},
                       true,
                       "1->2",
                       0},
        AssignmentCase{"two reducers, one must come off",
                       {"25", "25", "40"},
                       {{"Renard", "40", "25"}, {"Lapin", "40", "25"}, {"Pie", "25", ""}},
                       true,
                       "1->1(garder) 2->3 3->2(retirer)",
                       1},
        AssignmentCase{"stock order for equal lines",
                       {"25", "25"},
                       {{"Pie", "25", ""}, {"Corbeau", "30", ""}, {"Geai", "25", ""}},
                       true,
                       "1->1 2->3",
                       0},
        AssignmentCase{"each stock target once",
                       {"30", "30", "30"},
                       {{"Corbeau", "30", ""}, {"Hibou", "45", "30"}},
                       true,
                       "1->1 2->2(garder) 3->-",
                       0}));

TEST(SetOutSheet, ListsTheLinesLeftAndTheDiametersToFind)
{
    const CourseState course = Course({"25", "40", "25", "15", "25"});
    // The second hit zone is the digit 4 followed by a letter O, so it cannot be read as a number.
    StockState stock = Stock({{"Pie", "25", ""}, {"Rat", "4O", ""}, {"Geai", "", ""}});
    // A target kept beyond the sheet's 50 lines is part of the stock too.
    stock.extraLines.appendLine("||Fouine||15||-||");
    const SetOutSheet sheet = BuildSetOutSheet(course.sheet, stock);
    EXPECT_EQ(Assignments(sheet), "1->1 2->- 3->- 4->51 5->-");
    EXPECT_EQ(sheet.unassignedLines, (std::vector<int>{2, 3, 5}));
    // Grouped by diameter with the largest first, not in the order of the course lines.
    EXPECT_EQ(sheet.missing, (std::vector<MissingDiameter>{{40, 1}, {25, 2}}));
    EXPECT_EQ(SetOutSummary(sheet), "Diamètres à trouver : 1 de 40 mm, 2 de 25 mm.");
    // Only the target with unreadable text is reported; Geai, whose hit zone is empty, is passed
    // over without a note.
    ASSERT_EQ(sheet.unusable.size(), 1u);
    EXPECT_EQ(sheet.unusable[0].line, 2);
    EXPECT_EQ(sheet.unusable[0].value, "4O");
}

TEST(SetOutSheet, ReportsInAlignedColumns)
{
    CourseState course;
    testing::PutTarget(course.sheet, 1, "25", "20",
                       {col::PosDebout, col::Venteux, col::Luminosite});
    testing::PutFreeTarget(course.sheet, 2, "40", "35");
    testing::PutFreeTarget(course.sheet, 3, "15", "12");
    ASSERT_TRUE(CalculateCourse(course, '.').accepted);
    const StockState stock = Stock({{"Sanglier", "40", "25"}, {"Écureuil", "40", ""}});
    const SetOutSheet sheet = BuildSetOutSheet(course.sheet, stock);
    EXPECT_EQ(SetOutReportLines(sheet, "printemps.dat", "club.stk", {}),
              (std::vector<std::string>{
                  "Fiche de mise en place du parcours : printemps.dat",
                  "Stock de cibles : club.stk",
                  "Réducteurs : peuvent être retirés",
                  "",
                  "Ligne  Distance  Hit zone  Position  Autres marques       Cible du stock  "
                  "Silhouette  Réducteur",
                  std::string(95, '-'),
                  "1      20 m      25 mm     debout    Venteux, Luminosité  Cible 1         "
                  "Sanglier    garder le réducteur de 25 mm",
                  "2      35 m      40 mm     libre                          Cible 2         "
                  "Écureuil",
                  "3      12 m      15 mm     libre                          aucune",
                  "",
                  "Diamètres à trouver : 1 de 15 mm.",
                  "Lignes sans cible : 3.",
              }));
}

TEST(SetOutSheet, UnreadableStockTargetsPastTheFirstOnesAreCounted)
{
    const CourseState course = Course({"25"});
    constexpr std::size_t Limit = SetOutListedUnreadable;
    struct Case {
        std::size_t unreadable;
        const char* lastNote; // the last note when it is not a target's own
    };
    // The counts sit on both sides of the limit and cover the singular, the plural and grouped
    // thousands. The last two imply a limit of 30: 49 980 less 30 leaves 49 950.
    const Case cases[] = {
        {0, nullptr},
        {1, nullptr},
        {Limit, nullptr},
        {Limit + 1, "… et 1 autre cible illisible."},
        {Limit + 2, "… et 2 autres cibles illisibles."},
        {49'980, "… et 49 950 autres cibles illisibles."},
        {1'000'030, "… et 1 000 000 autres cibles illisibles."},
    };
    for (const Case& c : cases) {
        // The one readable target serves the one course line, so the first note is the same
        // however many unreadable targets follow.
        StockState stock = Stock({{"Pie", "25", ""}});
        for (std::size_t k = 0; k < c.unreadable; ++k)
            stock.extraLines.appendLine("||Rat||4O||-||");
        const SetOutSheet sheet = BuildSetOutSheet(course.sheet, stock);
        // The sheet keeps every unreadable target; only the notes made from it are cut short.
        ASSERT_EQ(sheet.unusable.size(), c.unreadable);
        const std::vector<std::string> notes = SetOutNotes(sheet);
        const std::size_t listed = std::min(c.unreadable, Limit);
        // One summary note, the targets listed one by one, then a closing count if some are left
        // over. At two past the limit of 30 that makes 1 + 30 + 1 = 32 notes.
        ASSERT_EQ(notes.size(), 1 + listed + (c.lastNote ? 1 : 0)) << c.unreadable;
        EXPECT_EQ(notes[0], "Chaque ligne a sa cible dans le stock.");
        // With nothing listed, notes[listed] would be the summary itself.
        if (listed > 0) {
            EXPECT_EQ(notes[listed], "Cible du stock non utilisée (hit zone illisible) : " +
                                         StockLabel(static_cast<int>(TStockSheet::Lines + listed)) +
                                         " « Rat », hit zone « 4O ».");
        }
        if (c.lastNote) {
            EXPECT_EQ(notes.back(), c.lastNote);
        }
        // The text report ends with the same notes.
        const std::vector<std::string> report = SetOutReportLines(sheet, "a.dat", "b.stk", {});
        // Compared from the end backwards, since the report has its title and table before the
        // notes.
        EXPECT_TRUE(std::equal(notes.rbegin(), notes.rend(), report.rbegin())) << c.unreadable;
    }
}

TEST(SetOutSheet, TheTitleShowsTheFileNamesWithTheirControlCharactersReplaced)
{
    const CourseState course = Course({"25"});
    const SetOutSheet sheet = BuildSetOutSheet(course.sheet, Stock({{"Pie", "25", ""}}));
    const std::vector<std::string> lines =
        SetOutReportLines(sheet, "été\x1B]0;x\x07.dat", "club\xFF.stk", {});
    EXPECT_EQ(lines[0], "Fiche de mise en place du parcours : été\uFFFD]0;x\uFFFD.dat");
    EXPECT_EQ(lines[1], "Stock de cibles : club\uFFFD.stk");
}

TEST(SetOutSheet, CountsTheSameMissingTargetsAsTheCoverage)
{
    // The coverage and the setting-out sheet on the same course and stock, reducers off or not.
    const struct {
        std::initializer_list<const char*> hitZones;
        std::initializer_list<StockLine> stock;
        bool removal;
        const char* coverage;
        const char* setOut;
    } cases[] = {
        // A 40 mm plate behind a 25 mm reducer serves a 40 only with its reducer off.
        {{"40", "40", "35"},
         {{"Lapin", "40", "25"}},
         true,
         "Il manque 2 cibles : 1 de 40 mm, 1 de 35 mm.",
         "Diamètres à trouver : 1 de 40 mm, 1 de 35 mm."},
        {{"40", "40", "35"},
         {{"Lapin", "40", "25"}},
         false,
         "Il manque 3 cibles : 2 de 40 mm, 1 de 35 mm.",
         "Diamètres à trouver : 2 de 40 mm, 1 de 35 mm."},
        // One target can present two diameters but serves one line.
        {{"40", "25"},
         {{"Lapin", "40", "25"}},
         true,
         "Il manque 1 cible : 1 de 40 mm.",
         "Diamètres à trouver : 1 de 40 mm."},
        {{"25", "25"},
         {{"Pie", "25", ""}, {"Corbeau", "40", "25"}},
         false,
         "Le stock couvre tout le parcours.",
         "Chaque ligne a sa cible dans le stock."},
    };
    for (const auto& c : cases) {
        const CourseState course = Course(c.hitZones);
        const StockState stock = Stock(c.stock);
        SetOutOptions options;
        options.allowReducerRemoval = c.removal;
        // The coverage works from the inventory and the sheet below from the course lines. Both
        // need the calculation that Course has already run, and both must get the same options for
        // their counts to agree.
        const StockCoverage coverage = BuildStockCoverage(course.inventory, stock, options);
        const SetOutSheet sheet = BuildSetOutSheet(course.sheet, stock, options);
        EXPECT_EQ(CoverageSummary(coverage), c.coverage) << c.setOut;
        EXPECT_EQ(SetOutSummary(sheet), c.setOut) << c.coverage;
        // Each missing target leaves one line bare, so the shortfall summed over all diameters
        // must equal the number of unassigned lines.
        EXPECT_EQ(static_cast<std::size_t>(coverage.totalShortfall), sheet.unassignedLines.size());
    }
}

TEST(SetOutSheet, ListsALineWithADistanceAndNoHitZone)
{
    CourseState course;
    testing::PutFreeTarget(course.sheet, 1, "25", "20");
    // A distance with no hit zone is still accepted by the calculation, and the line keeps its row
    // so that it is not lost from the sheet.
    testing::PutFreeTarget(course.sheet, 2, "", "30");
    testing::PutFreeTarget(course.sheet, 3, "15", "10");
    ASSERT_TRUE(CalculateCourse(course, '.').accepted);
    const SetOutSheet sheet = BuildSetOutSheet(course.sheet, Stock({{"Pie", "25", ""}}));
    const std::vector<SetOutCells> rows = SetOutTableRows(sheet);
    // Fatal, because the checks below index the second row and would read past the end of a
    // shorter table.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1][0], "2");
    EXPECT_EQ(rows[1][1], "30 m");
    EXPECT_EQ(rows[1][2], "Hit Zone non renseignée");
    EXPECT_EQ(rows[1][5], "aucune");
    // Only the line with a hit zone and no stock target counts as a diameter to find.
    EXPECT_EQ(SetOutSummary(sheet), "Diamètres à trouver : 1 de 15 mm.");
}

// The course line is filled in and the stock holds a fitting 25, yet no row is produced, because
// CalculateCourse has not been run. The summary then asks for the calculation instead of claiming
// that every line has its target.
TEST(SetOutSheet, NeedsACalculatedCourse)
{
    CourseState course;
    testing::PutFreeTarget(course.sheet, 1, "25", "20");
    const SetOutSheet sheet = BuildSetOutSheet(course.sheet, Stock({{"Pie", "25", ""}}));
    EXPECT_TRUE(sheet.rows.empty());
    EXPECT_EQ(SetOutSummary(sheet), "Aucune ligne à placer : calculez d'abord le parcours.");
}

} // namespace
} // namespace ostrelin
