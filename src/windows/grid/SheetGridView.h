// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTableView>

class QLineEdit;
class QPainter;

namespace ostrelin::ui
{

class SheetGridModel;
class SheetCellDelegate;

// A sheet of the core on screen, as a string grid: a table view over a sheet model with the
// heading row and the label column fixed (pressing them selects nothing), in-place editing,
// range selection, a line moved by dragging its label, and signals that a window binds to its
// handlers. All coordinates in signals and arguments are sheet coordinates (column 0 up, row 0
// up). A sheet with a look of its own sets up its headers and sizes in a subclass, then calls
// attachSheet().
// The width of the grid lines in pixels of the screen at the given scale: a whole number, the
// same for every line.
int GridLineWidth(double devicePixelRatio);

// Draws the line from (x1, y1) to (x2, y2) with the painter's pen, both ends included, exactly as
// QPainter::drawLine does. A line across or down, one screen pixel wide, drawn left to right or
// top to bottom onto whole pixels, is filled as a rectangle: the same pixels, where the line
// drawer would visit them one at a time (the grids draw hundreds of lines at every paint).
void DrawScreenLine(QPainter& painter, int x1, int y1, int x2, int y2);

class SheetGridView : public QTableView
{
    Q_OBJECT
public:
    using QTableView::edit;
    ~SheetGridView() override;

    // Cell editing on or off for the whole sheet.
    void setEditingEnabled(bool on);
    bool editingEnabled() const { return m_editingEnabled; }

    // Makes (column, row) the current cell, opens its editor and selects its whole text.
    void requestEdit(int column, int row);
    // Makes (column, row) the current cell without telling selectCell.
    void setCurrentCellQuietly(int column, int row);
    // The current cell in sheet coordinates (0, 0 when there is none).
    int currentColumn() const;
    int currentRow() const;

    // The editor open now, if any.
    QLineEdit* cellEditor() const;
    // Ends an edit in progress: what was typed stays in the cell.
    void finishEditing();

    // Typing never jumps to a cell whose text starts with the letters typed.
    void keyboardSearch(const QString& search) override;

signals:
    // Another cell became the current cell.
    void selectCell(int column, int row);
    // A left click on the cell that was the current cell already.
    void currentCellClicked(int column, int row);
    // The cell editor lost the keyboard focus (closed, or focus elsewhere).
    void exitCell();
    // A cell editor opened, before it takes its first key; it closed, what it typed being in
    // the cell. Everything typed in between is one edit.
    void editStarted();
    void editEnded();
    // A key went down in the sheet or in its editor, before it is handled there (the key codes
    // of SheetKeyCode).
    void keyDown(int key);
    // The user dragged line `from` to the place of line `to`; the labels on screen are in their
    // places again, and moving the line is left to the sheet.
    void lineDragged(int from, int to);
    // A right click or the menu key: the popup menu, without moving the current cell.
    void popupRequested(const QPoint& globalPos);

protected:
    SheetGridView(SheetGridModel* model, SheetCellDelegate* delegate, QWidget* parent);

    // Shows the sheet, once the subclass has set up its headers and sizes.
    void attachSheet();

    SheetGridModel* sheetModel() const { return m_model; }

    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;

private:
    void fixHeadings();
    void onLabelMoved(int logicalIndex, int oldVisualIndex, int newVisualIndex);
    void onEditorOpened();
    void endEdit();

    SheetGridModel* m_model;
    SheetCellDelegate* m_delegate;
    bool m_editingEnabled = true;
    bool m_quiet = false;
    bool m_editOpen = false;
};

} // namespace ostrelin::ui
