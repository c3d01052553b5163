// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Seams.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

#include <filesystem>
#include <string>

class QPagedPaintDevice;
class QWidget;

namespace ostrelin::ui
{

struct AppContext;

// What the printouts drawn page by page share: the A4 sheet, their PDF and their printing.

// The paper a PDF is written on: Letter in the United States and Canada, A4 elsewhere.
QPageSize::PageSizeId PaperFor(const QLocale& locale);

// Sets a page without margins up on the device, so that the painter's origin is the corner of
// the sheet: the printer's own paper, or for a PDF the paper of the user's locale. The
// printouts are drawn for A4: returns the device's pixels per millimetre of that drawing, made
// smaller where the paper is, so that the A4 drawing fits it whole.
double SetUpA4(QPagedPaintDevice& device, QPageLayout::Orientation orientation);

// The PDF of a printout, with its title as the document's title.
QByteArray PagedPdfBytes(const Printing::PagePainter& painter, const QString& title);

// Writes that PDF atomically. Throws FileError.
void WritePagedPdf(const Printing::PagePainter& painter, const QString& title,
                   const std::filesystem::path& name);

inline constexpr const char* PagedPdfDialogFilter =
    QT_TRANSLATE_NOOP("ostrelin::ui::Export", "Document PDF (*.pdf)|*.pdf");

// Asks for a PDF file as the other exports do (the exports' folder, `proposedName` proposed,
// ".pdf" added when missing, an existing file replaced only when the user says so) and writes
// the printout there. False when the user cancels. Throws FileError.
bool ExportPagedPdf(QWidget* parent, AppContext& context, const char* dialogTitle,
                    const std::filesystem::path& proposedName, const Printing::PagePainter& painter,
                    const QString& title);

// The course's name on a printout: the name typed, else the course file's name without its
// extension, else nothing.
QString PrintoutCourseName(const QString& typed, const AppContext& context);

// The name proposed for a printout's PDF: the course file's name followed by `suffix`
// ("club.dat" gives "club-cartes.pdf"), else "parcours" followed by it.
std::filesystem::path ProposedPrintoutName(const AppContext& context, const char* suffix);

// Asks for the printing confirmation and, on "Oui", prints the printout on the default printer.
// Throws with its message, in the language in use, when printing fails.
void PrintPaged(QWidget* parent, const Printing::PagePainter& painter, const QString& title);

// What a printout that could not start drawing says, in the language in use.
std::string PrintingFailedMessage();

} // namespace ostrelin::ui
