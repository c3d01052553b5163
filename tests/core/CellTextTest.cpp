// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/CellText.h"

#include <gtest/gtest.h>

#include <string>

namespace ostrelin
{
namespace
{

// Pins the text rules of sheet cells: what trimming removes, which texts count as blank, as an "x"
// mark or as a whole number, and how a cell is padded for its column. PaddedForm trims before it
// adds the column's spaces, and IsPaddedForm tells whether a text already has that shape, so the
// last two tests look at one rule from both sides.
TEST(CellTextTest, TrimmedTextRemovesSpacesAndControlCharacters)
{
    EXPECT_EQ(TrimmedText("   45  "), "45");
    EXPECT_EQ(TrimmedText("\t\r\n x \x01\x1f"), "x");
    // The length is given because a string built from the bare literal would stop at its leading
    // NUL and be empty.
    EXPECT_EQ(TrimmedText(std::string("\0 12", 4)), "12");
    EXPECT_EQ(TrimmedText("4 5"), "4 5");
    EXPECT_EQ(TrimmedText("  Dénivelé  "), "Dénivelé"); // UTF-8 bytes are not trimmed
    EXPECT_EQ(TrimmedText(" é"), "é");
    EXPECT_EQ(TrimmedText("     "), "");
    EXPECT_EQ(TrimmedText(""), "");
}

TEST(CellTextTest, BlankAndMark)
{
    struct Case {
        const char* text;
        bool blank;
        bool mark;
    };
    const Case cases[] = {
        {"", true, false},   {"     ", true, false}, {"         ", true, false},
        {"x", false, true},  {"  x  ", false, true}, {"         x", false, true},
        {"X", false, false}, {"xx", false, false},   {"x x", false, false},
        {"1", false, false}, {"×", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsBlank(c.text), c.blank);
        EXPECT_EQ(IsMark(c.text), c.mark);
    }
}

TEST(CellTextTest, WholeNumberText)
{
    EXPECT_TRUE(IsWholeNumberText("45"));
    EXPECT_TRUE(IsWholeNumberText("045"));
    EXPECT_TRUE(IsWholeNumberText("0"));
    // Twenty digits overflow even 64 bits: only the characters are judged here, not the range,
    // which StrToInt refuses by itself.
    EXPECT_TRUE(IsWholeNumberText("99999999999999999999"));
    for (const char* text : {"", "4 5", "45,0", "45.0", "+45", "-45", "45mm", "4a", " 45"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(IsWholeNumberText(text));
    }
}

TEST(CellTextTest, PaddedForm)
{
    EXPECT_EQ(PaddingWidth(0), 0);
    EXPECT_EQ(PaddingWidth(1), 5);
    EXPECT_EQ(PaddingWidth(2), 5);
    for (int c = 3; c <= 10; ++c) {
        EXPECT_EQ(PaddingWidth(c), 9) << c;
    }
    EXPECT_EQ(PaddingWidth(11), 5);

    EXPECT_EQ(PaddedForm(4, "x"), "         x");
    EXPECT_EQ(PaddedForm(2, ""), "     ");
    // The text's own spaces are replaced, not added to: " 40 " becomes five spaces and 40.
    EXPECT_EQ(PaddedForm(1, " 40 "), "     40");
    EXPECT_EQ(PaddedForm(11, "35,31"), "     35,31");
    // Padding twice must change nothing, since a sheet that is calculated again already holds
    // padded cells.
    EXPECT_EQ(PaddedForm(4, PaddedForm(4, "x")), PaddedForm(4, "x"));
}

TEST(CellTextTest, IsPaddedForm)
{
    EXPECT_TRUE(IsPaddedForm(4, "         x"));
    EXPECT_TRUE(IsPaddedForm(1, "     "));
    EXPECT_TRUE(IsPaddedForm(11, "     35,31"));
    EXPECT_TRUE(IsPaddedForm(1, "     4 5"));
    EXPECT_FALSE(IsPaddedForm(4, "x"));
    EXPECT_FALSE(IsPaddedForm(4, "          x")); // one space too many
    EXPECT_FALSE(IsPaddedForm(1, "    40"));      // one too few
    // Only leading spaces belong to the form; PaddedForm would have trimmed the one at the end.
    EXPECT_FALSE(IsPaddedForm(1, "     40 "));
    EXPECT_FALSE(IsPaddedForm(1, "     \t40"));
    EXPECT_FALSE(IsPaddedForm(2, "      "));
    EXPECT_FALSE(IsPaddedForm(3, "\t        x"));
}

} // namespace
} // namespace ostrelin
