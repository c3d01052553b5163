// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/StockEditing.h"

#include "sheet/StockSheet.h"

namespace ostrelin
{

namespace
{

// Leaves out row 0, the headings, which is also the line designated before any selection.
bool IsLine(int row)
{
    return row >= 1 && row <= TStockSheet::Lines;
}

// Leaves out column 0, the labels: with 4 columns, 1 to 3 remain.
bool IsEditableColumn(int column)
{
    return column >= 1 && column < TStockSheet::Columns;
}

} // namespace

// Stores the position unchecked, so a heading or a label can be designated; the deletions test it
// themselves.
void StockSelectCell(StockDesignatedCell& designated, int column, int row)
{
    designated.column = column;
    designated.line = row;
}

bool StockDeleteDesignatedCell(TStockSheet& sheet, const StockDesignatedCell& designated)
{
    if (!IsLine(designated.line) || !IsEditableColumn(designated.column))
        return false;
    sheet.setCell(designated.column, designated.line, std::string());
    return true;
}

// The column is not tested: a line can be deleted from its label.
bool StockDeleteDesignatedLine(TStockSheet& sheet, const StockDesignatedCell& designated)
{
    if (!IsLine(designated.line))
        return false;
    for (int line = designated.line; line < TStockSheet::Lines; ++line) {
        for (int column = 1; column < TStockSheet::Columns; ++column)
            sheet.setCell(column, line, sheet.cell(column, line + 1));
    }
    for (int column = 1; column < TStockSheet::Columns; ++column)
        sheet.setCell(column, TStockSheet::Lines, std::string());
    return true;
}

void StockMoveLine(TStockSheet& sheet, int from, int to)
{
    if (!IsLine(from) || !IsLine(to) || from == to)
        return;
    sheet.moveRow(from, to);
    // moveRow carries column 0 along with the row, so the labels are out of order until this call.
    sheet.writeLabels();
}

} // namespace ostrelin
