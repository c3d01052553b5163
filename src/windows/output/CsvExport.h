// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

class QWidget;

namespace ostrelin::ui
{

struct AppContext;

// "Exporter le parcours en CSV...": the course as the spreadsheet CSV of the command-line tool,
// in UTF-8 with a byte-order mark, written to a file chosen in a save dialog (".csv" added when
// missing). Errors are shown in the error box; nothing is thrown.
void ExportCourseCsv(QWidget* parent, AppContext& context);

inline constexpr const char* CsvDialogTitle =
    QT_TRANSLATE_NOOP("ostrelin::ui::Export", "Exporter le parcours en CSV");
inline constexpr const char* CsvDialogFilter =
    QT_TRANSLATE_NOOP("ostrelin::ui::Export", "Fichier CSV (*.csv)|*.csv");

} // namespace ostrelin::ui
