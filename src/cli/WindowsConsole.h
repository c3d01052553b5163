// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What ostrelin-report needs of Windows to take and give UTF-8 text like the POSIX build: the
// arguments as the user typed them, whatever the code page, and output that shows every character.

#include <string>
#include <string_view>
#include <vector>

namespace ostrelin::cli
{

// The program's arguments, without its name, in UTF-8, from the system's UTF-16 command line.
std::vector<std::string> CommandLineArguments();

// Writes UTF-8 text to standard output, or to standard error: as UTF-16 to a console, so that
// accented letters show whatever the console's code page; to a file or a pipe as UTF-8 with the
// CR LF line ends of Windows text. False when it could not be written.
bool WriteStandardOutput(std::string_view text);
bool WriteStandardError(std::string_view text);

} // namespace ostrelin::cli
