// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/RuleSet.h"
#include "text/Translation.h"

#include <string>
#include <vector>

namespace ostrelin
{

class TCourseSheet;

// A target of the calculated course: a line that the calculation rated.
struct CourseTarget {
    int line = 0;     // sheet line 1 to 50
    int hitZone = 0;  // mm
    int distance = 0; // m
    ShootingPosition position = ShootingPosition::Free;
    bool operator==(const CourseTarget&) const = default;
};

// The rated lines of the sheet (a rating in column 11), in line order. Empty before a
// calculation, and after any change that blanked the ratings.
std::vector<CourseTarget> CourseTargets(const TCourseSheet& sheet);

// The lines with a distance that the calculation did not rate (no hit zone): the check cannot
// judge them.
std::vector<int> UncheckedLines(const TCourseSheet& sheet);

// In French; statusText gives them in the language in use.
inline constexpr const char* RuleRespectedText = TrNoop("rules", "Respectée");
inline constexpr const char* RuleBrokenText = TrNoop("rules", "Non respectée");

// One rule of the rule set as checked: its description in the language of the check, whether it
// holds, the figure found ("28 cibles", "3 cibles hors limites"...) and the lines at fault, in line
// order (none when the fault is a missing target).
struct RuleCheckResult {
    std::string description;
    bool respected = true;
    std::string found;
    std::vector<int> faultLines;

    const char* statusText() const
    {
        return Translated(respected ? RuleRespectedText : RuleBrokenText);
    }
    bool operator==(const RuleCheckResult&) const = default;
};

struct RuleSetCheck {
    std::vector<RuleCheckResult> results; // in the order of the rule-set file's kinds
    std::vector<int> uncheckedLines;      // see UncheckedLines
    int targetCount = 0;

    bool allRespected() const;
};

// Checks the calculated course against every rule of the set. Distances are compared in metres
// (a rule set in yards is converted, 1 yd = 0.9144 m); "consecutive lines" are consecutive
// targets of the course, empty sheet lines left out. Figures use the decimal separator given.
RuleSetCheck CheckRuleSet(const RuleSet& rules, const TCourseSheet& sheet, char decimalSeparator);

// The same over targets already taken from a sheet.
RuleSetCheck CheckRuleSet(const RuleSet& rules, const std::vector<CourseTarget>& targets,
                          char decimalSeparator);

// "3, 7, 12": line numbers joined for a list.
std::string LineList(const std::vector<int>& lines);

} // namespace ostrelin
