// SPDX-License-Identifier: GPL-3.0-or-later
// The control words, one handler per family.

#include "rtf/ParserEngine.h"

namespace ostrelin::rtf
{
namespace
{

// The Windows code page of a font's \fcharset; 0 when the document's code page applies.
int CodePageOfCharset(int charset)
{
    struct Pair {
        int charset;
        int codePage;
    };
    static constexpr Pair pairs[] = {
        {77, 10000}, {128, 932},  {129, 949},  {130, 1361}, {134, 936},  {136, 950},
        {161, 1253}, {162, 1254}, {163, 1258}, {177, 1255}, {178, 1256}, {186, 1257},
        {204, 1251}, {222, 874},  {238, 1250}, {255, 437},
    };
    // Charset 204 gives 1251. One that is not listed, such as 0, falls through to 0, and
    // codePage() then uses the document's page.
    for (const Pair& p : pairs) {
        if (p.charset == charset)
            return p.codePage;
    }
    return 0;
}

// A word's switch: on without a parameter or with any parameter but 0.
bool On(const Token& token)
{
    return !token.hasParam || token.param != 0;
}

} // namespace

void ParserEngine::handleWord(const Token& token)
{
    const ControlWord* word = FindControlWord(token.text);
    // An unknown word is passed over while the text of its group is still read. Leaving before the
    // flush also keeps the two bytes of a double-byte character together.
    if (word == nullptr)
        return;
    // The handlers may change the format, the hidden state or the font, so bytes read earlier are
    // written out under the old state.
    flushBytes();
    // The number in word->word has a meaning only within its family, so the family must pick the
    // enum it is cast to.
    switch (word->family) {
    case Family::Character:
        characterWord(static_cast<CharacterWord>(word->word), token);
        break;
    case Family::Paragraph:
        paragraphWord(static_cast<ParagraphWord>(word->word), token);
        break;
    case Family::Table:
        tableWord(static_cast<TableWord>(word->word));
        break;
    case Family::Special:
        appendCharacter(word->character);
        break;
    case Family::Document:
        documentWord(static_cast<DocumentWord>(word->word), token);
        break;
    case Family::Destination:
        destinationWord(static_cast<DestinationWord>(word->word));
        break;
    case Family::TableEntry:
        tableEntryWord(static_cast<TableEntryWord>(word->word), token);
        break;
    case Family::Unicode:
        unicodeWord(token);
        break;
    case Family::Binary:
        break; // the tokenizer has passed over the data
    }
}

void ParserEngine::characterWord(CharacterWord word, const Token& token)
{
    // Changes go to the innermost kept state and are undone when its group closes.
    CharProps& chars = state().chars;
    const bool on = On(token);
    switch (word) {
    case CharacterWord::Bold:
        chars.bold = on;
        break;
    case CharacterWord::Italic:
        chars.italic = on;
        break;
    case CharacterWord::Underline:
        chars.underline = on;
        break;
    case CharacterWord::UnderlineNone:
        chars.underline = false;
        break;
    case CharacterWord::Strike:
        chars.strike = on;
        break;
    // Superscript and subscript share one field: the later word wins, and switching either off
    // returns to the baseline, whichever was on.
    case CharacterWord::Superscript:
        chars.vertical = on ? VerticalPosition::Superscript : VerticalPosition::Baseline;
        break;
    case CharacterWord::Subscript:
        chars.vertical = on ? VerticalPosition::Subscript : VerticalPosition::Baseline;
        break;
    case CharacterWord::NoSuperSub:
        chars.vertical = VerticalPosition::Baseline;
        break;
    case CharacterWord::Hidden:
        chars.hidden = on;
        break;
    case CharacterWord::FontSize:
        // 24 half-points are 12 points. A size of 0 is raised to 2, the smallest CharacterFormat
        // allows.
        chars.halfPoints = token.hasParam ? Clamp(token.param, 2, 3276) : 24;
        break;
    case CharacterWord::Foreground:
        // The upper limit is one past the last possible index, 4095, so an oversized number finds
        // no entry in colourAt and gives no colour instead of the last one.
        chars.foreground = Clamp(token.param, 0, MaxColours);
        break;
    case CharacterWord::Background:
        chars.background = Clamp(token.param, 0, MaxColours);
        break;
    case CharacterWord::Font:
        // In the font table the word begins the entry with this number; elsewhere it selects that
        // font for the text.
        if (state().destination == Destination::FontTable)
            startFontEntry(token);
        else
            chars.font = Clamp(token.param, 0, 65535);
        break;
    case CharacterWord::Plain:
        // Also ends hidden text and returns to the default font, as font goes back to -1.
        chars = CharProps();
        break;
    }
}

void ParserEngine::paragraphWord(ParagraphWord word, const Token& token)
{
    ParagraphFormat& para = state().para;
    switch (word) {
    // The paragraph format stays in the state, so the next paragraph inherits it until it is
    // changed or reset.
    case ParagraphWord::Par:
        if (state().destination == Destination::Text)
            endParagraph();
        break;
    case ParagraphWord::Pard:
        // Empties the tab stops as well; the character properties stay as they are.
        para = ParagraphFormat();
        break;
    case ParagraphWord::AlignLeft:
        para.alignment = Alignment::Left;
        break;
    case ParagraphWord::AlignCentre:
        para.alignment = Alignment::Centre;
        break;
    case ParagraphWord::AlignRight:
        para.alignment = Alignment::Right;
        break;
    case ParagraphWord::AlignJustify:
        para.alignment = Alignment::Justify;
        break;
    case ParagraphWord::LeftIndent:
        // Indents may be negative, down to -MaxTwips, whereas the spacing and tab stops below
        // start at 0.
        para.leftIndent = Clamp(token.param, -MaxTwips, MaxTwips);
        break;
    case ParagraphWord::RightIndent:
        para.rightIndent = Clamp(token.param, -MaxTwips, MaxTwips);
        break;
    case ParagraphWord::FirstIndent:
        para.firstIndent = Clamp(token.param, -MaxTwips, MaxTwips);
        break;
    case ParagraphWord::SpaceBefore:
        para.spaceBefore = Clamp(token.param, 0, MaxTwips);
        break;
    case ParagraphWord::SpaceAfter:
        para.spaceAfter = Clamp(token.param, 0, MaxTwips);
        break;
    case ParagraphWord::TabStop:
        // Stops add up in the order given; past MaxTabStops further ones are dropped.
        if (para.tabStops.size() < static_cast<std::size_t>(MaxTabStops))
            para.tabStops.push_back(Clamp(token.param, 0, MaxTwips));
        break;
    }
}

// A table reads as lines of cells separated by tabs.
void ParserEngine::tableWord(TableWord word)
{
    // Cells a and b, closed by a cell word apiece, read as a, tab, b, tab; the row word then ends
    // the paragraph. appendCharacter checks the destination itself, endParagraph does not.
    if (word == TableWord::Cell)
        appendCharacter(U'\t');
    else if (state().destination == Destination::Text)
        endParagraph();
}

void ParserEngine::documentWord(DocumentWord word, const Token& token)
{
    switch (word) {
    case DocumentWord::DefaultTab:
        m_defaultTab = Clamp(token.param, 15, MaxTwips); // at least a pixel
        break;
    case DocumentWord::AnsiCodePage:
        // A number of 0 or below falls back to 1252. The page belongs to the whole document and is
        // not restored when a group closes, so the last of these words read applies.
        m_codePage = token.param > 0 ? Clamp(token.param, 1, 65535) : DefaultCodePage;
        break;
    case DocumentWord::Ansi:
        m_codePage = DefaultCodePage;
        break;
    case DocumentWord::Mac:
        m_codePage = 10000;
        break;
    case DocumentWord::Pc:
        m_codePage = 437;
        break;
    case DocumentWord::Pca:
        m_codePage = 850;
        break;
    case DocumentWord::DefaultFont:
        m_defaultFont = Clamp(token.param, 0, 65535);
        // The default font is not part of CharProps, so the cached format would otherwise keep the
        // family of the old one.
        m_formatValid = false;
        break;
    case DocumentWord::UnicodeSkip:
        // Kept per group: the count returns to the outer value when the group closes.
        state().unicodeSkip = Clamp(token.param, 0, 255);
        break;
    }
}

void ParserEngine::destinationWord(DestinationWord word)
{
    switch (word) {
    case DestinationWord::FontTable:
        // The destination is part of the group's state, so closing the group leads back to the
        // text without further work.
        state().destination = Destination::FontTable;
        m_fontOpen = false;
        break;
    case DestinationWord::ColourTable:
        state().destination = Destination::ColourTable;
        // Drops components gathered outside a table; the colour words store theirs without looking
        // at the destination.
        m_colourHasValue = false;
        m_colour = Colour();
        break;
    case DestinationWord::Skipped:
        enterSkip();
        break;
    }
}

void ParserEngine::tableEntryWord(TableEntryWord word, const Token& token)
{
    // Clamped before the cast: 300 becomes 255, where a bare cast would give 44.
    const auto component = static_cast<std::uint8_t>(Clamp(token.param, 0, 255));
    switch (word) {
    case TableEntryWord::Red:
        m_colour.red = component;
        // One component is enough to make a colour, and those not given stay 0. Black written as
        // three zeros thus differs from an entry left empty.
        m_colourHasValue = true;
        break;
    case TableEntryWord::Green:
        m_colour.green = component;
        m_colourHasValue = true;
        break;
    case TableEntryWord::Blue:
        m_colour.blue = component;
        m_colourHasValue = true;
        break;
    case TableEntryWord::FontCharset:
        // Shares its field with the code page word below, so the later of the two in an entry
        // decides.
        if (state().destination == Destination::FontTable)
            m_fontCodePage = CodePageOfCharset(Clamp(token.param, 0, 255));
        break;
    case TableEntryWord::FontCodePage:
        if (state().destination == Destination::FontTable)
            m_fontCodePage = Clamp(token.param, 0, 65535);
        break;
    }
}

void ParserEngine::unicodeWord(const Token& token)
{
    if (!token.hasParam)
        return;
    appendUnicode(token.param);
    m_fallbackSkip = state().unicodeSkip;
}

void ParserEngine::startFontEntry(const Token& token)
{
    // Saves a previous entry that had no ";" before its fields are overwritten.
    commitFont();
    m_fontOpen = true;
    // closeGroup compares the stack with this level to tell the end of the entry from that of a
    // group nested in it.
    m_fontEntryDepth = m_stack.size();
    m_fontNumber = Clamp(token.param, 0, 65535);
    m_fontCodePage = 0;
    // commitFont leaves the name alone when no entry is open, so remains of an abandoned entry are
    // cleared here.
    m_fontName.clear();
}

} // namespace ostrelin::rtf
