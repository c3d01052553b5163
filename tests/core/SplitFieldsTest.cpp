// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/CourseFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ostrelin;

TEST(SplitFields, FollowsTheFieldSearch)
{
    using Fields = std::vector<std::string>;
    const struct {
        std::string line;
        int n;
        Fields fields;
    } cases[] = {
        {"||35||40||-||x||-||x||-||-||-||-||",
         10,
         {"35", "40", "-", "x", "-", "x", "-", "-", "-", "-"}},
        {"||Pie||35||15||", 3, {"Pie", "35", "15"}},
        // Anything after the last wanted separator is ignored.
        {"||1||2||3||4||5||6||7||8||9||10||11||",
         10,
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
        // Fields are not trimmed.
        {"|| 35 ||  x||", 2, {" 35 ", "  x"}},
        // A single bar is part of a field; empty fields between separators.
        {"||a|b||c||", 2, {"a|b", "c"}},
        {"||a||||b||", 3, {"a", "", "b"}},
        {"||a|||b||", 3, {"a", "|b", ""}},
        // A line that is only the first separator.
        {"||", 3, {"", "", ""}},
        {"||abc", 3, {"", "", ""}},
        // Once no separator is left, the search starts again at position 2 and fields repeat
        // earlier parts of the line.
        {"||a||b", 3, {"a", "", "|a"}},
        {"||a||b||", 4, {"a", "b", "", "|a"}},
        {"||a||b||", 6, {"a", "b", "", "|a", "b", ""}},
        // A line that does not start with "||" still gives what the search yields.
        {"ab||c||", 2, {"", "c"}},
        {"", 2, {"", ""}},
        {"||x||", 0, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitFields(c.line, c.n), c.fields) << c.line << " n=" << c.n;
}
