// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sheet/CourseSheet.h"
#include "sheet/HitZoneInventory.h"
#include "sheet/ResultsPanel.h"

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

// Puts every cell of lines 1 to 50, columns 1 to 11, into its padded form.
void PadSheetCells(TCourseSheet& sheet);

} // namespace ostrelin
