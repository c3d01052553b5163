#include "grid/CourseSheetView.h"

#include "grid/CourseSheetDelegate.h"
#include "grid/CourseSheetModel.h"
#include "grid/SheetHeaderView.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>

namespace ostrelin::ui
{

namespace
{

// Typing, F2 or a double click open the editor. A click on the current cell does not: Qt would
// wait a double-click interval for it and drop the keys typed meanwhile.
constexpr auto UserEditTriggers = QAbstractItemView::DoubleClicked |
                                  QAbstractItemView::EditKeyPressed |
                                  QAbstractItemView::AnyKeyPressed;

} // namespace

CourseSheetView::CourseSheetView(CourseSheetModel* model, CourseSheetDelegate* delegate,
                                 QWidget* parent)
    : QTableView(parent), m_model(model), m_delegate(delegate)
{
    setObjectName(QStringLiteral("StringGrid1"));
    setHorizontalHeader(new SheetHeaderView(Qt::Horizontal, this));
    setVerticalHeader(new SheetHeaderView(Qt::Vertical, this));
    // Sized before the model comes: its sections are then made at the cell size, and the headers
    // have their fixed thickness from the first layout on.
    setCellSize(80, 18);
    setModel(model);
    setItemDelegate(delegate);
    delegate->setParent(this);

    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(UserEditTriggers);
    setTabKeyNavigation(true);
    setShowGrid(true);
    setGridStyle(Qt::SolidLine);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    viewport()->setCursor(Qt::IBeamCursor);

    // Headings and labels are fixed: pressing one selects nothing. A label can be dragged to
    // move its line.
    disconnect(horizontalHeader(), SIGNAL(sectionPressed(int)), this, SLOT(selectColumn(int)));
    disconnect(horizontalHeader(), SIGNAL(sectionEntered(int)), this, SLOT(_q_selectColumn(int)));
    disconnect(verticalHeader(), SIGNAL(sectionPressed(int)), this, SLOT(selectRow(int)));
    disconnect(verticalHeader(), SIGNAL(sectionEntered(int)), this, SLOT(_q_selectRow(int)));
    horizontalHeader()->setSectionsClickable(false);
    verticalHeader()->setSectionsClickable(false);
    verticalHeader()->setSectionsMovable(true);
    connect(verticalHeader(), &QHeaderView::sectionMoved, this, &CourseSheetView::onLabelMoved);

    connect(delegate, &CourseSheetDelegate::editorKeyPressed, this, &CourseSheetView::keyDown);
    connect(delegate, &CourseSheetDelegate::editorLeftWindow, this, &CourseSheetView::exitCell);

    // The corner above the labels is a fixed cell too.
    if (auto* corner = findChild<QAbstractButton*>())
        corner->installEventFilter(this);
}

void CourseSheetView::setCellSize(int columnWidth, int rowHeight)
{
    // A section holds its cell and the grid line after it.
    columnWidth += 1;
    rowHeight += 1;
    horizontalHeader()->setDefaultSectionSize(columnWidth);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    horizontalHeader()->setFixedHeight(rowHeight);
    verticalHeader()->setFixedWidth(columnWidth);
    for (int c = 0; c < m_model->columnCount(); ++c)
        horizontalHeader()->resizeSection(c, columnWidth);
    for (int r = 0; r < m_model->rowCount(); ++r)
        verticalHeader()->resizeSection(r, rowHeight);
}

void CourseSheetView::setEditingEnabled(bool on)
{
    m_editingEnabled = on;
    setEditTriggers(on ? UserEditTriggers : QAbstractItemView::NoEditTriggers);
}

void CourseSheetView::requestEdit(int column, int row)
{
    const QModelIndex index = m_model->indexOf(column, row);
    if (!index.isValid())
        return;
    if (currentIndex() != index)
        setCurrentIndex(index);
    selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
    if (state() != EditingState || cellEditor() == nullptr)
        QTableView::edit(index);
    if (QLineEdit* editor = cellEditor()) {
        editor->setFocus(Qt::OtherFocusReason);
        editor->selectAll();
    }
}

void CourseSheetView::setCurrentCellQuietly(int column, int row)
{
    m_quiet = true;
    const QModelIndex index = m_model->indexOf(column, row);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    m_quiet = false;
}

int CourseSheetView::currentColumn() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? CourseSheetModel::sheetColumn(i) : 0;
}

int CourseSheetView::currentRow() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? CourseSheetModel::sheetRow(i) : 0;
}

QLineEdit* CourseSheetView::cellEditor() const
{
    QLineEdit* editor = m_delegate->openEditor();
    return editor && editor->isVisible() ? editor : nullptr;
}

bool CourseSheetView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (!m_editingEnabled && trigger != AllEditTriggers)
        return false;
    return QTableView::edit(index, trigger, event);
}

void CourseSheetView::keyPressEvent(QKeyEvent* event)
{
    emit keyDown(SheetKeyCode(event->key()));
    if (event->key() == Qt::Key_Delete) {
        // Delete has emptied the designated cell already; it opens no editor.
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void CourseSheetView::keyboardSearch(const QString& /*search*/) {}

void CourseSheetView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        event->accept(); // the popup menu follows; the current cell stays where it is
        return;
    }
    QTableView::mousePressEvent(event);
}

void CourseSheetView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QTableView::mouseReleaseEvent(event);
}

void CourseSheetView::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::RightButton) {
        event->accept();
        return;
    }
    QTableView::mouseMoveEvent(event);
}

void CourseSheetView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QTableView::mouseDoubleClickEvent(event);
}

void CourseSheetView::contextMenuEvent(QContextMenuEvent* event)
{
    emit popupRequested(event->globalPos());
    event->accept();
}

void CourseSheetView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (!m_quiet && current.isValid())
        emit selectCell(CourseSheetModel::sheetColumn(current),
                        CourseSheetModel::sheetRow(current));
    QTableView::currentChanged(current, previous);
}

void CourseSheetView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    if (hint == QAbstractItemDelegate::RevertModelCache) {
        // Esc: the cell takes back the text it had when its editor opened.
        const QModelIndex index = currentIndex();
        if (index.isValid())
            m_model->setData(index, m_delegate->originalText(), Qt::EditRole);
    }
    emit exitCell();
    QTableView::closeEditor(editor, hint);
}

bool CourseSheetView::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::Paint && object == findChild<QAbstractButton*>()) {
        auto* corner = static_cast<QWidget*>(object);
        QPainter painter(corner);
        PaintFixedCell(&painter, corner->rect(), QString(), font());
        return true;
    }
    return QTableView::eventFilter(object, event);
}

void CourseSheetView::onLabelMoved(int /*logicalIndex*/, int oldVisualIndex, int newVisualIndex)
{
    // The header only moved a picture of the line; put it back and let the sheet move the line
    // itself, so that visual and model order never differ.
    {
        const QSignalBlocker blocker(verticalHeader());
        verticalHeader()->moveSection(newVisualIndex, oldVisualIndex);
    }
    emit lineDragged(oldVisualIndex + 1, newVisualIndex + 1);
}

} // namespace ostrelin::ui
