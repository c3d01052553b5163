// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tester's own look: group boxes with a bold caption in their colour (see SetBoldCaption)
// over controls of the normal weight in black.

#include <QColor>

class QWidget;

namespace ostrelin::ui
{

inline const QColor TesterMaroon(128, 0, 0);
inline const QColor TesterNavy(0, 0, 128);

// Puts a control of such a group back to the normal weight, in black.
void Unbold(QWidget& widget);

} // namespace ostrelin::ui
