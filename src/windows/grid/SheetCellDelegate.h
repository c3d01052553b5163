// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

class QLineEdit;

namespace ostrelin::ui
{

// The cell editors of a sheet grid: one-line, centred, in the grid's own font, covering the
// cell; every change typed goes into the cell at once, and only what a file can hold is taken.
// The keys typed into the editor are told before the editor handles them, so that the grid's
// key handler sees them too. Undo and redo keys are the sheet's, not the editor's own. Cells are
// painted the standard way, from the model's roles; a sheet with a look of its own paints them in a
// subclass.
class SheetCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit SheetCellDelegate(QObject* parent = nullptr);

    // The standard look, with a selected block of cells tinted and framed (SheetLook.h).
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

    // The editor that is open now, if any.
    QLineEdit* openEditor() const;
    // The text the open editor started with (Esc puts it back).
    QString originalText() const { return m_originalText; }

signals:
    // An editor was made for a cell, before it takes any key.
    void editorOpened();
    // A key went down in the editor, before the editor handles it.
    void editorKeyPressed(int key);
    // The editor lost the keyboard focus to another window; it stays open, and gets the focus
    // back when its window is active again.
    void editorLeftWindow();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

    // Whether the cell is tinted as part of a selected block: a block of more than one cell,
    // the current cell aside, which keeps its own look.
    static bool inSelectedBlock(const QStyleOptionViewItem& option, const QModelIndex& index);
    // The block's frame, on the cell's edges that are the edges of a selected block of more
    // than one cell; nothing on other cells.
    static void paintBlockFrame(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index);

private:
    mutable QPointer<QLineEdit> m_editor;
    mutable QString m_originalText;
};

// The key code the sheets' key handlers work with (46 for Delete, the Windows virtual-key code
// of the other common keys, 0 for the rest).
int SheetKeyCode(int qtKey);

} // namespace ostrelin::ui
