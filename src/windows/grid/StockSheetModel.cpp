// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/StockSheetModel.h"
#include "common/CoreBridge.h"

#include "grid/CellValidator.h"

#include "files/StockFile.h"
#include "rating/DifficultyClass.h"
#include "text/Translation.h"

#include <QFont>

namespace ostrelin::ui
{

namespace
{

// Lets a table view read and edit the stock sheet in place, turning zero-based model indexes into
// the sheet's own coordinates. An edit passes in setData through the flags and the cell validator
// to the sheet, and dataChanged then tells the views. Since data reads the sheet at each call,
// they pick up the stored text from there.
QFont BoldFont()
{
    QFont font;
    font.setBold(true);
    return font;
}

} // namespace

StockSheetModel::StockSheetModel(TStockSheet& sheet, QObject* parent)
    : SheetGridModel(TStockSheet::Lines, TStockSheet::Columns, parent), m_sheet(sheet)
{
}

QVariant StockSheetModel::data(const QModelIndex& index, int role) const
{
    if (!isCell(index))
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return ToQString(m_sheet.cell(sheetColumn(index), sheetRow(index)));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    case Qt::BackgroundRole:
        return ToQColor(colours::SheetBackground);
    case Qt::ForegroundRole:
        return ToQColor(colours::Navy);
    case Qt::FontRole:
        return BoldFont();
    default:
        return {};
    }
}

bool StockSheetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // flags() withholds ItemIsEditable from an index that is no cell, so this one test also keeps
    // the write below inside the sheet.
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const QString text = value.toString();
    if (!CellValidator::isAcceptable(text))
        return false;
    std::string utf8 = FromQString(text);
    // Text equal to the stored one counts as accepted, but nothing is written and dataChanged is
    // not emitted, so entering the same text again is no change.
    if (m_sheet.cell(sheetColumn(index), sheetRow(index)) == utf8)
        return true;
    m_sheet.setCell(sheetColumn(index), sheetRow(index), std::move(utf8));
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

QVariant StockSheetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    if (role != Qt::DisplayRole || section < 0)
        return {};
    // Shown in the language in use, whatever language the sheet's own were written in.
    if (orientation == Qt::Horizontal && section < columnCount())
        return ToQString(StockHeading(section + 1));
    // Section 0 is labelled "Cible 1", after the stock line it shows.
    if (orientation == Qt::Vertical && section < rowCount())
        return tr("Cible %1").arg(section + 1);
    return {};
}

Qt::ItemFlags StockSheetModel::flags(const QModelIndex& index) const
{
    if (!isCell(index))
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

} // namespace ostrelin::ui
