// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

namespace ostrelin
{

class TCourseSheet;

// The distinct hit-zone diameters of the course with their quantities, largest first.
// Row 0 holds the count; rows 1..count a diameter and its quantity; the rest zeros.
struct HitZoneInventory {
    std::array<std::array<std::int32_t, 2>, 52> rows{};

    int count() const { return rows[0][0]; }
    int diameter(int k) const { return rows.at(static_cast<std::size_t>(k))[0]; }
    int quantity(int k) const { return rows.at(static_cast<std::size_t>(k))[1]; }
    bool operator==(const HitZoneInventory&) const = default;
};

// Rebuilds the inventory from column 1 of lines 1 to 50. A hit zone that is not a whole number
// throws ConversionError and leaves the inventory at count 0.
void BuildHitZoneInventory(const TCourseSheet& sheet, HitZoneInventory& inventory);

} // namespace ostrelin
