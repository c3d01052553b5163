// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/DisplayedName.h"

#include "files/Windows1252.h"

namespace ostrelin
{

// Walks the name one UTF-8 sequence at a time, putting U+FFFD for an invalid byte or a control
// character and copying the rest. A lone byte from 0x80 up counts as invalid; C2 9B, a C1 control,
// is replaced, while C2 A0 is kept.
std::string DisplayedName(std::string_view name)
{
    if (name.empty())
        return "\"\"";
    static constexpr std::string_view Replacement = "\xEF\xBF\xBD";
    std::string shown;
    for (std::size_t k = 0; k < name.size();) {
        const std::string_view sequence = Utf8SequenceAt(name, k);
        const auto first = static_cast<unsigned char>(sequence[0]);
        const bool invalid = sequence.size() == 1 && first >= 0x80;
        const bool c0 = first < 0x20 || first == 0x7F;
        const bool c1 =
            sequence.size() == 2 && first == 0xC2 && static_cast<unsigned char>(sequence[1]) < 0xA0;
        if (invalid || c0 || c1)
            shown += Replacement;
        else
            shown += sequence;
        k += sequence.size();
    }
    return shown;
}

} // namespace ostrelin
