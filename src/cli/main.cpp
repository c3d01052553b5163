// SPDX-License-Identifier: GPL-3.0-or-later
// ostrelin-report: the course and stock reports, the course as CSV, its check against a rule set
// and its setting-out sheet from a stock, on standard output.

#include "cli/ReportTool.h"
#include "text/Language.h"
#include "text/Translation.h"

#include <clocale>
#include <cstring>
#include <iostream>

#ifdef _WIN32
#include "cli/WindowsConsole.h"

#include <sstream>
#endif

int main(int argc, char** argv)
{
    // Numbers follow the decimal separator of the user's locale, as in the program's windows.
    std::setlocale(LC_ALL, "");
    // French under a French locale, English under any other, as the program's windows.
    ostrelin::SetLanguage(ostrelin::LanguageFromEnvironment());
    const char* point = std::localeconv()->decimal_point;
    const char separator = point != nullptr && std::strlen(point) == 1 ? point[0] : '.';
#ifdef _WIN32
    // The arguments in UTF-8 from the UTF-16 command line, not from argv's code page; the texts
    // gathered, then written as Windows shows or stores them.
    (void)argc;
    (void)argv;
    std::ostringstream out;
    std::ostringstream err;
    const int code =
        ostrelin::cli::RunReportTool(ostrelin::cli::CommandLineArguments(), separator, out, err);
    ostrelin::cli::WriteStandardError(err.str());
    if (!ostrelin::cli::WriteStandardOutput(out.str())) {
        ostrelin::cli::WriteStandardError(
            std::string(ostrelin::Tr("cli", "Écriture impossible sur la sortie standard")) + "\n");
        return ostrelin::cli::ExitFileError;
    }
    return code;
#else
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const int code = ostrelin::cli::RunReportTool(arguments, separator, std::cout, std::cerr);
    std::cout.flush();
    if (!std::cout) {
        std::cerr << ostrelin::Tr("cli", "Écriture impossible sur la sortie standard") << '\n';
        return ostrelin::cli::ExitFileError;
    }
    return code;
#endif
}
