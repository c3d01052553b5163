// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/RuleCheckReport.h"

#include "rules/RuleCheck.h"
#include "rules/RuleSet.h"
#include "text/DisplayedName.h"

#include <algorithm>

namespace ostrelin
{

std::string RuleCheckVerdict(const RuleSetCheck& check)
{
    if (check.results.empty())
        return "Le règlement ne contient aucune règle.";
    const auto broken = std::count_if(check.results.begin(), check.results.end(),
                                      [](const RuleCheckResult& r) { return !r.respected; });
    if (broken == 0)
        return "Toutes les règles sont respectées.";
    const std::string total = std::to_string(check.results.size());
    if (broken == 1)
        return "1 règle sur " + total + " n'est pas respectée.";
    return std::to_string(broken) + " règles sur " + total + " ne sont pas respectées.";
}

std::string UncheckedLinesSentence(const RuleSetCheck& check)
{
    if (check.uncheckedLines.empty())
        return {};
    return "Lignes non vérifiées (distance sans hit zone) : " + LineList(check.uncheckedLines) +
           ".";
}

std::vector<std::string> RuleCheckReportLines(const RuleSet& rules, const RuleSetCheck& check,
                                              const std::string& ruleSetFile,
                                              const std::string& courseName)
{
    // The names come from the command line or the rule set: shown with nothing a terminal
    // would act on.
    const std::string ruleSetShown = DisplayedName(ruleSetFile);
    std::vector<std::string> lines;
    lines.push_back("Règlement : " +
                    (rules.name.empty() ? ruleSetShown : DisplayedText(rules.name)));
    if (!rules.name.empty())
        lines.push_back("Fichier : " + ruleSetShown);
    if (!rules.source.empty())
        lines.push_back("Source : " + DisplayedText(rules.source));
    lines.push_back("Parcours : " + DisplayedName(courseName) + " (" +
                    std::to_string(check.targetCount) +
                    (check.targetCount == 1 ? " cible)" : " cibles)"));
    for (const RuleCheckResult& r : check.results) {
        lines.push_back("");
        lines.push_back(std::string(r.statusText()) + " : " + r.description);
        lines.push_back("    Constaté : " + r.found);
        if (!r.faultLines.empty())
            lines.push_back(
                (r.faultLines.size() == 1 ? "    Ligne en faute : " : "    Lignes en faute : ") +
                LineList(r.faultLines));
    }
    lines.push_back("");
    if (!check.uncheckedLines.empty())
        lines.push_back(UncheckedLinesSentence(check));
    lines.push_back(RuleCheckVerdict(check));
    return lines;
}

} // namespace ostrelin
