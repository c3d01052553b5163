// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The RTF parser's inner workings behind RichDocumentReader, shared by its two source files:
// the driver (ParserEngine.cpp: groups, text, code pages, formats) and the control-word
// handlers, one per family of words (ParserEngineWords.cpp).

#include "platform/Platform.h"
#include "rtf/ControlWords.h"
#include "rtf/DocumentAssembler.h"
#include "rtf/RichDocument.h"
#include "rtf/RtfTokenizer.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ostrelin::rtf
{

// Lengths beyond 22 inches are taken as 22 inches.
inline constexpr int MaxTwips = 31680;
inline constexpr int MaxColours = 4096;
inline constexpr int MaxTabStops = 64;
inline constexpr std::size_t MaxFontNameBytes = 256;
inline constexpr int DefaultCodePage = 1252;
// Group states kept on the stack. Real documents nest a few levels; deeper groups share the
// state of the deepest kept group, so a flood of braces costs a counter, not memory.
inline constexpr std::size_t MaxKeptDepth = 128;

enum class Destination : std::uint8_t { Text, FontTable, ColourTable };

// The character properties as the document states them, by table index.
struct CharProps {
    int font = -1; // -1: the document's default font (\deff)
    int halfPoints = 24;
    int foreground = 0; // index in the colour table; 0 is normally "automatic"
    int background = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool hidden = false;
    VerticalPosition vertical = VerticalPosition::Baseline;

    bool operator==(const CharProps&) const = default;
};

struct GroupState {
    CharProps chars;
    ParagraphFormat para;
    Destination destination = Destination::Text;
    int unicodeSkip = 1;
};

struct FontEntry {
    std::string family; // UTF-8
    int codePage = 0;   // 0: the document's code page
};

class ParserEngine
{
public:
    explicit ParserEngine(std::string_view bytes) : m_tokens(bytes) {}
    RichDocument run();

private:
    GroupState& state() { return m_stack.back(); }

    // ParserEngine.cpp: the driver.
    void handle(const Token& token);
    bool skipsFallback(const Token& token);
    void openGroup();
    void closeGroup();
    void handleSymbol(char symbol);
    void enterSkip();
    void handleBytes(std::string_view bytes);
    void appendText(std::string_view utf8);
    void appendCharacter(char32_t c);
    void appendUnicode(std::int64_t value);
    void flushBytes();
    int codePage();
    platform::CodePageDecoder* decoderFor(int codePage);
    void endParagraph();
    const CharacterFormat& currentFormat();
    std::optional<Colour> colourAt(int index) const;
    void fontTableBytes(std::string_view bytes);
    void commitFont();
    void commitColour();

    // ParserEngineWords.cpp: one handler per family of control words.
    void handleWord(const Token& token);
    void characterWord(CharacterWord word, const Token& token);
    void paragraphWord(ParagraphWord word, const Token& token);
    void tableWord(TableWord word);
    void documentWord(DocumentWord word, const Token& token);
    void destinationWord(DestinationWord word);
    void tableEntryWord(TableEntryWord word, const Token& token);
    void unicodeWord(const Token& token);
    void startFontEntry(const Token& token);

    Tokenizer m_tokens;
    DocumentAssembler m_out{true};
    bool m_done = false;
    // True while nothing has been shown since the last paragraph mark: that mark then ends the
    // document rather than opening an empty paragraph.
    bool m_endsWithParagraph = false;

    std::vector<GroupState> m_stack;
    std::int64_t m_overflowDepth = 0; // groups opened beyond MaxKeptDepth
    std::int64_t m_skipDepth = 0;     // > 0 inside a skipped destination
    int m_fallbackSkip = 0;           // characters of a \u fallback still to skip

    int m_codePage = DefaultCodePage;
    int m_defaultFont = 0;
    int m_defaultTab = 720;
    std::unordered_map<int, FontEntry> m_fonts;
    std::vector<std::optional<Colour>> m_colours;

    // The font entry being read in the font table.
    bool m_fontOpen = false;
    std::size_t m_fontEntryDepth = 0; // the group level where the entry started
    int m_fontNumber = 0;
    int m_fontCodePage = 0;
    std::string m_fontName;

    // The colour being read in the colour table.
    bool m_colourHasValue = false;
    Colour m_colour;

    // Bytes of a code page other than 1252, waiting to be decoded together (a character of a
    // double-byte code page may come as two \'hh).
    std::string m_bytes;
    int m_bytesCodePage = DefaultCodePage;
    std::unordered_map<int, std::optional<platform::CodePageDecoder>> m_decoders;

    // The format of the text, resolved from its properties, kept until they change.
    CharProps m_formatProps;
    CharacterFormat m_format;
    bool m_formatValid = false;
};

// A numeric parameter clamped to a range.
int Clamp(std::int64_t value, int low, int high);

} // namespace ostrelin::rtf
