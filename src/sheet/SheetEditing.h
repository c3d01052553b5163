// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ostrelin
{

struct CourseState;
class TCourseSheet;

constexpr int KeyDelete = 46;

// A cell is about to become current: records the designated cell and tells whether cell
// editing is on (it is off in the rating column).
bool SelectCell(CourseState& state, int column, int row);

// A key went down in the sheet or its editor: Delete empties the designated cell, then every
// key resets the results.
void SheetKeyDown(CourseState& state, int key);

// Rewrites the labels after the grid moved a row; the results stay as they are.
void RelabelAfterRowMove(TCourseSheet& sheet);

// "Effacer la ligne désignée": the lines below the designated one move up, then the panel is
// recomputed from the remaining rating texts and the inventory rebuilt. May throw
// ConversionError (from the statistics or the inventory), ending the command there.
void DeleteDesignatedLine(CourseState& state, char decimalSeparator);

// The three global wind buttons; each ends with ResetResults. The window starts its timer.
void SetWindPasGenant(CourseState& state);
void SetWindGenant(CourseState& state);
void SetWindTresGenant(CourseState& state);

} // namespace ostrelin
