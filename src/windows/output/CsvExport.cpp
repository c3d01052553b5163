#include "output/CsvExport.h"

#include "app/AppContext.h"
#include "app/Seams.h"

#include "reports/CourseCsvFile.h"

#include <optional>

namespace ostrelin::ui
{

void ExportCourseCsv(QWidget* parent, AppContext& context)
{
    RunGuarded(parent, [&] {
        const auto target = FileDialogs::saveFile(
            parent, {CsvDialogTitle, CsvDialogFilter}, context.appDir,
            [](const std::filesystem::path& p) { return WithExtensionAdded(p, ".csv"); });
        if (!target)
            return;
        WriteCourseCsvFile(context.course, DecimalSeparator(), *target);
    });
}

} // namespace ostrelin::ui
