// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ostrelin
{

class TCourseSheet;

// Checks line 1..50 in column order; each failing check overwrites the code, so the highest
// fault wins. 0 correct; 1 hit zone; 2 distance; 3 position; 4 wind; 5 slope; 6 light.
int ValidateRow(const TCourseSheet& sheet, int line);

} // namespace ostrelin
