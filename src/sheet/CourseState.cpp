// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/CourseState.h"

namespace ostrelin
{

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
