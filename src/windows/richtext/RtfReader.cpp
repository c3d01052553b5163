#include "richtext/RtfReader.h"

#include "common/CoreBridge.h"
#include "files/FileError.h"
#include "files/Platform.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QHash>
#include <QList>
#include <QStringDecoder>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ostrelin::ui
{
namespace
{

// Group states kept on the stack. Real documents nest a few levels; deeper groups share the
// state of the deepest kept group, so a flood of braces costs a counter, not memory.
constexpr std::size_t kMaxKeptDepth = 128;
// Numeric parameters saturate here while they are read; each use then clamps to its own range.
constexpr std::int64_t kParamLimit = 1'000'000'000;
// A control word longer than this is read whole but matches no known word.
constexpr int kMaxWordLength = 32;
// Twips are 1/1440 inch; the document lays out at 96 pixels per inch.
constexpr int kTwipsPerPixel = 15;
// Lengths beyond 22 inches are taken as 22 inches.
constexpr int kMaxTwips = 31680;
constexpr int kMaxColours = 4096;
constexpr int kMaxFontNameBytes = 256;
constexpr int kDefaultCodePage = 1252;

// Windows-1252 from 0x80 to 0x9F; 0 marks the five bytes the code page leaves undefined.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

enum class Destination : std::uint8_t { Text, FontTable, ColourTable };

enum class Word : std::uint8_t {
    Par,
    Line,
    Tab,
    Cell,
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
    DefaultTab,
    AnsiCodePage,
    Ansi,
    Mac,
    Pc,
    Pca,
    DefaultFont,
    UnicodeSkip,
    Unicode,
    Binary,
    FontTable,
    ColourTable,
    Red,
    Green,
    Blue,
    FontCharset,
    FontCodePage,
    Character, // a special character, given by its code in the table
    SkipDestination,
};

struct WordInfo {
    Word word;
    char16_t character = 0;
};

const std::unordered_map<std::string_view, WordInfo>& Words()
{
    static const std::unordered_map<std::string_view, WordInfo> words = [] {
        std::unordered_map<std::string_view, WordInfo> w = {
            {"par", {Word::Par}},
            {"page", {Word::Par}},
            {"sect", {Word::Par}},
            {"column", {Word::Par}},
            {"row", {Word::Par}},
            {"nestrow", {Word::Par}},
            {"line", {Word::Line}},
            {"tab", {Word::Tab}},
            {"cell", {Word::Cell}},
            {"nestcell", {Word::Cell}},
            {"b", {Word::Bold}},
            {"i", {Word::Italic}},
            {"ul", {Word::Underline}},
            {"uld", {Word::Underline}},
            {"uldash", {Word::Underline}},
            {"uldashd", {Word::Underline}},
            {"uldashdd", {Word::Underline}},
            {"uldb", {Word::Underline}},
            {"ulhwave", {Word::Underline}},
            {"ulldash", {Word::Underline}},
            {"ulth", {Word::Underline}},
            {"ulthd", {Word::Underline}},
            {"ulthdash", {Word::Underline}},
            {"ulthdashd", {Word::Underline}},
            {"ulthdashdd", {Word::Underline}},
            {"ulthldash", {Word::Underline}},
            {"ululdbwave", {Word::Underline}},
            {"ulw", {Word::Underline}},
            {"ulwave", {Word::Underline}},
            {"ulnone", {Word::UnderlineNone}},
            {"strike", {Word::Strike}},
            {"striked", {Word::Strike}},
            {"super", {Word::Superscript}},
            {"sub", {Word::Subscript}},
            {"nosupersub", {Word::NoSuperSub}},
            {"v", {Word::Hidden}},
            {"fs", {Word::FontSize}},
            {"cf", {Word::Foreground}},
            {"cb", {Word::Background}},
            {"highlight", {Word::Background}},
            {"chcbpat", {Word::Background}},
            {"f", {Word::Font}},
            {"plain", {Word::Plain}},
            {"pard", {Word::Pard}},
            {"ql", {Word::AlignLeft}},
            {"qc", {Word::AlignCentre}},
            {"qr", {Word::AlignRight}},
            {"qj", {Word::AlignJustify}},
            {"qd", {Word::AlignJustify}},
            {"li", {Word::LeftIndent}},
            {"lin", {Word::LeftIndent}},
            {"ri", {Word::RightIndent}},
            {"rin", {Word::RightIndent}},
            {"fi", {Word::FirstIndent}},
            {"sb", {Word::SpaceBefore}},
            {"sa", {Word::SpaceAfter}},
            {"tx", {Word::TabStop}},
            {"deftab", {Word::DefaultTab}},
            {"ansicpg", {Word::AnsiCodePage}},
            {"ansi", {Word::Ansi}},
            {"mac", {Word::Mac}},
            {"pc", {Word::Pc}},
            {"pca", {Word::Pca}},
            {"deff", {Word::DefaultFont}},
            {"uc", {Word::UnicodeSkip}},
            {"u", {Word::Unicode}},
            {"bin", {Word::Binary}},
            {"fonttbl", {Word::FontTable}},
            {"colortbl", {Word::ColourTable}},
            {"red", {Word::Red}},
            {"green", {Word::Green}},
            {"blue", {Word::Blue}},
            {"fcharset", {Word::FontCharset}},
            {"cpg", {Word::FontCodePage}},
            {"emdash", {Word::Character, 0x2014}},
            {"endash", {Word::Character, 0x2013}},
            {"bullet", {Word::Character, 0x2022}},
            {"lquote", {Word::Character, 0x2018}},
            {"rquote", {Word::Character, 0x2019}},
            {"ldblquote", {Word::Character, 0x201C}},
            {"rdblquote", {Word::Character, 0x201D}},
            {"emspace", {Word::Character, 0x2003}},
            {"enspace", {Word::Character, 0x2002}},
            {"qmspace", {Word::Character, 0x2005}},
            {"zwj", {Word::Character, 0x200D}},
            {"zwnj", {Word::Character, 0x200C}},
            {"ltrmark", {Word::Character, 0x200E}},
            {"rtlmark", {Word::Character, 0x200F}},
        };
        // Destinations whose content is not text to show. Field instructions hold the target
        // of a link, which is never followed; the field's result is shown instead.
        for (std::string_view name :
             {"fldinst",      "stylesheet", "info",         "pict",
              "object",       "objdata",    "objclass",     "objname",
              "result",       "header",     "headerl",      "headerr",
              "headerf",      "footer",     "footerl",      "footerr",
              "footerf",      "footnote",   "annotation",   "atnid",
              "atnauthor",    "atntime",    "atnref",       "atndate",
              "atnicn",       "author",     "title",        "subject",
              "operator",     "keywords",   "comment",      "doccomm",
              "company",      "manager",    "category",     "hlinkbase",
              "xe",           "tc",         "txe",          "rxe",
              "bkmkstart",    "bkmkend",    "listtable",    "listoverridetable",
              "revtbl",       "rsidtbl",    "generator",    "filetbl",
              "latentstyles", "datastore",  "themedata",    "colorschememapping",
              "xmlnstbl",     "mmathPr",    "pgdsctbl",     "protusertbl",
              "template",     "userprops",  "docvar",       "private",
              "fchars",       "lchars",     "ftnsep",       "ftnsepc",
              "ftncn",        "aftnsep",    "aftnsepc",     "aftncn",
              "shp",          "shpinst",    "shprslt",      "shppict",
              "nonshppict",   "sp",         "sn",           "sv",
              "do",           "background", "pn",           "pntxta",
              "pntxtb",       "panose",     "falt",         "fname",
              "picprop",      "blipuid",    "passwordhash", "wgrffmtfilter",
              "htmltag",      "mhtmltag",   "pgp",          "nextfile",
              "field_inst"}) {
            w.emplace(name, WordInfo{Word::SkipDestination});
        }
        return w;
    }();
    return words;
}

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
    std::int8_t vertical = 0; // 1 superscript, -1 subscript

    bool operator==(const CharProps&) const = default;
};

struct ParaProps {
    int alignment = Qt::AlignLeft;
    int left = 0; // twips
    int right = 0;
    int first = 0;
    int before = 0;
    int after = 0;
    QList<int> tabs; // twips

    bool operator==(const ParaProps&) const = default;
};

struct GroupState {
    CharProps chars;
    ParaProps para;
    Destination destination = Destination::Text;
    int unicodeSkip = 1;
};

struct FontEntry {
    QString family;
    int codePage = 0; // 0: the document's code page
};

int Clamp(std::int64_t value, int low, int high)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, low, high));
}

double TwipsToPixels(int twips)
{
    return static_cast<double>(twips) / kTwipsPerPixel;
}

bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return c - 'A' + 10;
}

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The Windows code page of a font's \fcharset; 0 when the document's code page applies.
int CodePageOfCharset(int charset)
{
    switch (charset) {
    case 77:
        return 10000;
    case 128:
        return 932;
    case 129:
        return 949;
    case 130:
        return 1361;
    case 134:
        return 936;
    case 136:
        return 950;
    case 161:
        return 1253;
    case 162:
        return 1254;
    case 163:
        return 1258;
    case 177:
        return 1255;
    case 178:
        return 1256;
    case 186:
        return 1257;
    case 204:
        return 1251;
    case 222:
        return 874;
    case 238:
        return 1250;
    case 255:
        return 437;
    default:
        return 0;
    }
}

// A character that must not reach the document as it is: control characters (the tab
// excepted), the characters Qt uses for frames and objects, and non-characters.
bool IsUnwanted(char16_t c)
{
    return (c < 0x20 && c != u'\t') || (c >= 0x7F && c <= 0x9F) || c == 0xFDD0 || c == 0xFDD1 ||
           c == 0xFFFC || c == 0xFFFE || c == 0xFFFF;
}

// Appends Windows-1252 bytes to `out`, leaving out control characters (the tab excepted) and the
// five undefined bytes.
void AppendCp1252(QString& out, const char* bytes, qsizetype size)
{
    for (qsizetype i = 0; i < size; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b >= 0x80 && b <= 0x9F) {
            if (const char16_t c = kCp1252High[b - 0x80]; c != 0) {
                out.append(QChar(c));
            }
        } else if ((b >= 0x20 && b != 0x7F) || b == '\t') {
            out.append(QChar(static_cast<char16_t>(b)));
        }
    }
}

QString DecodeCp1252(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    AppendCp1252(text, bytes.constData(), bytes.size());
    return text;
}

// Plain text: UTF-8 when the bytes are valid UTF-8, Windows-1252 otherwise (every control
// character of Windows-1252 but the line ends and the tab left out as in rich text).
QString DecodePlainText(const QByteArray& data)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(data);
    if (utf8.hasError()) {
        QString decoded;
        decoded.reserve(data.size());
        for (const char byte : data) {
            if (byte == '\n' || byte == '\r') {
                decoded.append(QLatin1Char(byte));
            } else {
                AppendCp1252(decoded, &byte, 1);
            }
        }
        text = std::move(decoded);
    }
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

class RtfParser
{
public:
    RtfParser(QTextDocument& doc, const QByteArray& data) : m_data(data), m_cursor(&doc) {}

    void run();

private:
    GroupState& state() { return m_stack.back(); }

    void openGroup();
    void closeGroup();
    void readControl();
    void readText();
    void handleWord(std::string_view name, bool hasParam, std::int64_t param);
    void handleSymbol(char symbol);
    void handleBytes(const char* bytes, qsizetype size);
    void handleCharacter(char16_t c);
    void handleUnicode(std::int64_t value);
    void enterSkip();
    void skipBinary(std::int64_t count);

    int codePage();
    QStringDecoder* decoderFor(int codePage);
    void flushBytes();
    bool prepareRun();
    void flushRun();
    void endParagraph();
    void applyBlockFormat();
    QTextCharFormat charFormat(const CharProps& props) const;
    QTextBlockFormat blockFormat(const ParaProps& props) const;

    void commitFont();
    void commitColour();

    const QByteArray& m_data;
    qsizetype m_pos = 0;
    bool m_done = false;

    std::vector<GroupState> m_stack;
    std::int64_t m_overflowDepth = 0; // groups opened beyond kMaxKeptDepth
    std::int64_t m_skipDepth = 0;     // > 0 inside a skipped destination
    int m_fallbackSkip = 0;           // characters of a \u fallback still to skip

    int m_codePage = kDefaultCodePage;
    int m_defaultFont = 0;
    int m_defaultTab = 720; // twips between the default tab stops
    QHash<int, FontEntry> m_fonts;
    std::vector<QColor> m_colours;

    // The font entry being read in the font table.
    bool m_fontOpen = false;
    std::size_t m_fontEntryDepth = 0; // the group level where the entry started
    int m_fontNumber = 0;
    int m_fontCodePage = 0;
    QByteArray m_fontName;

    // The colour being read in the colour table.
    bool m_colourHasValue = false;
    int m_red = 0;
    int m_green = 0;
    int m_blue = 0;

    // Bytes of a multi-byte code page waiting to be decoded together.
    QByteArray m_bytes;
    int m_bytesCodePage = kDefaultCodePage;
    std::unordered_map<int, std::unique_ptr<QStringDecoder>> m_decoders;

    // The run of text of one character format waiting to be inserted.
    QTextCursor m_cursor;
    QString m_run;
    CharProps m_runProps;
    bool m_runHasSurrogate = false;
    bool m_endsWithParagraph = false;
    // The paragraph format the current block already carries.
    ParaProps m_blockProps;
};

void RtfParser::run()
{
    m_cursor.beginEditBlock();
    m_cursor.setBlockFormat(blockFormat(m_blockProps));
    const qsizetype size = m_data.size();
    while (m_pos < size && !m_done) {
        switch (m_data[m_pos]) {
        case '{':
            ++m_pos;
            openGroup();
            break;
        case '}':
            ++m_pos;
            closeGroup();
            break;
        case '\\':
            readControl();
            break;
        case '\r':
        case '\n':
            ++m_pos;
            break;
        default:
            readText();
            break;
        }
    }
    flushBytes();
    flushRun();
    if (m_endsWithParagraph) {
        // The paragraph mark of the last paragraph ends the document; it opens no empty one.
        m_cursor.deletePreviousChar();
    } else if (!m_stack.empty()) {
        applyBlockFormat();
    }
    m_cursor.endEditBlock();
    QTextDocument* doc = m_cursor.document();
    QTextOption option = doc->defaultTextOption();
    option.setTabStopDistance(TwipsToPixels(m_defaultTab));
    doc->setDefaultTextOption(option);
}

void RtfParser::openGroup()
{
    m_fallbackSkip = 0;
    if (m_skipDepth > 0) {
        ++m_skipDepth;
        return;
    }
    flushBytes();
    if (m_stack.empty()) {
        m_stack.emplace_back();
    } else if (m_stack.size() < kMaxKeptDepth) {
        m_stack.push_back(m_stack.back());
    } else {
        ++m_overflowDepth;
    }
}

void RtfParser::closeGroup()
{
    m_fallbackSkip = 0;
    if (m_skipDepth > 0 && --m_skipDepth > 0) {
        return;
    }
    flushBytes();
    if (m_overflowDepth > 0) {
        --m_overflowDepth;
        return;
    }
    if (m_stack.empty()) {
        m_done = true;
        return;
    }
    if (m_fontOpen && m_stack.size() <= m_fontEntryDepth) {
        commitFont(); // the group of the font entry ends, even without its ";"
    }
    if (m_stack.size() == 1) {
        // The last paragraph takes the format in force when the document ends.
        flushRun();
        applyBlockFormat();
    }
    m_stack.pop_back();
    if (m_stack.empty()) {
        m_done = true; // the outermost group is closed: the document ends here
    }
}

void RtfParser::readControl()
{
    const qsizetype size = m_data.size();
    ++m_pos; // the backslash
    if (m_pos >= size) {
        return;
    }
    const char first = m_data[m_pos];
    if (IsLetter(first)) {
        const qsizetype start = m_pos;
        while (m_pos < size && IsLetter(m_data[m_pos])) {
            ++m_pos;
        }
        const qsizetype length = m_pos - start;
        bool hasParam = false;
        bool negative = false;
        std::int64_t param = 0;
        if (m_pos + 1 < size && m_data[m_pos] == '-' && IsDigit(m_data[m_pos + 1])) {
            negative = true;
            ++m_pos;
        }
        while (m_pos < size && IsDigit(m_data[m_pos])) {
            hasParam = true;
            param = std::min(param * 10 + (m_data[m_pos] - '0'), kParamLimit);
            ++m_pos;
        }
        if (negative) {
            param = -param;
        }
        if (m_pos < size && m_data[m_pos] == ' ') {
            ++m_pos; // the space that ends a control word belongs to it
        }
        const std::string_view name =
            length <= kMaxWordLength
                ? std::string_view(m_data.constData() + start, static_cast<std::size_t>(length))
                : std::string_view();
        handleWord(name, hasParam, param);
        return;
    }
    if (first == '\'') {
        ++m_pos;
        int value = 0;
        int digits = 0;
        while (digits < 2 && m_pos < size && IsHexDigit(m_data[m_pos])) {
            value = value * 16 + HexValue(m_data[m_pos]);
            ++digits;
            ++m_pos;
        }
        if (digits < 2 || m_skipDepth > 0) {
            return; // a truncated escape is dropped; what follows it is read normally
        }
        if (m_fallbackSkip > 0) {
            --m_fallbackSkip;
            return;
        }
        const char byte = static_cast<char>(value);
        handleBytes(&byte, 1);
        return;
    }
    ++m_pos;
    handleSymbol(first);
}

void RtfParser::readText()
{
    const qsizetype size = m_data.size();
    if (m_skipDepth > 0) {
        while (m_pos < size) {
            const char c = m_data[m_pos];
            if (c == '{' || c == '}' || c == '\\') {
                break;
            }
            ++m_pos;
        }
        return;
    }
    if (m_fallbackSkip > 0) {
        --m_fallbackSkip;
        ++m_pos;
        return;
    }
    const qsizetype start = m_pos;
    while (m_pos < size) {
        const char c = m_data[m_pos];
        if (c == '{' || c == '}' || c == '\\' || c == '\r' || c == '\n') {
            break;
        }
        ++m_pos;
    }
    handleBytes(m_data.constData() + start, m_pos - start);
}

void RtfParser::handleWord(std::string_view name, bool hasParam, std::int64_t param)
{
    const auto& words = Words();
    const auto found = words.find(name);
    const bool isBinary = found != words.end() && found->second.word == Word::Binary;
    if (m_skipDepth > 0 || m_fallbackSkip > 0) {
        if (m_skipDepth == 0) {
            --m_fallbackSkip;
        }
        if (isBinary) {
            skipBinary(hasParam ? param : 0);
        }
        return;
    }
    if (found == words.end()) {
        return;
    }
    flushBytes();
    const WordInfo& info = found->second;
    const bool on = !hasParam || param != 0;
    GroupState& s = state();
    CharProps& chars = s.chars;
    ParaProps& para = s.para;

    switch (info.word) {
    case Word::Par:
        if (s.destination == Destination::Text) {
            endParagraph();
        }
        break;
    case Word::Line:
        handleCharacter(QChar::LineSeparator);
        break;
    case Word::Tab:
    case Word::Cell:
        handleCharacter(u'\t');
        break;
    case Word::Character:
        handleCharacter(info.character);
        break;
    case Word::Bold:
        chars.bold = on;
        break;
    case Word::Italic:
        chars.italic = on;
        break;
    case Word::Underline:
        chars.underline = on;
        break;
    case Word::UnderlineNone:
        chars.underline = false;
        break;
    case Word::Strike:
        chars.strike = on;
        break;
    case Word::Superscript:
        chars.vertical = on ? 1 : 0;
        break;
    case Word::Subscript:
        chars.vertical = on ? -1 : 0;
        break;
    case Word::NoSuperSub:
        chars.vertical = 0;
        break;
    case Word::Hidden:
        chars.hidden = on;
        break;
    case Word::FontSize:
        chars.halfPoints = hasParam ? Clamp(param, 2, 3276) : 24;
        break;
    case Word::Foreground:
        chars.foreground = Clamp(param, 0, kMaxColours);
        break;
    case Word::Background:
        chars.background = Clamp(param, 0, kMaxColours);
        break;
    case Word::Font:
        if (s.destination == Destination::FontTable) {
            commitFont();
            m_fontOpen = true;
            m_fontEntryDepth = m_stack.size();
            m_fontNumber = Clamp(param, 0, 65535);
            m_fontCodePage = 0;
            m_fontName.clear();
        } else {
            chars.font = Clamp(param, 0, 65535);
        }
        break;
    case Word::Plain:
        chars = CharProps();
        break;
    case Word::Pard:
        para = ParaProps();
        break;
    case Word::AlignLeft:
        para.alignment = Qt::AlignLeft;
        break;
    case Word::AlignCentre:
        para.alignment = Qt::AlignHCenter;
        break;
    case Word::AlignRight:
        para.alignment = Qt::AlignRight;
        break;
    case Word::AlignJustify:
        para.alignment = Qt::AlignJustify;
        break;
    case Word::LeftIndent:
        para.left = Clamp(param, -kMaxTwips, kMaxTwips);
        break;
    case Word::RightIndent:
        para.right = Clamp(param, -kMaxTwips, kMaxTwips);
        break;
    case Word::FirstIndent:
        para.first = Clamp(param, -kMaxTwips, kMaxTwips);
        break;
    case Word::SpaceBefore:
        para.before = Clamp(param, 0, kMaxTwips);
        break;
    case Word::SpaceAfter:
        para.after = Clamp(param, 0, kMaxTwips);
        break;
    case Word::TabStop:
        if (para.tabs.size() < 64) {
            para.tabs.append(Clamp(param, 0, kMaxTwips));
        }
        break;
    case Word::DefaultTab:
        m_defaultTab = Clamp(param, kTwipsPerPixel, kMaxTwips);
        break;
    case Word::AnsiCodePage:
        m_codePage = param > 0 ? Clamp(param, 1, 65535) : kDefaultCodePage;
        break;
    case Word::Ansi:
        m_codePage = kDefaultCodePage;
        break;
    case Word::Mac:
        m_codePage = 10000;
        break;
    case Word::Pc:
        m_codePage = 437;
        break;
    case Word::Pca:
        m_codePage = 850;
        break;
    case Word::DefaultFont:
        m_defaultFont = Clamp(param, 0, 65535);
        break;
    case Word::UnicodeSkip:
        s.unicodeSkip = Clamp(param, 0, 255);
        break;
    case Word::Unicode:
        if (hasParam) {
            handleUnicode(param);
            m_fallbackSkip = s.unicodeSkip;
        }
        break;
    case Word::Binary:
        skipBinary(hasParam ? param : 0);
        break;
    case Word::FontTable:
        s.destination = Destination::FontTable;
        m_fontOpen = false;
        break;
    case Word::ColourTable:
        s.destination = Destination::ColourTable;
        m_colourHasValue = false;
        m_red = m_green = m_blue = 0;
        break;
    case Word::Red:
        m_red = Clamp(param, 0, 255);
        m_colourHasValue = true;
        break;
    case Word::Green:
        m_green = Clamp(param, 0, 255);
        m_colourHasValue = true;
        break;
    case Word::Blue:
        m_blue = Clamp(param, 0, 255);
        m_colourHasValue = true;
        break;
    case Word::FontCharset:
        if (s.destination == Destination::FontTable) {
            m_fontCodePage = CodePageOfCharset(Clamp(param, 0, 255));
        }
        break;
    case Word::FontCodePage:
        if (s.destination == Destination::FontTable) {
            m_fontCodePage = Clamp(param, 0, 65535);
        }
        break;
    case Word::SkipDestination:
        enterSkip();
        break;
    }
}

void RtfParser::handleSymbol(char symbol)
{
    if (m_skipDepth > 0) {
        return;
    }
    if (m_fallbackSkip > 0) {
        --m_fallbackSkip;
        return;
    }
    switch (symbol) {
    case '\\':
    case '{':
    case '}':
        handleBytes(&symbol, 1);
        break;
    case '~':
        handleCharacter(0x00A0);
        break;
    case '-':
        handleCharacter(0x00AD);
        break;
    case '_':
        handleCharacter(0x2011);
        break;
    case '*':
        enterSkip();
        break;
    case '\r':
    case '\n':
        flushBytes();
        if (state().destination == Destination::Text) {
            endParagraph();
        }
        break;
    default:
        break;
    }
}

void RtfParser::enterSkip()
{
    flushBytes();
    m_skipDepth = 1;
}

void RtfParser::skipBinary(std::int64_t count)
{
    const qsizetype left = m_data.size() - m_pos;
    m_pos += static_cast<qsizetype>(std::clamp<std::int64_t>(count, 0, left));
}

void RtfParser::handleBytes(const char* bytes, qsizetype size)
{
    if (size <= 0) {
        return;
    }
    GroupState& s = state();
    switch (s.destination) {
    case Destination::Text: {
        const int page = codePage();
        if (page == kDefaultCodePage) {
            flushBytes();
            if (prepareRun()) {
                AppendCp1252(m_run, bytes, size);
            }
            return;
        }
        if (!m_bytes.isEmpty() && m_bytesCodePage != page) {
            flushBytes();
        }
        m_bytesCodePage = page;
        m_bytes.append(bytes, size);
        return;
    }
    case Destination::FontTable:
        for (qsizetype i = 0; i < size; ++i) {
            if (bytes[i] == ';') {
                commitFont();
            } else if (m_fontOpen && m_fontName.size() < kMaxFontNameBytes) {
                m_fontName.append(bytes[i]);
            }
        }
        return;
    case Destination::ColourTable:
        for (qsizetype i = 0; i < size; ++i) {
            if (bytes[i] == ';') {
                commitColour();
            }
        }
        return;
    }
}

void RtfParser::handleCharacter(char16_t c)
{
    if (state().destination != Destination::Text) {
        return;
    }
    flushBytes();
    if (prepareRun()) {
        m_run.append(QChar(c));
    }
}

void RtfParser::handleUnicode(std::int64_t value)
{
    if (value < -32768 || value > 65535) {
        return;
    }
    if (value < 0) {
        value += 65536;
    }
    auto c = static_cast<char16_t>(value);
    if (IsUnwanted(c)) {
        return;
    }
    if (QChar::isSurrogate(c)) {
        if (state().destination != Destination::Text) {
            return;
        }
        flushBytes();
        if (prepareRun()) {
            m_run.append(QChar(c));
            m_runHasSurrogate = true;
        }
        return;
    }
    handleCharacter(c);
}

int RtfParser::codePage()
{
    const int font = state().chars.font >= 0 ? state().chars.font : m_defaultFont;
    const auto found = m_fonts.constFind(font);
    if (found != m_fonts.constEnd() && found->codePage != 0) {
        return found->codePage;
    }
    return m_codePage;
}

QStringDecoder* RtfParser::decoderFor(int page)
{
    auto found = m_decoders.find(page);
    if (found != m_decoders.end()) {
        return found->second.get();
    }
    std::unique_ptr<QStringDecoder> decoder;
    const auto flags = QStringConverter::Flag::Stateless;
    if (page == 65001) {
        decoder = std::make_unique<QStringDecoder>(QStringConverter::Utf8, flags);
    } else {
        QList<QByteArray> names;
        switch (page) {
        case 10000:
            names = {"macintosh"};
            break;
        case 437:
        case 850:
        case 852:
        case 866:
            names = {"IBM" + QByteArray::number(page), "cp" + QByteArray::number(page)};
            break;
        default:
            names = {"windows-" + QByteArray::number(page), "cp" + QByteArray::number(page)};
            break;
        }
        for (const QByteArray& name : names) {
            auto candidate = std::make_unique<QStringDecoder>(name.constData(), flags);
            if (candidate->isValid()) {
                decoder = std::move(candidate);
                break;
            }
        }
    }
    QStringDecoder* result = decoder.get();
    m_decoders.emplace(page, std::move(decoder)); // null: the code page is unknown here
    return result;
}

void RtfParser::flushBytes()
{
    if (m_bytes.isEmpty()) {
        return;
    }
    const QByteArray bytes = std::exchange(m_bytes, QByteArray());
    if (!prepareRun()) {
        return;
    }
    QStringDecoder* decoder = decoderFor(m_bytesCodePage);
    if (decoder == nullptr) {
        AppendCp1252(m_run, bytes.constData(), bytes.size());
        return;
    }
    const QString text = decoder->decode(bytes);
    for (const QChar c : text) {
        if (!IsUnwanted(c.unicode())) {
            m_run.append(c);
        }
    }
}

// Makes the pending run take the current character format; false when the current text is
// hidden and must be left out.
bool RtfParser::prepareRun()
{
    const CharProps& chars = state().chars;
    if (chars.hidden) {
        return false;
    }
    if (!(chars == m_runProps)) {
        flushRun();
        m_runProps = chars;
    }
    m_endsWithParagraph = false;
    return true;
}

void RtfParser::flushRun()
{
    if (m_run.isEmpty()) {
        return;
    }
    if (m_runHasSurrogate) {
        // A \u surrogate without its partner in the same run cannot be shown.
        for (qsizetype i = 0; i < m_run.size(); ++i) {
            const QChar c = m_run.at(i);
            if (c.isHighSurrogate() && i + 1 < m_run.size() && m_run.at(i + 1).isLowSurrogate()) {
                ++i;
            } else if (c.isSurrogate()) {
                m_run[i] = QChar::ReplacementCharacter;
            }
        }
        m_runHasSurrogate = false;
    }
    m_cursor.insertText(m_run, charFormat(m_runProps));
    m_run.clear();
}

void RtfParser::applyBlockFormat()
{
    const ParaProps& para = state().para;
    if (!(para == m_blockProps)) {
        m_cursor.setBlockFormat(blockFormat(para));
        m_blockProps = para;
    }
}

void RtfParser::endParagraph()
{
    flushRun();
    applyBlockFormat();
    // The next paragraph most often keeps the same format; it starts with it.
    const CharProps chars = state().chars;
    m_cursor.insertBlock(blockFormat(m_blockProps), charFormat(chars));
    m_endsWithParagraph = true;
}

QTextCharFormat RtfParser::charFormat(const CharProps& props) const
{
    QTextCharFormat format;
    format.setFontWeight(props.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(props.italic);
    format.setFontUnderline(props.underline);
    format.setFontStrikeOut(props.strike);
    format.setFontPointSize(props.halfPoints / 2.0);
    if (props.vertical > 0) {
        format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    } else if (props.vertical < 0) {
        format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    }
    const auto font = m_fonts.constFind(props.font >= 0 ? props.font : m_defaultFont);
    if (font != m_fonts.constEnd() && !font->family.isEmpty()) {
        format.setFontFamilies(QStringList{font->family});
    }
    const auto colour = [this](int index) -> const QColor* {
        if (index >= 0 && static_cast<std::size_t>(index) < m_colours.size() &&
            m_colours[static_cast<std::size_t>(index)].isValid()) {
            return &m_colours[static_cast<std::size_t>(index)];
        }
        return nullptr;
    };
    if (const QColor* c = colour(props.foreground)) {
        format.setForeground(*c);
    }
    if (props.background > 0) {
        if (const QColor* c = colour(props.background)) {
            format.setBackground(*c);
        }
    }
    return format;
}

QTextBlockFormat RtfParser::blockFormat(const ParaProps& props) const
{
    QTextBlockFormat format;
    format.setAlignment(Qt::Alignment(props.alignment));
    format.setLeftMargin(TwipsToPixels(props.left));
    format.setRightMargin(TwipsToPixels(props.right));
    format.setTextIndent(TwipsToPixels(props.first));
    format.setTopMargin(TwipsToPixels(props.before));
    format.setBottomMargin(TwipsToPixels(props.after));
    // Qt measures tab stops from the start of each line, RTF from the left edge of the text.
    // Tabs serve on the first line of a paragraph (a bullet and its text, columns of a short
    // line), so the stops are placed for the first line, which starts at \li + \fi.
    const int lineStart = props.left + props.first;
    QList<QTextOption::Tab> tabs;
    tabs.reserve(props.tabs.size() + 1);
    // A hanging first line (\fi below 0) has an implicit tab stop at the left indent, so that
    // "bullet, tab, text" lines the text up with the wrapped lines.
    if (props.first < 0) {
        tabs.append(QTextOption::Tab(TwipsToPixels(-props.first), QTextOption::LeftTab));
    }
    for (const int tab : props.tabs) {
        if (tab > lineStart) {
            tabs.append(QTextOption::Tab(TwipsToPixels(tab - lineStart), QTextOption::LeftTab));
        }
    }
    if (!tabs.isEmpty()) {
        std::sort(tabs.begin(), tabs.end(),
                  [](const QTextOption::Tab& a, const QTextOption::Tab& b) {
                      return a.position < b.position;
                  });
        format.setTabPositions(tabs);
    }
    return format;
}

void RtfParser::commitFont()
{
    if (!m_fontOpen) {
        return;
    }
    m_fontOpen = false;
    QString family = DecodeCp1252(m_fontName).trimmed();
    m_fonts.insert(m_fontNumber, FontEntry{std::move(family), m_fontCodePage});
    m_fontName.clear();
}

void RtfParser::commitColour()
{
    if (m_colours.size() < static_cast<std::size_t>(kMaxColours)) {
        m_colours.push_back(m_colourHasValue ? QColor(m_red, m_green, m_blue) : QColor());
    }
    m_colourHasValue = false;
    m_red = m_green = m_blue = 0;
}

} // namespace

bool LoadRtfInto(QTextDocument& doc, const QByteArray& data)
{
    if (!data.startsWith("{\\rtf")) {
        doc.setPlainText(DecodePlainText(data));
        return false;
    }
    const bool undoRedo = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    doc.clear();
    RtfParser(doc, data).run();
    doc.setUndoRedoEnabled(undoRedo);
    return true;
}

bool LoadRtfFileInto(QTextDocument& doc, const QString& path, QString* errorMessage)
{
    // Read through the core's file, so that a failure gives its errno and with it the same
    // French reason as every other file error of the program, and so that a FIFO is refused at
    // once instead of freezing the window. A device is read without ever waiting, no further
    // than the size limit (/dev/zero is too large).
    QByteArray data;
    int error = 0;
    bool tooLarge = false;
    try {
        platform::File file =
            platform::File::OpenForReading(FromQPath(path), platform::File::Links::Follow,
                                           platform::File::Devices::ReadWithoutWaiting);
        // One byte past the limit tells a file that is too large, without reading the rest.
        char buffer[65536];
        std::size_t count = 0;
        while (data.size() <= MaxRtfFileBytes && (count = file.read(buffer, sizeof buffer)) > 0)
            data.append(buffer, static_cast<qsizetype>(count));
        if (data.size() > MaxRtfFileBytes) {
            tooLarge = true;
            data.clear();
        }
    } catch (const FileError& e) {
        error = e.errorNumber();
    }
    if (error != 0 || tooLarge) {
        doc.clear();
        if (errorMessage != nullptr) {
            const QString reason = tooLarge ? QStringLiteral("Fichier trop volumineux")
                                            : QString::fromStdString(FileErrorMessage(error));
            *errorMessage = QStringLiteral("Impossible d'ouvrir le fichier \"%1\". %2")
                                .arg(QFileInfo(path).absoluteFilePath(), reason);
        }
        return false;
    }
    LoadRtfInto(doc, data);
    return true;
}

} // namespace ostrelin::ui
