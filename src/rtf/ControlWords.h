// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

namespace ostrelin::rtf
{

// The control words the reader understands, by family; each family has its own handler.
enum class Family : std::uint8_t {
    Character,   // character formatting: \b \i \ul \fs \cf \f \plain...
    Paragraph,   // paragraph marks and formatting: \par \pard \qc \li \tx...
    Table,       // table cells and rows, read as tab-separated lines
    Special,     // a character or a break within the line: \tab \line \emdash...
    Document,    // document-wide settings: code page, default font and tab, \uc
    Destination, // the font and colour tables, and destinations whose content is not shown
    TableEntry,  // the parts of a font or colour table entry: \red \fcharset...
    Unicode,     // \uN
    Binary,      // \binN, whose data the tokenizer passes over
};

enum class CharacterWord : std::uint8_t {
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    Strike,
    Superscript,
    Subscript,
    NoSuperSub,
    Hidden,
    FontSize,
    Foreground,
    Background,
    Font,
    Plain,
};

enum class ParagraphWord : std::uint8_t {
    Par, // also \page, \sect, \column: a new paragraph
    Pard,
    AlignLeft,
    AlignCentre,
    AlignRight,
    AlignJustify,
    LeftIndent,
    RightIndent,
    FirstIndent,
    SpaceBefore,
    SpaceAfter,
    TabStop,
};

enum class TableWord : std::uint8_t { Cell, Row };

enum class DocumentWord : std::uint8_t {
    DefaultTab,
    AnsiCodePage,
    Ansi,
    Mac,
    Pc,
    Pca,
    DefaultFont,
    UnicodeSkip,
};

enum class DestinationWord : std::uint8_t { FontTable, ColourTable, Skipped };

enum class TableEntryWord : std::uint8_t { Red, Green, Blue, FontCharset, FontCodePage };

struct ControlWord {
    Family family;
    std::uint8_t word = 0;  // the family's enumerator
    char32_t character = 0; // Special: the character it stands for
};

// The known control word of that name, or nullptr.
const ControlWord* FindControlWord(std::string_view name);

} // namespace ostrelin::rtf
