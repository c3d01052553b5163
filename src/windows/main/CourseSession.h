// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sheet/CourseDocument.h"
#include "sheet/SheetChangeTracker.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <filesystem>

class QWidget;

namespace ostrelin::ui
{

struct AppContext;

// The course sheet as the user's document: the course file in use, whether the sheet holds
// unsaved changes, the undo history of every change, the recent courses and the recovery copy
// kept while changes are unsaved. The main window shows it the sheet after each change; it
// keeps no sheet of its own beyond the history.
class CourseSession : public QObject
{
    Q_OBJECT
public:
    // How long after the last change the recovery copy is written.
    static constexpr int RecoveryDelayMs = 3000;

    // `window` is the parent of the boxes it shows.
    CourseSession(AppContext& context, QWidget* window);

    // Looks at the sheet after a change of any kind: a difference in what a course file keeps
    // becomes one undo step, and the recovery copy is written a little later.
    void observe();
    // A cell editor opened and closed: the keys typed in between are one undo step.
    void beginEdit();
    void endEdit();

    bool canUndo() const;
    bool canRedo() const;
    // Brings back the sheet before the last change (after the last undo); the results reset, as
    // after any change of a cell. False when there is nothing to undo (redo).
    bool undo();
    bool redo();

    // The sheet is a new course; it holds a course file as it is on the disk (loaded from it or
    // saved to it); it holds a recovery copy.
    void startedAnew();
    void matchesFile(const std::filesystem::path& file);
    void recovered();

    bool isModified() const;
    // The window's title: the documented title, followed by the course file's name and Qt's
    // modified mark once a file is in use.
    QString title(const QString& documentedTitle) const;
    bool hasFile() const { return m_document.file().has_value(); }

    // The program ends in order: the recovery copy goes. Ended by the system, no question can be
    // asked: unsaved changes go to the recovery copy.
    void endedInOrder();
    void endedBySystem();

signals:
    // The history, the file in use or the modified state may have changed.
    void changed();

private:
    void restartRecoveryCountdown();
    void keepRecoveryCopy();

    AppContext& m_context;
    QWidget* m_window;
    CourseDocument m_document;
    SheetChangeTracker<TCourseSheet> m_tracker;
    QTimer m_recoveryTimer;
    bool m_recoveryFailureShown = false;
};

} // namespace ostrelin::ui
