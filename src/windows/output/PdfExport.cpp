// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/PdfExport.h"
#include "common/CoreBridge.h"

#include "common/AppContext.h"
#include "common/Seams.h"
#include "output/ExportTarget.h"
#include "output/PagedOutput.h"
#include "output/TablePrintout.h"

#include "platform/TextFile.h"
#include "reports/CourseCsvFile.h"
#include "reports/CourseReportTable.h"
#include "reports/Reports.h"
#include "text/DisplayedName.h"
#include "text/PathText.h"
#include "text/Translation.h"

#include <QBuffer>
#include <QDate>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextEdit>

#include <optional>
#include <string_view>

namespace ostrelin::ui
{

namespace
{

// Turns the course and the stock into PDF files by two different routes. The stock goes as plain
// report lines through ExportReport into a text document that Qt paginates. The course goes as a
// table, built by CourseReportPrintout and drawn by PaintTablePrintout through ExportPagedPdf.
// Both commands run inside RunGuarded, so the functions beneath them can let errors propagate.
QString JoinedLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        // The break goes before each line except the first, so "a" and "b" give two paragraphs
        // with no empty one after them. An empty list gives an empty text.
        if (k > 0)
            text += '\n';
        text += lines[k];
    }
    return ToQString(text);
}

void ExportReport(QWidget* parent, AppContext& context, const char* dialogTitle,
                  const std::vector<std::string>& lines, const char* printTitle,
                  const std::optional<std::filesystem::path>& source)
{
    // The proposed name comes from the source file when there is one; a cancelled dialog ends the
    // export without an error.
    const auto target = ChooseExportFile(
        parent, context, {dialogTitle, PdfDialogFilter},
        [](const std::filesystem::path& p) { return WithExtensionAdded(p, ".pdf"); },
        ProposedExportName(source, "parcours", ".pdf"));
    if (!target)
        return;
    WriteReportPdf(lines, QString::fromUtf8(Translated(printTitle)), *target);
}

} // namespace

QByteArray ReportPdfBytes(const std::vector<std::string>& lines, const QString& title)
{
    // The print path loads the lines into a hidden rich-text control as plain text and prints
    // its document; a control of the same kind gives the same document here.
    QTextEdit control;
    // Set as plain text, so characters that look like markup in a line are printed as they are.
    control.setPlainText(JoinedLines(lines));

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Ostrelin"));
        // Paper and orientation are set before the document is printed, because print breaks the
        // text into pages for the device's page.
        writer.setPageSize(QPageSize(PaperFor(QLocale())));
        writer.setPageOrientation(QPageLayout::Portrait);
        control.document()->print(&writer);
    }
    buffer.close();
    return bytes;
}

void WriteReportPdf(const std::vector<std::string>& lines, const QString& title,
                    const std::filesystem::path& name)
{
    // The bytes are complete before the write starts, so a failure while rendering never reaches
    // the file.
    const QByteArray bytes = ReportPdfBytes(lines, title);
    WriteFileAtomically(
        name, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

TablePrintout CourseReportPrintout(const AppContext& context, const QDate& date)
{
    const auto file = CourseFileInUse(context);
    const std::string fileName = file ? DisplayedName(PathToUtf8(*file)) : std::string();
    // No name is typed for this report, so an empty one is passed and PrintoutCourseName falls
    // back on the file: "club.dat" gives "club", and no file gives an empty name.
    const CourseReportTable table = MakeCourseReportTable(
        context.course, DecimalSeparator(), PrintoutCourseName(QString(), context).toStdString(),
        fileName, date.toString(QStringLiteral("dd/MM/yyyy")).toStdString());
    TablePrintout p;
    p.title = ToQString(table.title);
    // The course's results head every page, beside its file.
    p.subtitle = ToQString(table.fileLine + "     " + table.results);
    p.date = ToQString(table.date);
    for (const std::string& h : CourseLineHeadings())
        p.headings << ToQString(h);
    for (const CourseLineCells& row : table.rows) {
        QStringList cells;
        for (const std::string& c : row)
            cells << ToQString(c);
        p.rows << cells;
        // One flag is added with each row, keeping boldRows the same length as rows; no course
        // line is bold.
        p.boldRows << false;
    }
    for (const std::string& note : table.notes)
        p.notes << ToQString(note);
    return p;
}

void ExportCoursePdf(QWidget* parent, AppContext& context)
{
    RunGuarded(parent, [&] {
        // The table is built before the dialog opens, so it holds the course as it was when the
        // command began.
        const TablePrintout p = CourseReportPrintout(context, QDate::currentDate());
        ExportPagedPdf(
            parent, context, CoursePdfDialogTitle, ProposedPrintoutName(context, ""),
            [&p](QPagedPaintDevice& device) { PaintTablePrintout(device, p); },
            QString::fromUtf8(Translated(CourseReportTitle)));
    });
}

void ExportStockPdf(QWidget* parent, AppContext& context)
{
    RunGuarded(parent, [&] {
        std::optional<std::filesystem::path> stockFile;
        // An empty stored name means no stock file, and the optional then stays empty instead of
        // holding an empty path.
        if (!context.stock.lastStockFile.empty())
            stockFile = PathFromUtf8(context.stock.lastStockFile);
        ExportReport(parent, context, StockPdfDialogTitle, StockReportLines(context.stock),
                     Translated(StockReportTitle), stockFile);
    });
}

} // namespace ostrelin::ui
