// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHeaderView>

namespace ostrelin::ui
{

// The heading row or the label column of a sheet: the fixed background, the fixed text colour
// in the regular font 2 pixels in from the top-left corner, a raised edge and grid lines.
class SheetHeaderView : public QHeaderView
{
    Q_OBJECT
public:
    explicit SheetHeaderView(Qt::Orientation orientation, QWidget* parent = nullptr);

    // Once the view has fixed the thickness of the heading row or label column, that thickness:
    // Qt would otherwise measure the text of every section each time the view lays itself out,
    // only to replace the result with the fixed thickness.
    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};

// Paints a fixed cell (the corner of a sheet) in the fixed colours.
void PaintFixedCell(QPainter* painter, const QRect& rect, const QString& text, const QFont& font);

} // namespace ostrelin::ui
