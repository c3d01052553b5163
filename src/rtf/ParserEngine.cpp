// SPDX-License-Identifier: GPL-3.0-or-later
#include "rtf/ParserEngine.h"

#include "rtf/ShownText.h"
#include "text/Windows1252.h"

#include <algorithm>
#include <utility>

namespace ostrelin::rtf
{
namespace
{

bool IsSurrogate(char32_t c)
{
    return c >= 0xD800 && c <= 0xDFFF;
}

// Strips spaces and tabs from both ends: "  Arial " has its first kept character at 2 and its last
// at 6, so 5 characters are taken. A blank text gives an empty one; without that test, substr
// would throw.
std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

} // namespace

// Limits the value while it still has 64 bits, so 4294967297 becomes `high` rather than wrapping
// to 1 in the cast.
int Clamp(std::int64_t value, int low, int high)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, low, high));
}

RichDocument ParserEngine::run()
{
    Token token;
    while (!m_done && !m_out.full() && m_tokens.next(token))
        handle(token);
    // Decodes what is still waiting before m_endsWithParagraph is read: text shown here clears
    // that flag, and the open paragraph must then be kept.
    flushBytes();
    if (!m_endsWithParagraph && !m_stack.empty())
        m_out.setOpenParagraphFormat(state().para); // a document whose groups never close
    return m_out.finish(m_endsWithParagraph, m_defaultTab);
}

void ParserEngine::handle(const Token& token)
{
    // Braces are handled ahead of the tests below, because a skipped destination finds its end by
    // counting them.
    if (token.kind == TokenKind::GroupStart) {
        openGroup();
        return;
    }
    if (token.kind == TokenKind::GroupEnd) {
        closeGroup();
        return;
    }
    // Before the first group there is no state to read into; inside a skipped destination
    // everything but its groups is left out.
    if (m_stack.empty() || m_skipDepth > 0 || skipsFallback(token))
        return;
    switch (token.kind) {
    case TokenKind::ControlWord:
        handleWord(token);
        break;
    case TokenKind::ControlSymbol:
        handleSymbol(token.symbol);
        break;
    case TokenKind::HexByte: {
        const char byte = static_cast<char>(token.byte);
        handleBytes(std::string_view(&byte, 1));
        break;
    }
    default:
        handleBytes(token.text);
        break;
    }
}

// Passes over the characters of a \u fallback: a byte of text, an escape or a control word
// each count for one. True when the whole token is left out.
bool ParserEngine::skipsFallback(const Token& token)
{
    if (m_fallbackSkip == 0)
        return false;
    if (token.kind != TokenKind::Text) {
        --m_fallbackSkip;
        return true;
    }
    // With 2 characters still to skip, a text of 5 bytes loses its first 2 and the other 3 are
    // handled here. A shorter text uses up part of the count, and the next token goes on from
    // there.
    const std::size_t skipped =
        std::min(token.text.size(), static_cast<std::size_t>(m_fallbackSkip));
    m_fallbackSkip -= static_cast<int>(skipped);
    if (skipped < token.text.size())
        handleBytes(token.text.substr(skipped));
    return true;
}

void ParserEngine::openGroup()
{
    // A fallback ends at a brace, whatever is left of its count.
    m_fallbackSkip = 0;
    if (m_skipDepth > 0) {
        ++m_skipDepth;
        return;
    }
    flushBytes();
    // The first group starts from the defaults, a deeper one from a copy of its parent. With 130
    // nested groups, 128 states are kept and m_overflowDepth is 2; closeGroup uses up that counter
    // before it pops a state.
    if (m_stack.empty())
        m_stack.emplace_back();
    else if (m_stack.size() < MaxKeptDepth)
        m_stack.push_back(m_stack.back());
    else
        ++m_overflowDepth;
}

void ParserEngine::closeGroup()
{
    m_fallbackSkip = 0;
    // While the count stays above 0, the closed group lay inside the skipped one. At 0 the skipped
    // group itself closes, and its state still has to be popped below.
    if (m_skipDepth > 0 && --m_skipDepth > 0)
        return;
    // Must come before the pop, since the waiting bytes take their format from the state of the
    // closing group.
    flushBytes();
    if (m_overflowDepth > 0) {
        --m_overflowDepth;
        return;
    }
    if (m_stack.empty()) {
        m_done = true;
        return;
    }
    // For an entry begun at level 3, a group nested in it closes at level 4 and leaves the entry
    // open; the closing of level 3 commits it.
    if (m_fontOpen && m_stack.size() <= m_fontEntryDepth)
        commitFont(); // the group of the font entry ends, even without its ";"
    if (m_stack.size() == 1)
        m_out.setOpenParagraphFormat(state().para); // the format in force at the end
    m_stack.pop_back();
    m_done = m_stack.empty(); // the outermost group is closed: the document ends here
}

void ParserEngine::handleSymbol(char symbol)
{
    switch (symbol) {
    case '\\':
    case '{':
    case '}':
        handleBytes(std::string_view(&symbol, 1));
        break;
    case '~':
        appendCharacter(U'\u00A0');
        break;
    case '-':
        appendCharacter(U'\u00AD');
        break;
    case '_':
        appendCharacter(U'\u2011');
        break;
    // The rest of the group is left out, even if a known destination word follows.
    case '*':
        enterSkip();
        break;
    case '\r':
    case '\n':
        flushBytes();
        if (state().destination == Destination::Text)
            endParagraph();
        break;
    default:
        break;
    }
}

// The depth of 1 stands for the current group, so its closing brace ends the skip. Bytes read
// before this point still belong to the document and are flushed first.
void ParserEngine::enterSkip()
{
    flushBytes();
    m_skipDepth = 1;
}

void ParserEngine::handleBytes(std::string_view bytes)
{
    switch (state().destination) {
    case Destination::Text: {
        const int page = codePage();
        // In 1252 a byte is a whole character and can be decoded at once, after any bytes waiting
        // from another page. Other pages collect: in 932, \'82 and \'a0 arrive as two tokens but
        // decode together as U+3042.
        if (page == DefaultCodePage) {
            flushBytes();
            appendText(Windows1252ToUtf8(bytes));
            return;
        }
        if (!m_bytes.empty() && m_bytesCodePage != page)
            flushBytes();
        m_bytesCodePage = page;
        m_bytes += bytes;
        return;
    }
    case Destination::FontTable:
        fontTableBytes(bytes);
        return;
    case Destination::ColourTable:
        for (const char c : bytes) {
            if (c == ';')
                commitColour();
        }
        return;
    }
}

// Text for the document in the current format, unless that format hides it.
void ParserEngine::appendText(std::string_view utf8)
{
    // Leaves before m_endsWithParagraph is cleared, so hidden text after the last mark does not
    // keep an empty paragraph alive.
    if (state().chars.hidden)
        return;
    m_endsWithParagraph = false;
    std::string shown;
    AppendShown(shown, utf8);
    m_out.append(shown, currentFormat());
}

void ParserEngine::appendCharacter(char32_t c)
{
    if (state().destination != Destination::Text)
        return;
    flushBytes();
    std::string utf8;
    AppendUtf8(utf8, c);
    appendText(utf8);
}

void ParserEngine::appendUnicode(std::int64_t value)
{
    if (value < -32768 || value > 65535)
        return;
    const auto c = static_cast<char32_t>(value < 0 ? value + 65536 : value);
    if (IsUnwanted(c))
        return;
    if (!IsSurrogate(c)) {
        appendCharacter(c);
        return;
    }
    // A lone half has no UTF-8 form, so it bypasses appendCharacter and repeats its checks here;
    // the assembler joins the halves.
    if (state().destination != Destination::Text || state().chars.hidden)
        return;
    flushBytes();
    m_endsWithParagraph = false;
    m_out.appendSurrogate(static_cast<char16_t>(c), currentFormat());
}

// The code page was noted when the bytes were read, but their format and hidden state are taken
// now. Code that changes the state must therefore flush first.
void ParserEngine::flushBytes()
{
    if (m_bytes.empty())
        return;
    const std::string bytes = std::exchange(m_bytes, std::string());
    platform::CodePageDecoder* decoder = decoderFor(m_bytesCodePage);
    appendText(decoder != nullptr ? decoder->toUtf8(bytes) : Windows1252ToUtf8(bytes));
}

int ParserEngine::codePage()
{
    const int font = state().chars.font >= 0 ? state().chars.font : m_defaultFont;
    const auto found = m_fonts.find(font);
    if (found != m_fonts.end() && found->second.codePage != 0)
        return found->second.codePage;
    return m_codePage;
}

// The system's converter for a code page; nullptr when it has none (the bytes are then read
// as Windows-1252).
platform::CodePageDecoder* ParserEngine::decoderFor(int page)
{
    auto found = m_decoders.find(page);
    // A failed opening is stored too, as an empty optional, so the system is asked once per page.
    // The returned pointer outlives later insertions, as unordered_map does not move its elements.
    if (found == m_decoders.end())
        found = m_decoders.emplace(page, platform::CodePageDecoder::Open(page)).first;
    return found->second ? &*found->second : nullptr;
}

void ParserEngine::endParagraph()
{
    // The waiting bytes belong to the paragraph being closed. Flushing may clear
    // m_endsWithParagraph, so the flag is set last.
    flushBytes();
    m_out.endParagraph(state().para, currentFormat());
    m_endsWithParagraph = true;
}

const CharacterFormat& ParserEngine::currentFormat()
{
    const CharProps& props = state().chars;
    // Equal properties are not enough: the font table, colour table and default font also shape
    // the result, and changing them clears m_formatValid. The returned reference shows the new
    // format after the next rebuild.
    if (m_formatValid && props == m_formatProps)
        return m_format;
    CharacterFormat format;
    format.halfPoints = props.halfPoints;
    format.bold = props.bold;
    format.italic = props.italic;
    format.underline = props.underline;
    format.strike = props.strike;
    format.vertical = props.vertical;
    const auto font = m_fonts.find(props.font >= 0 ? props.font : m_defaultFont);
    if (font != m_fonts.end())
        format.fontFamily = font->second.family;
    format.foreground = colourAt(props.foreground);
    // Index 0 means no background even if the first colour entry has a value, while the foreground
    // does look that entry up.
    if (props.background > 0)
        format.background = colourAt(props.background);
    m_format = std::move(format);
    m_formatProps = props;
    m_formatValid = true;
    return m_format;
}

std::optional<Colour> ParserEngine::colourAt(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_colours.size())
        return std::nullopt;
    return m_colours[static_cast<std::size_t>(index)];
}

void ParserEngine::fontTableBytes(std::string_view bytes)
{
    for (const char c : bytes) {
        if (c == ';')
            commitFont();
        else if (m_fontOpen && m_fontName.size() < MaxFontNameBytes)
            m_fontName += c;
    }
}

// Reached from ";", from the start of the next entry and from the end of the group; once the entry
// is closed, a further call does nothing. A later entry with the same number replaces the earlier
// one.
void ParserEngine::commitFont()
{
    if (!m_fontOpen)
        return;
    m_fontOpen = false;
    std::string family;
    AppendShown(family, Windows1252ToUtf8(m_fontName));
    m_fonts[m_fontNumber] = FontEntry{Trimmed(family), m_fontCodePage};
    m_fontName.clear();
    m_formatValid = false;
}

void ParserEngine::commitColour()
{
    // An entry without components is stored as "none", which keeps the numbering: in ";\red255;"
    // index 0 has no colour and index 1 is red. Entries past MaxColours are dropped, but the reset
    // below still runs.
    if (m_colours.size() < static_cast<std::size_t>(MaxColours))
        m_colours.push_back(m_colourHasValue ? std::optional<Colour>(m_colour) : std::nullopt);
    m_colourHasValue = false;
    m_colour = Colour();
    m_formatValid = false;
}

} // namespace ostrelin::rtf
