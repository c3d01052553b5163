// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace ostrelin::cli
{

// Exit codes of ostrelin-report.
constexpr int ExitSuccess = 0;
constexpr int ExitRefused = 1;   // the calculation refused a line, or a rule is broken
constexpr int ExitFileError = 2; // a file could not be read, or a rule set is not valid
constexpr int ExitUsage = 64;    // wrong arguments
constexpr int ExitInternal = 70; // anything else

// Runs the tool on its arguments (without the program name), with the decimal separator of the
// user's locale. Report lines go to `out`, messages to `err`, both in UTF-8.
int RunReportTool(const std::vector<std::string>& arguments, char decimalSeparator,
                  std::ostream& out, std::ostream& err);

std::string UsageText();

} // namespace ostrelin::cli
