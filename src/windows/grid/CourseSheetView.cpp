// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/CourseSheetView.h"

#include "grid/CourseSheetDelegate.h"
#include "grid/CourseSheetModel.h"
#include "grid/SheetHeaderView.h"

#include <QAbstractButton>
#include <QEvent>
#include <QPainter>

namespace ostrelin::ui
{

CourseSheetView::CourseSheetView(CourseSheetModel* model, CourseSheetDelegate* delegate,
                                 QWidget* parent)
    : SheetGridView(model, delegate, parent)
{
    setObjectName(QStringLiteral("StringGrid1"));
    setHorizontalHeader(new SheetHeaderView(Qt::Horizontal, this));
    setVerticalHeader(new SheetHeaderView(Qt::Vertical, this));
    // Sized before the model comes: its sections are then made at the cell size, and the headers
    // have their fixed thickness from the first layout on.
    setCellSize(80, 18);
    attachSheet();

    // The corner above the labels is a fixed cell too.
    if (auto* corner = findChild<QAbstractButton*>())
        corner->installEventFilter(this);
}

void CourseSheetView::setCellSize(int columnWidth, int rowHeight)
{
    // A section holds its cell and the grid line after it.
    columnWidth += 1;
    rowHeight += 1;
    horizontalHeader()->setDefaultSectionSize(columnWidth);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    horizontalHeader()->setFixedHeight(rowHeight);
    verticalHeader()->setFixedWidth(columnWidth);
    for (int c = 0; c < sheetModel()->columnCount(); ++c)
        horizontalHeader()->resizeSection(c, columnWidth);
    for (int r = 0; r < sheetModel()->rowCount(); ++r)
        verticalHeader()->resizeSection(r, rowHeight);
}

bool CourseSheetView::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::Paint && object == findChild<QAbstractButton*>()) {
        auto* corner = static_cast<QWidget*>(object);
        QPainter painter(corner);
        PaintFixedCell(&painter, corner->rect(), QString(), font());
        return true;
    }
    return SheetGridView::eventFilter(object, event);
}

} // namespace ostrelin::ui
