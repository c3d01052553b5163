// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/CourseCsv.h"

#include "rating/Conversion.h"
#include "rating/DifficultyClass.h"
#include "sheet/CourseSheet.h"
#include "sheet/CourseState.h"

#include <initializer_list>

namespace ostrelin
{

namespace
{

std::string Row(std::initializer_list<std::string_view> fields)
{
    std::string row;
    bool first = true;
    for (const std::string_view field : fields) {
        if (!first)
            row += ';';
        row += CsvField(field);
        first = false;
    }
    return row;
}

// The words of the first marked column among `columns`, empty when none is marked.
std::string_view MarkedChoice(const TCourseSheet& sheet, int line,
                              std::initializer_list<std::pair<int, std::string_view>> columns)
{
    for (const auto& [column, words] : columns) {
        if (sheet.isMark(column, line))
            return words;
    }
    return {};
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
    const TCourseSheet& sheet = state.sheet;
    std::vector<std::string> lines;
    lines.push_back(Row({"Ligne", "Hit Zone (mm)", "Distance (m)", "Position", "Vent", "Dénivelé",
                         "Luminosité", "Troyer Rating", "Classe"}));
    for (int line = 1; line <= TCourseSheet::Lines; ++line) {
        if (sheet.isBlank(col::Rating, line))
            continue;
        const std::string_view rating = sheet.trimmed(col::Rating, line);
        const std::optional<TDifficultyClass> targetClass =
            ClassifyTarget(StrToFloat(rating, decimalSeparator));
        const std::string number = std::to_string(line);
        lines.push_back(Row({
            number,
            sheet.trimmed(col::HitZone, line),
            sheet.trimmed(col::Distance, line),
            MarkedChoice(sheet, line,
                         {{col::PosLibre, "Position libre"},
                          {col::PosGenou, "Position à genou"},
                          {col::PosDebout, "Position debout"}}),
            MarkedChoice(sheet, line,
                         {{col::Venteux, "Vent gênant"}, {col::VenteuxPP, "Vent très gênant"}}),
            MarkedChoice(sheet, line,
                         {{col::Denivele, "Tir en dénivelé"},
                          {col::DenivelePP, "Tir en dénivelé important"}}),
            MarkedChoice(sheet, line, {{col::Luminosite, "Zone sombre ou très lumineuse"}}),
            rating,
            targetClass ? ClassName(*targetClass) : std::string_view(),
        }));
    }
    lines.push_back(Row({"Parcours", "", "", "", "", "", "", state.panel.troyerRating,
                         state.panel.classification}));
    return lines;
}

} // namespace ostrelin
