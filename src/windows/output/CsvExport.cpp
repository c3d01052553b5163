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
        const std::optional<QString> chosen = FileDialogs::saveFile(
            parent, QString::fromUtf8(CsvDialogTitle),
            QString::fromStdString(context.appDir.string()), QString::fromUtf8(CsvDialogFilter));
        if (!chosen)
            return;
        WriteCourseCsvFile(
            context.course, DecimalSeparator(),
            WithExtensionAdded(std::filesystem::path(chosen->toStdString()), ".csv"));
    });
}

} // namespace ostrelin::ui
