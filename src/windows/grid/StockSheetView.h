// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/SheetGridView.h"

namespace ostrelin::ui
{

class StockSheetModel;
class SheetCellDelegate;

// The stock sheet on screen (StringGrid1 of the stock window): the sheet grid over the stock
// sheet model, with the stock sheet's fixed widths (labels 80 pixels, then 149, 136 and 152),
// rows 18 pixels high, bold yellow headings on green and a vertical scroll bar only. Its first
// cell is current from the start, as in any string grid, without being designated.
class StockSheetView : public SheetGridView
{
    Q_OBJECT
public:
    StockSheetView(StockSheetModel* model, SheetCellDelegate* delegate, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void sizeHeadings();
    void sizeLabels();
};

} // namespace ostrelin::ui
