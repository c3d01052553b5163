// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <filesystem>
#include <string>
#include <vector>

class QTextEdit;
class QWidget;

namespace ostrelin::ui
{

struct AppContext;

// Prints report lines: written to a unique scratch file in appDir (Windows-1252, CR LF), loaded
// into the hidden rich-text control as plain text, printed as one job under the title, and the
// scratch file removed whatever happened. Errors are thrown with their French message.
void PrintTextReport(QTextEdit& hiddenRichEdit, const std::vector<std::string>& lines,
                     const QString& title, const std::filesystem::path& appDir);

// The print command of a report: prints as PrintTextReport does; when there is no default
// printer, the error box says so and "Voulez-vous enregistrer le rapport en PDF ?" follows: Oui
// runs the PDF export of the same report (`exportPdf`, its save dialog, then the file), Non
// ends the command. Other errors are thrown with their French message.
void PrintReportOrOfferPdf(QWidget* parent, QTextEdit& hiddenRichEdit,
                           const std::vector<std::string>& lines, const QString& title,
                           AppContext& context, void (*exportPdf)(QWidget*, AppContext&));

} // namespace ostrelin::ui
