// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ostrelin
{

// Cuts a line that starts with "||" into its fields 1 to n by the field search (missing
// separators make neighbouring fields run together; once none is left, fields repeat).
std::vector<std::string> SplitFields(std::string_view line, int n);

// The same fields as views into `line`, as many as `fields` holds: no copy.
void SplitFieldViews(std::string_view line, std::span<std::string_view> fields);

} // namespace ostrelin
