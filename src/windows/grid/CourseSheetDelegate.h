#pragma once

#include <QFont>
#include <QPointer>
#include <QStyledItemDelegate>

class QLineEdit;

namespace ostrelin
{
struct CourseState;
}

namespace ostrelin::ui
{

// Paints the data cells of the course sheet and makes their editors. A cell with a look of its
// own is filled with its background and its whole text, leading spaces included, is written in
// bold from the cell's left edge; the others keep the standard look (the sheet's background or
// the selection colour, regular black text 2 pixels in). Editors are one-line,
// centred, take every change into the cell at once and accept only what a file can hold.
class CourseSheetDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    CourseSheetDelegate(const CourseState& state, char decimalSeparator, QObject* parent = nullptr);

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
    // A key went down in the editor, before the editor handles it.
    void editorKeyPressed(int key);
    // The editor lost the keyboard focus to another window; it stays open, and gets the focus
    // back when its window is active again.
    void editorLeftWindow();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    const CourseState& m_state;
    char m_decimalSeparator;
    mutable QPointer<QLineEdit> m_editor;
    mutable QFont m_baseFont;
    mutable QFont m_regularFont;
    mutable QFont m_boldFont;
    mutable QString m_originalText;
};

// The key code the sheet's key handler works with (46 for Delete, the Windows virtual-key code
// of the other common keys, 0 for the rest).
int SheetKeyCode(int qtKey);

} // namespace ostrelin::ui
