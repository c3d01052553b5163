// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Seams.h"

#include <filesystem>
#include <optional>

class QWidget;

namespace ostrelin::ui
{

struct AppContext;

// Whether `target` may be written: true when no such file exists, or when the user answers Oui
// to "Le fichier "x" existe déjà. Voulez-vous le remplacer ?".
bool MayReplaceFile(QWidget* parent, const std::filesystem::path& target);

// The context the export dialogs' titles and filters are listed under in the catalogues:
// they are marked for the catalogue in that context and ChooseExportFile translates them.
inline constexpr const char* ExportContext = "ostrelin::ui::Export";

// Asks where to write an export (PDF, CSV, picture): the save dialog, titled and filtered in
// the language in use, opens in the exports' folder and proposes `proposedName` (see
// ProposedExportName); the extension rule applies to the name confirmed, and an existing file is
// replaced only once the user said so.
// std::nullopt when the user cancels or declines.
std::optional<std::filesystem::path> ChooseExportFile(QWidget* parent, AppContext& context,
                                                      const DialogText& text, ExtensionRule rule,
                                                      const std::filesystem::path& proposedName);

} // namespace ostrelin::ui
