// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/TargetLineRating.h"
#include "rating/Conversion.h"
#include "rating/TargetRating.h"
#include "sheet/CourseSheet.h"

#include "SheetFixtures.h"

#include <gtest/gtest.h>

namespace ostrelin
{
namespace
{

using testing::PutTarget;

// Puts a target's texts and marks on a sheet row, then checks that ComputeTargetRating gives the
// value RateTarget gives for the same target as numbers and enums. Equality is exact where both
// sides should do the same sum. Rows are reused, so a test must account for marks left by its
// earlier steps.
TEST(TargetLineRatingTest, ReadsTheLineLikeRateTarget)
{
    TCourseSheet sheet;
    PutTarget(sheet, 9, "     12", "  09 ",
              {col::PosGenou, col::Venteux, col::Denivele, col::Luminosite});
    EXPECT_EQ(ComputeTargetRating(sheet, 9, ','), RateTarget(12, 9, Position::AGenou, Wind::Venteux,
                                                             Slope::Denivele, Light::Luminosite));

    // This fills row 9 again; the kneeling, wind and light marks from above must be gone, or their
    // terms would raise the rating.
    PutTarget(sheet, 9, "10", "50", {col::PosDebout, col::VenteuxPP, col::DenivelePP});
    EXPECT_EQ(
        ComputeTargetRating(sheet, 9, '.'),
        RateTarget(10, 50, Position::Debout, Wind::VenteuxPP, Slope::DenivelePP, Light::Normal));

    // The free position adds nothing, marked or not; an upper-case X is no mark.
    PutTarget(sheet, 9, "40", "45", {});
    const double none = ComputeTargetRating(sheet, 9, ',');
    sheet.setCell(col::PosLibre, 9, "x");
    sheet.setCell(col::Venteux, 9, "X");
    EXPECT_EQ(ComputeTargetRating(sheet, 9, ','), none);
    // 35.3125 is 35 + 5/16, which a double holds exactly, so plain equality works.
    EXPECT_EQ(none, 35.3125);
}

TEST(TargetLineRatingTest, EveryMarkAddsItsOwnTerm)
{
    // A line the check would refuse: kneeling and standing together give 1 + 0.5 + 0.75.
    TCourseSheet sheet;
    PutTarget(sheet, 1, "40", "20", {col::PosGenou, col::PosDebout, col::Venteux, col::VenteuxPP});
    // With no effect the sum of terms is 1, so dividing by this base leaves just the sum.
    const double base = RateTarget(40, 20, Position::Libre, Wind::None, Slope::None, Light::Normal);
    // 2.25 for the two positions plus 0.75 for the two winds makes 3.0.
    EXPECT_DOUBLE_EQ(ComputeTargetRating(sheet, 1, ',') / base, 3.0);
}

TEST(TargetLineRatingTest, TextThatIsNotANumberThrows)
{
    TCourseSheet sheet;
    // An empty distance is not read as zero: it throws, even with a good diameter.
    PutTarget(sheet, 1, "40", "", {col::PosLibre});
    EXPECT_THROW(ComputeTargetRating(sheet, 1, ','), ConversionError);
}

} // namespace
} // namespace ostrelin
