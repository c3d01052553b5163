// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/PrintTextReport.h"
#include "common/CoreBridge.h"

#include "common/AppContext.h"
#include "common/Seams.h"

#include "platform/ScratchFile.h"
#include "platform/TextFile.h"
#include "text/Windows1252.h"

#include <QCoreApplication>
#include <QTextEdit>

namespace ostrelin::ui
{

namespace
{

// Asked when a report could not be printed for want of a printer.
constexpr const char* OfferPdfQuestion =
    QT_TRANSLATE_NOOP("ostrelin::ui::Export", "Voulez-vous enregistrer le rapport en PDF ?");

// The scratch file's bytes as the rich-text control loads a file that is not rich text:
// Windows-1252 lines, one paragraph each.
QString PlainText(std::string_view bytes)
{
    LineReader reader = LineReader::OverBytes(bytes);
    std::string text;
    std::string line;
    bool first = true;
    while (reader.readLine(line)) {
        if (!first)
            text += '\n';
        first = false;
        AppendWindows1252AsUtf8(text, line);
    }
    return ToQString(text);
}

} // namespace

void PrintTextReport(QTextEdit& hiddenRichEdit, const std::vector<std::string>& lines,
                     const QString& title, const std::filesystem::path& appDir)
{
    // A file of its own name in the program folder, removed when this returns or throws, so
    // that a user's file is never overwritten or deleted. It is written and read back through
    // the descriptor that created it: the name may be swapped for a link meanwhile.
    ScratchFile scratch(appDir, ".dat");
    scratch.write(TextFileBytes(lines));
    hiddenRichEdit.setPlainText(PlainText(scratch.readBack()));
    Printing::printDocument(*hiddenRichEdit.document(), title);
}

void PrintReportOrOfferPdf(QWidget* parent, QTextEdit& hiddenRichEdit,
                           const std::vector<std::string>& lines, const QString& title,
                           AppContext& context, void (*exportPdf)(QWidget*, AppContext&))
{
    try {
        PrintTextReport(hiddenRichEdit, lines, title, context.appDir);
    } catch (const NoPrinterError& e) {
        MessageBoxes::error(parent, QString::fromUtf8(e.what()));
        if (MessageBoxes::question(
                parent, QCoreApplication::translate("ostrelin::ui::Export", OfferPdfQuestion)))
            exportPdf(parent, context);
    }
}

} // namespace ostrelin::ui
