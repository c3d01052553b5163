// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/RuleSet.h"
#include "setout/StockAssignment.h"
#include "setout/StockCoverage.h"
#include "text/Translation.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace ostrelin
{

class TCourseSheet;
struct StockState;

// What the setter does with a stock target's reducer on a lane.
enum class ReducerAction {
    None,   // the target has no reducer: it presents its own hit zone
    Keep,   // the reducer stays fitted: the target presents the reducer's hit zone
    Remove, // the reducer comes off: the target presents its plate's own hit zone
};

// The stock target set on a lane.
struct SetOutAssignment {
    int stockLine = 0;      // stock line 1 to 50; 51 onwards for the targets kept beyond it
    std::string silhouette; // trimmed
    ReducerAction reducer = ReducerAction::None;
    int reducerDiameter = 0; // mm, when the target has a reducer
    bool operator==(const SetOutAssignment&) const = default;
};

// One line of the calculated course and the stock target found for it, if any.
struct SetOutRow {
    int line = 0;
    int distance = 0; // m
    int hitZone = 0;  // mm wanted
    ShootingPosition position = ShootingPosition::Free;
    std::string marks; // the other marks of the line: "Venteux, Dénivelé ++", or empty
    std::optional<SetOutAssignment> target;
    bool hitZoneMissing = false; // a line with a distance and no hit zone: nothing to assign
    bool operator==(const SetOutRow&) const = default;
};

struct MissingDiameter {
    int diameter = 0;
    int count = 0;
    bool operator==(const MissingDiameter&) const = default;
};

struct SetOutSheet {
    std::vector<SetOutRow>
        rows; // the course's rated lines and those without a hit zone, in line order
    std::vector<int> unassignedLines;          // lines left without a target
    std::vector<MissingDiameter> missing;      // diameters to find, largest first
    std::vector<UncountedStockValue> unusable; // stock targets whose hit zone cannot be read
    int reducerRemovals = 0;                   // assignments that take a reducer off
};

// Sets the stock's targets on the lanes of the calculated course (its rated lines). Each stock
// target serves at most one line; as many lines as the stock allows get a target (a maximum
// matching), and among those assignments the one with the fewest reducers taken off. Lines
// wanting the same hit zone take the suitable stock targets in stock order.
SetOutSheet BuildSetOutSheet(const TCourseSheet& sheet, const StockState& stock,
                             const SetOutOptions& options = {});

// The hit-zone cell of a line with a distance and no hit zone, in French (Translated gives it in
// the language in use).
inline constexpr const char* HitZoneMissingText = TrNoop("setout", "Hit Zone non renseignée");

// "à genou", "debout", "libre", in the language in use.
const char* PositionWords(ShootingPosition position);

// The setting-out sheet as a table of texts, the same for the text report, the window and the
// PDF: the headings, then one row per course line.
inline constexpr int SetOutColumns = 8;
using SetOutCells = std::array<std::string, SetOutColumns>;
SetOutCells SetOutHeadings();
std::vector<SetOutCells> SetOutTableRows(const SetOutSheet& sheet);

// "Diamètres à trouver : 2 de 25 mm, 1 de 15 mm." or "Chaque ligne a sa cible dans le stock."
std::string SetOutSummary(const SetOutSheet& sheet);

// "Réducteurs : peuvent être retirés" or "Réducteurs : restent en place".
std::string SetOutReducerNote(const SetOutOptions& options);

// What follows the table: the summary, the lines left without a target, the reducers to take
// off and the stock targets that could not be read, the first SetOutListedUnreadable of them
// one by one and the others counted on one line.
inline constexpr std::size_t SetOutListedUnreadable = 30;
std::vector<std::string> SetOutNotes(const SetOutSheet& sheet);

// The text report: a title naming the course and the stock, the table in aligned columns,
// the summary, the lines left without a target and the stock targets that could not be read.
std::vector<std::string> SetOutReportLines(const SetOutSheet& sheet, const std::string& courseName,
                                           const std::string& stockName,
                                           const SetOutOptions& options);

} // namespace ostrelin
