#pragma once

#include <QTableView>

class QLineEdit;

namespace ostrelin::ui
{

class CourseSheetModel;
class CourseSheetDelegate;

// The course sheet on screen (StringGrid1): a table view over the sheet model with the heading
// row and label column fixed, in-place editing, range selection, line moving by dragging a
// label, and hooks that the main window binds to its handlers. All coordinates in signals and
// arguments are sheet coordinates (column 0 to 11, row 0 to 50).
class CourseSheetView : public QTableView
{
    Q_OBJECT
public:
    CourseSheetView(CourseSheetModel* model, CourseSheetDelegate* delegate,
                    QWidget* parent = nullptr);

    using QTableView::edit;

    // Cell editing on or off for the whole sheet.
    void setEditingEnabled(bool on);
    bool editingEnabled() const { return m_editingEnabled; }

    // Makes (column, row) the current cell, opens its editor and selects its whole text.
    void requestEdit(int column, int row);
    // Makes (column, row) the current cell without running the selection hook.
    void setCurrentCellQuietly(int column, int row);
    // The current cell in sheet coordinates (0, 0 when there is none).
    int currentColumn() const;
    int currentRow() const;

    // The editor open now, if any.
    QLineEdit* cellEditor() const;

    // Column width and row height in pixels, the grid lines not included.
    void setCellSize(int columnWidth, int rowHeight);

signals:
    // Another cell became the current cell.
    void selectCell(int column, int row);
    // The cell editor lost the keyboard focus (closed, or focus elsewhere).
    void exitCell();
    // A key went down in the sheet or in its editor, before it is handled there.
    void keyDown(int key);
    // The user dragged line `from` to the place of line `to`.
    void lineDragged(int from, int to);
    // A right click or the menu key: the popup menu, without moving the current cell.
    void popupRequested(const QPoint& globalPos);

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    bool eventFilter(QObject* object, QEvent* event) override;

public:
    // Typing never jumps to a cell whose text starts with the letters typed.
    void keyboardSearch(const QString& search) override;

private:
    void onLabelMoved(int logicalIndex, int oldVisualIndex, int newVisualIndex);

    CourseSheetModel* m_model;
    CourseSheetDelegate* m_delegate;
    bool m_editingEnabled = true;
    bool m_quiet = false;
};

} // namespace ostrelin::ui
