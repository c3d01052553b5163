#pragma once

// The look the windows share: the green and yellow headings of the grids, the set-up of a grid
// that only shows figures, and the rows of buttons at the foot of a window.

#include <QString>

#include <initializer_list>

class QBoxLayout;
class QHBoxLayout;
class QTableWidget;
class QWidget;

namespace ostrelin::ui
{

// The style sheet of a grid's headings: bold yellow on green, framed in black.
QString HeadingStyleSheet();

// A grid that only shows figures: no editing, one cell selected at a time, fixed rows of
// `rowHeight` pixels without labels, a vertical scroll bar always there and no horizontal one.
void SetUpReadOnlyGrid(QTableWidget& grid, int rowHeight);

// Where a row of buttons puts its buttons.
enum class ButtonsAt {
    Centre, // between two stretches
    Right,  // after one stretch
    Apart,  // the first on the left, the others on the right
};

// A row of buttons, in the order given.
QHBoxLayout* NewButtonRow(std::initializer_list<QWidget*> buttons, ButtonsAt at);

} // namespace ostrelin::ui
