// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Printing on the system's default printer, through Qt Print Support. On Linux this is a module
// of its own, ostrelin-printer.so, loaded the first time something is printed, so that the
// program does not load Qt Print Support and look up its symbols at every start; on Windows it
// is part of the program.

#include <functional>

class QPagedPaintDevice;
class QString;
class QTextDocument;

namespace ostrelin::ui::printer
{

enum class Outcome { Printed, NoPrinter, Failed };

using PagePainter = std::function<void(QPagedPaintDevice& device)>;

struct Functions {
    // Prints a document as one job under a title on the default printer.
    Outcome (*printDocument)(const QTextDocument& document, const QString& title);
    // Prints a printout drawn page by page, the whole sheet of paper given to the painter.
    Outcome (*printPages)(const PagePainter& painter, const QString& title);
    // Whether a device is a printer, which keeps the paper it was set up with (not a PDF).
    bool (*isPaperPrinter)(const QPagedPaintDevice& device);
};

// The printing functions, from the module, loaded on first use. Throws std::runtime_error with
// a message in the language in use when the module cannot be found or loaded.
const Functions& SystemPrinter();

} // namespace ostrelin::ui::printer

// The module's one entry point.
extern "C" const ostrelin::ui::printer::Functions* ostrelin_printer_functions();
