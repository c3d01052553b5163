// SPDX-License-Identifier: GPL-3.0-or-later
// The printing module: what the program prints on a printer goes through here, and only here
// is Qt Print Support used.
#include "common/SystemPrinter.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

namespace
{

using ostrelin::ui::printer::Functions;
using ostrelin::ui::printer::Outcome;
using ostrelin::ui::printer::PagePainter;

// One job under a title on the default printer: `print` draws it on the printer given.
Outcome PrintOnDefaultPrinter(const QString& title, bool fullPage,
                              const std::function<void(QPrinter&)>& print)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return Outcome::NoPrinter;
    QPrinter printer(info);
    printer.setDocName(title);
    printer.setFullPage(fullPage);
    print(printer);
    return printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted
               ? Outcome::Failed
               : Outcome::Printed;
}

Outcome PrintDocument(const QTextDocument& document, const QString& title)
{
    return PrintOnDefaultPrinter(title, false,
                                 [&document](QPrinter& printer) { document.print(&printer); });
}

Outcome PrintPages(const PagePainter& painter, const QString& title)
{
    // The painter places everything from the corner of the sheet, as on its PDF.
    return PrintOnDefaultPrinter(title, true, [&painter](QPrinter& printer) { painter(printer); });
}

bool IsPaperPrinter(const QPagedPaintDevice& device)
{
    const auto* printer = dynamic_cast<const QPrinter*>(&device);
    return printer != nullptr && printer->outputFormat() == QPrinter::NativeFormat;
}

const Functions TheFunctions{PrintDocument, PrintPages, IsPaperPrinter};

} // namespace

#ifdef OSTRELIN_PRINTER_MODULE
extern "C" Q_DECL_EXPORT const Functions* ostrelin_printer_functions()
#else
extern "C" const Functions* ostrelin_printer_functions()
#endif
{
    return &TheFunctions;
}
