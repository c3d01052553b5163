// SPDX-License-Identifier: GPL-3.0-or-later
#include "rtf/ControlWords.h"

#include <unordered_map>

namespace ostrelin::rtf
{
namespace
{

// Holds the vocabulary of RTF control words and finds a word by its name. Tables pair names with
// the enumerators of one family each; on the first lookup BuildWords merges them into a single
// hash map of ControlWord values. The typed enumerator is narrowed to a byte on the way in, so
// whoever receives a ControlWord must look at its family before reading its word.
template <typename Word> struct Entry {
    std::string_view name;
    Word word;
};

using C = CharacterWord;
// Words that share an enumerator cannot be told apart after the lookup: the wavy, dashed, double
// and other underlines all come out as a plain Underline, and the three background words as one
// Background.
constexpr Entry<CharacterWord> CharacterWords[] = {
    {"b", C::Bold},
    {"i", C::Italic},
    {"ul", C::Underline},
    {"uld", C::Underline},
    {"uldash", C::Underline},
    {"uldashd", C::Underline},
    {"uldashdd", C::Underline},
    {"uldb", C::Underline},
    {"ulhwave", C::Underline},
    {"ulldash", C::Underline},
    {"ulth", C::Underline},
    {"ulthd", C::Underline},
    {"ulthdash", C::Underline},
    {"ulthdashd", C::Underline},
    {"ulthdashdd", C::Underline},
    {"ulthldash", C::Underline},
    {"ululdbwave", C::Underline},
    {"ulw", C::Underline},
    {"ulwave", C::Underline},
    {"ulnone", C::UnderlineNone},
    {"strike", C::Strike},
    {"striked", C::Strike},
    {"super", C::Superscript},
    {"sub", C::Subscript},
    {"nosupersub", C::NoSuperSub},
    {"v", C::Hidden},
    {"fs", C::FontSize},
    {"cf", C::Foreground},
    {"cb", C::Background},
    {"highlight", C::Background},
    {"chcbpat", C::Background},
    {"f", C::Font},
    {"plain", C::Plain},
};

using P = ParagraphWord;
// \page, \sect and \column end a paragraph just as \par does, so a page or column break survives
// only as a new paragraph.
constexpr Entry<ParagraphWord> ParagraphWords[] = {
    {"par", P::Par},         {"page", P::Par},        {"sect", P::Par},
    {"column", P::Par},      {"pard", P::Pard},       {"ql", P::AlignLeft},
    {"qc", P::AlignCentre},  {"qr", P::AlignRight},   {"qj", P::AlignJustify},
    {"qd", P::AlignJustify}, {"li", P::LeftIndent},   {"lin", P::LeftIndent},
    {"ri", P::RightIndent},  {"rin", P::RightIndent}, {"fi", P::FirstIndent},
    {"sb", P::SpaceBefore},  {"sa", P::SpaceAfter},   {"tx", P::TabStop},
};

// Cells and rows of a nested table give the same words as those of the outer one; nesting is not
// reported.
constexpr Entry<TableWord> TableWords[] = {
    {"cell", TableWord::Cell},
    {"nestcell", TableWord::Cell},
    {"row", TableWord::Row},
    {"nestrow", TableWord::Row},
};

// \line stands for U+2028, which DocumentAssembler counts as a new line inside the same paragraph.
constexpr Entry<char32_t> SpecialWords[] = {
    {"tab", U'\t'},         {"line", U'\u2028'},      {"emdash", U'\u2014'},
    {"endash", U'\u2013'},  {"bullet", U'\u2022'},    {"lquote", U'\u2018'},
    {"rquote", U'\u2019'},  {"ldblquote", U'\u201C'}, {"rdblquote", U'\u201D'},
    {"emspace", U'\u2003'}, {"enspace", U'\u2002'},   {"qmspace", U'\u2005'},
    {"zwj", U'\u200D'},     {"zwnj", U'\u200C'},      {"ltrmark", U'\u200E'},
    {"rtlmark", U'\u200F'},
};

using D = DocumentWord;
// Only the word's meaning is held here; the number that follows it in the text, as in
// \ansicpg1252, is not part of the lookup.
constexpr Entry<DocumentWord> DocumentWords[] = {
    {"deftab", D::DefaultTab},
    {"ansicpg", D::AnsiCodePage},
    {"ansi", D::Ansi},
    {"mac", D::Mac},
    {"pc", D::Pc},
    {"pca", D::Pca},
    {"deff", D::DefaultFont},
    {"uc", D::UnicodeSkip},
};

using T = TableEntryWord;
constexpr Entry<TableEntryWord> TableEntryWords[] = {
    {"red", T::Red},          {"green", T::Green}, {"blue", T::Blue}, {"fcharset", T::FontCharset},
    {"cpg", T::FontCodePage},
};

// Destinations whose content is not text to show. Field instructions hold the target of a
// link, which is never followed; the field's result is shown instead.
constexpr std::string_view SkippedDestinations[] = {
    "fldinst",      "stylesheet", "info",         "pict",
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
    "field_inst",
};

using WordMap = std::unordered_map<std::string_view, ControlWord>;

// N is deduced from the array, so a table can grow without a count to keep up to date. emplace
// does not replace: a name entered twice would keep the family added first.
template <typename Word, std::size_t N>
void Add(WordMap& words, Family family, const Entry<Word> (&entries)[N])
{
    for (const Entry<Word>& e : entries)
        words.emplace(e.name, ControlWord{family, static_cast<std::uint8_t>(e.word)});
}

WordMap BuildWords()
{
    WordMap words;
    Add(words, Family::Character, CharacterWords);
    Add(words, Family::Paragraph, ParagraphWords);
    Add(words, Family::Table, TableWords);
    Add(words, Family::Document, DocumentWords);
    Add(words, Family::TableEntry, TableEntryWords);
    // These characters cannot go through Add, which narrows the value to a byte: U+2014 would
    // become 0x14. They travel in `character` instead, and `word` stays 0.
    for (const Entry<char32_t>& e : SpecialWords)
        words.emplace(e.name, ControlWord{Family::Special, 0, e.word});
    words.emplace("fonttbl", ControlWord{Family::Destination,
                                         static_cast<std::uint8_t>(DestinationWord::FontTable)});
    words.emplace("colortbl", ControlWord{Family::Destination,
                                          static_cast<std::uint8_t>(DestinationWord::ColourTable)});
    // Skipped destinations are entered by name so that they are recognised as such; a name absent
    // from the map gives nullptr, which says nothing about its content.
    for (const std::string_view name : SkippedDestinations)
        words.emplace(name, ControlWord{Family::Destination,
                                        static_cast<std::uint8_t>(DestinationWord::Skipped)});
    // These two families have a single word each, so the family alone identifies it and `word`
    // keeps its default of 0.
    words.emplace("u", ControlWord{Family::Unicode});
    words.emplace("bin", ControlWord{Family::Binary});
    return words;
}

} // namespace

const ControlWord* FindControlWord(std::string_view name)
{
    // Built once, on the first call, and never changed afterwards, so the pointers handed out stay
    // valid while the program runs. The keys are views of string literals, which last as long.
    static const WordMap words = BuildWords();
    // The name must match exactly, case included, and comes without its backslash or number: "par"
    // is found, "Par" is not.
    const auto found = words.find(name);
    return found == words.end() ? nullptr : &found->second;
}

} // namespace ostrelin::rtf
