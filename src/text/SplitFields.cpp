// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/SplitFields.h"

#include <algorithm>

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
    // Fields are short: a plain walk over the bytes beats a library search started per field.
    const char* const data = line.data();
    for (long long i = p - 1; i + 1 < size; ++i)
        if (data[i] == '|' && data[i + 1] == '|')
            return i + 1;
    return 0;
}

} // namespace

void SplitFieldViews(std::string_view line, std::span<std::string_view> fields)
{
    const long long size = static_cast<long long>(line.size());
    long long previous = 1; // s0: the line's first separator
    for (std::string_view& field : fields) {
        const long long current = SearchSeparator(line, previous + 2);
        const long long start = previous + 2;     // position of the field's first character
        long long count = current - previous - 2; // 0 or less: empty field
        if (count > 0 && start <= size) {
            count = std::min(count, size - start + 1);
            field =
                line.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(count));
        } else {
            field = {};
        }
        previous = current;
    }
}

std::vector<std::string> SplitFields(std::string_view line, int n)
{
    std::vector<std::string> fields;
    if (n <= 0)
        return fields;
    std::vector<std::string_view> views(static_cast<std::size_t>(n));
    SplitFieldViews(line, views);
    fields.reserve(views.size());
    for (const std::string_view view : views)
        fields.emplace_back(view);
    return fields;
}

} // namespace ostrelin
