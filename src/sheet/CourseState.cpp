// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/CourseState.h"

#include "rating/DifficultyClass.h"

#include <algorithm>

namespace ostrelin
{

// Clears or rewrites results already held in a CourseState, without calculating any. A language
// change swaps the decimal separator in the rating texts, then finds the course's class by its old
// name and writes the new one. ResetResults empties the panel and the rating column together, so
// neither shows results the other has lost.
void ShowResultsInLanguage(CourseState& state, Language before, char separatorBefore,
                           char separator)
{
    const auto rewrite = [&](std::string text) {
        std::replace(text.begin(), text.end(), separatorBefore, separator);
        return text;
    };
    if (separator != separatorBefore) {
        for (int line = 1; line <= TCourseSheet::Lines; ++line) {
            const std::string& rating = state.sheet.cell(col::Rating, line);
            // The full cell text is rewritten, not the trimmed one, so padding survives: "  12,5"
            // becomes "  12.5".
            if (!rating.empty())
                state.sheet.setCell(col::Rating, line, rewrite(rating));
        }
        state.panel.troyerRating = rewrite(state.panel.troyerRating);
    }
    // A text that ClassNamed does not recognise in the former language stays as it is.
    if (const auto c = ClassNamed(state.panel.classification, before))
        state.panel.classification = ClassName(*c);
}

void ResetResults(CourseState& state)
{
    ResultsPanel& panel = state.panel;
    panel.nbCiblesTotal.clear();
    panel.nbFacile.clear();
    panel.nbModere.clear();
    panel.nbDifficile.clear();
    panel.nbTresDifficile.clear();
    panel.troyerRating.clear();
    panel.classification.clear();
    // The text colours stay: the next course rating shown sets them.
    panel.troyerRatingBackground = colours::White;
    panel.classificationBackground = colours::White;
    // Old ratings must go, as ShowTargetStatistics counts whatever texts it finds in this column.
    for (int line = 1; line <= TCourseSheet::Lines; ++line) {
        state.sheet.setCell(col::Rating, line, std::string());
    }
    panel.resultCommandsEnabled = false;
}

void PadSheetCells(TCourseSheet& sheet)
{
    sheet.padLineCells();
}

} // namespace ostrelin
