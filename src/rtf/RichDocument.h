// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The help document as read from its file, before any toolkit sees it: paragraphs of runs of
// text, each run in one character format. Texts are UTF-8; lengths are in twips (1/1440 inch),
// as the rich text format gives them.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/Translation.h"

namespace ostrelin::rtf
{

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const Colour&) const = default;
};

enum class VerticalPosition : std::uint8_t { Baseline, Superscript, Subscript };

struct CharacterFormat {
    std::string fontFamily; // empty: the viewer's default font
    int halfPoints = 24;    // the font size in half-points, 2 to 3276
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    VerticalPosition vertical = VerticalPosition::Baseline;
    std::optional<Colour> foreground; // none: the viewer's text colour
    std::optional<Colour> background; // none: no background

    bool operator==(const CharacterFormat&) const = default;
};

enum class Alignment : std::uint8_t { Left, Centre, Right, Justify };

struct ParagraphFormat {
    Alignment alignment = Alignment::Left;
    int leftIndent = 0; // twips, -31680 to 31680 (22 inches)
    int rightIndent = 0;
    int firstIndent = 0; // of the first line, from the left indent; below 0 it hangs
    int spaceBefore = 0; // twips, 0 to 31680
    int spaceAfter = 0;
    std::vector<int> tabStops; // twips from the left edge of the text, in the order given

    bool operator==(const ParagraphFormat&) const = default;
};

struct TextRun {
    std::string text; // never empty; U+2028 is a line break within the paragraph, '\t' a tab
    CharacterFormat format;
};

struct Paragraph {
    ParagraphFormat format;
    // The character format in force at the paragraph mark that opened this paragraph: the
    // height of an empty paragraph follows it. None for the first paragraph.
    std::optional<CharacterFormat> markFormat;
    std::vector<TextRun> runs; // neighbouring runs never share one format
};

struct RichDocument {
    // False when the bytes were not rich text: the paragraphs are then the lines of a plain
    // text, each one run in the default format, to be shown without formats.
    bool richText = true;
    std::vector<Paragraph> paragraphs; // at least one
    int defaultTabTwips = 720;         // distance between the default tab stops
    // True when the document was cut at MaxLines; its last paragraph is then TruncationNotice.
    bool truncated = false;
};

// Bounds that keep the layout of any accepted file short and its memory small, whatever the
// file holds: the time a text engine takes grows with the number of lines it sets and, for a
// word longer than a line, with the square of the word's length.

// Paragraphs and line breaks a document keeps; what follows is left out, with a notice. The help
// document has some 150 paragraphs.
inline constexpr std::size_t MaxLines = 10'000;
// Runs a document keeps in a format of their own, and different character formats it keeps;
// beyond either, new text (and a new paragraph's mark) takes the format of the last run. Every
// change of format costs the layout an item of its own, and every new format a font of its own
// to set up. The help document has some 350 runs in 14 formats.
inline constexpr std::size_t MaxRuns = 10'000;
inline constexpr std::size_t MaxFormats = 256;
// Characters in a row without a place to break the line: beyond it a zero-width space (U+200B)
// gives the layout a break opportunity. It never shows.
inline constexpr std::size_t MaxUnbrokenCharacters = 256;
inline constexpr std::string_view ZeroWidthSpace = "\u200B";

// The last paragraph of a document cut at MaxLines, in French; the document holds it in the
// language in use.
inline constexpr const char* TruncationNotice =
    TrNoop("rtf", "[La suite du document n'est pas affichée : il compte plus de 10 000 lignes.]");

} // namespace ostrelin::rtf
