// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/SheetEditing.h"

#include "rating/Conversion.h"
#include "sheet/CourseState.h"
#include "sheet/HitZoneInventory.h"
#include "sheet/ResultsPanel.h"

#include <string>

namespace ostrelin
{

namespace
{

void ClearWindMarks(TCourseSheet& sheet)
{
    for (int line = 1; line <= TCourseSheet::Lines; ++line) {
        sheet.setCell(col::Venteux, line, std::string());
        sheet.setCell(col::VenteuxPP, line, std::string());
    }
}

// Marks the given wind column of every line that has a distance; the others keep no wind mark.
void SetWindMark(CourseState& state, int column)
{
    TCourseSheet& sheet = state.sheet;
    ClearWindMarks(sheet);
    for (int line = 1; line <= TCourseSheet::Lines; ++line) {
        if (!sheet.isBlank(col::Distance, line)) {
            sheet.setCell(column, line, "x");
        }
    }
    ResetResults(state);
}

} // namespace

bool SelectCell(CourseState& state, int column, int row)
{
    state.designatedColumn = column;
    state.designatedLine = row;
    return column != col::Rating;
}

void SheetKeyDown(CourseState& state, int key)
{
    if (key == KeyDelete) {
        state.sheet.setCell(state.designatedColumn, state.designatedLine, std::string());
    }
    ResetResults(state);
}

void RelabelAfterRowMove(TCourseSheet& sheet)
{
    sheet.writeLabels();
}

void DeleteDesignatedLine(CourseState& state, char decimalSeparator)
{
    TCourseSheet& sheet = state.sheet;
    ResultsPanel& panel = state.panel;

    // The lines below move up one place; the labels stay where they are.
    const int designated = state.designatedLine;
    if (designated >= 1 && designated <= TCourseSheet::Lines) {
        for (int line = designated; line < TCourseSheet::Lines; ++line) {
            for (int c = col::HitZone; c <= col::Rating; ++c) {
                sheet.setCell(c, line, sheet.cell(c, line + 1));
            }
        }
        for (int c = col::HitZone; c <= col::Rating; ++c) {
            sheet.setCell(c, TCourseSheet::Lines, std::string());
        }
    }

    // The colours stay until a class is shown.
    panel.troyerRating.clear();
    panel.classification.clear();
    panel.nbCiblesTotal.clear();
    panel.nbTresDifficile.clear();
    panel.nbDifficile.clear();
    panel.nbModere.clear();
    panel.nbFacile.clear();

    // Here the targets are the lines with a hit zone.
    int targets = 0;
    int lastLine = 0;
    for (int line = 1; line <= TCourseSheet::Lines; ++line) {
        if (!sheet.isBlank(col::HitZone, line)) {
            ++targets;
            lastLine = line;
        }
    }
    panel.nbCiblesTotal = std::to_string(targets);

    ShowTargetStatistics(panel, sheet, decimalSeparator);

    // The mean of the rating texts still shown, over the number of texts summed: a line with a
    // hit zone and no rating does not drag the course rating down.
    double mean = 0.0;
    if (targets > 0) {
        double sum = 0.0;
        int summed = 0;
        for (int line = 1; line <= lastLine; ++line) {
            const std::string_view text = sheet.trimmed(col::Rating, line);
            if (!text.empty()) {
                sum += StrToFloat(text, decimalSeparator);
                ++summed;
            }
        }
        mean = summed > 0 ? sum / summed : 0.0;
    }
    ShowCourseRating(panel, mean, decimalSeparator);

    BuildHitZoneInventory(sheet, state.inventory);

    panel.resultCommandsEnabled = targets > 0;
}

void SetWindPasGenant(CourseState& state)
{
    ClearWindMarks(state.sheet);
    ResetResults(state);
}

void SetWindGenant(CourseState& state)
{
    SetWindMark(state, col::Venteux);
}

void SetWindTresGenant(CourseState& state)
{
    SetWindMark(state, col::VenteuxPP);
}

} // namespace ostrelin
