#include "sheet/CellText.h"

namespace ostrelin
{

namespace
{

// The space and every control character; bytes of UTF-8 sequences are above 127 and stay.
bool IsTrimmedAway(char c)
{
    return static_cast<unsigned char>(c) <= 32;
}

} // namespace

std::string_view TrimmedText(std::string_view text)
{
    // Every check of the calculation goes through here, so it walks plain pointers.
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

bool IsBlank(std::string_view text)
{
    return TrimmedText(text).empty();
}

bool IsMark(std::string_view text)
{
    return TrimmedText(text) == "x";
}

bool IsWholeNumberText(std::string_view trimmed)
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

int PaddingWidth(int column)
{
    if (column == 1 || column == 2 || column == 11) {
        return 5;
    }
    if (column >= 3 && column <= 10) {
        return 9;
    }
    return 0;
}

std::string PaddedForm(int column, std::string_view text)
{
    std::string padded(static_cast<std::size_t>(PaddingWidth(column)), ' ');
    padded.append(TrimmedText(text));
    return padded;
}

bool IsPaddedForm(int column, std::string_view text)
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
