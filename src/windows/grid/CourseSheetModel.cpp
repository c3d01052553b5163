// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/CourseSheetModel.h"
#include "common/CoreBridge.h"

#include "grid/CellValidator.h"
#include "sheet/CourseState.h"
#include "text/Translation.h"

namespace ostrelin::ui
{

// Presents the core's course sheet as a table, reading and writing m_state directly, so the state
// must outlive the model. Editors read through data and write through setData, which consults
// flags and CellValidator before it touches the sheet. A change made in the core itself has to be
// announced to the views, as ratingsChanged does for its column.
CourseSheetModel::CourseSheetModel(CourseState& state, QObject* parent)
    : SheetGridModel(TCourseSheet::Lines, TCourseSheet::Columns, parent), m_state(state)
{
}

QVariant CourseSheetModel::data(const QModelIndex& index, int role) const
{
    if (!isCell(index))
        return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    return ToQString(m_state.sheet.cell(sheetColumn(index), sheetRow(index)));
}

bool CourseSheetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Asking flags here keeps the rating column closed to callers that use no editor.
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const QString text = value.toString();
    if (!CellValidator::isAcceptable(text))
        return false;
    std::string utf8 = FromQString(text);
    // Equal text counts as a success but sends no dataChanged, as there is nothing to redraw.
    if (m_state.sheet.cell(sheetColumn(index), sheetRow(index)) == utf8)
        return true;
    m_state.sheet.setCell(sheetColumn(index), sheetRow(index), std::move(utf8));
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

QVariant CourseSheetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || section < 0)
        return {};
    // Shown in the language in use, whatever language the sheet's own cells were written in
    // (an undo may bring back cells written before a change of language).
    if (orientation == Qt::Horizontal) {
        if (section >= columnCount())
            return {};
        // Sheet column 0 holds the line labels, so section 0 takes heading 1.
        return ToQString(ColumnHeading(section + 1));
    }
    if (section >= rowCount())
        return {};
    return tr("    Ligne %1").arg(section + 1);
}

Qt::ItemFlags CourseSheetModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (sheetColumn(index) != col::Rating)
        f |= Qt::ItemIsEditable;
    return f;
}

void CourseSheetModel::ratingsChanged()
{
    // col::Rating counts sheet columns, which are one ahead of the model's.
    const int c = col::Rating - 1;
    emit dataChanged(index(0, c), index(rowCount() - 1, c));
}

} // namespace ostrelin::ui
