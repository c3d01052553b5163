// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/CourseSheetDelegate.h"
#include "common/CoreBridge.h"

#include "grid/CourseSheetModel.h"
#include "grid/SheetLook.h"
#include "sheet/CourseState.h"

#include <QApplication>
#include <QPainter>

#include <algorithm>

namespace ostrelin::ui
{

namespace
{

// Draws text with its top-left corner at (x, y), neither aligned nor clipped to the cell. Most
// cells hold spaces only (the padded blanks): they leave no ink and are not laid out at all.
void drawTextAt(QPainter* painter, int x, int y, const QString& text)
{
    const bool ink = std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c > u' '; });
    if (!ink)
        return;
    const QFontMetrics metrics(painter->font());
    painter->drawText(QPoint(x, y + metrics.ascent()), text);
}

} // namespace

CourseSheetDelegate::CourseSheetDelegate(const CourseState& state, char decimalSeparator,
                                         QObject* parent)
    : SheetCellDelegate(parent), m_state(state), m_decimalSeparator(decimalSeparator)
{
}

void CourseSheetDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const
{
    const QRect r = option.rect;
    const int column = CourseSheetModel::sheetColumn(index);
    const int row = CourseSheetModel::sheetRow(index);
    const QString text = index.data(Qt::DisplayRole).toString();
    const auto look = DataCellLook(m_state.sheet, column, row, m_decimalSeparator);
    if (option.font != m_baseFont) {
        m_baseFont = option.font;
        m_regularFont = option.font;
        m_regularFont.setBold(false);
        m_boldFont = option.font;
        m_boldFont.setBold(true);
    }

    painter->save();
    if (look) {
        // The cell's own look covers the standard one whole, the selection colour included, so
        // the standard look is not drawn first. Inside a selected block its colours are tinted.
        const CellLook shown = inSelectedBlock(option, index) ? SelectedCellLook(*look) : *look;
        painter->fillRect(r, ToQColor(shown.background));
        painter->setFont(m_boldFont);
        painter->setPen(ToQColor(shown.text));
        drawTextAt(painter, r.left(), r.top() + 2, text);
    } else {
        // The standard look: the sheet's background or the selection colour, regular text
        // 2 pixels in, clipped to the cell.
        const bool selected = option.state & QStyle::State_Selected;
        painter->fillRect(r, selected ? option.palette.highlight().color()
                                      : ToQColor(colours::SheetBackground));
        painter->setFont(m_regularFont);
        painter->setPen(selected ? option.palette.highlightedText().color() : QColor(Qt::black));
        painter->setClipRect(r);
        drawTextAt(painter, r.left() + 2, r.top() + 2, text);
        painter->setClipping(false);
    }
    paintBlockFrame(painter, option, index);

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.initFrom(option.widget);
        focus.rect = r.adjusted(1, 1, -1, -1);
        focus.state |= QStyle::State_KeyboardFocusChange;
        focus.backgroundColor = Qt::white;
        const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, option.widget);
    }

    painter->restore();
}

} // namespace ostrelin::ui
