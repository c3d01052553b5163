// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "output/TablePrintout.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <filesystem>
#include <string>
#include <vector>

class QDate;
class QWidget;

namespace ostrelin::ui
{

struct AppContext;

// The PDF of report lines, laid out as the printout: the same plain-text document the print
// path sends to the printer (one paragraph per line, in a rich-text control's default font,
// long lines wrapped), on A4 pages, with the print title as the document's title.
QByteArray ReportPdfBytes(const std::vector<std::string>& lines, const QString& title);

// Writes that PDF atomically: a failure leaves an existing file as it was. Throws FileError.
void WriteReportPdf(const std::vector<std::string>& lines, const QString& title,
                    const std::filesystem::path& name);

// The course report as a table for its PDF, dated `date`: the course's name and file, one row
// per line with its rating and class, then the course's rating and class, the number of targets
// and the targets per hit-zone diameter.
TablePrintout CourseReportPrintout(const AppContext& context, const QDate& date);

// "Exporter le parcours en PDF...": that table (title "Parcours FT"), on the locale's paper;
// "Exporter le stock en PDF...": the stock report lines (title "Stock de cibles FT"). Each is
// written to a PDF file chosen in a save dialog, ".pdf" added when missing. No printing
// confirmation is asked. Errors are shown in the error box; nothing is thrown.
void ExportCoursePdf(QWidget* parent, AppContext& context);
void ExportStockPdf(QWidget* parent, AppContext& context);

// The save dialog's texts.
inline constexpr const char* CoursePdfDialogTitle =
    QT_TRANSLATE_NOOP("ostrelin::ui::Export", "Exporter le parcours en PDF");
inline constexpr const char* StockPdfDialogTitle =
    QT_TRANSLATE_NOOP("ostrelin::ui::Export", "Exporter le stock en PDF");
inline constexpr const char* PdfDialogFilter =
    QT_TRANSLATE_NOOP("ostrelin::ui::Export", "Document PDF (*.pdf)|*.pdf");

} // namespace ostrelin::ui
