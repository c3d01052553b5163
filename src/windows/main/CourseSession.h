// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sheet/CourseDocument.h"
#include "sheet/SheetChangeTracker.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <filesystem>
#include <optional>

class QWidget;

namespace ostrelin::ui
{

struct AppContext;

// The course sheet as the user's document, and the one owner of what goes with it: the course
// file in use, whether the sheet holds unsaved changes, the undo history of every change (each
// step with the document it belongs to, so that the title follows undo and redo), the recent
// courses and the recovery copy kept while changes are unsaved. The main window shows it the
// sheet after each change; it keeps no sheet of its own beyond the history.
class CourseSession : public QObject
{
    Q_OBJECT
public:
    // The recovery copy follows unsaved changes by at most this long after the last change, and
    // this long after the first change it does not hold yet, so that steady typing is covered.
    static constexpr int RecoveryDelayMs = 3000;
    static constexpr int RecoveryLongestWaitMs = 15000;

    // `window` is the parent of the boxes it shows.
    CourseSession(AppContext& context, QWidget* window);
    ~CourseSession() override;

    // Looks at the sheet after a change of any kind: a difference in what a course file keeps
    // becomes one undo step, and the recovery copy is written a little later.
    void observe();
    // A cell editor opened and closed: the keys typed in between are one undo step.
    void beginEdit();
    void endEdit();

    bool canUndo() const;
    bool canRedo() const;
    // Brings back the sheet before the last change (after the last undo), with its document;
    // the results reset, as after any change of a cell. False when there is nothing to undo
    // (redo).
    bool undo();
    bool redo();

    // A command is about to replace the course: what it writes into the sheet is no change of
    // the course in use. One of the four calls below, or replacementDropped(), follows.
    void replacing();
    void replacementDropped();
    // The sheet is a new course (started anew, or imported: `imported` keeps it unsaved); it
    // was loaded from a course file; it came from the recovery copy.
    void startedAnew(bool imported = false);
    void opened(const std::filesystem::path& file);
    void recovered();
    // The course was saved to `file`.
    void saved(const std::filesystem::path& file);

    bool isModified() const;
    // The window's title: the documented title, followed by the course file's name and Qt's
    // modified mark once a file is in use.
    QString title(const QString& documentedTitle) const;
    bool hasFile() const { return m_document.file().has_value(); }
    const std::optional<std::filesystem::path>& file() const { return m_document.file(); }
    const CourseDocument& document() const { return m_document; }

    // The program ends in order: the recovery copy this run wrote goes. Ended by the system, no
    // question can be asked: unsaved changes go to the recovery copy. A copy left by an earlier
    // run stays in both cases until the user has answered for it.
    void endedInOrder();
    void endedBySystem();
    // The user kept (Oui) or refused (Non) the copy an earlier run left.
    void recoveryCopyAnswered(bool kept);

    // For tests: shorter delays of the recovery copy.
    void setRecoveryDelays(int delayMs, int longestWaitMs);

signals:
    // The history, the file in use or the modified state may have changed.
    void changed();

private:
    CourseDocument::Step now() const;
    // After a change of the document in use or of its sheet.
    void documentChanged();
    void changedSinceTheCopy();
    void keepRecoveryCopy();
    void dropOwnRecoveryCopy();
    void addRecentCourse(const std::filesystem::path& file);

    AppContext& m_context;
    QWidget* m_window;
    CourseDocument m_document;
    SheetChangeTracker<CourseDocument::Step> m_tracker;
    bool m_replacing = false;
    // The sheet as the last look saw it, to tell a change from a look that found none.
    TCourseSheet m_seen;
    QTimer m_recoveryTimer;
    QTimer m_longestWaitTimer;
    // Whether the recovery copy on the disk, if any, was written by this run (or kept on Oui):
    // only then may this run remove it.
    bool m_ownsRecoveryCopy = false;
    bool m_recoveryFailureShown = false;
};

} // namespace ostrelin::ui
