// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/CourseEditCommands.h"

#include "app/AppContext.h"
#include "app/Seams.h"
#include "common/CoreBridge.h"
#include "grid/CourseSheetModel.h"
#include "main/CourseSession.h"
#include "sheet/CellText.h"
#include "sheet/SheetClipboard.h"
#include "sheet/SheetLines.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTableView>
#include <QTimer>

#include <algorithm>

namespace ostrelin::ui
{

CourseEditCommands::CourseEditCommands(AppContext& context, CourseSession& session,
                                       QTableView& view, CourseSheetModel& model, QWidget* window)
    : QObject(window), m_context(context), m_session(session), m_view(view), m_model(model),
      m_window(window)
{
    m_undo = makeAction("mnuAnnuler", "Annuler", &CourseEditCommands::mnuAnnulerClick);
    m_undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    m_redo = makeAction("mnuRetablir", "Rétablir", &CourseEditCommands::mnuRetablirClick);
    m_redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    m_cut = makeAction("mnuCouper", "Couper", &CourseEditCommands::mnuCouperClick);
    m_cut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    m_copy = makeAction("mnuCopier", "Copier", &CourseEditCommands::mnuCopierClick);
    m_copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    m_paste = makeAction("mnuColler", "Coller", &CourseEditCommands::mnuCollerClick);
    m_paste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    m_insert = makeAction("mnuInsererLigne", "Insérer une ligne",
                          &CourseEditCommands::mnuInsererLigneClick);

    connect(&session, &CourseSession::changed, this, &CourseEditCommands::updateActions);
    connect(m_view.selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CourseEditCommands::updateActions);
    connect(m_view.selectionModel(), &QItemSelectionModel::currentChanged, this,
            &CourseEditCommands::updateActions);
    // Asking the clipboard for its text is a round trip to the program that owns it: done when
    // its content changes, not at every move of the current cell.
    const auto lookAtClipboard = [this] {
        m_clipboardHasText = !QGuiApplication::clipboard()->text().isEmpty();
        updateActions();
    };
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, lookAtClipboard);
    // Once the window is up, so that the start does not wait for another program.
    QTimer::singleShot(500, this, lookAtClipboard);
    updateActions();
}

QAction* CourseEditCommands::makeAction(const char* name, const char* caption,
                                        void (CourseEditCommands::*handler)())
{
    auto* action = new QAction(QString::fromUtf8(caption), m_window);
    action->setObjectName(QString::fromUtf8(name));
    // The cell editor keeps these keys for its own text while it is open.
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, handler);
    return action;
}

void CourseEditCommands::addTo(QMenu& editMenu, QMenu& popupMenu)
{
    editMenu.addAction(m_undo);
    editMenu.addAction(m_redo);
    editMenu.addSeparator();
    editMenu.addAction(m_cut);
    editMenu.addAction(m_copy);
    editMenu.addAction(m_paste);
    editMenu.addSeparator();
    editMenu.addAction(m_insert);
    popupMenu.addAction(m_insert);
}

void CourseEditCommands::updateActions()
{
    int c0 = 0, l0 = 0, c1 = 0, l1 = 0;
    const bool selected = selectedBlock(c0, l0, c1, l1);
    const int line = currentLine();
    m_undo->setEnabled(m_session.canUndo());
    m_redo->setEnabled(m_session.canRedo());
    m_copy->setEnabled(selected);
    m_cut->setEnabled(selected && c0 <= col::Luminosite);
    m_paste->setEnabled(m_clipboardHasText && m_view.currentIndex().isValid() &&
                        CourseSheetModel::sheetColumn(m_view.currentIndex()) <= col::Luminosite);
    m_insert->setEnabled(line >= 1 && line <= TCourseSheet::Lines &&
                         IsBlankLine(m_context.course.sheet, TCourseSheet::Lines));
}

bool CourseEditCommands::selectedBlock(int& column0, int& line0, int& column1, int& line1) const
{
    const QModelIndexList indexes = m_view.selectionModel()->selectedIndexes();
    if (indexes.isEmpty()) {
        const QModelIndex current = m_view.currentIndex();
        if (!current.isValid())
            return false;
        column0 = column1 = CourseSheetModel::sheetColumn(current);
        line0 = line1 = CourseSheetModel::sheetRow(current);
        return true;
    }
    column0 = line0 = 1 << 20;
    column1 = line1 = 0;
    for (const QModelIndex& index : indexes) {
        column0 = std::min(column0, CourseSheetModel::sheetColumn(index));
        column1 = std::max(column1, CourseSheetModel::sheetColumn(index));
        line0 = std::min(line0, CourseSheetModel::sheetRow(index));
        line1 = std::max(line1, CourseSheetModel::sheetRow(index));
    }
    return true;
}

void CourseEditCommands::changedByCommand()
{
    ResetResults(m_context.course);
    m_model.sheetChanged(); // the session records the change as one step
    emit sheetChanged();
    updateActions();
}

void CourseEditCommands::mnuAnnulerClick()
{
    if (!m_session.undo())
        return;
    m_model.sheetChanged();
    emit sheetChanged();
}

void CourseEditCommands::mnuRetablirClick()
{
    if (!m_session.redo())
        return;
    m_model.sheetChanged();
    emit sheetChanged();
}

void CourseEditCommands::mnuCopierClick()
{
    int c0 = 0, l0 = 0, c1 = 0, l1 = 0;
    if (!selectedBlock(c0, l0, c1, l1))
        return;
    const TextRows rows = CopiedCells(m_context.course.sheet, c0, l0, c1, l1);
    QGuiApplication::clipboard()->setText(ToQString(ToTabSeparated(rows)));
}

void CourseEditCommands::mnuCouperClick()
{
    int c0 = 0, l0 = 0, c1 = 0, l1 = 0;
    if (!selectedBlock(c0, l0, c1, l1))
        return;
    mnuCopierClick();
    // The ratings are the calculation's, not the user's: only the typed columns are emptied.
    for (int line = l0; line <= l1; ++line)
        for (int column = c0; column <= std::min(c1, col::Luminosite); ++column)
            m_context.course.sheet.setCell(column, line, "");
    PadSheetCells(m_context.course.sheet);
    changedByCommand();
}

void CourseEditCommands::mnuCollerClick()
{
    RunGuarded(m_window, [this] {
        const QModelIndex current = m_view.currentIndex();
        if (!current.isValid())
            return;
        TCourseSheet& sheet = m_context.course.sheet;
        const TextRows rows = ParseTabSeparated(FromQString(QGuiApplication::clipboard()->text()));
        const PasteArea area{col::Luminosite, TCourseSheet::Lines,
                             [&sheet](int column) { return TrimmedText(sheet.cell(column, 0)); }};
        const PastePlan plan = PlanPaste(rows, CourseSheetModel::sheetColumn(current),
                                         CourseSheetModel::sheetRow(current), area);
        if (!plan.refusal.empty()) {
            MessageBoxes::information(m_window, ToQString(plan.refusal));
            return;
        }
        for (const PastedCell& cell : plan.cells)
            sheet.setCell(cell.column, cell.row, cell.text);
        PadSheetCells(sheet);
        changedByCommand();
        if (!plan.leftOut.empty())
            MessageBoxes::information(m_window, ToQString(plan.leftOut));
    });
}

int CourseEditCommands::currentLine() const
{
    const QModelIndex current = m_view.currentIndex();
    return current.isValid() ? CourseSheetModel::sheetRow(current) : 0;
}

void CourseEditCommands::mnuInsererLigneClick()
{
    const int line = currentLine();
    if (line < 1 || line > TCourseSheet::Lines)
        return;
    if (!InsertBlankLine(m_context.course.sheet, line)) {
        MessageBoxes::information(m_window, ToQString(InsertRefusedMessage));
        return;
    }
    PadSheetCells(m_context.course.sheet);
    m_model.labelsChanged();
    changedByCommand();
}

} // namespace ostrelin::ui
