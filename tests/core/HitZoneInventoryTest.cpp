// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/HitZoneInventory.h"
#include "rating/Conversion.h"
#include "sheet/CourseSheet.h"
#include "sheet/CourseState.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace ostrelin
{
namespace
{

// Checks how the hit zones of a sheet are grouped into a table of diameters and quantities,
// largest diameter first. The tests turn a list of texts into a sheet, build the inventory from
// it, and read the table back as pairs through a helper that also insists on zeros after the last
// used row. Several tests build twice into the same inventory, because a build must replace what
// an earlier one left, even when it fails.
TCourseSheet SheetWithHitZones(const std::vector<std::string>& hitZones)
{
    TCourseSheet sheet;
    for (std::size_t i = 0; i < hitZones.size(); ++i) {
        sheet.setCell(col::HitZone, static_cast<int>(i) + 1, hitZones[i]);
    }
    return sheet;
}

// The rows 1..count as (diameter, quantity) pairs, after checking that the rest is zeros.
std::vector<std::pair<int, int>> Rows(const HitZoneInventory& inventory)
{
    EXPECT_EQ(inventory.rows[0][1], 0);
    std::vector<std::pair<int, int>> rows;
    for (int k = 1; k <= inventory.count(); ++k) {
        rows.emplace_back(inventory.diameter(k), inventory.quantity(k));
    }
    // Rows past the count must be zero up to row 51, which is how leftovers of an earlier, larger
    // build come to light.
    for (int k = inventory.count() + 1; k <= 51; ++k) {
        EXPECT_EQ(inventory.diameter(k), 0) << k;
        EXPECT_EQ(inventory.quantity(k), 0) << k;
    }
    return rows;
}

using Pairs = std::vector<std::pair<int, int>>;

TEST(HitZoneInventoryTest, GroupsLargestFirst)
{
    HitZoneInventory inventory;
    BuildHitZoneInventory(SheetWithHitZones({"40", "25", "40", "", "30", "25", "40"}), inventory);
    EXPECT_EQ(inventory.count(), 3);
    EXPECT_EQ(Rows(inventory), (Pairs{{40, 3}, {30, 1}, {25, 2}}));
}

TEST(HitZoneInventoryTest, EmptyZeroAndPaddedCells)
{
    HitZoneInventory inventory;
    BuildHitZoneInventory(TCourseSheet(), inventory);
    EXPECT_EQ(inventory, HitZoneInventory());

    // Zero in any spelling and blanks are left out. The other three texts all read as 35, since
    // the value is compared and not the text, which gives one row of three.
    BuildHitZoneInventory(SheetWithHitZones({"0", "     ", "000", "  35  ", "     35", "035"}),
                          inventory);
    EXPECT_EQ(Rows(inventory), (Pairs{{35, 3}}));
}

TEST(HitZoneInventoryTest, EveryDiameterOnceAndFiftyOfOne)
{
    std::vector<std::string> all;
    // 10 to 45 makes 36 different diameters, entered smallest first, so the table has to turn the
    // order round.
    for (int d = 10; d <= 45; ++d) {
        all.push_back(std::to_string(d));
    }
    HitZoneInventory inventory;
    BuildHitZoneInventory(SheetWithHitZones(all), inventory);
    ASSERT_EQ(inventory.count(), 36);
    EXPECT_EQ(inventory.diameter(1), 45);
    EXPECT_EQ(inventory.diameter(36), 10);
    for (int k = 1; k <= 36; ++k) {
        EXPECT_EQ(inventory.quantity(k), 1);
        // Row 1 has no row before it to compare with.
        if (k > 1) {
            EXPECT_LT(inventory.diameter(k), inventory.diameter(k - 1));
        }
    }

    BuildHitZoneInventory(SheetWithHitZones(std::vector<std::string>(50, "25")), inventory);
    EXPECT_EQ(Rows(inventory), (Pairs{{25, 50}}));
}

TEST(HitZoneInventoryTest, ASmallerBuildReplacesTheWholeTable)
{
    HitZoneInventory inventory;
    BuildHitZoneInventory(SheetWithHitZones({"10", "20", "30", "40", "45"}), inventory);
    ASSERT_EQ(inventory.count(), 5);
    // Three rows replace five; rows 4 and 5 must go back to zero, which the helper checks.
    BuildHitZoneInventory(SheetWithHitZones({"15", "25", "35"}), inventory);
    EXPECT_EQ(Rows(inventory), (Pairs{{35, 1}, {25, 1}, {15, 1}}));
}

TEST(HitZoneInventoryTest, NotAWholeNumberStopsWithCountZero)
{
    HitZoneInventory inventory;
    // A successful build first, so that the table is not empty when the next one fails.
    BuildHitZoneInventory(SheetWithHitZones({"40", "30"}), inventory);
    try {
        BuildHitZoneInventory(SheetWithHitZones({"40", " 4a ", "30"}), inventory);
        ADD_FAILURE() << "no error";
    } catch (const ConversionError& e) {
        // The message quotes the text without its surrounding spaces.
        EXPECT_EQ(std::string(e.what()), "'4a' n'est pas une valeur entière correcte");
    }
    // Neither the earlier 40 and 30 nor the 40 read before the bad cell may remain.
    EXPECT_EQ(inventory, HitZoneInventory());
}

TEST(HitZoneInventoryTest, NegativeValuesAreGroupedAfterTheDiameters)
{
    // Only a line that no check has seen can hold one; it is kept as its own row.
    HitZoneInventory inventory;
    // "+20" reads as 20 and joins the plain one. -5 sorts last simply because it is the smallest
    // value.
    BuildHitZoneInventory(SheetWithHitZones({"-5", "20", "-5", "+20"}), inventory);
    EXPECT_EQ(Rows(inventory), (Pairs{{20, 2}, {-5, 2}}));
}

} // namespace
} // namespace ostrelin
