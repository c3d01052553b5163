// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/Language.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace ostrelin
{

struct CourseState;

// One course line as the course table and the CSV show it: line number, hit zone, distance,
// position, wind, slope, light, rating text and target class name.
using CourseLineCells = std::array<std::string, 9>;

// The headings of those cells, in the language in use.
CourseLineCells CourseLineHeadings();

// The cells of every line with a distance or a rating, in table order, from the sheet as a
// calculation left it: a line not rated yet has an empty rating and class. The target class is
// that of the shown rating text, as the statistics count it. A rating text that is not a number
// throws ConversionError.
// The words (position, wind, slope, light, class) are in the language in use, or in `language`.
std::vector<CourseLineCells> CourseLineRows(const CourseState& state, char decimalSeparator);
std::vector<CourseLineCells> CourseLineRows(const CourseState& state, char decimalSeparator,
                                            Language language);

// The course report laid out as a table for its PDF: a heading with the course's results, the
// lines, then the number of targets and the targets to place per hit-zone diameter.
struct CourseReportTable {
    std::string title;    // "Parcours : " + the course's name, or "Parcours" without one
    std::string fileLine; // "Fichier : " + the course file, or that no file holds the course
    std::string date;     // as given
    std::string results;  // the course's Troyer Rating and class
    std::vector<CourseLineCells> rows;
    std::vector<std::string> notes; // the number of targets per class, the inventory
};

// `courseName` and `fileName` may be empty; `date` is printed as given.
CourseReportTable MakeCourseReportTable(const CourseState& state, char decimalSeparator,
                                        std::string_view courseName, std::string_view fileName,
                                        std::string_view date);

} // namespace ostrelin
