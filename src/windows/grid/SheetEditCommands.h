// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sheet/SheetClipboard.h"

#include <QObject>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace ostrelin::ui
{

class SheetGridModel;
class SheetGridView;

// The "Édition" commands of a sheet in its grid: undo and redo of every change, cut, copy and
// paste with spreadsheets (tab-separated text on the clipboard) and the insertion of a blank
// line. A cell edit, from its editor's opening to its closing, is one step; a command ends the
// edit in progress first, so that it makes a step of its own. Each command is enabled only when
// it can act. The course sheet and the stock sheet
// each say how their history and cells are reached (SheetEditCommandsFor below).
class SheetEditCommands : public QObject
{
    Q_OBJECT
public:
    // `lastStoredColumn`: the last column a file keeps, the only ones cut and paste write;
    // `lines`: the sheet's number of lines.
    SheetEditCommands(SheetGridView& view, SheetGridModel& model, QWidget* window,
                      int lastStoredColumn, int lines);

    // Fills the "Édition" menu; the line insertion also goes to the sheet's popup menu, if given.
    void addTo(QMenu& editMenu, QMenu* popupMenu);

    void mnuAnnulerClick();
    void mnuRetablirClick();
    void mnuCouperClick();
    void mnuCopierClick();
    void mnuCollerClick();
    void mnuInsererLigneClick();

    // Enables each command by what it can do now.
    void updateActions();

signals:
    // A command changed the sheet: the window refreshes what depends on it.
    void sheetChanged();

protected:
    // The window's change of language: the commands' captions follow it.
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The history of the sheet.
    virtual bool canUndo() const = 0;
    virtual bool canRedo() const = 0;
    virtual bool undo() = 0;
    virtual bool redo() = 0;
    virtual void beginEdit() = 0;
    virtual void endEdit() = 0;
    // The sheet's cells, headings and lines.
    virtual TextRows copiedCells(int column0, int line0, int column1, int line1) const = 0;
    virtual void setCell(int column, int line, std::string text) = 0;
    virtual std::string_view heading(int column) const = 0;
    virtual bool lastLineBlank() const = 0;
    virtual bool insertBlankLine(int line) = 0;
    // Called after a command wrote cells, before the grid is told.
    virtual void cellsWritten() {}

private:
    QAction* makeAction(const char* name, const char* caption,
                        void (SheetEditCommands::*handler)());
    // The selected block of the sheet in sheet coordinates; false when nothing is selected.
    bool selectedBlock(int& column0, int& line0, int& column1, int& line1) const;
    void changedByCommand();
    // Closes the cell editor, if one is open: its edit becomes a step of its own.
    void endEditInProgress();
    // The line of the current cell; 0 when there is none.
    int currentLine() const;

    SheetGridView& m_view;
    SheetGridModel& m_model;
    QWidget* m_window;
    int m_lastStoredColumn;
    int m_lines;
    QAction *m_undo = nullptr, *m_redo = nullptr;
    QAction *m_cut = nullptr, *m_copy = nullptr, *m_paste = nullptr;
    QAction* m_insert = nullptr;
    // Each command with the French caption it is shown in translation of.
    std::vector<std::pair<QAction*, const char*>> m_captions;
    bool m_clipboardHasText = false;
};

} // namespace ostrelin::ui

#include "sheet/CellText.h"
#include "sheet/SheetLines.h"

namespace ostrelin::ui
{

// The commands over a sheet of the core held by reference; `History` gives canUndo, canRedo,
// undo and redo, the last two writing the sheet back, and beginEdit and endEdit.
template <typename Sheet, typename History> class SheetEditCommandsFor : public SheetEditCommands
{
public:
    SheetEditCommandsFor(Sheet& sheet, History& history, SheetGridView& view, SheetGridModel& model,
                         QWidget* window, int lastStoredColumn)
        : SheetEditCommands(view, model, window, lastStoredColumn, Sheet::Lines), m_sheet(sheet),
          m_history(history)
    {
        updateActions();
    }

protected:
    bool canUndo() const override { return m_history.canUndo(); }
    bool canRedo() const override { return m_history.canRedo(); }
    bool undo() override { return m_history.undo(); }
    bool redo() override { return m_history.redo(); }
    void beginEdit() override { m_history.beginEdit(); }
    void endEdit() override { m_history.endEdit(); }
    TextRows copiedCells(int column0, int line0, int column1, int line1) const override
    {
        return CopiedCells(m_sheet, column0, line0, column1, line1);
    }
    void setCell(int column, int line, std::string text) override
    {
        m_sheet.setCell(column, line, std::move(text));
    }
    std::string_view heading(int column) const override
    {
        return TrimmedText(m_sheet.cell(column, 0));
    }
    bool lastLineBlank() const override { return IsBlankLine(m_sheet, Sheet::Lines); }
    bool insertBlankLine(int line) override { return InsertBlankLine(m_sheet, line); }

    Sheet& m_sheet;

private:
    History& m_history;
};

} // namespace ostrelin::ui
