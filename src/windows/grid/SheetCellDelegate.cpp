// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/SheetCellDelegate.h"

#include "grid/CellValidator.h"
#include "sheet/SheetEditing.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace ostrelin::ui
{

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
