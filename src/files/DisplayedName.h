// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace ostrelin
{

// A file's name as the user gave it (UTF-8), for a message. Bytes that are not UTF-8 and
// control characters show as U+FFFD, so that a name can neither garble the UTF-8 of the
// messages nor send commands to a terminal; an empty name shows as "".
std::string DisplayedName(const std::string& name);

} // namespace ostrelin
