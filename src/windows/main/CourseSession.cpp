// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/CourseSession.h"

#include "common/AppContext.h"
#include "common/CoreBridge.h"
#include "common/Seams.h"
#include "files/Recovery.h"
#include "sheet/CourseState.h"
#include "sheet/SheetLines.h"

#include <exception>

namespace ostrelin::ui
{

CourseSession::CourseSession(AppContext& context, QWidget* window)
    : QObject(window), m_context(context), m_window(window), m_document(context.course.sheet),
      m_tracker(now(), col::Luminosite), m_seen(context.course.sheet)
{
    for (QTimer* timer : {&m_recoveryTimer, &m_longestWaitTimer}) {
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, this, &CourseSession::keepRecoveryCopy);
    }
    setRecoveryDelays(RecoveryDelayMs, RecoveryLongestWaitMs);
    context.courseDocument = &m_document;
}

CourseSession::~CourseSession()
{
    if (m_context.courseDocument == &m_document)
        m_context.courseDocument = nullptr;
}

void CourseSession::setRecoveryDelays(int delayMs, int longestWaitMs)
{
    m_recoveryTimer.setInterval(delayMs);
    m_longestWaitTimer.setInterval(longestWaitMs);
}

CourseDocument::Step CourseSession::now() const
{
    return {m_context.course.sheet, m_document.current()};
}

void CourseSession::observe()
{
    // A command replacing the course says when it is done: its sheet is no edit of the old one.
    if (m_replacing)
        return;
    m_tracker.observe(now());
    if (!SameStoredCells(m_seen, m_context.course.sheet, col::Luminosite))
        changedSinceTheCopy();
    m_seen = m_context.course.sheet;
    emit changed();
}

void CourseSession::beginEdit()
{
    m_tracker.beginEdit(now());
    emit changed();
}

void CourseSession::endEdit()
{
    // The recovery copy follows each key already (observe); the edit only becomes one step.
    m_tracker.endEdit(now());
    emit changed();
}

bool CourseSession::canUndo() const
{
    return m_tracker.canUndo(now());
}

bool CourseSession::canRedo() const
{
    return m_tracker.canRedo(now());
}

bool CourseSession::undo()
{
    auto previous = m_tracker.undo(now());
    if (!previous)
        return false;
    m_context.course.sheet = std::move(previous->sheet);
    m_document.show(previous->document);
    ResetResults(m_context.course);
    documentChanged();
    return true;
}

bool CourseSession::redo()
{
    auto next = m_tracker.redo(now());
    if (!next)
        return false;
    m_context.course.sheet = std::move(next->sheet);
    m_document.show(next->document);
    ResetResults(m_context.course);
    documentChanged();
    return true;
}

void CourseSession::replacing()
{
    m_replacing = true;
}

void CourseSession::replacementDropped()
{
    m_replacing = false;
    observe();
}

void CourseSession::startedAnew(bool imported)
{
    m_document.startedAnew(imported ? TCourseSheet() : m_context.course.sheet);
    documentChanged();
}

void CourseSession::opened(const std::filesystem::path& file)
{
    m_document.opened(m_context.course.sheet, file);
    documentChanged();
    addRecentCourse(file);
}

void CourseSession::recovered()
{
    m_document.recovered();
    documentChanged();
}

void CourseSession::saved(const std::filesystem::path& file)
{
    m_document.matchesFile(m_context.course.sheet, file);
    documentChanged();
    addRecentCourse(file);
}

void CourseSession::addRecentCourse(const std::filesystem::path& file)
{
    AddRecentCourse(m_context.userState, file);
    SaveUserState(m_context); // may throw FileError, shown by the command that called
}

void CourseSession::documentChanged()
{
    m_replacing = false;
    // A new document is one step of the history, whatever its sheet holds.
    m_tracker.observe(now());
    m_seen = m_context.course.sheet;
    if (isModified())
        changedSinceTheCopy();
    else
        dropOwnRecoveryCopy(); // what a file holds, or an empty course, needs no copy
    emit changed();
}

bool CourseSession::isModified() const
{
    return m_document.isModified(m_context.course.sheet);
}

QString CourseSession::title(const QString& documentedTitle) const
{
    if (!m_document.file())
        return documentedTitle;
    return documentedTitle + QStringLiteral("  -  ") + ToQPath(m_document.file()->filename()) +
           QStringLiteral("[*]");
}

void CourseSession::endedInOrder()
{
    dropOwnRecoveryCopy();
}

void CourseSession::endedBySystem()
{
    m_recoveryFailureShown = true; // no box while the system ends the program
    keepRecoveryCopy();
}

void CourseSession::recoveryCopyAnswered(bool kept)
{
    if (kept) {
        m_ownsRecoveryCopy = true;
        return;
    }
    RemoveRecoveryFile(m_context.appDir);
    m_ownsRecoveryCopy = false;
}

void CourseSession::changedSinceTheCopy()
{
    m_recoveryTimer.start();
    // The longest wait counts from the first change the copy does not hold yet.
    if (!m_longestWaitTimer.isActive())
        m_longestWaitTimer.start();
}

void CourseSession::dropOwnRecoveryCopy()
{
    m_recoveryTimer.stop();
    m_longestWaitTimer.stop();
    // A copy left by an earlier run stays until the user has answered for it.
    if (!m_ownsRecoveryCopy)
        return;
    RemoveRecoveryFile(m_context.appDir);
    m_ownsRecoveryCopy = false;
}

void CourseSession::keepRecoveryCopy()
{
    if (!isModified()) {
        dropOwnRecoveryCopy();
        return;
    }
    m_recoveryTimer.stop();
    m_longestWaitTimer.stop();
    try {
        WriteRecoveryFile(m_context.course.sheet, m_context.appDir);
        m_ownsRecoveryCopy = true;
    } catch (const std::exception& e) {
        // Said once: the countdown runs after every change and would repeat the box.
        if (m_recoveryFailureShown)
            return;
        m_recoveryFailureShown = true;
        MessageBoxes::error(m_window,
                            tr("La copie de secours du parcours n'a pas pu être écrite : %1")
                                .arg(QString::fromUtf8(e.what())));
    }
}

} // namespace ostrelin::ui
