// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/Windows1252.h"

#include <gtest/gtest.h>

#include <string>

using namespace ostrelin;

TEST(Windows1252, EveryByteReadsBackAsItWas)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    const std::string utf8 = Windows1252ToUtf8(all);
    const std::optional<std::string> back = Utf8ToWindows1252(utf8);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, all);
}

TEST(Windows1252, BytesHaveTheirCharacters)
{
    const struct {
        unsigned char byte;
        std::string utf8;
    } cases[] = {
        {0x41, "A"},
        {0x00, std::string(1, '\0')},
        {0x80, "€"},
        {0x8A, "Š"},
        {0x92, "’"},
        {0x9C, "œ"},
        {0x9F, "Ÿ"},
        {0xA0, "\u00A0"},
        {0xE0, "à"},
        {0xE9, "é"},
        {0xFF, "ÿ"},
        // The five undefined bytes stand for the C1 controls of the same value.
        {0x81, "\u0081"},
        {0x8D, "\u008D"},
        {0x8F, "\u008F"},
        {0x90, "\u0090"},
        {0x9D, "\u009D"},
    };
    for (const auto& c : cases) {
        const std::string byte(1, static_cast<char>(c.byte));
        EXPECT_EQ(Windows1252ToUtf8(byte), c.utf8) << int(c.byte);
        EXPECT_EQ(Utf8ToWindows1252(c.utf8), byte) << int(c.byte);
    }
}

TEST(Windows1252, CharactersOutsideItAreRefusedWithTheirOffset)
{
    const struct {
        std::string utf8;
        std::size_t offset;
    } cases[] = {
        {"ab☺", 2},                              // U+263A
        {"\u0080", 0},                           // a C1 control that byte 0x80 does not stand for
        {"x\u0152y\u0153z\u2122\U0001F600", 10}, // Œ œ ™ fit, the emoji does not
        {"é\xC3", 2},                            // truncated sequence
        {"\xC0\xAF", 0},                         // overlong "/"
        {"\xED\xA0\x80", 0},                     // surrogate
        {"a\xFF", 1},                            // not UTF-8 at all
        {"Ł", 0},                                // Latin Extended-A letter not in Windows-1252
    };
    for (const auto& c : cases) {
        std::string out;
        std::size_t bad = 99;
        EXPECT_FALSE(AppendUtf8AsWindows1252(out, c.utf8, &bad)) << c.utf8;
        EXPECT_EQ(bad, c.offset) << c.utf8;
        EXPECT_FALSE(Utf8ToWindows1252(c.utf8).has_value()) << c.utf8;
    }
}

TEST(Windows1252, SequenceAtGivesOneWholeCharacter)
{
    EXPECT_EQ(Utf8SequenceAt("a☺b", 1), "☺");
    EXPECT_EQ(Utf8SequenceAt("a\xFF", 1), "\xFF");
    EXPECT_EQ(Utf8SequenceAt("a", 3), "");
}
