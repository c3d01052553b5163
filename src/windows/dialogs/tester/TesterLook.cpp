// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/tester/TesterLook.h"

#include <QCoreApplication>
#include <QWidget>

namespace ostrelin::ui
{

// Gives the tester's controls their weight and colour, and looks up their texts in one shared
// context. Unbold edits copies of the font and palette, so size and other colours are kept.
void Unbold(QWidget& widget)
{
    QFont font = widget.font();
    font.setBold(false);
    widget.setFont(font);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    widget.setPalette(palette);
}

QString TesterText(const char* french)
{
    // Without a translation, the French text itself comes back.
    return QCoreApplication::translate(TesterContext, french);
}

} // namespace ostrelin::ui
