// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The look the windows share: the green and yellow headings of the grids, the set-up of a grid
// that only shows figures, the rows of buttons at the foot of a window, coloured captions and
// fields on their own colours.

#include "rating/DifficultyClass.h"

#include <QString>

#include <initializer_list>

class QBoxLayout;
class QColor;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QTableWidget;
class QWidget;

namespace ostrelin::ui
{

// The style sheet of a grid's headings: bold yellow on green, framed in black.
QString HeadingStyleSheet();

// A grid that only shows figures: no editing, one cell selected at a time, fixed rows of
// `rowHeight` pixels without labels, a vertical scroll bar always there and no horizontal one.
void SetUpReadOnlyGrid(QTableWidget& grid, int rowHeight);

// The framed field that names the file a window works on: bold green on pale yellow, centred.
QLabel* NewFileNameField(QWidget* parent, const QString& name);

// The bold summary under a window's list, wrapped to `width` pixels, its text selectable.
QLabel* NewSummaryField(QWidget* parent, const QString& name, int width);

// Where a row of buttons puts its buttons.
enum class ButtonsAt {
    Centre, // between two stretches
    Right,  // after one stretch
    Apart,  // the first on the left, the others on the right
};

// A row of buttons, in the order given.
QHBoxLayout* NewButtonRow(std::initializer_list<QWidget*> buttons, ButtonsAt at);

// A group box whose caption is bold in its own colour. Its contents inherit both: those that
// must stay normal set their own weight and colours.
// Lets a window laid out at a fixed size shrink on a small screen: it opens at the size its
// layout gave it, but its table (with its own scroll bars) and the controls made as wide as
// the table may become smaller, down to what the rest of the window needs.
void LetTableShrink(QWidget& window, QWidget& table, std::initializer_list<QWidget*> asWide);

void SetBoldCaption(QGroupBox& group, const QColor& colour);

// A label filled with its own background and written in its own colour. The palette is only
// replaced when a colour changes, so that refreshing a field with the same colours costs
// nothing.
void SetLabelColours(QLabel& label, TColor background, TColor text);

} // namespace ostrelin::ui
