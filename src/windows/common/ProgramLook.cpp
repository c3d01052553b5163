// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ProgramLook.h"

#include "common/ScreenFit.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>

namespace ostrelin::ui
{

QString ProgramFontFamily()
{
    // Looked up once: a family that several foundries provide is listed "Name [Foundry]".
    // Arial, where Liberation Sans is missing (a Windows system), has the same metrics.
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const char* name : {"Liberation Sans", "Arial"}) {
            const QString wanted = QString::fromLatin1(name);
            for (const QString& listed : installed) {
                if (listed == wanted || listed.startsWith(wanted + QStringLiteral(" [")))
                    return wanted;
            }
        }
        return QString();
    }();
    return family;
}

QFont ProgramFont(double pointSize)
{
    QFont font = QApplication::font();
    const QString family = ProgramFontFamily();
    if (!family.isEmpty())
        font.setFamily(family);
    font.setPointSizeF(pointSize);
    return font;
}

void ApplyProgramLook(QApplication& application)
{
    QApplication::setFont(ProgramFont());
    KeepWindowsOnScreen(application);
}

} // namespace ostrelin::ui
