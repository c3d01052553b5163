// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/PagedOutput.h"

#include "common/AppContext.h"
#include "common/CoreBridge.h"
#include "common/SystemPrinter.h"
#include "files/UserState.h"
#include "output/ExportTarget.h"
#include "platform/TextFile.h"
#include "reports/CourseCsvFile.h"
#include "text/PathText.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPdfWriter>

#include <string_view>

#include <algorithm>

namespace ostrelin::ui
{

namespace
{

// Prepares pages for printouts drawn by a painter callback, then sends them to a PDF or to the
// printer. For a PDF, the painter draws into memory first and the finished bytes are written to
// the file in one go. A painter can call SetUpA4 to set the page and learn the scale to draw at.
// Both ExportPagedPdf and PrintPaged ask the user first and show the wait cursor only afterwards.
constexpr double MillimetresPerInch = 25.4;

// The wait cursor while a long printout (a thousand score cards take seconds) is drawn.
class WaitCursor
{
public:
    // Qt keeps override cursors on a stack, so each one set must be restored exactly once. That is
    // why the class cannot be copied: a second destructor would restore once too often.
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

QPageSize::PageSizeId PaperFor(const QLocale& locale)
{
    const QLocale::Territory territory = locale.territory();
    return territory == QLocale::UnitedStates || territory == QLocale::Canada ? QPageSize::Letter
                                                                              : QPageSize::A4;
}

double SetUpA4(QPagedPaintDevice& device, QPageLayout::Orientation orientation)
{
    // A printer keeps the paper it was set up with; a PDF takes the locale's.
    const bool printer =
        device.devType() == QInternal::Printer && printer::SystemPrinter().isPaperPrinter(device);
    const QPageSize paper =
        printer ? device.pageLayout().pageSize() : QPageSize(PaperFor(QLocale()));
    device.setPageLayout(
        QPageLayout(paper, orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    QSizeF sheet = paper.size(QPageSize::Millimeter);
    if (orientation == QPageLayout::Landscape) {
        a4.transpose();
        sheet.transpose();
    }
    // The smaller ratio wins and 1.0 caps it, so larger paper never enlarges the drawing. Portrait
    // Letter, 215.9 by 279.4 mm, against A4, 210 by 297 mm, gives ratios of 1.028 and 0.941, hence
    // 0.941; at 600 dpi the result is about 22.2 pixels per millimetre instead of 23.6.
    const double fit = std::min({1.0, sheet.width() / a4.width(), sheet.height() / a4.height()});
    return device.logicalDpiX() / MillimetresPerInch * fit;
}

QByteArray PagedPdfBytes(const Printing::PagePainter& painter, const QString& title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner scope ends the writer before the buffer it writes to is closed and the bytes
        // are returned.
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Ostrelin"));
        // Fine enough for the thin lines of a table; the painters scale to whatever it is.
        writer.setResolution(600);
        // Runs after the resolution is set, since SetUpA4 works out its scale from the device's
        // dpi.
        painter(writer);
    }
    buffer.close();
    return bytes;
}

void WritePagedPdf(const Printing::PagePainter& painter, const QString& title,
                   const std::filesystem::path& name)
{
    // The whole PDF is made before the file is touched, so a painter that throws leaves the target
    // alone.
    const QByteArray bytes = PagedPdfBytes(painter, title);
    WriteFileAtomically(
        name, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

bool ExportPagedPdf(QWidget* parent, AppContext& context, const char* dialogTitle,
                    const std::filesystem::path& proposedName, const Printing::PagePainter& painter,
                    const QString& title)
{
    const auto target = ChooseExportFile(
        parent, context, {dialogTitle, PagedPdfDialogFilter},
        [](const std::filesystem::path& p) { return WithExtensionAdded(p, ".pdf"); }, proposedName);
    if (!target)
        return false;
    // Set only after the dialog is over; the destructor restores the cursor even when writing
    // throws.
    const WaitCursor wait;
    WritePagedPdf(painter, title, *target);
    return true;
}

QString PrintoutCourseName(const QString& typed, const AppContext& context)
{
    const QString name = typed.trimmed();
    const auto file = CourseFileInUse(context);
    // A name typed as blanks only counts as none. With neither a typed name nor a file, the result
    // is empty.
    if (!name.isEmpty() || !file)
        return name;
    return ToQPath(file->stem());
}

std::filesystem::path ProposedPrintoutName(const AppContext& context, const char* suffix)
{
    // The extension is left out here because the suffix has to stand before ".pdf".
    const std::filesystem::path course =
        ProposedExportName(CourseFileInUse(context), "parcours", "");
    return PathFromUtf8(PathToUtf8(course) + suffix + ".pdf");
}

std::string PrintingFailedMessage()
{
    return QCoreApplication::translate("ostrelin::ui::PagedOutput", "L'impression a échoué.")
        .toUtf8()
        .toStdString();
}

void PrintPaged(QWidget* parent, const Printing::PagePainter& painter, const QString& title)
{
    if (!MessageBoxes::confirmPrinting(parent))
        return;
    const WaitCursor wait;
    Printing::printPages(painter, title);
}

} // namespace ostrelin::ui
