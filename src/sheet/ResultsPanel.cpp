// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/ResultsPanel.h"

#include "rating/Conversion.h"
#include "rating/TargetRating.h"
#include "sheet/CourseSheet.h"

#include <string>

namespace ostrelin
{

// Turns ratings into the panel's texts and colours. CourseMean averages unrounded numbers, and
// ShowCourseRating formats such a mean and classifies it. ShowTargetStatistics instead reads back
// the texts of the rating column, so these must already be written, with the same decimal
// separator as it is given.
void ShowCourseRating(ResultsPanel& panel, double m, char decimalSeparator)
{
    panel.troyerRating = FormatRating(m, decimalSeparator);
    // The class is taken from the unrounded mean, not from the text just written.
    const std::optional<TDifficultyClass> cls = ClassifyCourse(m);
    // The rating text is already replaced here, so for a mean without a class it is the one field
    // that changes.
    if (!cls) {
        return;
    }
    panel.classification = std::string(ClassName(*cls));
    panel.classificationBackground = ClassBackground(*cls);
    panel.troyerRatingBackground = ClassBackground(*cls);
    panel.classificationTextColour = ClassTextColour(*cls);
    panel.troyerRatingTextColour = ClassTextColour(*cls);
}

void ShowTargetStatistics(ResultsPanel& panel, const TCourseSheet& sheet, char decimalSeparator)
{
    // The statistics classify the shown, rounded texts: a target shown as 20 is "Modéré".
    int facile = 0;
    int modere = 0;
    int difficile = 0;
    int tresDifficile = 0;
    for (int line = 1; line <= TCourseSheet::Lines; ++line) {
        const std::string_view text = sheet.trimmed(col::Rating, line);
        if (text.empty()) {
            continue;
        }
        // A conversion error leaves the loop before the panel is touched, so the four counts keep
        // their former texts.
        const std::optional<TDifficultyClass> cls =
            ClassifyTarget(StrToFloat(text, decimalSeparator));
        if (!cls) {
            continue;
        }
        switch (*cls) {
        case TDifficultyClass::Facile:
            ++facile;
            break;
        case TDifficultyClass::Modere:
            ++modere;
            break;
        case TDifficultyClass::Difficile:
            ++difficile;
            break;
        case TDifficultyClass::TresDifficile:
            ++tresDifficile;
            break;
        // Targets of this class, like those without one, enter no count, so the four counts can
        // add up to less than the number of rated lines.
        case TDifficultyClass::SansObjet:
            break;
        }
    }
    // A class without targets shows "0", not the blank left by ResetResults.
    panel.nbFacile = std::to_string(facile);
    panel.nbModere = std::to_string(modere);
    panel.nbDifficile = std::to_string(difficile);
    panel.nbTresDifficile = std::to_string(tresDifficile);
}

double CourseMean(const double* ratings, int count)
{
    double sum = 0.0;
    for (int i = 0; i < count; ++i) {
        sum = static_cast<double>(static_cast<long double>(sum) + ratings[i]);
    }
    // Guards the division when there are no ratings. Otherwise 10, 20 and 33 sum to 63 and give
    // 21.
    if (count <= 0) {
        return 0.0;
    }
    return static_cast<double>(static_cast<long double>(sum) / count);
}

} // namespace ostrelin
