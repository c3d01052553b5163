// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/RowValidation.h"
#include "sheet/CourseSheet.h"
#include "sheet/CourseState.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace ostrelin
{
namespace
{

// Columns 1 to 10 of one line, and the code the check must give.
struct Case {
    // Entry 0 is column 1, so column c is read from cells[c - 1].
    std::array<const char*, 10> cells;
    // 0 is a correct line. 1 is a hit-zone fault, 2 distance, 3 position, 4 wind, 5 slope and 6
    // light. With several faults the highest number is expected, so hit zone 4a with two position
    // marks gives 3, not 1.
    int code;
};

// Shorthand for the mark columns 3 to 10.
constexpr const char* x = "x";
// Legal as a name here because it sits in a namespace; names that begin with an underscore are
// reserved in the global one.
constexpr const char* _ = "";

// Columns 3 to 5 are position, 6 and 7 wind, 8 and 9 slope, 10 light. Position needs exactly one
// mark, the other groups take one or none. A capital X is a fault in itself, not a missing mark,
// which is why it fails beside a correct x.
const Case kCases[] = {
    // correct lines
    {{"20", "30", x, _, _, _, _, _, _, _}, 0},
    {{"20", "30", _, x, _, x, _, _, x, x}, 0}, // one mark in every group
    {{"20", "30", _, _, x, _, x, x, _, _}, 0},
    // hit-zone bounds and forms
    {{"9", "30", x, _, _, _, _, _, _, _}, 1},
    {{"10", "30", x, _, _, _, _, _, _, _}, 0},
    {{"45", "30", x, _, _, _, _, _, _, _}, 0},
    {{"46", "30", x, _, _, _, _, _, _, _}, 1},
    {{"0010", "30", x, _, _, _, _, _, _, _}, 0},
    {{"12.5", "30", x, _, _, _, _, _, _, _}, 1},
    {{"12,5", "30", x, _, _, _, _, _, _, _}, 1},
    {{"-5", "30", x, _, _, _, _, _, _, _}, 1},
    {{"+20", "30", x, _, _, _, _, _, _, _}, 1},
    {{"4a", "30", x, _, _, _, _, _, _, _}, 1},
    {{"4 5", "30", x, _, _, _, _, _, _, _}, 1},
    {{"", "30", x, _, _, _, _, _, _, _}, 1},
    // beyond 32 bits: out of range, never a failure
    {{"2147483648", "30", x, _, _, _, _, _, _, _}, 1},
    {{"99999999999999999999999999", "30", x, _, _, _, _, _, _, _}, 1},
    {{"00000000000000000000000020", "30", x, _, _, _, _, _, _, _}, 0},
    {{"20", "4294967337", x, _, _, _, _, _, _, _}, 2},
    // distance bounds
    {{"20", "6", x, _, _, _, _, _, _, _}, 2},
    {{"20", "7", x, _, _, _, _, _, _, _}, 0},
    {{"20", "50", x, _, _, _, _, _, _, _}, 0},
    {{"20", "51", x, _, _, _, _, _, _, _}, 2},
    {{"20", "30m", x, _, _, _, _, _, _, _}, 2},
    // position
    {{"20", "30", _, _, _, _, _, _, _, _}, 3},
    {{"20", "30", x, x, _, _, _, _, _, _}, 3},
    {{"20", "30", x, x, x, _, _, _, _, _}, 3},
    {{"20", "30", "X", x, _, _, _, _, _, _}, 3},
    {{"20", "30", "xx", _, _, _, _, _, _, _}, 3},
    {{"20", "30", x, "1", _, _, _, _, _, _}, 3},
    // wind
    {{"20", "30", x, _, _, x, x, _, _, _}, 4},
    {{"20", "30", x, _, _, "X", _, _, _, _}, 4},
    {{"20", "30", x, _, _, _, "x x", _, _, _}, 4},
    // slope
    {{"20", "30", x, _, _, _, _, x, x, _}, 5},
    {{"20", "30", x, _, _, _, _, _, "X", _}, 5},
    // light
    {{"20", "30", x, _, _, _, _, _, _, "X"}, 6},
    {{"20", "30", x, _, _, _, _, _, _, "xx"}, 6},
    // the highest fault wins
    {{"60", "60", x, _, _, _, _, _, _, _}, 2},
    {{"4a", "30", x, x, _, _, _, _, _, _}, 3},
    {{"20", "30", x, x, _, _, _, _, _, "X"}, 6},
    {{"5", "5", _, _, _, x, x, _, _, _}, 4},
    {{"5", "5", _, _, _, x, x, x, x, _}, 5},
    {{"5", "5", _, _, _, x, x, x, x, "1"}, 6},
    // padded cells check like their trimmed texts
    {{"     20", "     30", "         x", "         ", "         ", "         x", "         ",
      "         ", "         x", "         "},
     0},
    {{"\t20 ", " 30\r", " x", "", "", "", "", "", "", ""}, 0},
};

TEST(RowValidationTest, CodesAndPrecedence)
{
    for (const Case& c : kCases) {
        TCourseSheet sheet;
        const int line = 17;
        for (int column = 1; column <= 10; ++column) {
            sheet.setCell(column, line, c.cells[static_cast<std::size_t>(column - 1)]);
        }
        // The brackets keep blank and padded cells apart in a failure message: a line starts as
        // [20][30][x].
        std::string trace;
        for (const char* cell : c.cells) {
            trace += std::string("[") + cell + "]";
        }
        SCOPED_TRACE(trace);
        // A full copy, taken before the call, lets the comparison below notice a change on any
        // line and not just the one checked.
        const TCourseSheet before = sheet;
        EXPECT_EQ(ValidateRow(sheet, line), c.code);
        EXPECT_EQ(sheet, before); // the check changes nothing
    }
}

TEST(RowValidationTest, PaddedSheetChecksTheSame)
{
    TCourseSheet sheet;
    for (std::size_t i = 0; i < std::size(kCases); ++i) {
        const int line = static_cast<int>(i % 50) + 1;
        for (int column = 1; column <= 10; ++column) {
            sheet.setCell(column, line, kCases[i].cells[static_cast<std::size_t>(column - 1)]);
        }
        // Taken before padding and used as the expected value, so this test holds the equality
        // alone; the codes themselves are held by the test above.
        const int bare = ValidateRow(sheet, line);
        PadSheetCells(sheet);
        EXPECT_EQ(ValidateRow(sheet, line), bare) << "case " << i;
    }
}

} // namespace
} // namespace ostrelin
