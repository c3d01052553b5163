#pragma once

#include <string>
#include <string_view>

namespace ostrelin
{

// The cell conventions of the course sheet (the stock sheet shares the first two).

// The text without every leading and trailing character of code 0 to 32.
std::string_view TrimmedText(std::string_view text);
// A cell whose trimmed text is empty.
bool IsBlank(std::string_view text);
// A cell whose trimmed text is exactly the lower-case letter "x".
bool IsMark(std::string_view text);
// A trimmed text made of the digits 0 to 9 only (at least one).
bool IsWholeNumberText(std::string_view trimmed);
// Number of spaces put before the trimmed text of a line cell: 5 in columns 1, 2 and 11, 9 in
// columns 3 to 10, 0 elsewhere.
int PaddingWidth(int column);
// The padded form of a line cell of the given column.
std::string PaddedForm(int column, std::string_view text);
// True when the text already is the padded form of its trimmed text for that column.
bool IsPaddedForm(int column, std::string_view text);

} // namespace ostrelin
