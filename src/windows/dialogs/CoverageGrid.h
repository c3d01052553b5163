// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTableWidget>

namespace ostrelin
{
struct StockCoverage;
}

namespace ostrelin::ui
{

// The grid of the coverage window (StringGridCouverture): one row per diameter of the
// inventory with the targets needed, those of the stock and the shortfall, a shortfall in white
// on red. Read-only, ten rows high, bold navy figures on the sheet's background.
class CoverageGrid : public QTableWidget
{
    Q_OBJECT
public:
    explicit CoverageGrid(QWidget* parent);

    void showCoverage(const StockCoverage& coverage);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
};

} // namespace ostrelin::ui
