#pragma once

#include <QString>

#include <filesystem>
#include <string>
#include <vector>

class QTextEdit;
class QWidget;

namespace ostrelin::ui
{

// Prints report lines: written to a unique scratch file in appDir (Windows-1252, CR LF), loaded
// into the hidden rich-text control as plain text, printed as one job under the title, and the
// scratch file removed whatever happened. Errors are thrown with their French message.
void PrintTextReport(QTextEdit& hiddenRichEdit, const std::vector<std::string>& lines,
                     const QString& title, const std::filesystem::path& appDir);

} // namespace ostrelin::ui
