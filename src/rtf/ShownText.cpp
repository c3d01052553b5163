// SPDX-License-Identifier: GPL-3.0-or-later
#include "rtf/ShownText.h"

#include "text/Windows1252.h"

namespace ostrelin::rtf
{
namespace
{

// The code point of one valid UTF-8 sequence.
char32_t CodePointOf(std::string_view sequence)
{
    const auto lead = static_cast<unsigned char>(sequence[0]);
    // An ASCII byte is its own code point; the mask below is for sequences of two bytes or more.
    if (sequence.size() == 1)
        return lead;
    // The mask strips the length bits of the lead byte: 0x1F, 0x0F or 0x07 for two, three or four
    // bytes. For E2 82 AC the lead leaves 2, then 0x82, then 0x20AC.
    char32_t c = lead & (0x7F >> sequence.size());
    for (std::size_t i = 1; i < sequence.size(); ++i)
        c = (c << 6) | (static_cast<unsigned char>(sequence[i]) & 0x3F);
    return c;
}

} // namespace

bool IsUnwanted(char32_t c)
{
    return (c < 0x20 && c != U'\t') || (c >= 0x7F && c <= 0x9F) || c == 0xFDD0 || c == 0xFDD1 ||
           c == 0xFFFC || c == 0xFFFE || c == 0xFFFF;
}

void AppendShown(std::string& out, std::string_view utf8, bool keepLineEnds)
{
    std::size_t start = 0; // the first byte not yet appended
    std::size_t i = 0;
    while (i < utf8.size()) {
        const std::string_view sequence = Utf8SequenceAt(utf8, i);
        // A single byte of 0x80 or more is how Utf8SequenceAt's result shows an invalid byte here,
        // since valid non-ASCII characters take at least two.
        const bool invalid =
            sequence.size() == 1 && static_cast<unsigned char>(sequence[0]) >= 0x80;
        const char32_t c = invalid ? 0xFFFD : CodePointOf(sequence);
        if (invalid || (IsUnwanted(c) && !(keepLineEnds && (c == U'\r' || c == U'\n')))) {
            // Kept characters wait in one run that is copied when something must be left out. For
            // "a", U+0001, "b", this appends "a" and moves start to 2.
            out.append(utf8.substr(start, i - start));
            if (invalid)
                out += "\uFFFD";
            start = i + sequence.size();
        }
        i += sequence.size();
    }
    // The last run, or the whole text when nothing was left out.
    out.append(utf8.substr(start));
}

void AppendUtf8(std::string& out, char32_t c)
{
    // Each further byte carries six bits, so U+00E9 becomes C3 A9.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace ostrelin::rtf
