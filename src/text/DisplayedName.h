// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace ostrelin
{

// Outside text made safe to show in a message, a report line or a terminal: bytes that are not
// UTF-8 and control characters (C0, DEL and C1) each show as U+FFFD, so that the text can
// neither garble the UTF-8 around it nor send commands to a terminal. Everything else is kept.
std::string DisplayedText(std::string_view text);

// A file's name as the user gave it, for the start of a message: DisplayedText, and "" in
// double quotes for an empty name so that the message still shows where the name goes.
std::string DisplayedName(std::string_view name);

} // namespace ostrelin
