// SPDX-License-Identifier: GPL-3.0-or-later
#include "rtf/RtfTokenizer.h"

#include <algorithm>

namespace ostrelin::rtf
{
namespace
{

// Plain range comparisons keep the locale out of it, and a byte of 0x80 or more, negative where
// char is signed, is simply no letter.
bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Gives -1 for anything else, because 0 is a valid digit value; readHex stops on it.
int HexValue(char c)
{
    if (IsDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Must match the cases that next() handles before its default. A character missing here would be
// swallowed as text; one listed here alone would make readText return an empty token without
// advancing.
bool EndsText(char c)
{
    return c == '{' || c == '}' || c == '\\' || c == '\r' || c == '\n';
}

} // namespace

bool Tokenizer::next(Token& token)
{
    while (m_pos < m_bytes.size()) {
        // The caller may pass the same token again, and readWord builds its number on the param it
        // finds, so old values must go first.
        token = Token();
        switch (m_bytes[m_pos]) {
        case '{':
            ++m_pos;
            token.kind = TokenKind::GroupStart;
            return true;
        case '}':
            ++m_pos;
            token.kind = TokenKind::GroupEnd;
            return true;
        case '\\':
            if (readEscape(token))
                return true;
            // The position is already past the backslash, so a dropped escape still moves the loop
            // forward.
            break;
        case '\r':
        case '\n':
            ++m_pos;
            break;
        default:
            readText(token);
            return true;
        }
    }
    return false;
}

// After a backslash: false when the escape gives no token.
bool Tokenizer::readEscape(Token& token)
{
    ++m_pos;
    if (m_pos >= m_bytes.size())
        return false;
    const char first = m_bytes[m_pos];
    if (IsLetter(first)) {
        readWord(token);
        return true;
    }
    ++m_pos;
    if (first == '\'')
        return readHex(token);
    token.kind = TokenKind::ControlSymbol;
    token.symbol = first;
    return true;
}

void Tokenizer::readWord(Token& token)
{
    const std::size_t size = m_bytes.size();
    const std::size_t start = m_pos;
    while (m_pos < size && IsLetter(m_bytes[m_pos]))
        ++m_pos;
    const std::size_t length = m_pos - start;
    token.kind = TokenKind::ControlWord;
    token.text = length <= MaxWordLength ? m_bytes.substr(start, length) : std::string_view();
    // The minus counts only before a digit: "\li-20" gives -20, while in "\par-a" the minus stays
    // behind as text.
    const bool negative = m_pos + 1 < size && m_bytes[m_pos] == '-' && IsDigit(m_bytes[m_pos + 1]);
    if (negative)
        ++m_pos;
    while (m_pos < size && IsDigit(m_bytes[m_pos])) {
        token.hasParam = true;
        // Capped at each digit, the product stays near ten times ParamLimit, well within 64 bits,
        // however long the number is.
        token.param = std::min(token.param * 10 + (m_bytes[m_pos] - '0'), ParamLimit);
        ++m_pos;
    }
    if (negative)
        token.param = -token.param;
    if (m_pos < size && m_bytes[m_pos] == ' ')
        ++m_pos; // the space that ends a control word belongs to it
    // The count starts after the space that ends the word. With "\bin5 " and three bytes left, the
    // position moves by 3 and stops at the end.
    if (token.text == "bin" && token.param > 0)
        m_pos += static_cast<std::size_t>(
            std::min<std::int64_t>(token.param, static_cast<std::int64_t>(size - m_pos)));
}

// After \': false when two hexadecimal digits do not follow.
bool Tokenizer::readHex(Token& token)
{
    int value = 0;
    for (int digits = 0; digits < 2; ++digits) {
        const int digit = m_pos < m_bytes.size() ? HexValue(m_bytes[m_pos]) : -1;
        if (digit < 0)
            return false;
        // The first digit weighs 16: "E9" gives 14 * 16 + 9 = 233.
        value = value * 16 + digit;
        ++m_pos;
    }
    token.kind = TokenKind::HexByte;
    token.byte = static_cast<unsigned char>(value);
    return true;
}

void Tokenizer::readText(Token& token)
{
    const std::size_t start = m_pos;
    while (m_pos < m_bytes.size() && !EndsText(m_bytes[m_pos]))
        ++m_pos;
    token.kind = TokenKind::Text;
    token.text = m_bytes.substr(start, m_pos - start);
}

} // namespace ostrelin::rtf
