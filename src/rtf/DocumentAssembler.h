// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rtf/RichDocument.h"

#include <cstddef>
#include <string_view>

namespace ostrelin::rtf
{

// Builds a RichDocument from text handed in piece by piece, keeping its bounds: neighbouring
// pieces of one format join into one run; a zero-width space goes in after MaxUnbrokenCharacters
// characters without a space, tab or line break; after MaxRuns runs or MaxFormats formats, new
// text (and the marks of new paragraphs) take the format of the last run; after MaxLines
// paragraphs and line breaks the document ends with TruncationNotice and takes nothing more.
class DocumentAssembler
{
public:
    explicit DocumentAssembler(bool richText);

    // Appends UTF-8 text to the open paragraph. U+2028 breaks the line; U+2029 is taken as a
    // line break too, since a paragraph ends only through endParagraph.
    void append(std::string_view utf8, const CharacterFormat& format);
    void appendCodePoint(char32_t codePoint, const CharacterFormat& format);
    // Half of a UTF-16 surrogate pair (from \uN): a high half followed at once by a low half of
    // the same format makes one character; a half without its partner shows as U+FFFD.
    void appendSurrogate(char16_t unit, const CharacterFormat& format);

    // Closes the open paragraph with `format` and opens the next, whose mark has `markFormat`.
    void endParagraph(const ParagraphFormat& format, const CharacterFormat& markFormat);
    // The format of the open paragraph, for a document that ends without a paragraph mark.
    void setOpenParagraphFormat(const ParagraphFormat& format);

    // True once the document has reached MaxLines: whatever comes next is left out.
    bool full() const { return m_document.truncated; }

    // The document. With `dropOpenParagraph` the paragraph opened by the last paragraph mark is
    // left out (the last mark ends the document rather than opening an empty paragraph), unless
    // it is the only one.
    RichDocument finish(bool dropOpenParagraph, int defaultTabTwips);

private:
    void resolvePendingSurrogate(const CharacterFormat* next, char16_t low);
    void appendUnit(std::string_view utf8, bool breaks, const CharacterFormat& format);
    void appendToRun(std::string_view utf8, const CharacterFormat& format);
    const CharacterFormat& admit(const CharacterFormat& format);
    bool countLine();
    void truncate();

    RichDocument m_document;
    std::size_t m_lines = 0;
    std::size_t m_unbroken = 0;             // characters since the last break opportunity
    std::size_t m_runs = 0;                 // runs started, in all paragraphs
    CharacterFormat m_lastRunFormat;        // the format of the last run started
    std::vector<CharacterFormat> m_formats; // the formats admitted, at most MaxFormats
    char16_t m_pendingHigh = 0;             // a high surrogate waiting for its low half
    CharacterFormat m_pendingFormat;
};

} // namespace ostrelin::rtf
