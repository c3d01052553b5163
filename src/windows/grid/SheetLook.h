// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rating/DifficultyClass.h"

#include <optional>

namespace ostrelin
{
class TCourseSheet;
}

namespace ostrelin::ui
{

// The colours a data cell of the course sheet is painted in, over the standard look.
struct CellLook {
    TColor background = colours::SheetBackground;
    TColor text = colours::Black;
    bool operator==(const CellLook&) const = default;
};

// The look of the cell (column, row) of the sheet: the column's background with black or blue
// text, or for the rating column the colours of the class of the shown value (white for a blank
// rating). Headings, labels and a rating of 0 or less keep the standard look (nullopt).
std::optional<CellLook> DataCellLook(const TCourseSheet& sheet, int column, int row,
                                     char decimalSeparator);

// A selected block of cells: each cell's background is blended with the selection's blue, so
// that the column and class colours still show through, and the block has a frame of a deeper
// blue. Text keeps its colour and stays readable over every class colour.
constexpr TColor SelectionTint = Rgb(0, 90, 200);
constexpr int SelectionTintPercent = 30;
constexpr TColor SelectionFrame = Rgb(0, 60, 150);
CellLook SelectedCellLook(const CellLook& look);

} // namespace ostrelin::ui
