#include "rating/Conversion.h"

#include <gtest/gtest.h>

#include <string>

namespace ostrelin
{
namespace
{

TEST(ConversionTest, Messages)
{
    EXPECT_EQ(IntegerConversionMessage("4a"), "'4a' n'est pas une valeur entière correcte");
    EXPECT_EQ(FloatConversionMessage("x,5"),
              "'x,5' n'est pas une valeur en virgule flottante correcte");
}

TEST(ConversionTest, StrToIntAccepts)
{
    struct Case {
        const char* text;
        int value;
    };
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

TEST(ConversionTest, StrToFloatRefusesWithTheTextInTheMessage)
{
    struct Case {
        const char* text;
        char separator;
    };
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
