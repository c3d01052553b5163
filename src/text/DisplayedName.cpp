// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/DisplayedName.h"

#include "text/Windows1252.h"

namespace ostrelin
{

std::string DisplayedText(std::string_view text)
{
    static constexpr std::string_view Replacement = "\xEF\xBF\xBD";
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t k = 0; k < text.size();) {
        const std::string_view sequence = Utf8SequenceAt(text, k);
        const auto first = static_cast<unsigned char>(sequence[0]);
        // A valid sequence of one byte is ASCII, so a lone byte of 0x80 or more means decoding
        // failed.
        const bool invalid = sequence.size() == 1 && first >= 0x80;
        const bool c0 = first < 0x20 || first == 0x7F;
        // C1 controls are encoded C2 80 to C2 9F; C2 A0, the no-break space, is kept.
        const bool c1 =
            sequence.size() == 2 && first == 0xC2 && static_cast<unsigned char>(sequence[1]) < 0xA0;
        if (invalid || c0 || c1)
            shown += Replacement;
        else
            shown += sequence;
        // At least one byte, even after an invalid one, so the loop ends.
        k += sequence.size();
    }
    return shown;
}

std::string DisplayedName(std::string_view name)
{
    if (name.empty())
        return "\"\"";
    return DisplayedText(name);
}

} // namespace ostrelin
