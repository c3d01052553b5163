// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace ostrelin
{

struct RuleSet;
struct RuleSetCheck;

// The text report of a rule-set check: the rule set's name and source, then for each rule its
// status ("Respectée" or "Non respectée"), its description, the figure found and the lines at
// fault, then the lines that could not be checked and a closing verdict.
std::vector<std::string> RuleCheckReportLines(const RuleSet& rules, const RuleSetCheck& check,
                                              const std::string& ruleSetFile,
                                              const std::string& courseName);

// "Toutes les règles sont respectées.", "1 règle sur 9 n'est pas respectée.", ...
std::string RuleCheckVerdict(const RuleSetCheck& check);

// The lines the check could not judge, as the report and the rule window both say it:
// "Lignes non vérifiées (distance sans hit zone) : 6, 9." Empty when every line was checked.
std::string UncheckedLinesSentence(const RuleSetCheck& check);

} // namespace ostrelin
