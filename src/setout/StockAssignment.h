// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "setout/StockCoverage.h"

#include <optional>
#include <string>
#include <vector>

namespace ostrelin
{

struct StockState;

// A stock target and the hit zones it can present: as it stands and, reducer off (when the
// options allow it), its plate's.
struct StockOffer {
    int line = 0; // stock line 1 to 50; 51 onwards for the targets kept beyond them
    std::string silhouette;
    std::optional<int> asIs;
    std::optional<int> plate; // only when a reducer can be taken off
    bool hasReducer = false;
    int reducerDiameter = 0;
};

// The stock target chosen for one wanted hit zone: which offer (-1 for none), and whether its
// reducer comes off.
struct StockChoice {
    int offer = -1;
    bool removal = false;
};

struct StockAssignment {
    std::vector<StockOffer> offers;            // the stock targets with a readable hit zone
    std::vector<UncountedStockValue> unusable; // the others, in stock order
    std::vector<StockChoice> choices;          // one for each wanted hit zone, in its order
};

// Sets the stock's targets on the wanted hit zones, the one rule of the coverage and of the
// setting-out sheet. The stock targets are those of the stock file: the lines of the stock
// window that would be saved (silhouette and hit zone both filled), then the target lines kept
// beyond its 50 lines. Each stock target serves at most one hit zone; as many hit zones as the
// stock allows get a target (a maximum matching), and among those assignments the one with the
// fewest reducers taken off. Equal hit zones take the suitable stock targets in stock order.
StockAssignment AssignStock(const std::vector<int>& wanted, const StockState& stock,
                            const SetOutOptions& options);

} // namespace ostrelin
