// SPDX-License-Identifier: GPL-3.0-or-later
#include "rtf/RichDocumentReader.h"
#include "platform/FileError.h"
#include "rtf/RichDocument.h"
#include "rtf/RtfTokenizer.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using namespace ostrelin;
using namespace ostrelin::rtf;

namespace
{

// The text of a paragraph, its runs joined.
std::string TextOf(const Paragraph& paragraph)
{
    std::string text;
    for (const TextRun& run : paragraph.runs)
        text += run.text;
    return text;
}

// The text of the document, one line per paragraph.
std::string TextOf(const RichDocument& doc)
{
    std::string text;
    // The line feed goes between paragraphs, not after each one, so an empty last paragraph shows
    // as a trailing "\n": "a" followed by an empty paragraph gives "a\n".
    for (std::size_t i = 0; i < doc.paragraphs.size(); ++i)
        text += (i == 0 ? "" : "\n") + TextOf(doc.paragraphs[i]);
    return text;
}

// Takes out every zero-width space, so that a text can be compared with its source although the
// reader puts some into long words. One that the source itself held would go too.
std::string WithoutBreaks(std::string text)
{
    for (std::size_t at; (at = text.find(ZeroWidthSpace)) != std::string::npos;)
        text.erase(at, ZeroWidthSpace.size());
    return text;
}

std::string Repeated(const std::string& part, std::size_t count)
{
    std::string out;
    // Some tests ask for hundreds of thousands of copies; reserving the whole size first avoids
    // growing the string step by step.
    out.reserve(part.size() * count);
    for (std::size_t i = 0; i < count; ++i)
        out += part;
    return out;
}

// The format of the run holding `needle`; fails the test when none does.
CharacterFormat FormatOf(const RichDocument& doc, const std::string& needle)
{
    for (const Paragraph& paragraph : doc.paragraphs) {
        for (const TextRun& run : paragraph.runs) {
            // The search is made run by run and the first match wins, so a needle that straddles
            // two runs is not found.
            if (run.text.find(needle) != std::string::npos)
                return run.format;
        }
    }
    ADD_FAILURE() << "no run holds " << needle;
    return {};
}

// The longest stretch of characters (UTF-8 sequences) without a place to break the line.
std::size_t LongestUnbroken(const RichDocument& doc)
{
    std::size_t longest = 0;
    for (const Paragraph& paragraph : doc.paragraphs) {
        const std::string text = TextOf(paragraph);
        // The count starts again with each paragraph, since a paragraph's end breaks the line as
        // well.
        std::size_t current = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            // UTF-8 continuation bytes have the form 10xxxxxx. Skipping them counts a character
            // once, at its first byte: "é" is C3 A9, where C3 is counted and A9 is not.
            if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
                continue; // inside a sequence
            const std::string_view rest = std::string_view(text).substr(i);
            // U+2028 takes three bytes in UTF-8, as does the zero-width space, hence the
            // three-byte comparison. Near the end of the text substr gives a shorter view, which
            // simply does not match.
            if (text[i] == ' ' || text[i] == '\t' || rest.substr(0, 3) == ZeroWidthSpace ||
                rest.substr(0, 3) == "\u2028")
                current = 0;
            else
                longest = std::max(longest, ++current);
        }
    }
    return longest;
}

struct TextCase {
    const char* name;
    // Some rows hold a NUL byte, so they build the string with an explicit length: the 11 in
    // "control characters" is the eight bytes up to "a" plus three control bytes. Without it the
    // string would stop at the NUL.
    std::string rtf;
    std::string expected;
};

} // namespace

// Checks the text alone, flattened by TextOf; formats have their own tests below. In the expected
// strings a line break is U+2028, a table cell ends with a tab and a row ends its paragraph.
TEST(RichDocumentReader, ReadsTheTextOfEachParagraph)
{
    const TextCase cases[] = {
        {"paragraphs", "{\\rtf1 Un\\par Deux}", "Un\nDeux"},
        {"last mark opens no paragraph", "{\\rtf1 Un\\par Deux\\par }", "Un\nDeux"},
        {"only a mark", "{\\rtf1 \\par}", ""},
        {"hidden text after the last mark", "{\\rtf1 a\\par{\\v b}}", "a"},
        {"empty paragraphs kept", "{\\rtf1 Un\\par\\par Deux}", "Un\n\nDeux"},
        {"line break", "{\\rtf1 Un\\line Deux}", "Un\u2028Deux"},
        {"source line ends are not text", "{\\rtf1 Un\r\nDeux\nTrois\r}", "UnDeuxTrois"},
        {"backslash and line end", "{\\rtf1 Un\\\nDeux\\\r Trois}", "Un\nDeux\n Trois"},
        {"space ends a control word", "{\\rtf1 \\b gras\\b0  normal}", "gras normal"},
        {"escaped braces", "{\\rtf1 a\\{b\\}c\\\\d}", "a{b}c\\d"},
        {"after the outermost group", "{\\rtf1 dedans}dehors", "dedans"},
        {"hex escapes in 1252", "{\\rtf1 \\'e9t\\'e9 \\'80 \\'9c}", "été € œ"},
        {"undefined 1252 bytes left out", "{\\rtf1 a\\'81\\'8d\\'8f\\'90\\'9db}", "ab"},
        {"8-bit bytes", "{\\rtf1\\ansi caf\xe9}", "café"},
        {"ansicpg 1251", "{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\'e8}", "При"},
        {"double-byte 932 over two escapes", "{\\rtf1\\ansicpg932 \\'82\\'a0}", "あ"},
        {"932 lead byte alone", "{\\rtf1\\ansicpg932 \\'82}", "\uFFFD"},
        {"932 split by a format", "{\\rtf1\\ansicpg932 \\'82\\b A}", "\uFFFDA"},
        {"932 kept across an unknown word", "{\\rtf1\\ansicpg932 \\'82\\xyz\\'a0}", "あ"},
        {"UTF-8 code page", "{\\rtf1\\ansicpg65001 \\'c3\\'a9}", "é"},
        {"UTF-8 code page, a surrogate", "{\\rtf1\\ansicpg65001 \\'ed\\'a0\\'80}",
         "\uFFFD\uFFFD\uFFFD"},
        {"UTF-8 code page, cut and bad", "{\\rtf1\\ansicpg65001 \\'c3a\\'a9}", "\uFFFDa\uFFFD"},
        {"font charset", "{\\rtf1{\\fonttbl{\\f1\\fcharset204 Cyr;}}\\'e9{\\f1 \\'cf}}", "éП"},
        {"font code page", "{\\rtf1{\\fonttbl{\\f1\\cpg1250 Ce;}}{\\f1 \\'8a}}", "Š"},
        {"mac", "{\\rtf1\\mac \\'8e}", "é"},
        {"pc", "{\\rtf1\\pc \\'82}", "é"},
        {"unknown code page reads as 1252", "{\\rtf1\\ansicpg59999 \\'e9}", "é"},
        {"unicode and fallback", "{\\rtf1 \\u233?t\\u233?}", "été"},
        {"fallback of two", "{\\rtf1\\uc2 \\u8364EUx}", "€x"},
        {"fallback counts an escape as one", "{\\rtf1\\uc2 \\u8364\\'80Ex}", "€x"},
        {"fallback ends at a brace", "{\\rtf1 {\\u233}x}", "éx"},
        {"uc per group", "{\\rtf1 {\\uc0 \\u233}\\u233?}", "éé"},
        {"surrogate pair", "{\\rtf1 \\u-10179?\\u-8704?}", "\U0001F600"},
        {"lone high surrogate", "{\\rtf1 a\\u-10179?b}", "a\uFFFDb"},
        {"lone low surrogate", "{\\rtf1 a\\u-8704?b}", "a\uFFFDb"},
        {"pair split by a format", "{\\rtf1 \\u-10179?\\b\\u-8704?}", "\uFFFD\uFFFD"},
        {"specials", "{\\rtf1 \\emdash\\bullet\\~\\-\\_\\ldblquote}", "—•\u00A0\u00AD\u2011“"},
        {"table", "{\\rtf1 \\trowd\\cellx1 \\intbl a\\cell b\\cell\\row \\pard c}", "a\tb\t\nc"},
        {"field result", "{\\rtf1 {\\field{\\*\\fldinst{HYPERLINK x}}{\\fldrslt vu}}}", "vu"},
        {"field instruction without star", "{\\rtf1 {\\field{\\fldinst P}{\\fldrslt 3}}}", "3"},
        {"ignorable destination", "{\\rtf1 a{\\*\\inconnu {x}y}b}", "ab"},
        {"unknown destination shows", "{\\rtf1 a{\\inconnu b}c}", "abc"},
        {"binary data with braces", "{\\rtf1 a{\\pict\\bin6 }{\\'x\\}b}", "ab"},
        {"binary in text", "{\\rtf1 a\\bin3 xyzb}", "ab"},
        {"hidden", "{\\rtf1 a{\\v cach\\'e9}b\\v c\\v0 d}", "abd"},
        {"tables skipped", "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl ;\\red255;}texte}", "texte"},
        {"mark in the tables", "{\\rtf1{\\fonttbl\\par{\\f0\\par A;}}{\\colortbl\\par;}a}", "a"},
        {"control characters", std::string("{\\rtf1 a\0\x01\x7f", 11) + "b\\u7?\\u133?c}", "abc"},
        {"groups never closed", "{\\rtf1 a{\\b b{\\i c", "abc"},
        {"too many closing braces", "{\\rtf1 a}}}}b}", "a"},
        {"truncated hex", "{\\rtf1 a\\'e", "a"},
        {"hex with a wrong digit", "{\\rtf1 a\\'zzb}", "azzb"},
        {"trailing backslash", "{\\rtf1 a\\", "a"},
        {"star inside a group", "{\\rtf1 {a\\*b}c}", "ac"},
        {"deep nesting", "{\\rtf1 a" + Repeated("{", 100000) + "x" + Repeated("}", 100000) + "b}",
         "axb"},
        {"destination beyond the kept depth",
         "{\\rtf1 a" + Repeated("{", 1000) + "{\\*\\x y}z" + Repeated("}", 1000) + "b}", "azb"},
        {"text before any group", "x{\\rtf1 a}", "a"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        // ParseRtf is called directly, without the choice between RTF and plain text that
        // ReadRichDocument makes. That is why the row starting with "x" is still read as markup.
        // The nesting rows go 100000 groups deep, which must neither exhaust the stack nor mark
        // the document as truncated.
        const RichDocument doc = ParseRtf(c.rtf);
        EXPECT_TRUE(doc.richText);
        EXPECT_FALSE(doc.truncated);
        EXPECT_EQ(TextOf(doc), c.expected);
    }
}

TEST(RichDocumentReader, ResolvesCharacterFormatsFromTheTables)
{
    // The colour table opens with an empty entry, which takes index 0 and stands for the automatic
    // colour, so \cf1 is red and \cf2 is blue. Font 2 has its name surrounded by nested groups and
    // followed by a space, none of which may end up in the family name.
    const std::string tables = "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1\\froman Times New Roman;}"
                               "{\\f2{\\*\\panose 0}Courier{\\*\\falt C}; }}"
                               "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}";
    using Edit = void (*)(CharacterFormat&);
    // Each case gives how its format differs from the default, in Arial.
    const struct {
        const char* name;
        std::string body;
        // A lambda without captures converts to this plain function pointer, which lets each row
        // state just its difference from the default.
        Edit edit;
    } cases[] = {
        {"default font", "x", [](CharacterFormat&) {}},
        {"bold and italic", "\\b\\i x",
         [](CharacterFormat& f) {
             f.bold = true;
             f.italic = true;
         }},
        {"b0 ends bold", "\\b\\b0 x", [](CharacterFormat&) {}},
        {"underline style", "\\ulwave x", [](CharacterFormat& f) { f.underline = true; }},
        {"ulnone", "\\ul\\ulnone x", [](CharacterFormat&) {}},
        {"strike", "\\strike x", [](CharacterFormat& f) { f.strike = true; }},
        {"superscript", "\\super x",
         [](CharacterFormat& f) { f.vertical = VerticalPosition::Superscript; }},
        {"sub then nosupersub", "\\sub\\nosupersub x", [](CharacterFormat&) {}},
        {"half-points", "\\fs21 x", [](CharacterFormat& f) { f.halfPoints = 21; }},
        {"fs without number", "\\fs40\\fs x", [](CharacterFormat&) {}},
        {"huge size", "\\fs999999999999 x", [](CharacterFormat& f) { f.halfPoints = 3276; }},
        {"colours", "\\cf1\\highlight2 x",
         [](CharacterFormat& f) {
             f.foreground = Colour{255, 0, 0};
             f.background = Colour{0, 0, 255};
         }},
        {"cb", "\\cb1 x",
         [](CharacterFormat& f) {
             f.background = Colour{255, 0, 0};
         }},
        {"automatic colour", "\\cf0 x", [](CharacterFormat&) {}},
        {"colour beyond the table", "\\cf9\\cb9 x", [](CharacterFormat&) {}},
        {"font", "\\f1 x", [](CharacterFormat& f) { f.fontFamily = "Times New Roman"; }},
        {"name around skipped groups, trimmed", "\\f2 x",
         [](CharacterFormat& f) { f.fontFamily = "Courier"; }},
        {"unknown font", "\\f7 x", [](CharacterFormat& f) { f.fontFamily.clear(); }},
        {"plain", "\\b\\f1\\cf1\\fs40 a\\plain x", [](CharacterFormat&) {}},
        {"group end restores", "{\\b\\cf2 a}x", [](CharacterFormat&) {}},
    };
    // Out-of-range values are handled in different ways. \fs999999999999 is held to 3276
    // half-points, \fs without a number goes back to the default size, and a colour index beyond
    // the table leaves the default colour. An unknown font number, however, clears the family
    // instead of falling back to Arial.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterFormat expected;
        expected.fontFamily = "Arial";
        c.edit(expected);
        const RichDocument doc = ParseRtf(tables + c.body + "}");
        ASSERT_EQ(doc.paragraphs.size(), 1u);
        ASSERT_FALSE(doc.paragraphs[0].runs.empty());
        // Only the last run is examined, because some bodies put an "a" in another format before
        // the "x" to show that \plain or the end of a group undoes it.
        EXPECT_EQ(doc.paragraphs[0].runs.back().text, "x");
        EXPECT_TRUE(doc.paragraphs[0].runs.back().format == expected);
    }
    // \deff1 comes before the font table, so the number has to be kept and looked up once the
    // table has been read.
    EXPECT_EQ(FormatOf(ParseRtf("{\\rtf1\\deff1{\\fonttbl{\\f0 A;}{\\f1 B;}}x}"), "x").fontFamily,
              "B");
}

// A paragraph takes the format in force when its mark is read, not the one at its first character:
// in "a\qr\par b" the first paragraph is right-aligned although \qr follows its text. A last
// paragraph without a mark takes the format at the end of the document.
TEST(RichDocumentReader, ReadsParagraphFormatsAtTheirMark)
{
    using Edit = void (*)(ParagraphFormat&);
    const auto centred = [](ParagraphFormat& f) { f.alignment = Alignment::Centre; };
    const auto right = [](ParagraphFormat& f) { f.alignment = Alignment::Right; };
    const struct {
        const char* name;
        std::string rtf;
        // Index of the paragraph to check; several rows are about what the second one inherits
        // from the first.
        std::size_t paragraph;
        Edit edit; // how the format differs from the default
    } cases[] = {
        {"default", "{\\rtf1 a}", 0, [](ParagraphFormat&) {}},
        {"centred", "{\\rtf1\\qc a}", 0, centred},
        {"justified", "{\\rtf1\\qj a}", 0,
         [](ParagraphFormat& f) { f.alignment = Alignment::Justify; }},
        {"indents", "{\\rtf1\\li720\\ri360\\fi-360 a}", 0,
         [](ParagraphFormat& f) {
             f.leftIndent = 720;
             f.rightIndent = 360;
             f.firstIndent = -360;
         }},
        {"spacing clamped", "{\\rtf1\\sb-5\\sa99999999 a}", 0,
         [](ParagraphFormat& f) { f.spaceAfter = 31680; }},
        {"tab stops in order", "{\\rtf1\\tx900\\tx300 a}", 0,
         [](ParagraphFormat& f) {
             // The stops stay in the order they were read and are not sorted by position.
             f.tabStops = {900, 300};
         }},
        {"format at the mark applies", "{\\rtf1 a\\qr\\par b}", 0, right},
        {"next paragraph keeps it", "{\\rtf1\\qc a\\par b}", 1, centred},
        {"pard resets", "{\\rtf1\\qc\\li720 a\\par\\pard b}", 1, [](ParagraphFormat&) {}},
        {"group end restores", "{\\rtf1{\\qc a\\par}b}", 1, [](ParagraphFormat&) {}},
        {"last paragraph takes the final format", "{\\rtf1 a\\par b\\qr}", 1, right},
        {"unclosed document too", "{\\rtf1 a\\par b\\qr", 1, right},
        {"trailing mark keeps the last format", "{\\rtf1 a\\par\\qc b\\par\\pard}", 1, centred},
    };
    // After the final mark no paragraph is open, so in "\qc b\par\pard" the closing \pard must not
    // reset the paragraph already finished. The end of a group restores paragraph formats just as
    // it does character formats.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ParagraphFormat expected;
        c.edit(expected);
        const RichDocument doc = ParseRtf(c.rtf);
        ASSERT_LT(c.paragraph, doc.paragraphs.size());
        EXPECT_TRUE(doc.paragraphs[c.paragraph].format == expected);
    }
    // The same position repeated 1000 times still fills the list to its bound of 64, so duplicates
    // are not merged. The "a" after the last digit ends the control word and is read as text.
    const RichDocument many = ParseRtf("{\\rtf1 " + Repeated("\\tx100", 1000) + "a}");
    EXPECT_EQ(many.paragraphs[0].format.tabStops.size(), 64u);
    EXPECT_EQ(ParseRtf("{\\rtf1\\deftab360 a}").defaultTabTwips, 360);
    // A default tab distance of zero is raised to 15, so no document gives a distance of nothing;
    // 720 applies when the word is absent.
    EXPECT_EQ(ParseRtf("{\\rtf1\\deftab0 a}").defaultTabTwips, 15);
    EXPECT_EQ(ParseRtf("{\\rtf1 a}").defaultTabTwips, 720);
}

TEST(RichDocumentReader, TheMarkKeepsTheFormatInForceAndRunsOfOneFormatJoin)
{
    const RichDocument doc =
        ParseRtf("{\\rtf1 a{b}{\\b0 c}\\'e9\\u233?{\\*\\x y}d{\\b e}f\\b\\par}");
    ASSERT_EQ(doc.paragraphs.size(), 1u);
    std::vector<std::string> runs;
    for (const TextRun& run : doc.paragraphs[0].runs)
        runs.push_back(run.text);
    EXPECT_EQ(runs, (std::vector<std::string>{"abcééd", "e", "f"}));

    const RichDocument marks = ParseRtf("{\\rtf1 a\\fs40\\par\\par b}");
    ASSERT_EQ(marks.paragraphs.size(), 3u);
    // \fs40 is in force at both marks, but only the empty paragraph records it: it has no run that
    // could carry the size.
    EXPECT_FALSE(marks.paragraphs[0].markFormat.has_value());
    ASSERT_TRUE(marks.paragraphs[1].markFormat.has_value());
    EXPECT_EQ(marks.paragraphs[1].markFormat->halfPoints, 40);
}

// Goes through ReadRichDocument, which takes bytes as RTF only when they start with the lower-case
// signature; anything near it, such as {\RTF1, stays plain text with its braces and backslashes.
TEST(RichDocumentReader, PlainTextIsOneParagraphPerLine)
{
    // The field named rtf holds plain bytes here. Bytes that are valid UTF-8 are read as such,
    // otherwise the whole text is read as Windows-1252: a C9 followed by "t" is not valid UTF-8,
    // so the bytes become "Ét". CR LF counts as one line end and a lone CR as another. Unlike the
    // last \par in RTF, a final line end does open an empty paragraph.
    const TextCase cases[] = {
        {"UTF-8 with CR LF", "\xc3\x89t\xc3\xa9\r\nligne\r\n", "Été\nligne\n"},
        {"byte-order mark left out", "\xef\xbb\xbf\xc3\xa9", "é"},
        {"Windows-1252 when not UTF-8", "\xc9t\xe9 \x80\r\n\x9c", "Été €\nœ"},
        {"1252 controls left out", "a\x01\tb\x81", "a\tb"},
        {"UTF-8 controls and frame marks left out",
         std::string("a\0\x01\xef\xb7\x90\xef\xbf\xbc", 9) + "b", "ab"},
        {"UTF-8 paragraph separator breaks the line", "a\u2029b", "a\u2028b"},
        {"lone CR", "a\rb", "a\nb"},
        {"almost RTF", "{\\rt1 a}", "{\\rt1 a}"},
        {"upper-case RTF", "{\\RTF1 a}", "{\\RTF1 a}"},
        {"empty", "", ""},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        const RichDocument doc = ReadRichDocument(c.rtf);
        EXPECT_FALSE(doc.richText);
        EXPECT_EQ(TextOf(doc), c.expected);
    }
    EXPECT_TRUE(ReadRichDocument("{\\rtf1 a}").richText);
}

// Any accepted file must lay out quickly: the text engine's time grows with the lines it sets
// and, for a word longer than a line, with the square of the word's length.
TEST(RichDocumentReader, ParagraphsAndLineBreaksAreBounded)
{
    // In the plain rows the literal is cut after \xe9 because a hex escape takes in every hex
    // digit that follows, and the "b" of "but" is one. That opening text is five bytes long, so
    // MaxFileBytes - 5 line feeds fill a file to exactly its limit.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"paragraph marks", "{\\rtf1 D\\'e9but" + Repeated("\\par", 262142) + "}"},
        {"line breaks", "{\\rtf1 D\\'e9but" + Repeated("\\line ", 150000) + "}"},
        {"rows", "{\\rtf1 D\\'e9but" + Repeated("\\cell\\row", 100000) + "}"},
        {"plain line feeds", "D\xe9"
                             "but" +
                                 std::string(MaxFileBytes - 5, '\n')},
        {"plain CR LF", "D\xe9"
                        "but" +
                            Repeated("\r\n", 100000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RichDocument doc = ReadRichDocument(c.bytes);
        EXPECT_TRUE(doc.truncated);
        // MaxLines marks separate at most MaxLines + 1 paragraphs, and the truncation notice adds
        // one more.
        EXPECT_LE(doc.paragraphs.size(), MaxLines + 2);
        EXPECT_EQ(TextOf(doc.paragraphs.back()), TruncationNotice);
        // Six bytes for five characters, since "é" takes two in UTF-8.
        EXPECT_EQ(TextOf(doc).substr(0, 6), "Début");
        // The notice is in italics for RTF only; a plain text keeps no character formats, not even
        // there.
        EXPECT_EQ(doc.paragraphs.back().runs[0].format.italic, doc.richText);
    }
    // Exactly MaxLines marks are kept whole.
    const RichDocument full = ParseRtf("{\\rtf1 " + Repeated("a\\par ", MaxLines) + "b}");
    EXPECT_FALSE(full.truncated);
    EXPECT_EQ(full.paragraphs.size(), MaxLines + 1);
    EXPECT_EQ(TextOf(full.paragraphs.back()), "b");
}

TEST(RichDocumentReader, LongRunsWithoutBreaksGetABreakOpportunity)
{
    const struct {
        const char* name;
        std::string rtf;
        // A break goes in only when one more character would pass the limit. A word of exactly the
        // limit therefore needs none, and one of twice the limit needs one, in its middle and not
        // at its end.
        std::size_t breaks; // zero-width spaces put in
    } cases[] = {
        {"a word of the limit", "{\\rtf1 " + std::string(MaxUnbrokenCharacters, 'a') + "}", 0},
        {"one more", "{\\rtf1 " + std::string(MaxUnbrokenCharacters + 1, 'a') + "}", 1},
        {"twice the limit", "{\\rtf1 " + std::string(2 * MaxUnbrokenCharacters, 'a') + "}", 1},
        {"spaces break", "{\\rtf1 " + Repeated(std::string(200, 'a') + " ", 50) + "}", 0},
        {"tabs break", "{\\rtf1 " + Repeated(std::string(200, 'a') + "\\tab ", 50) + "}", 0},
        {"line breaks break", "{\\rtf1 " + Repeated(std::string(200, 'a') + "\\line ", 50) + "}",
         0},
        {"a paragraph ends it", "{\\rtf1 " + Repeated(std::string(200, 'a') + "\\par ", 50) + "}",
         0},
        {"across formats", "{\\rtf1 " + Repeated("{\\b aaaaaaaaaa}{\\i bbbbbbbbbb}", 26) + "}", 2},
        {"characters, not bytes", "{\\rtf1 " + Repeated("\\'e9", 300) + "}", 1},
        {"across escapes and unicode", "{\\rtf1 " + Repeated("a\\'e9\\u8364?\\emdash ", 100) + "}",
         1},
    };
    // The count runs on across runs, groups and escapes, and counts characters: the 26 bold and
    // italic pairs make one word of 520 letters, which needs two breaks, while 300 "é" need one
    // although they take 600 bytes.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RichDocument doc = ParseRtf(c.rtf);
        const std::string text = TextOf(doc);
        const std::string shown = WithoutBreaks(text);
        // Stripping the zero-width spaces shortens the text by their bytes; dividing by the length
        // of one gives how many there were.
        EXPECT_EQ((text.size() - shown.size()) / ZeroWidthSpace.size(), c.breaks);
        EXPECT_LE(LongestUnbroken(doc), MaxUnbrokenCharacters);
    }
    // The worst case: one word filling a whole file, in RTF and in plain text.
    for (const std::string& bytes :
         {"{\\rtf1 " + std::string(MaxFileBytes - 8, 'a') + "}", std::string(MaxFileBytes, 'a')}) {
        const RichDocument doc = ReadRichDocument(bytes);
        EXPECT_LE(LongestUnbroken(doc), MaxUnbrokenCharacters);
        // The RTF wrapper takes eight bytes, seven for the opening "{\rtf1 " and one for the
        // closing brace. All the rest is text, and none of it may be lost to the inserted breaks.
        EXPECT_EQ(WithoutBreaks(TextOf(doc)).size(),
                  doc.richText ? MaxFileBytes - 8 : MaxFileBytes);
    }
}

// Every change of format costs the layout an item, every new format a font to set up: beyond
// the bounds, new text keeps the format of the text before it, and no text is lost.
TEST(RichDocumentReader, RunsAndFormatsAreBounded)
{
    // Returns the number of runs and the number of different formats. Formats are compared one by
    // one with those already seen, which stays cheap as long as the reader keeps them few.
    const auto formats = [](const RichDocument& doc) {
        std::vector<CharacterFormat> seen;
        std::size_t runs = 0;
        const auto see = [&seen](const CharacterFormat& f) {
            if (std::find(seen.begin(), seen.end(), f) == seen.end())
                seen.push_back(f);
        };
        for (const Paragraph& paragraph : doc.paragraphs) {
            // Formats kept for empty paragraphs count against the same bound as those of runs,
            // which the row with a size for every mark depends on.
            if (paragraph.markFormat)
                see(*paragraph.markFormat);
            for (const TextRun& run : paragraph.runs) {
                see(run.format);
                ++runs;
            }
        }
        return std::pair(runs, seen.size());
    };
    std::string sizes = "{\\rtf1 ";
    std::string marks = "{\\rtf1 ";
    // The sizes go from 2 to 3001 half-points, all under the ceiling of 3276, so no two of them
    // are clamped to the same value. The space after each number ends the control word and adds
    // nothing to the text.
    for (int i = 0; i < 3000; ++i) {
        sizes += "\\fs" + std::to_string(2 + i) + " a";
        marks += "\\fs" + std::to_string(2 + i) + "\\par ";
    }
    const struct {
        const char* name;
        std::string rtf;
        std::string text;
    } cases[] = {
        {"alternating formats", "{\\rtf1 " + Repeated("{\\b a}{\\i b}", 30000) + "}",
         Repeated("ab", 30000)},
        {"alternating formats in paragraphs",
         "{\\rtf1 " + Repeated(Repeated("{\\b a}{\\i b}", 10) + "\\par ", 3000) + "}",
         Repeated(Repeated("ab", 10) + "\n", 2999) + Repeated("ab", 10)},
        {"a size for every character", sizes + "}", std::string(3000, 'a')},
        {"a size for every mark", marks + "}", Repeated("\n", 2999)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RichDocument doc = ParseRtf(c.rtf);
        // The joined letters form words longer than the unbroken limit, so the inserted spaces are
        // removed before comparing. Comparing inside EXPECT_TRUE keeps a failure from printing
        // tens of thousands of characters.
        EXPECT_TRUE(WithoutBreaks(TextOf(doc)) == c.text);
        const auto [runs, distinct] = formats(doc);
        // Once MaxRuns is reached, a later paragraph still needs a run to hold its text, hence one
        // extra for each paragraph.
        EXPECT_LE(runs, MaxRuns + doc.paragraphs.size());
        EXPECT_LE(distinct, MaxFormats);
    }
    // Under the bounds each text keeps its own format.
    const RichDocument doc = ParseRtf(sizes + "}");
    ASSERT_GE(doc.paragraphs[0].runs.size(), MaxFormats);
    // Run i was written with \fs(2 + i), so the first MaxFormats sizes must all survive. The
    // starting format, which no text uses, must not take up one of the places, or the last of
    // these runs would have the size of the run before it.
    for (std::size_t i = 0; i < MaxFormats; ++i)
        EXPECT_EQ(doc.paragraphs[0].runs[i].format.halfPoints, static_cast<int>(2 + i));
}

TEST(RtfTokenizer, CutsTheBytesIntoTokens)
{
    // Writes each token in a short form followed by a space, so that a whole sequence compares as
    // one string. Text is put in quotes to make its own spaces visible, and bytes are printed in
    // decimal: \'e9 becomes x233.
    const auto describe = [](std::string_view bytes) {
        Tokenizer tokens(bytes);
        std::string out;
        Token t;
        while (tokens.next(t)) {
            switch (t.kind) {
            case TokenKind::GroupStart:
                out += "{ ";
                break;
            case TokenKind::GroupEnd:
                out += "} ";
                break;
            case TokenKind::ControlWord:
                // The number is printed only when the word had one, which keeps \b apart from \b0.
                out +=
                    "\\" + std::string(t.text) + (t.hasParam ? std::to_string(t.param) : "") + " ";
                break;
            case TokenKind::ControlSymbol:
                out += "\\" + std::string(1, t.symbol) + " ";
                break;
            case TokenKind::HexByte:
                out += "x" + std::to_string(t.byte) + " ";
                break;
            case TokenKind::Text:
                out += "'" + std::string(t.text) + "' ";
                break;
            }
        }
        return out;
    };
    // One space after a control word belongs to the word, so the second of two becomes text. A
    // minus without digits is text as well, and an overlong name comes out empty with its space
    // still consumed. \bin3 jumps over the bytes "{}\" without reading them as markup and goes on
    // at "x"; \bin99 stops at the end of the input, and a negative count skips nothing. A hex
    // escape cut off by the end gives no token, whereas one with wrong digits leaves them as text.
    const struct {
        std::string bytes;
        std::string tokens;
    } cases[] = {
        {"{\\b1 a}", "{ \\b1 'a' } "},
        {"\\fs-20x", "\\fs-20 'x' "},
        {"\\fs-x", "\\fs '-x' "},
        {"\\fs  x", "\\fs ' x' "},
        {"\\fs99999999999999", "\\fs1000000000 "},
        {"\\" + std::string(40, 'b') + " c", "\\ 'c' "},
        {"\\'e9\\'E9\\'e", "x233 x233 "},
        {"\\'zz", "'zz' "},
        {"\\~\\*\\\n", "\\~ \\* \\\n "},
        {"a\r\nb", "'a' 'b' "},
        {"\\bin3 {}\\x}", "\\bin3 'x' } "},
        {"\\bin99 ab", "\\bin99 "},
        {"\\bin-4 ab", "\\bin-4 'ab' "},
        {"a\\", "'a' "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(describe(c.bytes), c.tokens);
    }
}

TEST(RichDocumentReader, ReadsAFileUpToTheLimit)
{
    ostrelin::testing::TempDir dir;
    ostrelin::testing::WriteBytes(dir / "Aide.rtf", "{\\rtf1 Titre\\par Texte \\'e0 lire.\\par }");
    // The final \par opens no paragraph here either, so the result has two lines.
    const std::optional<RichDocument> doc = ReadRichDocumentFile(dir / "Aide.rtf");
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ(TextOf(*doc), "Titre\nTexte à lire.");

    ostrelin::testing::WriteBytes(dir / "limite.txt", std::string(MaxFileBytes, 'a'));
    // A file of exactly MaxFileBytes is accepted; one byte more gives an empty optional, not an
    // exception, so callers have to tell "too large" apart from "could not be read".
    EXPECT_TRUE(ReadRichDocumentFile(dir / "limite.txt").has_value());
    ostrelin::testing::WriteBytes(dir / "trop.txt", std::string(MaxFileBytes + 1, 'a'));
    EXPECT_FALSE(ReadRichDocumentFile(dir / "trop.txt").has_value());
#ifndef _WIN32
    // No file size can warn of this in advance, so the limit has to hold during the reading
    // itself.
    EXPECT_FALSE(ReadRichDocumentFile("/dev/zero").has_value()); // a device that never ends
#endif

    // A missing folder gives the same message as a missing file, while an existing folder has a
    // message of its own that includes the path.
    const struct {
        std::filesystem::path name;
        std::string message;
    } failures[] = {
        {dir / "absent.rtf", "Fichier introuvable"},
        {dir / "absent" / "Aide.rtf", "Fichier introuvable"},
        {dir.path(), "Ce n'est pas un fichier : « " + dir.path().string() + " »"},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.name.string());
        // Catching the error by hand allows its message to be compared, which EXPECT_THROW alone
        // does not do.
        try {
            (void)ReadRichDocumentFile(f.name);
            ADD_FAILURE() << "no error";
        } catch (const FileError& error) {
            EXPECT_EQ(std::string(error.what()), f.message);
        }
    }
}

namespace
{

// The help documents supplied with the program, one per language, and words each must hold.
struct HelpDocumentCase {
    const char* file;
    std::vector<std::string> words;
};

const HelpDocumentCase HelpDocuments[] = {
    {"Aide.rtf", {"Troyer Rating", "Très difficile", "Modéré", "Dénivelé ++"}},
    {"Help.rtf", {"Troyer Rating", "Very difficult", "Moderate", "Slope ++"}},
};

// GoogleTest finds this function through the argument's namespace, so it has to stay beside the
// type. Failures then name the document instead of printing the raw bytes of the struct.
void PrintTo(const HelpDocumentCase& c, std::ostream* out)
{
    *out << c.file;
}

RichDocument ReadHelpDocument(const char* file)
{
    // OSTRELIN_SOURCE_DIR must expand to a string literal, as it is joined to "/data/" at compile
    // time. The documents come from the source tree, whatever the working directory is.
    return ReadRichDocument(
        ostrelin::testing::ReadBytes(std::string(OSTRELIN_SOURCE_DIR "/data/") + file));
}

// A chapter heading: a paragraph opened by a large bold run "N. Title".
bool IsChapterHeading(const Paragraph& paragraph)
{
    // 28 half-points are 14 points. The size must match exactly, so a document whose headings are
    // set in another size would seem to have no chapters.
    return !paragraph.runs.empty() && paragraph.runs.front().format.bold &&
           paragraph.runs.front().format.halfPoints == 28;
}

// The number that opens "12. Title" or "12.\tTitle", and the title after it; 0 when none.
std::pair<int, std::string> NumberedTitle(const std::string& text)
{
    // For "12. Title", digits ends at 2, the point is at index 2, the space at 3, and the title
    // starts at 4.
    std::size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9')
        ++digits;
    // The length is tested first because the character after the point is read next: "12." has 3
    // characters, 2 + 2 is more, and the text comes back unnumbered.
    if (digits == 0 || digits + 2 > text.size() || text[digits] != '.' ||
        (text[digits + 1] != ' ' && text[digits + 1] != '\t'))
        return {0, text};
    return {std::stoi(text.substr(0, digits)), text.substr(digits + 2)};
}

struct HelpOutline {
    std::vector<std::string> contents; // the titles listed at the top, in their order
    std::vector<std::string> chapters; // the chapter headings' titles, in their order
    std::vector<std::string> keys;     // the keys of the shortcut list, in their order
};

// The outline of a help document: its list of contents (the numbered paragraphs before the
// first chapter), its chapter headings (each checked to carry the next number) and its shortcut
// list (the paragraphs laid out like the one that opens with a bold "F1").
HelpOutline OutlineOf(const RichDocument& doc)
{
    HelpOutline outline;
    // Set at the first heading and never cleared, so numbered paragraphs inside a chapter are not
    // taken for entries of the contents.
    bool inChapters = false;
    // Moves forward only, from Before to In to After. Once the list has ended, a later paragraph
    // that looks like a key row is not collected.
    enum class KeyList { Before, In, After } keyList = KeyList::Before;
    ParagraphFormat keyLayout;
    for (const Paragraph& paragraph : doc.paragraphs) {
        const std::string text = TextOf(paragraph);
        const auto [number, title] = NumberedTitle(text);
        if (IsChapterHeading(paragraph)) {
            inChapters = true;
            // Compared before the title is added, so the first heading has to carry 1, the second
            // 2 and so on; a gap or a repeat is reported with its text.
            EXPECT_EQ(number, static_cast<int>(outline.chapters.size()) + 1) << text;
            outline.chapters.push_back(title);
        } else if (!inChapters && number != 0) {
            EXPECT_EQ(number, static_cast<int>(outline.contents.size()) + 1) << text;
            outline.contents.push_back(title);
        }
        // A key row has the key as a bold first run and a tab somewhere before its description.
        const bool keyRow = !paragraph.runs.empty() && paragraph.runs.front().format.bold &&
                            text.find('\t') != std::string::npos;
        if (keyList == KeyList::Before && keyRow && paragraph.runs.front().text == "F1") {
            keyList = KeyList::In;
            keyLayout = paragraph.format;
        }
        // This must follow the test above as a separate step: the "F1" row has just switched the
        // state to In and set the layout, and it is collected here in the same pass. The first
        // paragraph that is not a key row, or has another format, ends the list.
        if (keyList == KeyList::In) {
            if (keyRow && paragraph.format == keyLayout)
                outline.keys.push_back(paragraph.runs.front().text);
            else
                keyList = KeyList::After;
        }
    }
    return outline;
}

// Adds nothing to the base class but the parameter; each test runs once for each help document.
class HelpDocument : public ::testing::TestWithParam<HelpDocumentCase>
{
};

} // namespace

TEST_P(HelpDocument, ReadsAsText)
{
    const RichDocument doc = ReadHelpDocument(GetParam().file);
    EXPECT_TRUE(doc.richText);
    EXPECT_FALSE(doc.truncated);
    const std::string text = TextOf(doc);
    // The help texts show no braces or backslashes of their own, so finding one means that markup
    // leaked into the text. U+FFFD would mean bytes that could not be decoded.
    for (const char* markup : {"\\", "{", "}", "\uFFFD"})
        EXPECT_EQ(text.find(markup), std::string::npos) << markup;
    // No word in the help is long enough for the reader to put a break into it.
    EXPECT_EQ(text, WithoutBreaks(text));
    for (const std::string& words : GetParam().words)
        EXPECT_NE(text.find(words), std::string::npos) << words;
}

TEST_P(HelpDocument, ListsEveryChapterAtItsTop)
{
    // Each chapter's heading is its entry in the list of contents, or the entry's start
    // ("3. The Troyer Rating" for "3. The Troyer Rating and the difficulty levels").
    const HelpOutline outline = OutlineOf(ReadHelpDocument(GetParam().file));
    ASSERT_FALSE(outline.chapters.empty());
    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(outline.contents.size(), outline.chapters.size());
    // rfind with position 0 can match only at the start, so a result of 0 means that the entry
    // begins with the chapter's title.
    for (std::size_t i = 0; i < outline.chapters.size(); ++i)
        EXPECT_EQ(outline.contents[i].rfind(outline.chapters[i], 0), 0u)
            << outline.contents[i] << " / " << outline.chapters[i];
    EXPECT_EQ(outline.keys.front(), "F1");
    EXPECT_GT(outline.keys.size(), 9u);
}

INSTANTIATE_TEST_SUITE_P(Languages, HelpDocument, ::testing::ValuesIn(HelpDocuments),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // name stops before the point: "Aide.rtf" becomes "Aide".
                             const std::string file = info.param.file;
                             return file.substr(0, file.find('.'));
                         });

// Chapter titles differ between the languages, so only their number is compared. The keys are
// compared one by one, which also catches a key that is missing or out of order in either
// document.
TEST(HelpDocuments, TheTranslationHasTheSameChaptersAndKeys)
{
    const HelpOutline french = OutlineOf(ReadHelpDocument("Aide.rtf"));
    const HelpOutline english = OutlineOf(ReadHelpDocument("Help.rtf"));
    EXPECT_EQ(english.chapters.size(), french.chapters.size());
    // The keys in the same order; two have English names on an English keyboard.
    std::vector<std::string> keys = english.keys;
    for (std::string& key : keys) {
        if (key == "Delete")
            key = "Suppr";
        else if (key == "Esc")
            key = "Échap";
    }
    EXPECT_EQ(keys, french.keys);
}
