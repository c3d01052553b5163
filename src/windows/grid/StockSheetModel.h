// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/SheetGridModel.h"

namespace ostrelin
{
class TStockSheet;
}

namespace ostrelin::ui
{

// A thin table model over the stock sheet of the core, not a copy: model row i, column j is
// stock line i + 1, column j + 1 (silhouette, hit zone, reducer); the headings and the labels
// "Cible n" are the header data. Every cell is centred navy bold text on the sheet's background.
class StockSheetModel : public SheetGridModel
{
    Q_OBJECT
public:
    explicit StockSheetModel(TStockSheet& sheet, QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    TStockSheet& m_sheet;
};

} // namespace ostrelin::ui
