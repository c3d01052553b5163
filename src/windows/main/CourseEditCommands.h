// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QAction;
class QMenu;
class QTableView;
class QWidget;

namespace ostrelin::ui
{

struct AppContext;
class CourseSession;
class CourseSheetModel;

// The "Édition" commands of the course sheet: undo and redo of every change, cut, copy and
// paste with spreadsheets (tab-separated text on the clipboard) and the insertion of a blank
// line. Each command is enabled only when it can act.
class CourseEditCommands : public QObject
{
    Q_OBJECT
public:
    CourseEditCommands(AppContext& context, CourseSession& session, QTableView& view,
                       CourseSheetModel& model, QWidget* window);

    // Fills the "Édition" menu; the line insertion also goes to the sheet's popup menu.
    void addTo(QMenu& editMenu, QMenu& popupMenu);

    void mnuAnnulerClick();
    void mnuRetablirClick();
    void mnuCouperClick();
    void mnuCopierClick();
    void mnuCollerClick();
    void mnuInsererLigneClick();

    // Enables each command by what it can do now.
    void updateActions();

signals:
    // A command changed the sheet and reset the results: the window refreshes its panel.
    void sheetChanged();

private:
    QAction* makeAction(const char* name, const char* caption,
                        void (CourseEditCommands::*handler)());
    // The selected block of the sheet in sheet coordinates; false when nothing is selected.
    bool selectedBlock(int& column0, int& line0, int& column1, int& line1) const;
    void changedByCommand();
    // The line of the current cell; 0 when there is none.
    int currentLine() const;

    AppContext& m_context;
    CourseSession& m_session;
    QTableView& m_view;
    CourseSheetModel& m_model;
    QWidget* m_window;
    QAction* m_undo = nullptr;
    QAction* m_redo = nullptr;
    QAction* m_cut = nullptr;
    QAction* m_copy = nullptr;
    QAction* m_paste = nullptr;
    QAction* m_insert = nullptr;
    bool m_clipboardHasText = false;
};

} // namespace ostrelin::ui
