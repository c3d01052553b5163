// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/SheetCellDelegate.h"

#include "common/CoreBridge.h"
#include "grid/CellValidator.h"
#include "grid/SheetLook.h"
#include "sheet/SheetEditing.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

namespace ostrelin::ui
{

namespace
{

// The selection of the view the cell is painted in, if any.
const QItemSelectionModel* SelectionOf(const QStyleOptionViewItem& option)
{
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    return view ? view->selectionModel() : nullptr;
}

// Whether more than one cell is selected: a single selected cell is the current cell, shown by
// its focus mark alone.
bool BlockSelected(const QItemSelectionModel& selection)
{
    const QItemSelection ranges = selection.selection();
    if (ranges.isEmpty())
        return false;
    return ranges.size() > 1 || ranges.first().width() * ranges.first().height() > 1;
}

// Undo and redo: the sheet's commands undo a whole cell edit, so the editor's own undo of
// single keys never takes these keys.
bool IsUndoOrRedoKey(const QKeyEvent& event)
{
    const QKeyCombination combination = event.keyCombination();
    return event.matches(QKeySequence::Undo) || event.matches(QKeySequence::Redo) ||
           combination == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
           combination == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
}

} // namespace

int SheetKeyCode(int qtKey)
{
    if (qtKey == Qt::Key_Delete)
        return KeyDelete;
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return 112 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Insert:
        return 45;
    default:
        return 0;
    }
}

SheetCellDelegate::SheetCellDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

bool SheetCellDelegate::inSelectedBlock(const QStyleOptionViewItem& option,
                                        const QModelIndex& index)
{
    const QItemSelectionModel* selection = SelectionOf(option);
    return selection != nullptr && (option.state & QStyle::State_Selected) &&
           index != selection->currentIndex() && BlockSelected(*selection);
}

void SheetCellDelegate::paintBlockFrame(QPainter* painter, const QStyleOptionViewItem& option,
                                        const QModelIndex& index)
{
    const QItemSelectionModel* selection = SelectionOf(option);
    if (selection == nullptr || !selection->isSelected(index) || !BlockSelected(*selection))
        return;
    const auto outside = [&](int row, int column) {
        const QModelIndex next = index.sibling(row, column);
        return !next.isValid() || !selection->isSelected(next);
    };
    constexpr int Width = 2;
    const QRect r = option.rect;
    const QColor frame = ToQColor(SelectionFrame);
    if (outside(index.row() - 1, index.column()))
        painter->fillRect(r.left(), r.top(), r.width(), Width, frame);
    if (outside(index.row() + 1, index.column()))
        painter->fillRect(r.left(), r.bottom() - Width + 1, r.width(), Width, frame);
    if (outside(index.row(), index.column() - 1))
        painter->fillRect(r.left(), r.top(), Width, r.height(), frame);
    if (outside(index.row(), index.column() + 1))
        painter->fillRect(r.right() - Width + 1, r.top(), Width, r.height(), frame);
}

void SheetCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const
{
    if (!inSelectedBlock(option, index)) {
        QStyledItemDelegate::paint(painter, option, index);
        paintBlockFrame(painter, option, index);
        return;
    }
    // The cell as if unselected, under the selection's tint.
    QStyleOptionViewItem plain = option;
    plain.state &= ~QStyle::State_Selected;
    QStyledItemDelegate::paint(painter, plain, index);
    QColor tint = ToQColor(SelectionTint);
    tint.setAlpha(255 * SelectionTintPercent / 100);
    painter->fillRect(option.rect, tint);
    paintBlockFrame(painter, option, index);
}

QWidget* SheetCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& /*index*/) const
{
    auto* editor = new QLineEdit(parent);
    editor->setObjectName(QStringLiteral("StringGrid1Editor"));
    editor->setFrame(false);
    editor->setAlignment(Qt::AlignCenter);
    editor->setFont(option.font);
    editor->setValidator(new CellValidator(editor));
    // Every change typed goes into the cell at once.
    auto* self = const_cast<SheetCellDelegate*>(this);
    connect(editor, &QLineEdit::textEdited, self,
            [self, editor] { emit self->commitData(editor); });
    m_editor = editor;
    m_originalText.clear();
    editor->setProperty("ostrelinFilled", false);
    emit self->editorOpened();
    return editor;
}

void SheetCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line)
        return;
    const QString text = index.data(Qt::EditRole).toString();
    if (!line->property("ostrelinFilled").toBool()) {
        line->setProperty("ostrelinFilled", true);
        m_originalText = text;
    }
    // The cell changes under the editor with every keystroke; only a change made elsewhere (the
    // Delete key) is shown, so that the cursor stays where it is while typing.
    if (line->text() != text)
        line->setText(text);
}

void SheetCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                     const QModelIndex& index) const
{
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        model->setData(index, line->text(), Qt::EditRole);
}

void SheetCellDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                             const QModelIndex& /*index*/) const
{
    editor->setGeometry(option.rect);
}

QLineEdit* SheetCellDelegate::openEditor() const
{
    return m_editor.data();
}

bool SheetCellDelegate::eventFilter(QObject* object, QEvent* event)
{
    // An editor being destroyed is no line edit any more: it is left alone.
    auto* line = qobject_cast<QLineEdit*>(object);
    if (line != nullptr && line == m_editor.data()) {
        if (event->type() == QEvent::ShortcutOverride &&
            IsUndoOrRedoKey(*static_cast<QKeyEvent*>(event))) {
            event->ignore(); // left to the window's Annuler and Rétablir
            return true;
        }
        if (event->type() == QEvent::KeyPress)
            emit editorKeyPressed(SheetKeyCode(static_cast<QKeyEvent*>(event)->key()));
        if (event->type() == QEvent::FocusOut &&
            static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason) {
            // A window being hidden (closed, or destroyed while shown) takes the focus from its
            // editor too; that is no move to another window.
            if (!line->window()->isHidden())
                emit editorLeftWindow();
            return false;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

} // namespace ostrelin::ui
