#pragma once

#include "app/Seams.h"

#include <QByteArray>
#include <QPageLayout>
#include <QString>

#include <filesystem>

class QPagedPaintDevice;
class QWidget;

namespace ostrelin::ui
{

// What the printouts drawn page by page share: the A4 sheet, their PDF and their printing.

// Sets an A4 page without margins up on the device, so that the painter's origin is the corner
// of the sheet; returns the device's pixels per millimetre.
double SetUpA4(QPagedPaintDevice& device, QPageLayout::Orientation orientation);

// The PDF of a printout, with its title as the document's title.
QByteArray PagedPdfBytes(const Printing::PagePainter& painter, const QString& title);

// Writes that PDF atomically. Throws FileError.
void WritePagedPdf(const Printing::PagePainter& painter, const QString& title,
                   const std::filesystem::path& name);

inline constexpr const char* PagedPdfDialogFilter = "Document PDF (*.pdf)|*.pdf";

// Asks for a PDF file in a save dialog opening on `folder` (".pdf" added when missing) and
// writes the printout there. False when the user cancels. Throws FileError.
bool ExportPagedPdf(QWidget* parent, const char* dialogTitle, const std::filesystem::path& folder,
                    const Printing::PagePainter& painter, const QString& title);

// Asks for the printing confirmation and, on "Oui", prints the printout on the default printer.
// Throws with the French message when printing fails.
void PrintPaged(QWidget* parent, const Printing::PagePainter& painter, const QString& title);

} // namespace ostrelin::ui
