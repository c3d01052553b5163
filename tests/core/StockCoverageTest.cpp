// SPDX-License-Identifier: GPL-3.0-or-later
#include "setout/StockCoverage.h"
#include "files/StockFile.h"
#include "sheet/CourseSheet.h"
#include "sheet/HitZoneInventory.h"

#include "SheetFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace ostrelin
{
namespace
{

// An inventory built the way the calculation builds it, from the hit zones of course lines.
HitZoneInventory Inventory(std::initializer_list<const char*> hitZones)
{
    TCourseSheet sheet;
    int line = 0;
    for (const char* hz : hitZones)
        sheet.setCell(col::HitZone, ++line, hz);
    HitZoneInventory inventory;
    BuildHitZoneInventory(sheet, inventory);
    return inventory;
}

using testing::Stock;
using testing::StockLine;

TEST(StockCoverageTest, PresentedHitZoneFollowsTheImport)
{
    struct Case {
        const char* hitZone;
        const char* reducer;
        const char* presented;
    };
    const Case cases[] = {
        {"40", "15", "15"},     // a reducer replaces the hit zone
        {"40", "-", "40"},      // "-" is no reducer
        {"40", "  -  ", "40"},  // nor is a hyphen with spaces around it
        {"40", "", "40"},       // a blank reducer cell is saved as "-"
        {"40", "   ", "40"},    // even one holding spaces
        {" 40 ", " 15 ", "15"}, // trimmed both
        {"40", "--", "--"},     // anything else is a reducer, number or not
    };
    for (const Case& c : cases)
        EXPECT_EQ(PresentedHitZone(c.hitZone, c.reducer), c.presented)
            << c.hitZone << " / '" << c.reducer << "'";
}

TEST(StockCoverageTest, NeededOfferedAndShortfallPerDiameter)
{
    // The course needs 40 x3, 30 x1, 25 x2, 15 x1.
    const HitZoneInventory inventory = Inventory({"40", "25", "40", "", "30", "25", "40", "15"});
    const StockState stock = Stock({
        {"Renard", "40", ""},
        {"Pie", "35", "15"}, // presents 15, not 35
        {"Corbeau", "40", "-"},
        {"Lapin", "40", "25"}, // presents 25
        {"Sanglier", "40", "40"},
        {"", "30", ""},     // no silhouette: not a stock target, never saved
        {"Rat", "", "30"},  // no hit zone: the same
        {"Ours", "55", ""}, // a diameter the course does not need
    });

    const StockCoverage coverage = BuildStockCoverage(inventory, stock);
    const std::vector<CoverageRow> expected = {
        {40, 3, 3, 0},
        {30, 1, 0, 1},
        {25, 2, 1, 1},
        {15, 1, 1, 0},
    };
    EXPECT_EQ(coverage.rows, expected);
    EXPECT_EQ(coverage.totalNeeded, 7);
    EXPECT_EQ(coverage.totalShortfall, 2);
    EXPECT_TRUE(coverage.uncounted.empty());
    EXPECT_EQ(CoverageSummary(coverage), "Il manque 2 cibles : 1 de 30 mm, 1 de 25 mm.");
}

TEST(StockCoverageTest, ValuesThatAreNotWholeNumbersAreListedApart)
{
    const HitZoneInventory inventory = Inventory({"25", "25"});
    const StockState stock = Stock({
        {"Renard", "25", ""},
        {"Pie", "25,5", ""},           // not whole
        {"Corbeau", "40", "1,5"},      // the reducer is what it presents
        {"Lapin", "25mm", "-"},        // a unit
        {"Sanglier", "0", ""},         // no diameter at all
        {" Ours ", "99999999999", ""}, // too large to be one
        {"Rat", "025", ""},            // leading zeros: 25
    });

    const StockCoverage coverage = BuildStockCoverage(inventory, stock);
    EXPECT_EQ(coverage.rows, (std::vector<CoverageRow>{{25, 2, 2, 0}}));
    const std::vector<UncountedStockValue> expected = {
        {2, "Pie", "25,5", false},   {3, "Corbeau", "1,5", true},       {4, "Lapin", "25mm", false},
        {5, "Sanglier", "0", false}, {6, "Ours", "99999999999", false},
    };
    EXPECT_EQ(coverage.uncounted, expected);
    EXPECT_EQ(CoverageSummary(coverage), "Le stock couvre tout le parcours.");
}

TEST(StockCoverageTest, TargetsKeptBeyondTheSheetCount)
{
    const HitZoneInventory inventory = Inventory({"20", "20", "20"});
    StockState stock = Stock({{"Renard", "20", ""}});
    for (const char* line : {"||Pie||40||20||", "||Corbeau||20||-||", "||Lapin||x||"})
        stock.extraLines.appendLine(line);

    const StockCoverage coverage = BuildStockCoverage(inventory, stock);
    EXPECT_EQ(coverage.rows, (std::vector<CoverageRow>{{20, 3, 3, 0}}));
    ASSERT_EQ(coverage.uncounted.size(), 1u);
    EXPECT_EQ(coverage.uncounted[0].line, 53);
    EXPECT_EQ(coverage.uncounted[0].silhouette, "Lapin");
}

TEST(StockCoverageTest, SummaryLines)
{
    StockCoverage two;
    two.rows = {{40, 1, 1, 0}, {25, 3, 1, 2}, {15, 1, 0, 1}};
    two.totalShortfall = 3;
    EXPECT_EQ(CoverageSummary(two), "Il manque 3 cibles : 2 de 25 mm, 1 de 15 mm.");

    StockCoverage one;
    one.rows = {{25, 1, 0, 1}};
    one.totalShortfall = 1;
    EXPECT_EQ(CoverageSummary(one), "Il manque 1 cible : 1 de 25 mm.");

    EXPECT_EQ(CoverageSummary(StockCoverage{}), EmptyInventorySummary);

    // An empty stock misses everything.
    const StockCoverage none = BuildStockCoverage(Inventory({"45", "10"}), StockState{});
    EXPECT_EQ(CoverageSummary(none), "Il manque 2 cibles : 1 de 45 mm, 1 de 10 mm.");
}

} // namespace
} // namespace ostrelin
