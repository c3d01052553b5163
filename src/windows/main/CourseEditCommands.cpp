// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/CourseEditCommands.h"

#include "common/AppContext.h"
#include "grid/CourseSheetModel.h"
#include "main/CourseSession.h"
#include "sheet/CourseState.h"

namespace ostrelin::ui
{

// Binds the edit commands to the course sheet and its session, and follows written cells with
// padding and a reset of the results.
CourseEditCommands::CourseEditCommands(AppContext& context, CourseSession& session,
                                       SheetGridView& view, CourseSheetModel& model,
                                       QWidget* window)
    : SheetEditCommandsFor(context.course.sheet, session, view, model, window, col::Luminosite),
      m_context(context)
{
    // The session emits changed after an observed edit, an undo, a redo or a change of document.
    connect(&session, &CourseSession::changed, this, &CourseEditCommands::updateActions);
}

void CourseEditCommands::cellsWritten()
{
    PadSheetCells(m_context.course.sheet);
    ResetResults(m_context.course);
}

} // namespace ostrelin::ui
