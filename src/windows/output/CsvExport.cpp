// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/CsvExport.h"

#include "common/AppContext.h"
#include "common/Seams.h"
#include "output/ExportTarget.h"

#include "reports/CourseCsvFile.h"

#include <optional>

namespace ostrelin::ui
{

// Asks for a target file and writes the course there as CSV, with everything run inside
// RunGuarded.
void ExportCourseCsv(QWidget* parent, AppContext& context)
{
    RunGuarded(parent, [&] {
        const auto target = ChooseExportFile(
            parent, context, {CsvDialogTitle, CsvDialogFilter},
            [](const std::filesystem::path& p) { return WithExtensionAdded(p, ".csv"); },
            ProposedExportName(CourseFileInUse(context), "parcours", ".csv"));
        // Without a target, because the user cancelled or kept an existing file, the command ends
        // quietly and writes nothing.
        if (!target)
            return;
        WriteCourseCsvFile(context.course, DecimalSeparator(), *target);
    });
}

} // namespace ostrelin::ui
