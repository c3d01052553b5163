// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/CellText.h"

namespace ostrelin
{

// Trims before padding, so text already padded for that column comes out unchanged; blank text
// gives only the padding.
std::string PaddedForm(int column, std::string_view text)
{
    std::string padded(static_cast<std::size_t>(PaddingWidth(column)), ' ');
    padded.append(TrimmedText(text));
    return padded;
}

} // namespace ostrelin
