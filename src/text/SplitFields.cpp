// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/SplitFields.h"

namespace ostrelin
{

namespace
{

// Position (from 1) of the first "||" that starts at p or later and lies wholly within the
// line; 0 when there is none, also when p lies beyond the end.
long long SearchSeparator(std::string_view line, long long p)
{
    const long long size = static_cast<long long>(line.size());
    if (p < 1)
        p = 1;
    if (p + 1 > size)
        return 0;
    const std::size_t found = line.find("||", static_cast<std::size_t>(p - 1));
    return found == std::string_view::npos ? 0 : static_cast<long long>(found) + 1;
}

} // namespace

std::vector<std::string> SplitFields(std::string_view line, int n)
{
    std::vector<std::string> fields;
    if (n <= 0)
        return fields;
    fields.reserve(static_cast<std::size_t>(n));
    const long long size = static_cast<long long>(line.size());
    long long previous = 1; // s0: the line's first separator
    for (int k = 1; k <= n; ++k) {
        const long long current = SearchSeparator(line, previous + 2);
        const long long start = previous + 2;     // position of the field's first character
        long long count = current - previous - 2; // 0 or less: empty field
        if (count > 0 && start <= size) {
            count = std::min(count, size - start + 1);
            fields.emplace_back(
                line.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(count)));
        } else {
            fields.emplace_back();
        }
        previous = current;
    }
    return fields;
}

} // namespace ostrelin
