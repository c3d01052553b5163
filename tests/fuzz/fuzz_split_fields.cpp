// SPDX-License-Identifier: GPL-3.0-or-later
// The field search on any line: n fields, each a piece of the line, and a well-formed line built
// from fields without bars gives those fields back.

#include "files/CourseFile.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using namespace ostrelin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int n = data[0] % 16;
    const std::string_view line(reinterpret_cast<const char*>(data + 1), size - 1);

    const std::vector<std::string> fields = SplitFields(line, n);
    if (fields.size() != static_cast<std::size_t>(n))
        std::abort();
    for (const std::string& field : fields) {
        if (line.find(field) == std::string_view::npos)
            std::abort();
    }

    // The same bytes cut at every byte 0 into fields, bars taken out, joined by separators.
    std::vector<std::string> parts(1);
    for (const char c : line) {
        if (c == '\0')
            parts.emplace_back();
        else if (c != '|')
            parts.back().push_back(c);
    }
    std::string wellFormed = "||";
    for (const std::string& part : parts)
        wellFormed += part + "||";
    if (SplitFields(wellFormed, static_cast<int>(parts.size())) != parts)
        std::abort();
    return 0;
}
