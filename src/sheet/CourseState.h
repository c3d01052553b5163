// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sheet/CourseSheet.h"
#include "sheet/HitZoneInventory.h"
#include "sheet/ResultsPanel.h"
#include "text/Language.h"

namespace ostrelin
{

// Everything the main window shows about the course, as one plain object: the sheet, the
// results panel, the hit-zone inventory and the designated cell. The window binds its controls
// to it and keeps no copy of its own.
struct CourseState {
    TCourseSheet sheet;
    ResultsPanel panel;
    HitZoneInventory inventory;
    int designatedLine = 0;   // DesignatedLine: row of the cell that last became current
    int designatedColumn = 0; // DesignatedColumn
};

// Blanks the seven texts, whitens the two course fields (their text colours stay), blanks
// column 11 of every line and disables the result commands. Nothing else changes.
void ResetResults(CourseState& state);

// After the language changed from `before` to the one in use: the ratings of column 11 and of the
// course are written with `separator` in place of `separatorBefore`, and the course's class is
// named in the language in use. The values are not computed again, so they stay the same to the
// last digit.
void ShowResultsInLanguage(CourseState& state, Language before, char separatorBefore,
                           char separator);

// Puts every cell of lines 1 to 50, columns 1 to 11, into its padded form.
void PadSheetCells(TCourseSheet& sheet);

} // namespace ostrelin
