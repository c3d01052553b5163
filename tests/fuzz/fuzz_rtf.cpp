// SPDX-License-Identifier: GPL-3.0-or-later
// Reads any bytes with the help document's reader, as they are (RTF or plain text, by their
// start) and as RTF (with the header put in front), and checks what every document it gives
// must be: at least one paragraph, runs that are not empty and never share a format with their
// neighbour, valid UTF-8 without control characters (the tab excepted) or frame marks, and the
// bounds on the number of lines, of runs and of characters in a row without a break.

#include "rtf/RichDocument.h"
#include "rtf/RichDocumentReader.h"
#include "rtf/ShownText.h"
#include "text/Windows1252.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace ostrelin;
using namespace ostrelin::rtf;

namespace
{

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

// The code point of one valid UTF-8 sequence; aborts on an invalid one.
char32_t CodePointAt(std::string_view text, std::size_t i, std::size_t& length)
{
    const std::string_view sequence = Utf8SequenceAt(text, i);
    length = sequence.size();
    const auto lead = static_cast<unsigned char>(sequence[0]);
    Check(length > 1 || lead < 0x80);
    if (length == 1)
        return lead;
    char32_t c = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k)
        c = (c << 6) | (static_cast<unsigned char>(sequence[k]) & 0x3F);
    return c;
}

// Counts the characters in a row without a break, across the runs of a paragraph.
void CheckText(std::string_view text, std::size_t& unbroken)
{
    for (std::size_t i = 0, length = 0; i < text.size(); i += length) {
        const char32_t c = CodePointAt(text, i, length);
        Check(!IsUnwanted(c) && c != U'\u2029');
        if (c == U' ' || c == U'\t' || c == U'\u200B' || c == U'\u2028')
            unbroken = 0;
        else
            Check(++unbroken <= MaxUnbrokenCharacters);
    }
}

void CheckDocument(const RichDocument& doc)
{
    Check(!doc.paragraphs.empty());
    Check(doc.paragraphs.size() <= MaxLines + 2);
    std::size_t lineBreaks = 0;
    std::size_t runs = 0;
    for (const Paragraph& paragraph : doc.paragraphs) {
        runs += paragraph.runs.size();
        std::size_t unbroken = 0;
        for (std::size_t r = 0; r < paragraph.runs.size(); ++r) {
            const TextRun& run = paragraph.runs[r];
            Check(!run.text.empty());
            Check(r == 0 || !(paragraph.runs[r - 1].format == run.format));
            CheckText(run.text, unbroken);
            for (std::size_t at = 0; (at = run.text.find("\u2028", at)) != std::string::npos; ++at)
                ++lineBreaks;
        }
    }
    Check(doc.paragraphs.size() - 1 + lineBreaks <= MaxLines + 1);
    Check(runs <= MaxRuns + doc.paragraphs.size());
    if (doc.truncated) {
        const Paragraph& last = doc.paragraphs.back();
        Check(last.runs.size() == 1 && last.runs[0].text == TruncationNotice);
    }
    Check(doc.defaultTabTwips >= 15 && doc.defaultTabTwips <= 31680);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const RichDocument doc = ReadRichDocument(bytes);
    Check(doc.richText == (bytes.substr(0, 5) == "{\\rtf"));
    CheckDocument(doc);
    if (!doc.richText)
        CheckDocument(ParseRtf("{\\rtf1 " + std::string(bytes)));
    return 0;
}
