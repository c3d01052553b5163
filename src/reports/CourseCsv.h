// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ostrelin
{

struct CourseState;

// The course as CSV lines (UTF-8, semicolon-separated, no line ends) for a spreadsheet, from the
// sheet as a calculation left it: one header line; one row per rated line (a line whose rating
// column is not blank) with its line number, hit zone, distance, position, wind, slope, light,
// rating text and target class name; then a last row "Parcours" with the course rating and the
// course class. The target class is that of the shown rating text, as the statistics count it.
// A rating text that is not a number throws ConversionError.
std::vector<std::string> CourseCsvLines(const CourseState& state, char decimalSeparator);

// One CSV field: quoted (inner quotes doubled) when it holds ";", a quote or a line break.
std::string CsvField(std::string_view text);

} // namespace ostrelin
