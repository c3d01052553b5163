// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/SheetEditCommands.h"

#include "common/CoreBridge.h"
#include "common/Seams.h"
#include "grid/SheetGridModel.h"
#include "grid/SheetGridView.h"

#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTimer>

#include <algorithm>

namespace ostrelin::ui
{

// Runs the edit commands from menu or shortcut to announcement. A command that writes closes the
// open cell editor, changes the sheet through the subclass's virtual functions, then tells the
// model, whose signals reach the views and updateActions, and last the window through its own
// sheetChanged signal. Signals from the model, the selection, the cell editor and the clipboard
// all lead to updateActions, so the enabled states need no polling. The view must have its model
// before construction, because the constructor connects to the selection model that comes with it.
SheetEditCommands::SheetEditCommands(SheetGridView& view, SheetGridModel& model, QWidget* window,
                                     int lastStoredColumn, int lines)
    : QObject(window), m_view(view), m_model(model), m_window(window),
      m_lastStoredColumn(lastStoredColumn), m_lines(lines)
{
    m_undo = makeAction("mnuAnnuler", QT_TR_NOOP("Annuler"), &SheetEditCommands::mnuAnnulerClick);
    m_undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    m_redo =
        makeAction("mnuRetablir", QT_TR_NOOP("Rétablir"), &SheetEditCommands::mnuRetablirClick);
    m_redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    m_cut = makeAction("mnuCouper", QT_TR_NOOP("Couper"), &SheetEditCommands::mnuCouperClick);
    m_cut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    m_copy = makeAction("mnuCopier", QT_TR_NOOP("Copier"), &SheetEditCommands::mnuCopierClick);
    m_copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    m_paste = makeAction("mnuColler", QT_TR_NOOP("Coller"), &SheetEditCommands::mnuCollerClick);
    m_paste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    m_insert = makeAction("mnuInsererLigne", QT_TR_NOOP("Insérer une ligne"),
                          &SheetEditCommands::mnuInsererLigneClick);

    // Any change of the sheet may make undo possible, whoever made it; the history looks at
    // the sheet first, being told of the model's signals before these commands exist.
    connect(&m_model, &QAbstractItemModel::dataChanged, this, &SheetEditCommands::updateActions);
    connect(&m_model, &QAbstractItemModel::headerDataChanged, this,
            &SheetEditCommands::updateActions);
    connect(&m_model, &QAbstractItemModel::modelReset, this, &SheetEditCommands::updateActions);
    // Everything typed while a cell editor is open is one step.
    connect(&m_view, &SheetGridView::editStarted, this, [this] {
        beginEdit();
        updateActions();
    });
    connect(&m_view, &SheetGridView::editEnded, this, [this] {
        endEdit();
        updateActions();
    });
    connect(m_view.selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &SheetEditCommands::updateActions);
    connect(m_view.selectionModel(), &QItemSelectionModel::currentChanged, this,
            &SheetEditCommands::updateActions);
    // Asking the clipboard for its text is a round trip to the program that owns it: done when
    // its content changes, not at every move of the current cell.
    const auto lookAtClipboard = [this] {
        m_clipboardHasText = !QGuiApplication::clipboard()->text().isEmpty();
        updateActions();
    };
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, lookAtClipboard);
    // Once the window is up, so that the start does not wait for another program.
    QTimer::singleShot(500, this, lookAtClipboard);
    // The captions follow the language the user switches to.
    if (m_window)
        m_window->installEventFilter(this);
}

bool SheetEditCommands::eventFilter(QObject* watched, QEvent* event)
{
    // tr() looks a text up by its source caption, so the stored French caption is translated
    // afresh; translating the text now shown would fail after the first switch.
    if (watched == m_window && event->type() == QEvent::LanguageChange) {
        for (const auto& [action, caption] : m_captions)
            action->setText(tr(caption));
    }
    // The base class returns false, so the window still handles the event itself.
    return QObject::eventFilter(watched, event);
}

QAction* SheetEditCommands::makeAction(const char* name, const char* caption,
                                       void (SheetEditCommands::*handler)())
{
    auto* action = new QAction(tr(caption), m_window);
    action->setObjectName(QString::fromUtf8(name));
    // Only the pointer is kept, so a caption must outlive the commands, as the string literals
    // given here do.
    m_captions.push_back({action, caption});
    // The cell editor keeps these keys for its own text while it is open.
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, handler);
    return action;
}

void SheetEditCommands::addTo(QMenu& editMenu, QMenu* popupMenu)
{
    editMenu.addAction(m_undo);
    editMenu.addAction(m_redo);
    editMenu.addSeparator();
    editMenu.addAction(m_cut);
    editMenu.addAction(m_copy);
    editMenu.addAction(m_paste);
    editMenu.addSeparator();
    editMenu.addAction(m_insert);
    // Both menus hold the same action, so one setEnabled or setText reaches both.
    if (popupMenu)
        popupMenu->addAction(m_insert);
}

// Calls pure virtual functions, so the base constructor can't run it: SheetEditCommandsFor does so
// at the end of its own, once its sheet and history are bound.
void SheetEditCommands::updateActions()
{
    int c0 = 0, l0 = 0, c1 = 0, l1 = 0;
    const bool selected = selectedBlock(c0, l0, c1, l1);
    const int line = currentLine();
    m_undo->setEnabled(canUndo());
    m_redo->setEnabled(canRedo());
    m_copy->setEnabled(selected);
    // One stored column in the block is enough. With column 6 the last stored, a block over
    // columns 5 to 8 can be cut, one over 7 to 8 can't.
    m_cut->setEnabled(selected && c0 <= m_lastStoredColumn);
    // A paste starts at the current cell, whatever the selection, so that cell alone decides.
    m_paste->setEnabled(m_clipboardHasText && m_view.currentIndex().isValid() &&
                        SheetGridModel::sheetColumn(m_view.currentIndex()) <= m_lastStoredColumn);
    m_insert->setEnabled(line >= 1 && line <= m_lines && lastLineBlank());
}

bool SheetEditCommands::selectedBlock(int& column0, int& line0, int& column1, int& line1) const
{
    const QModelIndexList indexes = m_view.selectionModel()->selectedIndexes();
    // With nothing selected the current cell counts as a block of one; without a current cell
    // either, the arguments keep their values.
    if (indexes.isEmpty()) {
        const QModelIndex current = m_view.currentIndex();
        if (!current.isValid())
            return false;
        column0 = column1 = SheetGridModel::sheetColumn(current);
        line0 = line1 = SheetGridModel::sheetRow(current);
        return true;
    }
    column0 = line0 = 1 << 20;
    column1 = line1 = 0;
    for (const QModelIndex& index : indexes) {
        column0 = std::min(column0, SheetGridModel::sheetColumn(index));
        column1 = std::max(column1, SheetGridModel::sheetColumn(index));
        line0 = std::min(line0, SheetGridModel::sheetRow(index));
        line1 = std::max(line1, SheetGridModel::sheetRow(index));
    }
    return true;
}

void SheetEditCommands::changedByCommand()
{
    // The subclass gets its turn before the model's signal, so whatever it adjusts is in place
    // when the listeners read the sheet.
    cellsWritten();
    m_model.sheetChanged(); // the history records the change as one step
    emit sheetChanged();
    updateActions();
}

void SheetEditCommands::endEditInProgress()
{
    // Closing the editor makes the view emit editEnded, which calls endEdit() before this returns;
    // with no editor open nothing happens.
    m_view.finishEditing();
}

void SheetEditCommands::mnuAnnulerClick()
{
    // Text still being typed becomes a finished step first, and is then what this undo takes back.
    endEditInProgress();
    if (!undo())
        return;
    m_model.sheetChanged();
    emit sheetChanged();
}

void SheetEditCommands::mnuRetablirClick()
{
    endEditInProgress();
    if (!redo())
        return;
    m_model.sheetChanged();
    emit sheetChanged();
}

void SheetEditCommands::mnuCopierClick()
{
    int c0 = 0, l0 = 0, c1 = 0, l1 = 0;
    if (!selectedBlock(c0, l0, c1, l1))
        return;
    // The whole block is copied, calculated columns included. Copying writes no cell, so an open
    // editor may stay open.
    const TextRows rows = copiedCells(c0, l0, c1, l1);
    QGuiApplication::clipboard()->setText(ToQString(ToTabSeparated(rows)));
}

void SheetEditCommands::mnuCouperClick()
{
    int c0 = 0, l0 = 0, c1 = 0, l1 = 0;
    if (!selectedBlock(c0, l0, c1, l1))
        return;
    endEditInProgress();
    // The copy has to come before the loop below, which empties the cells it reads.
    mnuCopierClick();
    // Columns a file does not keep (the course's ratings) are the calculation's, not the
    // user's: only the typed columns are emptied.
    for (int line = l0; line <= l1; ++line)
        for (int column = c0; column <= std::min(c1, m_lastStoredColumn); ++column)
            setCell(column, line, "");
    changedByCommand();
}

void SheetEditCommands::mnuCollerClick()
{
    endEditInProgress();
    RunGuarded(m_window, [this] {
        // Read only after the editor has closed, so the paste lands on the cell that is current
        // then.
        const QModelIndex current = m_view.currentIndex();
        if (!current.isValid())
            return;
        const PasteArea area{m_lastStoredColumn, m_lines,
                             [this](int column) { return heading(column); }};
        // The paste is planned in full before the first cell is written, so a refusal leaves the
        // sheet as it was.
        const PastePlan plan = PlanPasteText(FromQString(QGuiApplication::clipboard()->text()),
                                             SheetGridModel::sheetColumn(current),
                                             SheetGridModel::sheetRow(current), area);
        if (!plan.refusal.empty()) {
            MessageBoxes::information(m_window, ToQString(plan.refusal));
            return;
        }
        for (const PastedCell& cell : plan.cells)
            setCell(cell.column, cell.row, cell.text);
        // Called once after the loop, so the whole paste is a single step for undo, however many
        // cells it wrote.
        changedByCommand();
        // What didn't fit is reported after the rest has been written and announced; the message
        // doesn't cancel the paste.
        if (!plan.leftOut.empty())
            MessageBoxes::information(m_window, ToQString(plan.leftOut));
    });
}

int SheetEditCommands::currentLine() const
{
    const QModelIndex current = m_view.currentIndex();
    // Lines count from 1 because row 0 of the sheet holds the headings, so 0 can't be mistaken for
    // a line.
    return current.isValid() ? SheetGridModel::sheetRow(current) : 0;
}

void SheetEditCommands::mnuInsererLigneClick()
{
    const int line = currentLine();
    // Also catches the 0 that currentLine gives without a current cell.
    if (line < 1 || line > m_lines)
        return;
    endEditInProgress();
    // A refused insertion returns before any signal, so no step is recorded and the window isn't
    // told.
    if (!insertBlankLine(line)) {
        MessageBoxes::information(m_window, ToQString(InsertRefusedMessage()));
        return;
    }
    // The labels are header data, which the dataChanged signal sent by changedByCommand doesn't
    // cover.
    m_model.labelsChanged();
    changedByCommand();
}

} // namespace ostrelin::ui
