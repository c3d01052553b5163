// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/SheetEditCommands.h"
#include "sheet/CourseSheet.h"

class QWidget;

namespace ostrelin::ui
{

struct AppContext;
class CourseSession;
class CourseSheetModel;

// The "Édition" commands of the course sheet, its history being the course session's. The
// ratings are no file's: cut and paste write the typed columns only, and any change resets the
// results.
class CourseEditCommands : public SheetEditCommandsFor<TCourseSheet, CourseSession>
{
    Q_OBJECT
public:
    CourseEditCommands(AppContext& context, CourseSession& session, SheetGridView& view,
                       CourseSheetModel& model, QWidget* window);

private:
    void cellsWritten() override;

    AppContext& m_context;
};

} // namespace ostrelin::ui
