// SPDX-License-Identifier: GPL-3.0-or-later
#include "setout/StockCoverage.h"

#include "files/CourseFile.h"
#include "files/StockFile.h"
#include "sheet/CellText.h"
#include "sheet/HitZoneInventory.h"
#include "text/Windows1252.h"

#include <charconv>
#include <map>
#include <optional>

namespace ostrelin
{

namespace
{

struct StockTally {
    std::map<int, int> offered; // diameter -> number of targets presenting it
    std::vector<UncountedStockValue> uncounted;

    void add(int line, std::string_view silhouette, std::string_view hitZone,
             std::string_view reducer)
    {
        if (IsBlank(silhouette) || IsBlank(hitZone))
            return; // not a stock target: never saved, never imported
        const std::string_view shown = PresentedHitZone(hitZone, reducer);
        if (const std::optional<int> diameter = WholeMillimetres(shown)) {
            ++offered[*diameter];
            return;
        }
        uncounted.push_back(
            {line, std::string(TrimmedText(silhouette)), std::string(shown), HasReducer(reducer)});
    }
};

} // namespace

bool HasReducer(std::string_view reducer)
{
    const std::string_view trimmed = TrimmedText(reducer);
    return !trimmed.empty() && trimmed != "-";
}

std::string_view PresentedHitZone(std::string_view hitZone, std::string_view reducer)
{
    return HasReducer(reducer) ? TrimmedText(reducer) : TrimmedText(hitZone);
}

StockCoverage BuildStockCoverage(const HitZoneInventory& inventory, const StockState& stock)
{
    StockTally tally;
    const TStockSheet& sheet = stock.sheet;
    for (int line = 1; line <= TStockSheet::Lines; ++line)
        tally.add(line, sheet.cell(1, line), sheet.cell(2, line), sheet.cell(3, line));
    int line = TStockSheet::Lines;
    stock.extraLines.forEachLine([&](std::string_view kept) {
        // Kept as the file's bytes: as much of the line as the sheet's lines are read.
        const std::vector<std::string> fields = SplitFields(kept.substr(0, TargetLineBytesRead), 3);
        tally.add(++line, Windows1252ToUtf8(fields[0]), Windows1252ToUtf8(fields[1]),
                  Windows1252ToUtf8(fields[2]));
    });

    StockCoverage coverage;
    const int count = inventory.count();
    for (int k = 1; k <= count && k < static_cast<int>(inventory.rows.size()); ++k) {
        CoverageRow row;
        row.diameter = inventory.diameter(k);
        row.needed = inventory.quantity(k);
        const auto found = tally.offered.find(row.diameter);
        row.offered = found == tally.offered.end() ? 0 : found->second;
        row.shortfall = row.needed > row.offered ? row.needed - row.offered : 0;
        coverage.totalNeeded += row.needed;
        coverage.totalShortfall += row.shortfall;
        coverage.rows.push_back(row);
    }
    coverage.uncounted = std::move(tally.uncounted);
    return coverage;
}

std::string CoverageSummary(const StockCoverage& coverage)
{
    if (coverage.rows.empty())
        return EmptyInventorySummary;
    if (coverage.totalShortfall == 0)
        return "Le stock couvre tout le parcours.";
    std::string text = "Il manque " + std::to_string(coverage.totalShortfall) +
                       (coverage.totalShortfall == 1 ? " cible : " : " cibles : ");
    bool first = true;
    for (const CoverageRow& row : coverage.rows) {
        if (row.shortfall == 0)
            continue;
        if (!first)
            text += ", ";
        text += std::to_string(row.shortfall) + " de " + std::to_string(row.diameter) + " mm";
        first = false;
    }
    return text + ".";
}

} // namespace ostrelin
