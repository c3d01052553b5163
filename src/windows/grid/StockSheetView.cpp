// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/StockSheetView.h"

#include "common/CoreBridge.h"
#include "common/WindowLook.h"
#include "grid/SheetCellDelegate.h"
#include "grid/StockSheetModel.h"

#include "files/StockFile.h"
#include "text/Translation.h"

#include <QEvent>
#include <QHeaderView>

namespace ostrelin::ui
{

namespace
{

// Lays out the stock sheet at fixed pixel sizes and fits the heading text to its columns. The
// constructor attaches the sheet first, then sizes headings and labels, and last makes the first
// cell current through the selection model. A language change runs the heading sizing again.
constexpr int LabelColumnWidth = 80;
constexpr int ColumnWidths[] = {149, 136, 152};
constexpr int RowHeight = 18;

QString StockHeaderStyle()
{
    // Of two equally specific rules the later one wins in a style sheet, so the padding has to
    // stay after the common heading style.
    return HeadingStyleSheet() + QStringLiteral(" QHeaderView::section { padding: 0px; }");
}

} // namespace

StockSheetView::StockSheetView(StockSheetModel* model, SheetCellDelegate* delegate, QWidget* parent)
    : SheetGridView(model, delegate, parent)
{
    setObjectName(QStringLiteral("StringGrid1"));
    attachSheet();
    // The columns fit the window's own width; a narrower window scrolls them.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    sizeHeadings();
    sizeLabels();
    // NoUpdate makes the cell current without selecting it.
    selectionModel()->setCurrentIndex(model->index(0, 0), QItemSelectionModel::NoUpdate);
}

void StockSheetView::sizeHeadings()
{
    QHeaderView* headings = horizontalHeader();
    headings->setSectionResizeMode(QHeaderView::Fixed);
    for (int column = 0; column < 3; ++column)
        headings->resizeSection(column, ColumnWidths[column]);
    headings->setFixedHeight(RowHeight + 1);
    headings->setHighlightSections(false);
    // The headings keep the widths of their columns: a smaller size where the font is wide.
    QFont headingFont = headings->font();
    headingFont.setBold(true);
    // One font serves all three columns and only shrinks from column to column. It loses half a
    // point at a time while a heading is wider than its column less 6 pixels, 130 for the 136
    // pixel column. At 6 points the loop stops, even if the text is still too wide.
    for (int column = 0; column < 3; ++column) {
        const QString heading = ToQString(Translated(StockHeading(column + 1).data()));
        while (headingFont.pointSizeF() > 6 &&
               QFontMetrics(headingFont).horizontalAdvance(heading) > ColumnWidths[column] - 6)
            headingFont.setPointSizeF(headingFont.pointSizeF() - 0.5);
    }
    // A font size in the style sheet overrides the widget's own font, so the fitted size is given
    // here.
    headings->setStyleSheet(
        StockHeaderStyle() +
        QStringLiteral(" QHeaderView::section { font-size: %1pt; }").arg(headingFont.pointSizeF()));
}

void StockSheetView::changeEvent(QEvent* event)
{
    // The headings in another language may need a smaller size to keep within their columns.
    if (event->type() == QEvent::LanguageChange)
        sizeHeadings();
    SheetGridView::changeEvent(event);
}

void StockSheetView::sizeLabels()
{
    QHeaderView* labels = verticalHeader();
    labels->setSectionResizeMode(QHeaderView::Fixed);
    // Qt's own minimum depends on the style and may exceed 18 pixels, so it is set to the row
    // height.
    labels->setMinimumSectionSize(RowHeight);
    labels->setDefaultSectionSize(RowHeight);
    labels->setFixedWidth(LabelColumnWidth);
    labels->setHighlightSections(false);
    labels->setStyleSheet(StockHeaderStyle());
}

} // namespace ostrelin::ui
