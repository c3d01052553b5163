// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ostrelin
{

// The cell conventions of the course sheet (the stock sheet shares the first two). The small
// ones are inline: every check, rating and padding of the calculation goes through them.

// The space and every control character; bytes of UTF-8 sequences are above 127 and stay.
inline bool IsTrimmedAway(char c)
{
    return static_cast<unsigned char>(c) <= 32;
}

// The text without every leading and trailing character of code 0 to 32.
inline std::string_view TrimmedText(std::string_view text)
{
    const char* first = text.data();
    const char* last = first + text.size();
    while (first != last && IsTrimmedAway(*first)) {
        ++first;
    }
    while (last != first && IsTrimmedAway(*(last - 1))) {
        --last;
    }
    return {first, static_cast<std::size_t>(last - first)};
}

// A cell whose trimmed text is empty.
inline bool IsBlank(std::string_view text)
{
    return TrimmedText(text).empty();
}

// A cell whose trimmed text is exactly the lower-case letter "x".
inline bool IsMark(std::string_view text)
{
    const std::string_view t = TrimmedText(text);
    return t.size() == 1 && t.front() == 'x';
}

// A trimmed text made of the digits 0 to 9 only (at least one).
inline bool IsWholeNumberText(std::string_view trimmed)
{
    if (trimmed.empty()) {
        return false;
    }
    for (const char c : trimmed) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// A stock's hit zone or reducer in whole millimetres: digits only, above 0, within int;
// std::nullopt for anything else.
inline std::optional<int> WholeMillimetres(std::string_view trimmed)
{
    if (!IsWholeNumberText(trimmed))
        return std::nullopt;
    int value = 0;
    if (trimmed.size() <= 9) { // cannot overflow
        for (const char c : trimmed)
            value = value * 10 + (c - '0');
        return value > 0 ? std::optional<int>(value) : std::nullopt;
    }
    const auto [end, error] =
        std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    if (error != std::errc() || end != trimmed.data() + trimmed.size() || value <= 0)
        return std::nullopt;
    return value;
}

// Number of spaces put before the trimmed text of a line cell: 5 in columns 1, 2 and 11, 9 in
// columns 3 to 10, 0 elsewhere.
constexpr int PaddingWidth(int column)
{
    if (column == 1 || column == 2 || column == 11) {
        return 5;
    }
    if (column >= 3 && column <= 10) {
        return 9;
    }
    return 0;
}

// The padded form of a line cell of the given column.
std::string PaddedForm(int column, std::string_view text);

// True when the text already is the padded form of its trimmed text for that column.
inline bool IsPaddedForm(int column, std::string_view text)
{
    const std::size_t width = static_cast<std::size_t>(PaddingWidth(column));
    if (text.size() < width) {
        return false;
    }
    const char* p = text.data();
    for (std::size_t i = 0; i < width; ++i) {
        if (p[i] != ' ') {
            return false;
        }
    }
    // The padding, then either nothing or a text that trimming would leave whole.
    return text.size() == width || (!IsTrimmedAway(p[width]) && !IsTrimmedAway(p[text.size() - 1]));
}

} // namespace ostrelin
