// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/ExportTarget.h"

#include "common/AppContext.h"
#include "common/CoreBridge.h"

#include <QCoreApplication>

#include <system_error>

namespace ostrelin::ui
{

// Settles where an export goes before anything is written. ChooseExportFile runs the save dialog,
// passes the answer to MayReplaceFile and hands back a path only when both steps agree.
bool MayReplaceFile(QWidget* parent, const std::filesystem::path& target)
{
    std::error_code error;
    // With an error code given, a failed lookup does not throw; it counts as no file, and no
    // question is asked.
    if (!std::filesystem::exists(target, error))
        return true;
    return MessageBoxes::question(
        parent,
        QCoreApplication::translate("ostrelin::ui::Export",
                                    "Le fichier \"%1\" existe déjà. Voulez-vous le remplacer ?")
            .arg(ToShownName(target.filename())));
}

std::optional<std::filesystem::path> ChooseExportFile(QWidget* parent, AppContext& context,
                                                      const DialogText& text, ExtensionRule rule,
                                                      const std::filesystem::path& proposedName)
{
    const std::filesystem::path folder = DialogFolderFor(context, ExportFiles);
    // The translated texts stay in named byte arrays because the dialog receives bare pointers
    // into them.
    const QByteArray title = QCoreApplication::translate(ExportContext, text.title).toUtf8();
    const QByteArray filter = QCoreApplication::translate(ExportContext, text.filter).toUtf8();
    const auto target = FileDialogs::saveFile(parent, {title.constData(), filter.constData()},
                                              folder, rule, folder / proposedName);
    if (!target)
        return std::nullopt;
    if (!MayReplaceFile(parent, *target))
        return std::nullopt;
    // Done last, so a cancelled dialog or a declined replacement leaves the remembered choice as
    // it was.
    RememberChosenFile(context, ExportFiles, *target);
    return target;
}

} // namespace ostrelin::ui
