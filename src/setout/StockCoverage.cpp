// SPDX-License-Identifier: GPL-3.0-or-later
#include "setout/StockCoverage.h"

#include "files/CourseFile.h"
#include "files/StockFile.h"
#include "setout/StockAssignment.h"
#include "sheet/CellText.h"
#include "sheet/HitZoneInventory.h"
#include "text/Translation.h"
#include "text/Windows1252.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>

namespace ostrelin
{

// Turns the inventory into a flat list with one wanted diameter per target, has AssignStock match
// that list to the stock, then folds the result back into one row per diameter. The choices come
// back in the order of the wanted list, so a choice's index is what ties it to its diameter.
// CoverageSummary then words the finished coverage from its rows and total shortfall alone,
// without looking at the stock again.
StockCoverage BuildStockCoverage(const HitZoneInventory& inventory, const StockState& stock,
                                 const SetOutOptions& options)
{
    // Every target of the inventory, largest diameter first, as the setting-out sheet wants them.
    std::vector<int> wanted;
    const int count = inventory.count();
    // Inventory rows are numbered from 1, and the second bound keeps k inside the vector if the
    // count exceeds it. A negative quantity adds no target.
    for (int k = 1; k <= count && k < static_cast<int>(inventory.rows.size()); ++k)
        wanted.insert(wanted.end(), static_cast<std::size_t>(std::max(0, inventory.quantity(k))),
                      inventory.diameter(k));
    StockAssignment assignment = AssignStock(wanted, stock, options);

    std::map<int, int>& offered = assignment.offered;
    std::map<int, int> unassigned;
    // With 25, 25 and 15 wanted and choices 0, -1 and 1, only the second target is left out,
    // giving a shortfall of 1 for 25 mm.
    for (std::size_t i = 0; i < wanted.size(); ++i)
        if (assignment.choices[i].offer < 0)
            ++unassigned[wanted[i]];

    StockCoverage coverage;
    for (int k = 1; k <= count && k < static_cast<int>(inventory.rows.size()); ++k) {
        CoverageRow row;
        row.diameter = inventory.diameter(k);
        row.needed = inventory.quantity(k);
        // A diameter absent from the map reads as 0.
        row.offered = offered[row.diameter];
        row.shortfall = unassigned[row.diameter];
        coverage.totalNeeded += row.needed;
        coverage.totalShortfall += row.shortfall;
        coverage.rows.push_back(row);
    }
    coverage.uncounted = std::move(assignment.unusable);
    return coverage;
}

std::string CoverageSummary(const StockCoverage& coverage)
{
    // Tested before the shortfall, which is also 0 when there are no rows and would announce full
    // coverage.
    if (coverage.rows.empty())
        return Translated(EmptyInventorySummary);
    if (coverage.totalShortfall == 0)
        return Tr("setout", "Le stock couvre tout le parcours.");
    std::string list;
    for (const CoverageRow& row : coverage.rows) {
        if (row.shortfall == 0)
            continue;
        if (!list.empty())
            list += ", ";
        list += FormatText(Tr("setout", "%1 de %2 mm"),
                           {std::to_string(row.shortfall), std::to_string(row.diameter)});
    }
    return FormatText(coverage.totalShortfall == 1 ? Tr("setout", "Il manque %1 cible : %2.")
                                                   : Tr("setout", "Il manque %1 cibles : %2."),
                      {std::to_string(coverage.totalShortfall), list});
}

} // namespace ostrelin
