// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The look every window of the program shares from start-up: one font family everywhere, and
// windows kept within the screens.

#include <QFont>
#include <QString>

class QApplication;

namespace ostrelin::ui
{

// The program's font family: Liberation Sans, metrically the same as the Arial and MS Sans
// Serif the windows were drawn for, when it is installed, else Arial itself; otherwise the
// empty family, which leaves the system's own sans-serif face in place without a word.
QString ProgramFontFamily();

// The program's font at a size in points (the windows' common size when none is given).
constexpr double ProgramPointSize = 9.0;
QFont ProgramFont(double pointSize = ProgramPointSize);

// Sets the program's font as the application's and keeps every window that is shown within
// the available area of the screens (see ScreenFit.h). Called once, right after the
// application is made.
void ApplyProgramLook(QApplication& application);

} // namespace ostrelin::ui
