// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tester's own look: group boxes with a bold caption in their colour (see SetBoldCaption)
// over controls of the normal weight in black.

#include <QColor>
#include <QString>

class QWidget;

namespace ostrelin::ui
{

inline const QColor TesterMaroon(128, 0, 0);
inline const QColor TesterNavy(0, 0, 128);

// Puts a control of such a group back to the normal weight, in black.
void Unbold(QWidget& widget);

// The context the tester's texts are listed under in the catalogues, whichever of its
// widgets shows them.
inline constexpr const char* TesterContext = "ostrelin::ui::TfrmTestCible";

// A French text of the tester (marked with QT_TRANSLATE_NOOP in TesterContext) in the
// language in use.
QString TesterText(const char* french);

} // namespace ostrelin::ui
