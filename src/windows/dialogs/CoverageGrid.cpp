// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/CoverageGrid.h"
#include "common/CoreBridge.h"
#include "common/WindowLook.h"

#include "rating/DifficultyClass.h"
#include "setout/StockCoverage.h"

#include <QEvent>
#include <QHeaderView>
#include <QStyle>

namespace ostrelin::ui
{

namespace
{

// Shows, one row per Hit Zone diameter, how many targets are needed, how many the stock offers and
// how many are lacking. The constructor fixes the look and the size once; showCoverage then
// replaces the rows with those of the coverage it is given, computing nothing itself. Headings are
// set by retranslateUi, both at construction and whenever the language changes.
constexpr int Columns = 4;
constexpr int RowHeight = 20;
constexpr int VisibleRows = 10;
constexpr int ColumnWidths[Columns] = {160, 120, 120, 120};

const QColor CellText(0, 0, 128);
const QColor ShortfallBackground(255, 60, 60); // the red of the very difficult class
const QColor ShortfallText(255, 255, 255);

QTableWidgetItem* Cell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// Only a shortfall above zero is highlighted: 0 stays a plain cell, 1 is read out as "1 manquante"
// and 3 as "3 manquantes".
QTableWidgetItem* ShortfallCell(int shortfall)
{
    QTableWidgetItem* item = Cell(QString::number(shortfall));
    if (shortfall > 0) {
        item->setBackground(ShortfallBackground);
        item->setForeground(ShortfallText);
        // Red says "missing" to the eye; the screen reader hears it.
        item->setData(Qt::AccessibleTextRole, (shortfall > 1 ? CoverageGrid::tr("%1 manquantes")
                                                             : CoverageGrid::tr("%1 manquante"))
                                                  .arg(shortfall));
    }
    return item;
}

} // namespace

CoverageGrid::CoverageGrid(QWidget* parent) : QTableWidget(0, Columns, parent)
{
    setObjectName(QStringLiteral("StringGridCouverture"));
    SetUpReadOnlyGrid(*this, RowHeight);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    retranslateUi();
    QHeaderView* headings = horizontalHeader();
    headings->setFixedHeight(RowHeight + 4);
    int tableWidth = 0;
    for (int c = 0; c < Columns; ++c) {
        setColumnWidth(c, ColumnWidths[c]);
        tableWidth += ColumnWidths[c];
    }
    QFont boldFont = font();
    boldFont.setBold(true);
    setFont(boldFont);
    QPalette scheme = palette();
    scheme.setColor(QPalette::Base, ToQColor(colours::SheetBackground));
    scheme.setColor(QPalette::Text, CellText);
    setPalette(scheme);
    const int frame = 2 * frameWidth();
    // The columns add up to 520 pixels, and the scroll bar's width is added because it is always
    // shown. The height is 24 for the headings plus 10 rows of 20, so 224 before the frame;
    // further rows are reached by scrolling.
    setFixedSize(tableWidth + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + frame,
                 headings->height() + VisibleRows * RowHeight + frame);
}

void CoverageGrid::retranslateUi()
{
    setHorizontalHeaderLabels(
        {tr("Diamètre de Hit Zone"), tr("Nécessaires"), tr("Dans le stock"), tr("Manquantes")});
}

void CoverageGrid::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QTableWidget::changeEvent(event);
}

void CoverageGrid::showCoverage(const StockCoverage& coverage)
{
    // Surplus rows from an earlier call go here, and setItem below deletes the item it replaces,
    // as the table owns its items. An empty coverage leaves just the headings.
    setRowCount(static_cast<int>(coverage.rows.size()));
    for (int r = 0; r < static_cast<int>(coverage.rows.size()); ++r) {
        const CoverageRow& row = coverage.rows[static_cast<std::size_t>(r)];
        setItem(r, 0, Cell(QStringLiteral("%1 mm").arg(row.diameter)));
        setItem(r, 1, Cell(QString::number(row.needed)));
        setItem(r, 2, Cell(QString::number(row.offered)));
        setItem(r, 3, ShortfallCell(row.shortfall));
    }
    // Leaves no cell current, so that a refilled grid does not keep pointing at a row of the
    // former contents.
    setCurrentItem(nullptr);
}

} // namespace ostrelin::ui
