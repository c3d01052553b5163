// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/Windows1252.h"

#include <array>

namespace ostrelin
{

namespace
{

// Bytes 0x80 to 0x9F; the undefined ones keep their own value (C1 controls).
constexpr std::array<char32_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// U+00E9 is below 0x800 and gives C3 A9; U+20AC takes the three-byte form, E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        // Windows-1252 holds nothing beyond the Basic Multilingual Plane.
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

struct Decoded {
    char32_t codePoint = 0;
    std::size_t length = 0; // 0: not valid UTF-8
};

// Decodes one UTF-8 sequence, refusing overlong forms, surrogates and values past U+10FFFF.
Decoded DecodeAt(std::string_view s, std::size_t i)
{
    // Goes through unsigned char because char may be signed, and the comparisons with 0x80 and
    // above would then fail.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    if (b0 < 0x80)
        return {b0, 1};
    std::size_t length = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    // C0 and C1 are left out because they could only begin overlong forms of ASCII; likewise F5
    // and above would pass U+10FFFF.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
        cp = b0 & 0x1F;
        minimum = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        cp = b0 & 0x0F;
        minimum = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        cp = b0 & 0x07;
        minimum = 0x10000;
    } else {
        return {};
    }
    // Written as a subtraction, which cannot wrap since i is within the text; a sequence cut short
    // by the end of the text is refused.
    if (s.size() - i < length)
        return {};
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char b = byte(i + k);
        if ((b & 0xC0) != 0x80)
            return {};
        cp = (cp << 6) | (b & 0x3F);
    }
    // The minimum catches overlong forms: E0 80 AF decodes to 0x2F, below the 0x800 that three
    // bytes must reach, and is refused.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return {};
    return {cp, length};
}

} // namespace

char32_t Windows1252ToCodePoint(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return HighControls[byte - 0x80];
    return byte;
}

std::optional<unsigned char> CodePointToWindows1252(char32_t codePoint)
{
    // Outside 0x80 to 0x9F, Windows-1252 bytes equal their code points.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<unsigned char>(codePoint);
    // The reverse of the table lookup: U+20AC is found at index 0 and gives 0x80, U+0081 at index
    // 1 gives 0x81. U+0080 is not in the table, so it has no byte.
    for (std::size_t k = 0; k < HighControls.size(); ++k) {
        if (HighControls[k] == codePoint)
            return static_cast<unsigned char>(0x80 + k);
    }
    return std::nullopt;
}

void AppendWindows1252AsUtf8(std::string& out, std::string_view bytes)
{
    for (const char c : bytes)
        AppendUtf8(out, Windows1252ToCodePoint(static_cast<unsigned char>(c)));
}

std::string Windows1252ToUtf8(std::string_view bytes)
{
    std::string out;
    // A lower bound only: a byte above 0x7F becomes two or three bytes of UTF-8.
    out.reserve(bytes.size());
    AppendWindows1252AsUtf8(out, bytes);
    return out;
}

bool AppendUtf8AsWindows1252(std::string& out, std::string_view utf8, std::size_t* badOffset)
{
    std::size_t i = 0;
    while (i < utf8.size()) {
        const unsigned char b = static_cast<unsigned char>(utf8[i]);
        // ASCII is the same in both encodings and skips the decoder and the table.
        if (b < 0x80) {
            out.push_back(static_cast<char>(b));
            ++i;
            continue;
        }
        const Decoded d = DecodeAt(utf8, i);
        const std::optional<unsigned char> mapped =
            d.length == 0 ? std::nullopt : CodePointToWindows1252(d.codePoint);
        if (!mapped) {
            if (badOffset != nullptr)
                *badOffset = i;
            return false;
        }
        out.push_back(static_cast<char>(*mapped));
        // Never zero here, since a failed decoding has already returned.
        i += d.length;
    }
    return true;
}

std::optional<std::string> Utf8ToWindows1252(std::string_view utf8)
{
    std::string out;
    // Enough for the whole result, as each character takes at least one byte of UTF-8 and exactly
    // one of Windows-1252.
    out.reserve(utf8.size());
    if (!AppendUtf8AsWindows1252(out, utf8))
        return std::nullopt;
    return out;
}

std::string_view Utf8SequenceAt(std::string_view utf8, std::size_t offset)
{
    // Callers that read the first byte of the result must pass an offset inside the text, as past
    // the end the view is empty.
    if (offset >= utf8.size())
        return {};
    const Decoded d = DecodeAt(utf8, offset);
    return utf8.substr(offset, d.length == 0 ? 1 : d.length);
}

} // namespace ostrelin
