// SPDX-License-Identifier: GPL-3.0-or-later
#include "rtf/DocumentAssembler.h"

#include "rtf/ShownText.h"

#include <algorithm>
#include <utility>

namespace ostrelin::rtf
{
namespace
{

// Builds a RichDocument from a stream of text, surrogate halves and paragraph ends, within fixed
// limits on lines, runs, formats and unbroken stretches. Text goes into the last run of the last
// paragraph, and a new run starts when the format changes. A high surrogate is held back until the
// next call shows whether its partner follows, so the calls that add text, end a paragraph or
// finish settle it first. Once the line limit is reached a notice becomes the last paragraph, and
// later text is dropped.
constexpr std::string_view LineSeparator = "\u2028";
constexpr std::string_view ParagraphSeparator = "\u2029";
constexpr std::string_view ReplacementCharacter = "\uFFFD";

// The length of the UTF-8 sequence that starts with `lead`; the text handed in is valid UTF-8.
std::size_t SequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    return 4;
}

bool IsLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace

DocumentAssembler::DocumentAssembler(bool richText)
{
    m_document.richText = richText;
    // One paragraph is open from the start, so paragraphs.back() exists before any text arrives.
    m_document.paragraphs.emplace_back();
}

void DocumentAssembler::append(std::string_view utf8, const CharacterFormat& format)
{
    // A high half still waiting came before this text, so its replacement character must be
    // written first.
    resolvePendingSurrogate(nullptr, 0);
    // Plain characters are handed on in stretches; only the places that break a line, and the
    // places where a break must be made, cut a stretch.
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < utf8.size() && !full()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = std::min(SequenceLength(lead), utf8.size() - i);
        const std::string_view unit = utf8.substr(i, length);
        const bool lineBreak = unit == LineSeparator || unit == ParagraphSeparator;
        const bool breaks = lead == ' ' || lead == '\t' || unit == ZeroWidthSpace;
        // Were the limit 3, "abcd" would become "abc", a zero-width space, then "d", which gives a
        // long word a place to wrap. A space, tab or zero-width space restarts the count.
        if (lineBreak || breaks || m_unbroken >= MaxUnbrokenCharacters) {
            appendToRun(utf8.substr(start, i - start), format);
            // A paragraph separator inside the text is written as a line separator: only
            // endParagraph starts a paragraph.
            appendUnit(lineBreak ? LineSeparator : unit, lineBreak || breaks, format);
            start = i + length;
        } else {
            ++m_unbroken;
        }
        i += length;
    }
    if (!full())
        appendToRun(utf8.substr(start, i - start), format);
}

void DocumentAssembler::appendCodePoint(char32_t codePoint, const CharacterFormat& format)
{
    std::string utf8;
    AppendUtf8(utf8, codePoint);
    append(utf8, format);
}

void DocumentAssembler::appendSurrogate(char16_t unit, const CharacterFormat& format)
{
    if (m_pendingHigh != 0 && IsLowSurrogate(unit)) {
        resolvePendingSurrogate(&format, unit);
        return;
    }
    resolvePendingSurrogate(nullptr, 0);
    if (IsLowSurrogate(unit)) {
        append(ReplacementCharacter, format);
        return;
    }
    // What is left here is taken as a high half; the caller must pass surrogates only.
    m_pendingHigh = unit;
    m_pendingFormat = format;
}

void DocumentAssembler::resolvePendingSurrogate(const CharacterFormat* next, char16_t low)
{
    if (m_pendingHigh == 0)
        return;
    // Cleared before anything is appended: append calls this method again, and would otherwise
    // recurse without end.
    const char16_t high = std::exchange(m_pendingHigh, char16_t(0));
    const CharacterFormat format = std::move(m_pendingFormat);
    // Halves in different formats are not joined, as one character cannot lie in two runs; each
    // becomes a replacement character in its own format.
    if (next != nullptr && *next == format) {
        // D83D and DE00 give 0x10000 + 0xF400 + 0x200 = U+1F600.
        const char32_t c = 0x10000 + ((char32_t(high) - 0xD800) << 10) + (char32_t(low) - 0xDC00);
        appendCodePoint(c, format);
        return;
    }
    append(ReplacementCharacter, format);
    if (next != nullptr)
        append(ReplacementCharacter, *next); // the low half, without its partner
}

// One character that breaks a line (`breaks`) or one that must be preceded by a break.
void DocumentAssembler::appendUnit(std::string_view utf8, bool breaks,
                                   const CharacterFormat& format)
{
    // When the line limit is hit, the notice is already the last paragraph, so the separator must
    // not be written after it.
    if (utf8 == LineSeparator && !countLine())
        return;
    if (breaks) {
        m_unbroken = 0;
    } else {
        appendToRun(ZeroWidthSpace, format);
        // The character written after the break is the first of the new stretch, hence 1 and not
        // 0.
        m_unbroken = 1;
    }
    appendToRun(utf8, format);
}

void DocumentAssembler::appendToRun(std::string_view utf8, const CharacterFormat& format)
{
    if (utf8.empty())
        return;
    std::vector<TextRun>& runs = m_document.paragraphs.back().runs;
    if (runs.empty() || !(runs.back().format == format)) {
        const CharacterFormat& kept = admit(format);
        // Compared again because admit may have handed back the last run's format, in which case
        // the text simply joins that run.
        if (runs.empty() || !(runs.back().format == kept)) {
            runs.push_back(TextRun{std::string(), kept});
            ++m_runs;
            m_lastRunFormat = runs.back().format;
        }
    }
    runs.back().text += utf8;
}

// The format a new run (or paragraph mark) of `format` takes: its own while the document is under
// MaxRuns runs and the format is one of the first MaxFormats, otherwise that of the last run.
const CharacterFormat& DocumentAssembler::admit(const CharacterFormat& format)
{
    // The result refers either to the argument or to m_lastRunFormat, so it must be used before
    // either changes.
    if (m_runs >= MaxRuns)
        return m_lastRunFormat;
    if (std::find(m_formats.begin(), m_formats.end(), format) != m_formats.end())
        return format;
    if (m_formats.size() < MaxFormats) {
        m_formats.push_back(format);
        return format;
    }
    return m_lastRunFormat;
}

void DocumentAssembler::endParagraph(const ParagraphFormat& format,
                                     const CharacterFormat& markFormat)
{
    resolvePendingSurrogate(nullptr, 0);
    if (full())
        return;
    // Set before countLine, which may add the notice and so make it the last paragraph.
    m_document.paragraphs.back().format = format;
    if (!countLine())
        return;
    m_unbroken = 0;
    Paragraph next;
    next.markFormat = admit(markFormat);
    m_document.paragraphs.push_back(std::move(next));
}

void DocumentAssembler::setOpenParagraphFormat(const ParagraphFormat& format)
{
    if (!full())
        m_document.paragraphs.back().format = format;
}

bool DocumentAssembler::countLine()
{
    // Checked before counting: MaxLines breaks are accepted, and the next one brings the notice.
    if (m_lines >= MaxLines) {
        truncate();
        return false;
    }
    ++m_lines;
    return true;
}

void DocumentAssembler::truncate()
{
    Paragraph notice;
    notice.markFormat = CharacterFormat();
    CharacterFormat italic;
    italic.italic = m_document.richText;
    notice.runs.push_back(TextRun{Translated(TruncationNotice), italic});
    m_document.paragraphs.push_back(std::move(notice));
    m_document.truncated = true;
}

RichDocument DocumentAssembler::finish(bool dropOpenParagraph, int defaultTabTwips)
{
    resolvePendingSurrogate(nullptr, 0);
    // A truncated document ends with its notice, which must stay, and at least one paragraph is
    // always left.
    if (dropOpenParagraph && !full() && m_document.paragraphs.size() > 1)
        m_document.paragraphs.pop_back();
    m_document.defaultTabTwips = defaultTabTwips;
    // The document is moved out, so the assembler must not be used after this call.
    return std::move(m_document);
}

} // namespace ostrelin::rtf
