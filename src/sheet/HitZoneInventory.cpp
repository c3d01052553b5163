// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/HitZoneInventory.h"

#include "rating/Conversion.h"
#include "sheet/CourseSheet.h"

#include <algorithm>
#include <functional>

namespace ostrelin
{

void BuildHitZoneInventory(const TCourseSheet& sheet, HitZoneInventory& inventory)
{
    // Slot r holds the value of line r; slots 0 and 51 never get a line and stay 0.
    std::array<std::int32_t, 52> slots{};
    inventory.rows = {};

    for (int line = 1; line <= TCourseSheet::Lines; ++line) {
        const std::string_view text = sheet.trimmed(col::HitZone, line);
        if (!text.empty()) {
            // A text that is not a whole number ends the build here, the table at count 0.
            slots[static_cast<std::size_t>(line)] = StrToInt(text);
        }
    }

    std::sort(slots.begin(), slots.end(), std::greater<>());

    // Equal diameters are neighbours once sorted; zeros are no target. A negative value (from a
    // line that no check has seen) is grouped like any other, after the zeros.
    std::int32_t& count = inventory.rows[0][0];
    for (const std::int32_t value : slots) {
        if (value == 0) {
            continue;
        }
        auto& last = inventory.rows[static_cast<std::size_t>(count)];
        if (count > 0 && value == last[0]) {
            ++last[1];
        } else {
            ++count;
            inventory.rows[static_cast<std::size_t>(count)] = {value, 1};
        }
    }
}

} // namespace ostrelin
