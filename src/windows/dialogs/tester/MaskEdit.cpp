// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/tester/MaskEdit.h"

#include "common/CoreBridge.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace ostrelin::ui
{

namespace
{

// Holds a two-character entry behind fixed blanks in a line edit, and turns key and mouse releases
// into signals. The mask, EntryStart and EntryLength describe one layout and must change together:
// the blanks take positions 0 to 10, the entry 11 and 12.
const QString BoxMask = QStringLiteral("           ##;_");
constexpr int EntryStart = 11;
constexpr int EntryLength = 2;

} // namespace

MaskEdit::MaskEdit(const char* name, const QString& hint, QWidget* parent) : QLineEdit(parent)
{
    setObjectName(QString::fromLatin1(name));
    setInputMask(BoxMask);
    setToolTip(hint);
    QFont font = this->font();
    font.setBold(true);
    font.setPixelSize(16);
    setFont(font);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, ToQColor(colours::SheetBackground));
    palette.setColor(QPalette::Text, ToQColor(colours::Navy));
    setPalette(palette);
    // Wide enough for the blanks and the two positions in that font.
    setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("0")) * 15 + 12);
}

std::string MaskEdit::value() const
{
    // text() keeps the mask's blanks but drops unfilled positions: with 5 typed, eleven blanks and
    // "5" come back, and mid(11) leaves "5".
    return FromQString(text().mid(EntryStart).trimmed());
}

void MaskEdit::selectEntry()
{
    setSelection(EntryStart, EntryLength);
}

void MaskEdit::keyReleaseEvent(QKeyEvent* event)
{
    QLineEdit::keyReleaseEvent(event);
    // A key held down sends repeated releases; only the real one is reported.
    if (!event->isAutoRepeat())
        emit keyReleased();
}

void MaskEdit::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    // A press dragged out of the box before its release is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace ostrelin::ui
