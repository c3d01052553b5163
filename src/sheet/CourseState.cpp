#include "sheet/CourseState.h"

#include "sheet/CellText.h"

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
    for (int line = 1; line <= TCourseSheet::Lines; ++line) {
        for (int c = col::HitZone; c <= col::Rating; ++c) {
            const std::string& text = sheet.cell(c, line);
            // Most cells are padded already (the sheet pads on every cell exit): leave those.
            if (!IsPaddedForm(c, text)) {
                sheet.setCell(c, line, PaddedForm(c, text));
            }
        }
    }
}

} // namespace ostrelin
