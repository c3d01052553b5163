// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ostrelin::rtf
{

enum class TokenKind : std::uint8_t {
    GroupStart,    // {
    GroupEnd,      // }
    ControlWord,   // \name with its optional number: name, hasParam, param
    ControlSymbol, // \ and one character that is not a letter: symbol
    HexByte,       // \'hh: byte
    Text,          // bytes of text without braces, backslashes or line ends: text
};

struct Token {
    TokenKind kind = TokenKind::Text;
    // ControlWord: the name, empty when it is longer than MaxWordLength (it then matches no
    // known word); Text: the bytes.
    std::string_view text;
    bool hasParam = false;
    std::int64_t param = 0; // saturated at plus or minus ParamLimit
    char symbol = 0;
    unsigned char byte = 0;
};

// Control words are at most this long; a longer one is read whole and matches nothing.
inline constexpr std::size_t MaxWordLength = 32;
// Numeric parameters saturate here while they are read; each use clamps to its own range.
inline constexpr std::int64_t ParamLimit = 1'000'000'000;

// Cuts rich text into tokens, in one pass and without allocating. Line ends in the source are
// not text and give no token. A control word ends at the first character that is neither a
// letter nor, after the letters, a digit or a leading minus sign; a space ending it belongs to
// it. The data of \binN (N bytes, cut at the end of the input) is passed over after its token.
// A \' not followed by two hexadecimal digits is dropped, and what follows it is read normally.
// A backslash at the very end is dropped.
class Tokenizer
{
public:
    explicit Tokenizer(std::string_view bytes) : m_bytes(bytes) {}

    // The next token; false at the end of the input.
    bool next(Token& token);

private:
    bool readEscape(Token& token);
    void readWord(Token& token);
    bool readHex(Token& token);
    void readText(Token& token);

    std::string_view m_bytes;
    std::size_t m_pos = 0;
};

} // namespace ostrelin::rtf
