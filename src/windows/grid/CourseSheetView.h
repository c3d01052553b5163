// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/SheetGridView.h"

namespace ostrelin::ui
{

class CourseSheetModel;
class CourseSheetDelegate;

// The course sheet on screen (StringGrid1): the sheet grid over the course sheet model, its
// heading row and label column painted as the fixed cells of a string grid, the corner above
// the labels too. Coordinates are those of the course sheet (column 0 to 11, row 0 to 50).
class CourseSheetView : public SheetGridView
{
    Q_OBJECT
public:
    CourseSheetView(CourseSheetModel* model, CourseSheetDelegate* delegate,
                    QWidget* parent = nullptr);

    // Column width and row height in pixels, the grid lines not included.
    void setCellSize(int columnWidth, int rowHeight);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
};

} // namespace ostrelin::ui
