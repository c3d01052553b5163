// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/SheetHeaderView.h"
#include "common/CoreBridge.h"
#include "grid/SheetGridView.h"

#include "rating/DifficultyClass.h"

#include <QPainter>

namespace ostrelin::ui
{

// Draws the fixed cells of a sheet: a flat background, a raised edge, grid lines on the right and
// at the bottom, then the text in regular weight. SheetHeaderView passes its sections to this
// painting function, each with the text its model gives. The painter is saved on entry and
// restored on exit, which keeps the pens, font and clip set here out of the caller's later
// drawing.
void PaintFixedCell(QPainter* painter, const QRect& rect, const QString& text, const QFont& font)
{
    static const QColor background = ToQColor(colours::FixedBackground);
    static const QColor light = background.lighter(170);
    static const QColor dark = background.darker(160);
    static const QColor textColour = ToQColor(colours::FixedText);

    painter->save();
    painter->fillRect(rect, background);
    // Raised edge inside the grid lines, then the grid lines on the right and at the bottom.
    // Pens measured in the screen's pixels, so that every line is as wide as the others at a
    // fractional scale; the grid lines as wide as the sheet's.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const auto screenPen = [](const QColor& colour, int width) {
        QPen pen(colour, width);
        pen.setCosmetic(true);
        return pen;
    };
    painter->setPen(screenPen(light, 1));
    DrawScreenLine(*painter, rect.left(), rect.top(), rect.right() - 1, rect.top());
    DrawScreenLine(*painter, rect.left(), rect.top(), rect.left(), rect.bottom() - 1);
    painter->setPen(screenPen(dark, 1));
    // QRect::right() and bottom() are the last pixels inside. In an 80 by 18 cell at (0, 0) the
    // grid lines start from x = 79 and y = 17, so the dark edge lies at x = 78 and y = 16,
    // beginning one pixel in to leave the light edge whole.
    DrawScreenLine(*painter, rect.left() + 1, rect.bottom() - 1, rect.right() - 1,
                   rect.bottom() - 1);
    DrawScreenLine(*painter, rect.right() - 1, rect.top() + 1, rect.right() - 1, rect.bottom() - 1);
    painter->setPen(screenPen(Qt::black, GridLineWidth(ratio)));
    DrawScreenLine(*painter, rect.left(), rect.bottom(), rect.right(), rect.bottom());
    DrawScreenLine(*painter, rect.right(), rect.top(), rect.right(), rect.bottom());

    if (!text.isEmpty()) {
        QFont regular = font;
        regular.setBold(false);
        painter->setFont(regular);
        painter->setPen(textColour);
        // In the same cell this leaves x 2 to 78 and y 2 to 16; the clip cuts longer text off
        // before the grid lines.
        const QRect inner = rect.adjusted(2, 2, -1, -1);
        painter->setClipRect(inner);
        painter->drawText(inner, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    }
    painter->restore();
}

SheetHeaderView::SheetHeaderView(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent)
{
    setHighlightSections(false);
    setSectionResizeMode(QHeaderView::Fixed);
    setMinimumSectionSize(1);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QSize SheetHeaderView::sizeHint() const
{
    // setFixedHeight makes both limits equal, so a height fixed at 19 gives a hint 19 high.
    if (orientation() == Qt::Horizontal && minimumHeight() == maximumHeight())
        return {defaultSectionSize(), minimumHeight()};
    if (orientation() == Qt::Vertical && minimumWidth() == maximumWidth())
        return {minimumWidth(), defaultSectionSize()};
    return QHeaderView::sizeHint();
}

void SheetHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    // Without a model the section is still painted, only blank.
    const QString text =
        model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
    PaintFixedCell(painter, rect, text, font());
}

} // namespace ostrelin::ui
