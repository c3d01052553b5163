// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/CourseCsv.h"

#include "rating/DifficultyClass.h"
#include "reports/CourseReportTable.h"
#include "sheet/CourseState.h"

#include <optional>

namespace ostrelin
{

namespace
{

template <typename Fields> std::string Row(const Fields& fields)
{
    std::string row;
    bool first = true;
    for (const auto& field : fields) {
        if (!first)
            row += ';';
        row += CsvField(field);
        first = false;
    }
    return row;
}

} // namespace

std::string CsvField(std::string_view text)
{
    if (text.find_first_of(";\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::vector<std::string> CourseCsvLines(const CourseState& state, char decimalSeparator)
{
    std::vector<std::string> lines;
    lines.push_back(Row(CourseLineHeadings()));
    // The CSV holds the rated lines only. Only its headings follow the language: its rows hold
    // the course's data in the words the program has always written there.
    for (const CourseLineCells& c : CourseLineRows(state, decimalSeparator, Language::French)) {
        if (c[7].empty())
            continue;
        lines.push_back(Row(c));
    }
    // The panel shows the course's class in the language it was calculated in; its row writes
    // it as the lines write theirs, whatever that language.
    std::optional<TDifficultyClass> courseClass =
        ClassNamed(state.panel.classification, Language::French);
    if (!courseClass)
        courseClass = ClassNamed(state.panel.classification, Language::English);
    const std::string classText =
        courseClass ? FrenchClassName(*courseClass) : state.panel.classification;
    const CourseLineCells last{"Parcours", "", "", "", "", "", "", state.panel.troyerRating,
                               classText};
    lines.push_back(Row(last));
    return lines;
}

} // namespace ostrelin
