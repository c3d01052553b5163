// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "setout/StockCoverage.h"

#include <map>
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

// The stock targets read for an assignment.
struct StockOffers {
    std::vector<StockOffer> offers;            // those that may be chosen, in stock order
    std::vector<UncountedStockValue> unusable; // those with no readable hit zone, in stock order
    std::map<int, int> offered; // per hit zone, the stock targets that can present it
};

struct StockAssignment : StockOffers {
    std::vector<StockChoice> choices; // one for each wanted hit zone, in its order
};

// Reads the stock's targets. With `wanted`, only those that may be chosen for it are kept: of
// the stock targets presenting a wanted hit zone (as they stand, or reducer off), the first in
// stock order, as many as there are wanted hit zones; further ones could only stand in for
// them. Without it, every stock target with a readable hit zone. `offered` and `unusable`
// count and list all of them either way.
StockOffers ReadStockOffers(const StockState& stock, const SetOutOptions& options,
                            const std::vector<int>* wanted);

// The choices for `wanted` among `offers` (indices into them), by the rule of AssignStock.
std::vector<StockChoice> AssignOffers(const std::vector<int>& wanted,
                                      const std::vector<StockOffer>& offers);

// Sets the stock's targets on the wanted hit zones, the one rule of the coverage and of the
// setting-out sheet. The stock targets are those of the stock file: the lines of the stock
// window that would be saved (silhouette and hit zone both filled), then the target lines kept
// beyond its 50 lines. Each stock target serves at most one hit zone; as many hit zones as the
// stock allows get a target (a maximum matching), and among those assignments the one with the
// fewest reducers taken off. Equal hit zones take the suitable stock targets in stock order.
StockAssignment AssignStock(const std::vector<int>& wanted, const StockState& stock,
                            const SetOutOptions& options);

} // namespace ostrelin
