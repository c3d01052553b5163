#include "grid/CourseSheetDelegate.h"
#include "common/CoreBridge.h"

#include "grid/CellValidator.h"
#include "grid/CourseSheetModel.h"
#include "grid/SheetLook.h"
#include "sheet/CourseState.h"
#include "sheet/SheetEditing.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>

namespace ostrelin::ui
{

namespace
{

// Draws text with its top-left corner at (x, y), neither aligned nor clipped to the cell. Most
// cells hold spaces only (the padded blanks): they leave no ink and are not laid out at all.
void drawTextAt(QPainter* painter, int x, int y, const QString& text)
{
    const bool ink = std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c > u' '; });
    if (!ink)
        return;
    const QFontMetrics metrics(painter->font());
    painter->drawText(QPoint(x, y + metrics.ascent()), text);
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

CourseSheetDelegate::CourseSheetDelegate(const CourseState& state, char decimalSeparator,
                                         QObject* parent)
    : QStyledItemDelegate(parent), m_state(state), m_decimalSeparator(decimalSeparator)
{
}

void CourseSheetDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const
{
    const QRect r = option.rect;
    const int column = CourseSheetModel::sheetColumn(index);
    const int row = CourseSheetModel::sheetRow(index);
    const QString text = index.data(Qt::DisplayRole).toString();
    const auto look = DataCellLook(m_state.sheet, column, row, m_decimalSeparator);
    if (option.font != m_baseFont) {
        m_baseFont = option.font;
        m_regularFont = option.font;
        m_regularFont.setBold(false);
        m_boldFont = option.font;
        m_boldFont.setBold(true);
    }

    painter->save();
    if (look) {
        // The cell's own look covers the standard one whole, the selection colour included, so
        // the standard look is not drawn first.
        painter->fillRect(r, ToQColor(look->background));
        painter->setFont(m_boldFont);
        painter->setPen(ToQColor(look->text));
        drawTextAt(painter, r.left(), r.top() + 2, text);
    } else {
        // The standard look: the sheet's background or the selection colour, regular text
        // 2 pixels in, clipped to the cell.
        const bool selected = option.state & QStyle::State_Selected;
        painter->fillRect(r, selected ? option.palette.highlight().color()
                                      : ToQColor(colours::SheetBackground));
        painter->setFont(m_regularFont);
        painter->setPen(selected ? option.palette.highlightedText().color() : QColor(Qt::black));
        painter->setClipRect(r);
        drawTextAt(painter, r.left() + 2, r.top() + 2, text);
        painter->setClipping(false);
    }

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.initFrom(option.widget);
        focus.rect = r.adjusted(1, 1, -1, -1);
        focus.state |= QStyle::State_KeyboardFocusChange;
        focus.backgroundColor = Qt::white;
        const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, option.widget);
    }

    painter->restore();
}

QWidget* CourseSheetDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                           const QModelIndex& /*index*/) const
{
    auto* editor = new QLineEdit(parent);
    editor->setObjectName(QStringLiteral("StringGrid1Editor"));
    editor->setFrame(false);
    editor->setAlignment(Qt::AlignCenter);
    editor->setFont(option.font);
    editor->setValidator(new CellValidator(editor));
    // Every change typed goes into the cell at once.
    auto* self = const_cast<CourseSheetDelegate*>(this);
    connect(editor, &QLineEdit::textEdited, self,
            [self, editor] { emit self->commitData(editor); });
    m_editor = editor;
    m_originalText.clear();
    editor->setProperty("ostrelinFilled", false);
    return editor;
}

void CourseSheetDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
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

void CourseSheetDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                       const QModelIndex& index) const
{
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        model->setData(index, line->text(), Qt::EditRole);
}

void CourseSheetDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                               const QModelIndex& /*index*/) const
{
    editor->setGeometry(option.rect);
}

QLineEdit* CourseSheetDelegate::openEditor() const
{
    return m_editor.data();
}

bool CourseSheetDelegate::eventFilter(QObject* object, QEvent* event)
{
    if (object == m_editor.data()) {
        if (event->type() == QEvent::KeyPress)
            emit editorKeyPressed(SheetKeyCode(static_cast<QKeyEvent*>(event)->key()));
        if (event->type() == QEvent::FocusOut &&
            static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason) {
            emit editorLeftWindow();
            return false;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

} // namespace ostrelin::ui
