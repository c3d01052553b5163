// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ostrelin
{

class TCourseSheet;

// The rating of a line that passed ValidateRow: H and D parsed as reals with the decimal
// separator, and one term per mark. Throws ConversionError on a text that is not a number.
double ComputeTargetRating(const TCourseSheet& sheet, int line, char decimalSeparator);

} // namespace ostrelin
