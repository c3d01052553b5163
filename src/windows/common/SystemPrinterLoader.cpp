// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/SystemPrinter.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QStringList>

#include <stdexcept>

namespace ostrelin::ui::printer
{

#ifdef OSTRELIN_PRINTER_MODULE

namespace
{

// Where the module is looked for: beside the program (a build, or a copy of the program's
// folder), then in the installation's library folder.
QStringList ModuleFiles()
{
    const QString name = QStringLiteral("ostrelin-printer.so");
    const QDir programFolder(QCoreApplication::applicationDirPath());
    return {programFolder.filePath(name),
            QDir::cleanPath(programFolder.filePath(QStringLiteral(OSTRELIN_MODULES_FROM_BIN) +
                                                   QLatin1Char('/') + name))};
}

} // namespace

const Functions& SystemPrinter()
{
    static const Functions* functions = nullptr;
    if (functions != nullptr)
        return *functions;
    QStringList reasons;
    for (const QString& file : ModuleFiles()) {
        // The library stays loaded when the QLibrary goes: its functions serve till the end.
        QLibrary module(file);
        using Entry = const Functions* (*)();
        const auto entry = reinterpret_cast<Entry>(module.resolve("ostrelin_printer_functions"));
        if (entry != nullptr) {
            functions = entry();
            return *functions;
        }
        reasons << module.errorString();
    }
    throw std::runtime_error(
        QCoreApplication::translate("ostrelin::ui::Printing",
                                    "Le module d'impression est introuvable : %1")
            .arg(reasons.join(QStringLiteral(" ; ")))
            .toStdString());
}

#else

const Functions& SystemPrinter()
{
    return *ostrelin_printer_functions();
}

#endif

} // namespace ostrelin::ui::printer
