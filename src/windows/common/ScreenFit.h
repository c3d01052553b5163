// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Keeps the program's windows within the usable area of the screens. A window drawn larger
// than the screen (a high pixel density, a small screen) is made as large as the screen allows
// and its contents scroll, so that nothing is cut off and every button can be reached; a
// window that the settings put outside every screen comes back onto the nearest one.

class QApplication;
class QWidget;

namespace ostrelin::ui
{

// Fits the window's frame onto the screens now (the arithmetic is FitOnScreens of the core).
// When the window has to become smaller, its contents are put into a scroll area first.
void FitWindowToScreen(QWidget& window);

// Moves the window, not shown yet, beside its owner (another top-level window) so that it
// leaves `keepClear`, a control of the owner, in view, when the owner's screen has room for it
// (the arithmetic is PlaceBeside of the core); otherwise leaves it where it would go anyway.
void PlaceBesideOwner(QWidget& window, const QWidget& owner, const QWidget& keepClear);

// Fits every window of the application each time it is shown, once the window has placed
// itself.
void KeepWindowsOnScreen(QApplication& application);

} // namespace ostrelin::ui
