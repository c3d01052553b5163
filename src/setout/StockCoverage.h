// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sheet/CellText.h"
#include "text/Translation.h"

#include <string>
#include <string_view>
#include <vector>

namespace ostrelin
{

struct HitZoneInventory;
struct StockState;

// One diameter the course needs: how many targets, how many the stock presents with that hit
// zone, and how many are missing.
struct CoverageRow {
    int diameter = 0;
    int needed = 0;
    int offered = 0;
    int shortfall = 0;

    bool operator==(const CoverageRow&) const = default;
};

// A stock target whose presented hit zone is not a whole number of millimetres (or is 0, or too
// large to be one): it is listed apart rather than guessed at.
struct UncountedStockValue {
    int line = 0;           // stock line 1 to 50; 51 onwards for the targets kept beyond the sheet
    std::string silhouette; // trimmed
    std::string value;      // the presented hit zone, trimmed
    bool isReducer = false; // the value is the reducer's, not the target's own hit zone

    bool operator==(const UncountedStockValue&) const = default;
};

struct StockCoverage {
    std::vector<CoverageRow> rows;              // the inventory's order: largest diameter first
    std::vector<UncountedStockValue> uncounted; // in stock order
    int totalNeeded = 0;
    int totalShortfall = 0;
};

// A reducer is fitted when its trimmed text is neither blank nor "-" (a saved blank reducer
// reads back as "-").
inline bool HasReducer(std::string_view reducer)
{
    const std::string_view trimmed = TrimmedText(reducer);
    return !trimmed.empty() && trimmed != "-";
}

// The hit zone a stock target presents, read the way the import reads a saved stock: its reducer
// when the trimmed reducer is neither blank nor "-", its own hit zone otherwise. Trimmed.
inline std::string_view PresentedHitZone(std::string_view hitZone, std::string_view reducer)
{
    return HasReducer(reducer) ? TrimmedText(reducer) : TrimmedText(hitZone);
}

struct SetOutOptions {
    // A reducer may be taken off to present the plate's own hit zone.
    bool allowReducerRemoval = true;
};
// Every reducer stays where it is.
inline constexpr SetOutOptions KeepReducers{false};

// Compares the inventory of the last calculation with the stock as it stands in the stock
// window, saved or not, by the setting-out sheet's assignment (AssignStock), so that both count
// the same missing targets. `offered`: the stock targets that can present the diameter (with
// their reducer off too, when the options allow it); `shortfall`: the targets of that diameter
// the assignment leaves without a stock target.
StockCoverage BuildStockCoverage(const HitZoneInventory& inventory, const StockState& stock,
                                 const SetOutOptions& options = KeepReducers);

// "Il manque 3 cibles : 2 de 25 mm, 1 de 15 mm.", "Il manque 1 cible : 1 de 25 mm." or
// "Le stock couvre tout le parcours."; with an empty inventory, a line saying there is nothing
// to cover yet. In the language in use.
std::string CoverageSummary(const StockCoverage& coverage);

// In French; Translated gives it in the language in use.
inline constexpr const char* EmptyInventorySummary =
    TrNoop("setout", "Aucune cible nécessaire : calculez d'abord le parcours.");

} // namespace ostrelin
