// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/CourseSession.h"

#include "common/AppContext.h"
#include "common/CoreBridge.h"
#include "common/Seams.h"
#include "files/Recovery.h"
#include "sheet/CourseState.h"

#include <exception>

namespace ostrelin::ui
{

CourseSession::CourseSession(AppContext& context, QWidget* window)
    : QObject(window), m_context(context), m_window(window),
      m_tracker(context.course.sheet, col::Luminosite)
{
    m_document.startedAnew(context.course.sheet);
    m_recoveryTimer.setSingleShot(true);
    m_recoveryTimer.setInterval(RecoveryDelayMs);
    connect(&m_recoveryTimer, &QTimer::timeout, this, &CourseSession::keepRecoveryCopy);
}

void CourseSession::observe()
{
    if (m_tracker.observe(m_context.course.sheet))
        restartRecoveryCountdown();
    emit changed();
}

void CourseSession::beginEdit()
{
    m_tracker.beginEdit(m_context.course.sheet);
    emit changed();
}

void CourseSession::endEdit()
{
    if (m_tracker.endEdit(m_context.course.sheet))
        restartRecoveryCountdown();
    emit changed();
}

bool CourseSession::canUndo() const
{
    return m_tracker.canUndo(m_context.course.sheet);
}

bool CourseSession::canRedo() const
{
    return m_tracker.canRedo(m_context.course.sheet);
}

bool CourseSession::undo()
{
    auto previous = m_tracker.undo(m_context.course.sheet);
    if (!previous)
        return false;
    m_context.course.sheet = std::move(*previous);
    ResetResults(m_context.course);
    restartRecoveryCountdown();
    emit changed();
    return true;
}

bool CourseSession::redo()
{
    auto next = m_tracker.redo(m_context.course.sheet);
    if (!next)
        return false;
    m_context.course.sheet = std::move(*next);
    ResetResults(m_context.course);
    restartRecoveryCountdown();
    emit changed();
    return true;
}

void CourseSession::startedAnew()
{
    m_tracker.observe(m_context.course.sheet);
    m_document.startedAnew(m_context.course.sheet);
    m_context.courseFile.reset();
    restartRecoveryCountdown();
    emit changed();
}

void CourseSession::matchesFile(const std::filesystem::path& file)
{
    m_tracker.observe(m_context.course.sheet);
    m_document.matchesFile(m_context.course.sheet, file);
    m_context.courseFile = file;
    AddRecentCourse(m_context.userState, file);
    // What a file holds needs no recovery copy any more.
    m_recoveryTimer.stop();
    RemoveRecoveryFile(m_context.appDir);
    emit changed();
    SaveUserState(m_context); // may throw FileError, shown by the command that called
}

void CourseSession::recovered()
{
    m_tracker.observe(m_context.course.sheet);
    m_document.recovered();
    m_context.courseFile.reset();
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
    m_recoveryTimer.stop();
    RemoveRecoveryFile(m_context.appDir);
}

void CourseSession::endedBySystem()
{
    m_recoveryTimer.stop();
    m_recoveryFailureShown = true; // no box while the system ends the program
    keepRecoveryCopy();
}

void CourseSession::restartRecoveryCountdown()
{
    m_recoveryTimer.start();
}

void CourseSession::keepRecoveryCopy()
{
    if (!isModified()) {
        RemoveRecoveryFile(m_context.appDir);
        return;
    }
    try {
        WriteRecoveryFile(m_context.course.sheet, m_context.appDir);
    } catch (const std::exception& e) {
        // Said once: the countdown runs after every change and would repeat the box.
        if (m_recoveryFailureShown)
            return;
        m_recoveryFailureShown = true;
        MessageBoxes::error(m_window,
                            QStringLiteral("La copie de secours du parcours n'a pas pu être "
                                           "écrite : ") +
                                QString::fromUtf8(e.what()));
    }
}

} // namespace ostrelin::ui
