// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/RuleCheckReport.h"

#include "rules/RuleCheck.h"
#include "rules/RuleSet.h"
#include "text/DisplayedName.h"
#include "text/Translation.h"

#include <algorithm>

namespace ostrelin
{

// Words the result of a rule-set check as text. RuleCheckReportLines builds the heading, a block
// for each rule and the closing lines, and calls the other two functions for its last sentences.
// Nothing is judged here: the outcome comes from `check`, while the rule set gives only its name
// and source.
std::string RuleCheckVerdict(const RuleSetCheck& check)
{
    // Must come before the count: without results no rule is broken, and the verdict would say
    // that all are respected.
    if (check.results.empty())
        return Tr("reports", "Le règlement ne contient aucune règle.");
    const auto broken = std::count_if(check.results.begin(), check.results.end(),
                                      [](const RuleCheckResult& r) { return !r.respected; });
    if (broken == 0)
        return Tr("reports", "Toutes les règles sont respectées.");
    // The total is the number of rules checked, not of targets: 2 broken out of 9 results reads "2
    // règles sur 9".
    const std::string total = std::to_string(check.results.size());
    if (broken == 1)
        return FormatText(Tr("reports", "1 règle sur %1 n'est pas respectée."), {total});
    return FormatText(Tr("reports", "%1 règles sur %2 ne sont pas respectées."),
                      {std::to_string(broken), total});
}

std::string UncheckedLinesSentence(const RuleSetCheck& check)
{
    if (check.uncheckedLines.empty())
        return {};
    return FormatText(Tr("reports", "Lignes non vérifiées (distance sans hit zone) : %1."),
                      {LineList(check.uncheckedLines)});
}

std::vector<std::string> RuleCheckReportLines(const RuleSet& rules, const RuleSetCheck& check,
                                              const std::string& ruleSetFile,
                                              const std::string& courseName)
{
    // The names come from the command line or the rule set: shown with nothing a terminal
    // would act on.
    const std::string ruleSetShown = DisplayedName(ruleSetFile);
    std::vector<std::string> lines;
    // A rule set without a name is headed by its file name; the separate file line below is then
    // left out, as it would repeat it.
    lines.push_back(FormatText(Tr("reports", "Règlement : %1"),
                               {rules.name.empty() ? ruleSetShown : DisplayedText(rules.name)}));
    if (!rules.name.empty())
        lines.push_back(FormatText(Tr("reports", "Fichier : %1"), {ruleSetShown}));
    if (!rules.source.empty())
        lines.push_back(FormatText(Tr("reports", "Source : %1"), {DisplayedText(rules.source)}));
    lines.push_back(FormatText(check.targetCount == 1 ? Tr("reports", "Parcours : %1 (%2 cible)")
                                                      : Tr("reports", "Parcours : %1 (%2 cibles)"),
                               {DisplayedName(courseName), std::to_string(check.targetCount)}));
    for (const RuleCheckResult& r : check.results) {
        lines.push_back("");
        lines.push_back(FormatText(Tr("reports", "%1 : %2"), {r.statusText(), r.description}));
        lines.push_back(FormatText(Tr("reports", "    Constaté : %1"), {r.found}));
        // The list of lines decides, not the status: a broken rule that names no line gets no
        // fault line.
        if (!r.faultLines.empty())
            lines.push_back(FormatText(r.faultLines.size() == 1
                                           ? Tr("reports", "    Ligne en faute : %1")
                                           : Tr("reports", "    Lignes en faute : %1"),
                                       {LineList(r.faultLines)}));
    }
    lines.push_back("");
    // Tested here as well because UncheckedLinesSentence returns an empty string when there is
    // nothing to say, which would add an empty line before the verdict.
    if (!check.uncheckedLines.empty())
        lines.push_back(UncheckedLinesSentence(check));
    // Unchecked lines do not change the verdict, which counts only broken rules; the sentence just
    // before it tells the reader what was left out.
    lines.push_back(RuleCheckVerdict(check));
    return lines;
}

} // namespace ostrelin
