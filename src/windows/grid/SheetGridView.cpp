// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/SheetGridView.h"

#include "grid/SheetCellDelegate.h"
#include "grid/SheetGridModel.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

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

SheetGridView::SheetGridView(SheetGridModel* model, SheetCellDelegate* delegate, QWidget* parent)
    : QTableView(parent), m_model(model), m_delegate(delegate)
{
}

SheetGridView::~SheetGridView()
{
    // The editor and the delegate go with the view's children: no edit ends any more.
    m_editOpen = false;
}

void SheetGridView::attachSheet()
{
    setModel(m_model);
    setItemDelegate(m_delegate);
    m_delegate->setParent(this);

    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(UserEditTriggers);
    setTabKeyNavigation(true);
    // The view draws its grid lines itself, on whole pixels of the screen (see paintEvent).
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    viewport()->setCursor(Qt::IBeamCursor);
    fixHeadings();

    connect(m_delegate, &SheetCellDelegate::editorKeyPressed, this, &SheetGridView::keyDown);
    connect(m_delegate, &SheetCellDelegate::editorLeftWindow, this, &SheetGridView::exitCell);
    connect(m_delegate, &SheetCellDelegate::editorOpened, this, &SheetGridView::onEditorOpened);
}

void SheetGridView::onEditorOpened()
{
    if (m_editOpen)
        return;
    m_editOpen = true;
    emit editStarted();
    // An editor taken away without being closed (the view let go of its editors) ends its edit
    // all the same; an earlier editor going later, after the next one opened, does not.
    if (QLineEdit* editor = m_delegate->openEditor())
        connect(editor, &QObject::destroyed, this, [this, editor] {
            const QLineEdit* open = m_editOpen ? m_delegate->openEditor() : nullptr;
            if (m_editOpen && (open == nullptr || open == editor))
                endEdit();
        });
}

void SheetGridView::endEdit()
{
    if (!m_editOpen)
        return;
    m_editOpen = false;
    emit editEnded();
}

void SheetGridView::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    // Each grid line on the last pixel of its column or line, drawn with a pen measured in the
    // screen's own pixels: at a fractional scale (1.25, 1.5) every line is as wide as the
    // others, where a line one unit wide would cover one screen pixel here and two there.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QColor colour = QColor::fromRgba(
        static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
    QPen pen(colour, GridLineWidth(devicePixelRatioF()));
    pen.setCosmetic(true);
    QPainter painter(viewport());
    painter.setPen(pen);
    const QHeaderView* across = horizontalHeader();
    const QHeaderView* down = verticalHeader();
    const int right = std::min(viewport()->width(), across->length() - across->offset()) - 1;
    const int bottom = std::min(viewport()->height(), down->length() - down->offset()) - 1;
    const auto drawLines = [&](const QHeaderView* header, int extent, bool vertical) {
        const int first = std::max(0, header->visualIndexAt(0));
        int last = header->visualIndexAt(extent);
        if (last < 0)
            last = header->count() - 1;
        for (int v = first; v <= last; ++v) {
            const int section = header->logicalIndex(v);
            if (header->isSectionHidden(section))
                continue;
            const int at =
                header->sectionViewportPosition(section) + header->sectionSize(section) - 1;
            if (vertical)
                DrawScreenLine(painter, at, 0, at, bottom);
            else
                DrawScreenLine(painter, 0, at, right, at);
        }
    };
    drawLines(across, viewport()->width(), true);
    drawLines(down, viewport()->height(), false);
}

int GridLineWidth(double devicePixelRatio)
{
    return std::max(1, static_cast<int>(std::lround(devicePixelRatio)));
}

void DrawScreenLine(QPainter& painter, int x1, int y1, int x2, int y2)
{
    const QPen& pen = painter.pen();
    const QTransform toDevice = painter.deviceTransform();
    const bool onWholePixels = toDevice.type() <= QTransform::TxTranslate &&
                               toDevice.dx() == std::floor(toDevice.dx()) &&
                               toDevice.dy() == std::floor(toDevice.dy());
    const bool plain = pen.style() == Qt::SolidLine && pen.brush().style() == Qt::SolidPattern &&
                       pen.isCosmetic() && pen.widthF() <= 1.0 &&
                       !painter.testRenderHint(QPainter::Antialiasing);
    const bool forward = (x1 == x2 && y1 <= y2) || (y1 == y2 && x1 <= x2);
    if (onWholePixels && plain && forward)
        painter.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), pen.color());
    else
        painter.drawLine(x1, y1, x2, y2);
}

void SheetGridView::fixHeadings()
{
    // Headings and labels are fixed: pressing one selects nothing. A label can be dragged to
    // move its line.
    disconnect(horizontalHeader(), SIGNAL(sectionPressed(int)), this, SLOT(selectColumn(int)));
    disconnect(horizontalHeader(), SIGNAL(sectionEntered(int)), this, SLOT(_q_selectColumn(int)));
    disconnect(verticalHeader(), SIGNAL(sectionPressed(int)), this, SLOT(selectRow(int)));
    disconnect(verticalHeader(), SIGNAL(sectionEntered(int)), this, SLOT(_q_selectRow(int)));
    horizontalHeader()->setSectionsClickable(false);
    verticalHeader()->setSectionsClickable(false);
    verticalHeader()->setSectionsMovable(true);
    connect(verticalHeader(), &QHeaderView::sectionMoved, this, &SheetGridView::onLabelMoved);
}

void SheetGridView::setEditingEnabled(bool on)
{
    m_editingEnabled = on;
    setEditTriggers(on ? UserEditTriggers : QAbstractItemView::NoEditTriggers);
}

void SheetGridView::requestEdit(int column, int row)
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

void SheetGridView::setCurrentCellQuietly(int column, int row)
{
    m_quiet = true;
    const QModelIndex index = m_model->indexOf(column, row);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    m_quiet = false;
}

int SheetGridView::currentColumn() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? SheetGridModel::sheetColumn(i) : 0;
}

int SheetGridView::currentRow() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? SheetGridModel::sheetRow(i) : 0;
}

QLineEdit* SheetGridView::cellEditor() const
{
    QLineEdit* editor = m_delegate->openEditor();
    return editor && editor->isVisible() ? editor : nullptr;
}

void SheetGridView::finishEditing()
{
    // The delegate keeps its last editor until Qt deletes it; only an editor still open in the
    // view is closed.
    QLineEdit* editor = m_delegate->openEditor();
    if (editor == nullptr || state() != EditingState)
        return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

bool SheetGridView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (!m_editingEnabled && trigger != AllEditTriggers)
        return false;
    return QTableView::edit(index, trigger, event);
}

void SheetGridView::keyPressEvent(QKeyEvent* event)
{
    emit keyDown(SheetKeyCode(event->key()));
    if (event->key() == Qt::Key_Delete) {
        // Delete has emptied the designated cell already; it opens no editor.
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void SheetGridView::keyboardSearch(const QString& /*search*/) {}

void SheetGridView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        event->accept(); // the popup menu follows; the current cell stays where it is
        return;
    }
    const QModelIndex pressed = indexAt(event->position().toPoint());
    const bool wasCurrent = pressed.isValid() && pressed == currentIndex();
    QTableView::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && wasCurrent && pressed == currentIndex())
        emit currentCellClicked(SheetGridModel::sheetColumn(pressed),
                                SheetGridModel::sheetRow(pressed));
}

void SheetGridView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QTableView::mouseReleaseEvent(event);
}

void SheetGridView::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::RightButton) {
        event->accept();
        return;
    }
    QTableView::mouseMoveEvent(event);
}

void SheetGridView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QTableView::mouseDoubleClickEvent(event);
}

void SheetGridView::contextMenuEvent(QContextMenuEvent* event)
{
    emit popupRequested(event->globalPos());
    event->accept();
}

void SheetGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (!m_quiet && current.isValid())
        emit selectCell(SheetGridModel::sheetColumn(current), SheetGridModel::sheetRow(current));
    QTableView::currentChanged(current, previous);
}

void SheetGridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    if (hint == QAbstractItemDelegate::RevertModelCache) {
        // Esc: the cell takes back the text it had when its editor opened.
        const QModelIndex index = currentIndex();
        if (index.isValid())
            m_model->setData(index, m_delegate->originalText(), Qt::EditRole);
    }
    emit exitCell();
    // The edit ends before the next cell's editor opens (Tab, Enter).
    endEdit();
    QTableView::closeEditor(editor, hint);
}

void SheetGridView::selectionChanged(const QItemSelection& selected,
                                     const QItemSelection& deselected)
{
    QTableView::selectionChanged(selected, deselected);
    // The frame of a selected block runs along its edges: cells whose own selection did not
    // change may gain or lose a piece of it, so the whole sheet is painted again.
    viewport()->update();
}

void SheetGridView::onLabelMoved(int /*logicalIndex*/, int oldVisualIndex, int newVisualIndex)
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
