// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/SheetCellDelegate.h"

#include <QFont>

namespace ostrelin
{
struct CourseState;
}

namespace ostrelin::ui
{

// Paints the data cells of the course sheet; its editors are the sheet grid's. A cell with a
// look of its own is filled with its background and its whole text, leading spaces included, is
// written in bold from the cell's left edge; the others keep the standard look (the sheet's
// background or the selection colour, regular black text 2 pixels in).
class CourseSheetDelegate : public SheetCellDelegate
{
    Q_OBJECT
public:
    CourseSheetDelegate(const CourseState& state, char decimalSeparator, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // After a change of language, the separator the ratings are now written with.
    void setDecimalSeparator(char separator) { m_decimalSeparator = separator; }

private:
    const CourseState& m_state;
    char m_decimalSeparator;
    mutable QFont m_baseFont;
    mutable QFont m_regularFont;
    mutable QFont m_boldFont;
};

} // namespace ostrelin::ui
