// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/SheetGridModel.h"

namespace ostrelin::ui
{

// Converts sheet coordinates, which count from 1 beside the heading row and label column, to model
// indexes, and signals the views after the sheet was written without going through setData.
QModelIndex SheetGridModel::indexOf(int sheetColumn, int sheetRow) const
{
    return index(sheetRow - 1, sheetColumn - 1);
}

void SheetGridModel::sheetChanged()
{
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void SheetGridModel::labelsChanged()
{
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

void SheetGridModel::cellChanged(int sheetColumn, int sheetRow)
{
    const QModelIndex i = indexOf(sheetColumn, sheetRow);
    // Row 0 or column 0 becomes -1 in the model, an invalid index, so a heading or label is passed
    // over.
    if (i.isValid())
        emit dataChanged(i, i);
}

} // namespace ostrelin::ui
