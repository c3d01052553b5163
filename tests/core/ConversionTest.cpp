// SPDX-License-Identifier: GPL-3.0-or-later
#include "rating/Conversion.h"

#include "LanguageScope.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace ostrelin
{
namespace
{

// Checks how typed text becomes an int or a double, and what is said when it cannot. StrToInt and
// StrToFloat throw a ConversionError whose text must equal what IntegerConversionMessage or
// FloatConversionMessage gives for the same input, so the refusal tests compare the two rather
// than repeat the wording. The decimal separator is an argument of StrToFloat, while the language
// of the messages is switched for a test by a LanguageScope.
TEST(ConversionTest, Messages)
{
    EXPECT_EQ(IntegerConversionMessage("4a"), "'4a' n'est pas une valeur entière correcte");
    EXPECT_EQ(FloatConversionMessage("x,5"),
              "'x,5' n'est pas une valeur en virgule flottante correcte");
}

TEST(ConversionTest, MessagesInEnglish)
{
    const testing::LanguageScope english(Language::English);
    EXPECT_EQ(IntegerConversionMessage("4a"), "'4a' is not a valid whole number");
    EXPECT_EQ(FloatConversionMessage("x,5"), "'x,5' is not a valid decimal number");
    // The text is given as typed, even where it looks like a placeholder.
    EXPECT_EQ(IntegerConversionMessage("%1%2"), "'%1%2' is not a valid whole number");
    try {
        StrToInt("12 x");
        // Reached only when StrToInt returns; without it a missing exception would let the test
        // pass.
        ADD_FAILURE() << "12 x read as a number";
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "'12 x' is not a valid whole number");
    }
}

TEST(ConversionTest, StrToIntAccepts)
{
    struct Case {
        const char* text;
        int value;
    };
    // The two ends of the 32-bit range are here and their neighbours, 2147483648 and -2147483649,
    // are among the refused texts. Leading zeros do not count towards the size: 22 digits that end
    // in 42 still give 42.
    const Case cases[] = {
        {"5", 5},
        {"+5", 5},
        {"-5", -5},
        {"045", 45},
        {"  12  ", 12},
        {"0", 0},
        {"-0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"0000000000000000000042", 42},
        {"999999999", 999999999},
        {"-000000012", -12},
        {"1000000000", 1000000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StrToInt(c.text), c.value);
    }
}

TEST(ConversionTest, StrToIntRefusesWithTheTextInTheMessage)
{
    const char* refused[] = {
        "",    " ",   "+",   "-",   "5-",   "+-5",        "--5",         "++5",
        "4a",  "4 5", "1.0", "1,0", "0x10", "2147483648", "-2147483649", "99999999999999999999",
        "1e3", "５"};
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        try {
            StrToInt(text);
            ADD_FAILURE() << "no error";
        } catch (const ConversionError& e) {
            EXPECT_EQ(std::string(e.what()), IntegerConversionMessage(text));
        }
    }
}

TEST(ConversionTest, StrToFloatAccepts)
{
    struct Case {
        const char* text;
        char separator;
        double value;
    };
    // A digit is needed on one side of the separator only: ",5" gives 0.5 and "5," gives 5, while
    // "," alone is refused below.
    const Case cases[] = {
        {"12", ',', 12},         {"12,5", ',', 12.5},     {"12.5", '.', 12.5},
        {",5", ',', 0.5},        {"5,", ',', 5},          {"-3,25", ',', -3.25},
        {"+2", ',', 2},          {" 46,87 ", ',', 46.87}, {"1e3", ',', 1000},
        {"1,5E-2", ',', 0.015},  {"2e+1", '.', 20},       {"045", '.', 45},
        {"434,72", ',', 434.72},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StrToFloat(c.text, c.separator), c.value);
    }
}

// Short mantissas are read by a division of their digits by a power of ten, longer ones and
// exponents by from_chars: both must give the correctly rounded value to the last bit.
TEST(ConversionTest, StrToFloatGivesTheCorrectlyRoundedValue)
{
    std::vector<std::string> texts = {"0",
                                      "0,0",
                                      "-0",
                                      "45",
                                      "0045",
                                      "19,44",
                                      "434,72",
                                      "0,1",
                                      "0,3",
                                      ",000000000000001",
                                      "999999999999999",
                                      "99999999999999,9",
                                      "9,99999999999999",
                                      "9007199254740993",
                                      "1234567890123456,7",
                                      "0,12345678901234567890",
                                      "000000000000000000001",
                                      "1e2",
                                      "-19,44"};
    // The fixed seed makes every run test the same texts, so a mismatch can be reproduced.
    std::mt19937_64 random(6011);
    for (int i = 0; i < 100000; ++i) {
        // Lengths run from 1 to 18 digits, on both sides of the change from the division to
        // from_chars.
        const int digits = 1 + static_cast<int>(random() % 18);
        std::string mantissa;
        for (int d = 0; d < digits; ++d) {
            mantissa.push_back(static_cast<char>('0' + random() % 10));
        }
        // The remainder goes from 0 to the size included, so the comma may also come first or
        // last: "123" can become ",123", "1,23", "12,3" or "123,".
        const auto point = static_cast<std::size_t>(random() % (mantissa.size() + 1));
        texts.push_back(mantissa.substr(0, point) + ',' + mantissa.substr(point));
    }
    int mismatches = 0;
    for (const std::string& text : texts) {
        std::string withPoint = text;
        for (char& c : withPoint) {
            if (c == ',') {
                c = '.';
            }
        }
        // The sign is taken off before from_chars and put back afterwards. For "-0" this gives an
        // expected value of negative zero.
        const bool negative = withPoint.front() == '-';
        const char* first = withPoint.data() + (negative ? 1 : 0);
        double expected = 0;
        std::from_chars(first, withPoint.data() + withPoint.size(), expected);
        if (negative) {
            expected = -expected;
        }
        const double value = StrToFloat(text, ',');
        // Comparing the bytes is stricter than ==, which takes 0 and -0 as equal. The counter goes
        // up only when the bytes differ, and only the first ten mismatches are printed; the check
        // after the loop still sees them all.
        if (std::memcmp(&value, &expected, sizeof value) != 0 && ++mismatches <= 10) {
            ADD_FAILURE() << text << " gives " << std::hexfloat << value << " instead of "
                          << expected;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(ConversionTest, StrToFloatRefusesWithTheTextInTheMessage)
{
    struct Case {
        const char* text;
        char separator;
    };
    // Only the separator passed in is understood: "12.5" is refused with a comma, though the same
    // text is accepted with a point. "1e999" is well formed but too large for a double, and it is
    // refused rather than read as infinity.
    const Case refused[] = {
        {"", ','},    {",", ','},    {"+", ','},     {"-", ','},     {"5-", ','},
        {"+-5", ','}, {"--5", ','},  {"12.5", ','},  {"12,5", '.'},  {"1,2,3", ','},
        {"e5", ','},  {"1e", ','},   {"1e+", ','},   {"inf", '.'},   {"nan", '.'},
        {"4 5", ','}, {"45mm", ','}, {"0x1p3", '.'}, {"1e999", '.'},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.text);
        try {
            StrToFloat(c.text, c.separator);
            ADD_FAILURE() << "no error";
        } catch (const ConversionError& e) {
            EXPECT_EQ(std::string(e.what()), FloatConversionMessage(c.text));
        }
    }
}

} // namespace
} // namespace ostrelin
