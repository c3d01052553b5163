// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace ostrelin
{

// The shooting position of a course line: column 3, 4 or 5 of the sheet.
enum class ShootingPosition { Free = 0, Kneeling = 1, Standing = 2 };

// A set of positions; all false means "no position".
struct PositionSet {
    std::array<bool, 3> has{};

    static PositionSet All() { return {{true, true, true}}; }
    bool contains(ShootingPosition p) const { return has[static_cast<std::size_t>(p)]; }
    bool any() const { return has[0] || has[1] || has[2]; }
    bool all() const { return has[0] && has[1] && has[2]; }
    bool operator==(const PositionSet&) const = default;
};

// The unit in which a rule set writes its distances. 1 yd = 0.9144 m exactly.
enum class LengthUnit { Metre, Yard };

// Bounds of a value, each optional; a lower bound may exclude its value ("plus de 35"), an upper
// bound too ("moins de 20"). The values are those written in the file, in its unit.
struct Bounds {
    std::optional<double> lower;
    std::optional<double> upper;
    bool lowerExcluded = false;
    bool upperExcluded = false;

    bool limited() const { return lower.has_value() || upper.has_value(); }
    // Whether `value`, in the same unit as the bounds after `factor` (metres per unit), lies
    // within them. Bounds are compared with a margin of a nanometre, so that a bound written
    // in yards holds the value it names exactly.
    bool contains(double value, double factor = 1.0) const;
    bool operator==(const Bounds&) const = default;
};

// A count of targets, each bound optional and inclusive.
struct CountBounds {
    std::optional<int> min;
    std::optional<int> max;

    bool limited() const { return min.has_value() || max.has_value(); }
    bool contains(int count) const { return (!min || count >= *min) && (!max || count <= *max); }
    bool operator==(const CountBounds&) const = default;
};

// "Hit zone from A to B mm at distances from C to D, at least N and at most M targets", for the
// targets shot from the given positions.
struct BandRule {
    std::string name;        // optional, shown before the description
    std::string englishName; // optional, shown instead of `name` in English
    PositionSet positions = PositionSet::All();
    Bounds hitZone;  // mm
    Bounds distance; // the rule set's unit
    CountBounds count;
    int fileLine = 0;
    bool operator==(const BandRule&) const = default;
};

// The targets of some positions: how many, and the hit zones and distances each must respect.
struct PositionRule {
    std::string name;
    std::string englishName;
    PositionSet positions;
    CountBounds count;
    Bounds hitZone;
    Bounds distance;
    int fileLine = 0;
    bool operator==(const PositionRule&) const = default;
};

// At most `maxCount` targets that meet the filters in any `window` consecutive targets of the
// course. A target meets the filters when its position is in `positions` (when given) and its
// hit zone is below `hitZoneBelow` (when given).
struct SpreadRule {
    std::string name;
    std::string englishName;
    std::optional<PositionSet> positions;
    std::optional<double> hitZoneBelow; // mm, strictly below
    int maxCount = 0;
    int window = 1;
    int fileLine = 0;
    bool operator==(const SpreadRule&) const = default;
};

// Reduced hit zones (below `belowMm`) make at most `maxPercent` % of the course's targets.
struct ReducedShareRule {
    double belowMm = 0;
    double maxPercent = 0;
    bool operator==(const ReducedShareRule&) const = default;
};

// A course-setting rule set as read from its file. Every rule is optional; distances are kept
// as written, in `unit`.
struct RuleSet {
    std::string name;
    std::string source;
    LengthUnit unit = LengthUnit::Metre;
    CountBounds targetCount;
    Bounds hitZone;  // every target, mm
    Bounds distance; // every target, in `unit`
    std::vector<BandRule> bands;
    // Every target of these positions must fall within at least one band that counts its
    // position; no position: no such rule.
    PositionSet bandCoverage;
    std::optional<ReducedShareRule> reducedShare;
    std::vector<PositionRule> positionRules;
    std::vector<SpreadRule> spreadRules;

    // Metres per unit of the rule set's distances.
    double metresPerUnit() const { return unit == LengthUnit::Yard ? 0.9144 : 1.0; }
    bool operator==(const RuleSet&) const = default;
};

// A rule's name as shown in the language in use: its English name in English when the file gives
// one, its own name otherwise (a user's rule set written in French only keeps its French names).
const std::string& RuleName(const std::string& name, const std::string& englishName);

// "m" or "yd".
const char* UnitSymbol(LengthUnit unit);
// "libre", "genou", "debout": the names the file uses.
const char* PositionKey(ShootingPosition position);

} // namespace ostrelin
