// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace ostrelin
{

// A file's name as a message shows it: bytes that are not UTF-8 and control characters (C0, DEL,
// C1) show as U+FFFD, so that a name can neither garble the UTF-8 of the message nor send
// commands to a terminal; an empty name shows as "".
std::string DisplayedName(std::string_view name);

} // namespace ostrelin
