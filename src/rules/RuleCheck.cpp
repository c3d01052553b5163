// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/RuleCheck.h"

#include "sheet/CellText.h"
#include "sheet/CourseSheet.h"
#include "text/Translation.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <set>

namespace ostrelin
{

namespace
{

// Empty when the text is not a whole number or does not fit an int, so a caller can skip the line
// instead of working with a wrong value.
std::optional<int> WholeNumber(std::string_view trimmed)
{
    if (!IsWholeNumberText(trimmed))
        return std::nullopt;
    int value = 0;
    const auto [end, error] =
        std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    // Digits alone do not guarantee success: a number too large for an int sets the error. The end
    // must also be reached, or a partly read text would pass for a number.
    if (error != std::errc() || end != trimmed.data() + trimmed.size())
        return std::nullopt;
    return value;
}

// The shortest text that reads back as the value, with the decimal separator given. The fixed
// notation of a double takes at most 309 digits before the point, or about 330 characters for
// the smallest ones, and a sign: the buffer holds any. Should it not fit all the same, the
// general notation (at most 24 characters) is written instead, never bytes it did not write.
std::string Number(double value, char separator)
{
    std::array<char, 352> buffer;
    char* const first = buffer.data();
    char* const last = first + buffer.size();
    std::to_chars_result result = std::to_chars(first, last, value, std::chars_format::fixed);
    if (result.ec != std::errc())
        result = std::to_chars(first, last, value, std::chars_format::general);
    // result.ptr marks the end of the written text only on success; otherwise the string is left
    // empty.
    std::string text(first, result.ec == std::errc() ? result.ptr : first);
    // to_chars writes a point whatever the locale, so the separator is put in afterwards.
    std::replace(text.begin(), text.end(), '.', separator);
    return text;
}

// "1 cible", "3 cibles": French takes the singular for 0 too, English only for 1.
std::string Targets(int n)
{
    const bool one = CurrentLanguage() == Language::French ? n <= 1 : n == 1;
    return FormatText(one ? Tr("rules", "%1 cible") : Tr("rules", "%1 cibles"),
                      {std::to_string(n)});
}

// "de 15 à 19", "au moins 3 cibles"...: a pattern of the rules' wording with its value.
std::string Worded(const char* pattern, std::initializer_list<std::string_view> values)
{
    return FormatText(Translated(pattern), values);
}

// These patterns are shared by RangeText and CountText, and Worded translates them when they are
// used, so they follow the language in use at that moment.
constexpr const char* FromTo = TrNoop("rules", "de %1 à %2");
constexpr const char* AtLeast = TrNoop("rules", "au moins %1");
constexpr const char* AtMost = TrNoop("rules", "au plus %1");

// Two included bounds read as one phrase, "de 15 à 19 mm". Otherwise each side is worded by
// itself: above 15 excluded and up to 19 included gives "plus de 15 et jusqu'à 19 mm". Without any
// bound just the unit would come out, so the callers test limited() first.
std::string RangeText(const Bounds& b, std::string_view unit, char separator)
{
    const std::string suffix = " " + std::string(unit);
    // Lambdas put off reading the optionals until the bound is known to exist.
    const auto low = [&] { return Number(*b.lower, separator); };
    const auto high = [&] { return Number(*b.upper, separator); };
    if (b.lower && b.upper && !b.lowerExcluded && !b.upperExcluded)
        return Worded(FromTo, {low(), high()}) + suffix;
    std::string text;
    if (b.lower)
        text = Worded(b.lowerExcluded ? TrNoop("rules", "plus de %1") : AtLeast, {low()});
    if (b.upper) {
        if (!text.empty())
            text += Tr("rules", " et ");
        // An included upper bound reads "au plus" when it stands alone and "jusqu'à" after a lower
        // one.
        text += Worded(b.upperExcluded ? TrNoop("rules", "moins de %1")
                       : b.lower       ? TrNoop("rules", "jusqu'à %1")
                                       : AtMost,
                       {high()});
    }
    return text + suffix;
}

// Needs at least one bound, since the last return reads max without a test; the callers check
// limited() first. Equal bounds give "3 cibles", while 2 and 5 give "de 2 à 5 cibles", with the
// noun carried by the second number alone.
std::string CountText(const CountBounds& c)
{
    if (c.min && c.max)
        return *c.min == *c.max ? Targets(*c.min)
                                : Worded(FromTo, {std::to_string(*c.min), Targets(*c.max)});
    if (c.min)
        return Worded(AtLeast, {Targets(*c.min)});
    return Worded(AtMost, {Targets(*c.max)});
}

// "debout ou à genou"; empty for every position.
std::string PositionsText(const PositionSet& set)
{
    if (set.all())
        return {};
    // Indexed by the position's number, in step with set.has; reordering one without the other
    // would mislabel positions.
    static constexpr const char* Words[] = {TrNoop("rules", "en position libre"),
                                            TrNoop("rules", "à genou"), TrNoop("rules", "debout")};
    std::string text;
    // Counting down puts standing first and the free position last in the sentence.
    for (int p : {2, 1, 0}) {
        if (!set.has[static_cast<std::size_t>(p)])
            continue;
        if (!text.empty())
            text += Tr("rules", " ou ");
        text += Translated(Words[p]);
    }
    return text;
}

// The rule's description after its name in the language in use, when it has one.
template <typename Rule> std::string Named(const Rule& rule, const std::string& description)
{
    const std::string& name = RuleName(rule.name, rule.englishName);
    return name.empty() ? description : FormatText(Tr("rules", "%1 : %2"), {name, description});
}

// Turns one rule set and one list of targets into results. It keeps references to both, so they
// must outlive it; CheckRuleSet uses it as a temporary within a single statement. Each check words
// its rule, finds the lines at fault and hands both to add.
class Checker
{
public:
    Checker(const RuleSet& rules, const std::vector<CourseTarget>& targets, char separator)
        : m_rules(rules), m_targets(targets), m_separator(separator),
          m_unit(UnitSymbol(rules.unit)), m_factor(rules.metresPerUnit())
    {
    }

    // Results come out in the order of these blocks, and a rule without limits gives none. To be
    // called once per Checker, because the results are moved out at the end.
    std::vector<RuleCheckResult> run()
    {
        if (m_rules.targetCount.limited())
            targetCount();
        if (m_rules.hitZone.limited())
            limits(FormatText(Tr("rules", "Hit zone de chaque cible : %1"),
                              {hitZoneText(m_rules.hitZone)}),
                   m_rules.hitZone, {}, PositionSet::All());
        if (m_rules.distance.limited())
            limits(FormatText(Tr("rules", "Distance de chaque cible : %1"),
                              {distanceText(m_rules.distance)}),
                   {}, m_rules.distance, PositionSet::All());
        for (const BandRule& band : m_rules.bands)
            if (band.count.limited())
                bandCount(band);
        if (m_rules.bandCoverage.any())
            coverage();
        if (m_rules.reducedShare)
            reducedShare(*m_rules.reducedShare);
        for (const PositionRule& rule : m_rules.positionRules)
            positionRule(rule);
        for (const SpreadRule& rule : m_rules.spreadRules)
            spread(rule);
        // A member is not moved by a plain return, which would copy the vector.
        return std::move(m_results);
    }

private:
    const RuleSet& m_rules;
    const std::vector<CourseTarget>& m_targets;
    char m_separator;
    std::string m_unit;
    // The metres in one unit of the rules. within() passes it along with a distance; hit zones are
    // compared without a factor.
    double m_factor;
    std::vector<RuleCheckResult> m_results;

    std::string hitZoneText(const Bounds& b) const { return RangeText(b, "mm", m_separator); }
    std::string distanceText(const Bounds& b) const { return RangeText(b, m_unit, m_separator); }

    bool within(const CourseTarget& t, const Bounds& hitZone, const Bounds& distance) const
    {
        return hitZone.contains(t.hitZone) && distance.contains(t.distance, m_factor);
    }

    // The lines are those at fault. The default suits a result that concerns the course as a
    // whole, such as the number of targets.
    void add(std::string description, bool respected, std::string found,
             std::vector<int> lines = {})
    {
        m_results.push_back(
            {std::move(description), respected, std::move(found), std::move(lines)});
    }

    // "hit zone de 15 à 19 mm, distance de 13 à 25 yd"
    std::string limitsText(const Bounds& hitZone, const Bounds& distance) const
    {
        std::string text;
        if (hitZone.limited())
            text = FormatText(Tr("rules", "hit zone %1"), {hitZoneText(hitZone)});
        if (distance.limited())
            text += (text.empty() ? "" : ", ") +
                    FormatText(Tr("rules", "distance %1"), {distanceText(distance)});
        return text;
    }

    void targetCount()
    {
        const int n = static_cast<int>(m_targets.size());
        add(FormatText(Tr("rules", "Nombre de cibles : %1"), {CountText(m_rules.targetCount)}),
            m_rules.targetCount.contains(n), Targets(n));
    }

    // Every target of the positions within the bounds.
    void limits(std::string description, const Bounds& hitZone, const Bounds& distance,
                const PositionSet& positions)
    {
        // A target in another position is passed over, not reported. When no target has one of the
        // positions, the list stays empty and the rule is respected.
        std::vector<int> outside;
        for (const CourseTarget& t : m_targets)
            if (positions.contains(t.position) && !within(t, hitZone, distance))
                outside.push_back(t.line);
        // The number and the verdict are taken before the list is moved into add.
        const int n = static_cast<int>(outside.size());
        const bool held = outside.empty();
        std::string found = held ? std::string(Tr("rules", "toutes dans les limites"))
                                 : FormatText(Tr("rules", "%1 hors limites"), {Targets(n)});
        add(std::move(description), held, std::move(found), std::move(outside));
    }

    // The counterpart of limits(): it gathers the lines that fit the bounds, which counted() then
    // weighs against a number.
    std::vector<int> linesOf(const PositionSet& positions, const Bounds& hitZone,
                             const Bounds& distance) const
    {
        std::vector<int> lines;
        for (const CourseTarget& t : m_targets)
            if (positions.contains(t.position) && within(t, hitZone, distance))
                lines.push_back(t.line);
        return lines;
    }

    // Too many: the lines counted are at fault; too few: a target is missing, no line is.
    void counted(std::string description, const CountBounds& count, std::vector<int> lines)
    {
        const int n = static_cast<int>(lines.size());
        const bool held = count.contains(n);
        // For a count of 2 to 3, five lines are too many and all five are reported; a single line
        // also breaks the rule, but the list given is empty.
        const bool tooMany = count.max && n > *count.max;
        add(std::move(description), held, Targets(n),
            tooMany ? std::move(lines) : std::vector<int>{});
    }

    // The description leaves the positions out when the band applies to all of them. A target is
    // counted when its position, hit zone and distance all fit.
    void bandCount(const BandRule& band)
    {
        const std::string who = PositionsText(band.positions);
        const std::string limits = limitsText(band.hitZone, band.distance);
        const std::string count = CountText(band.count);
        const std::string description =
            who.empty() ? FormatText(Tr("rules", "Cibles, %1 : %2"), {limits, count})
                        : FormatText(Tr("rules", "Cibles %1, %2 : %3"), {who, limits, count});
        counted(Named(band, description), band.count,
                linesOf(band.positions, band.hitZone, band.distance));
    }

    // Checks that each target of the covered positions falls in at least one band. All bands are
    // considered, including those without a limited count, which run() skips when it counts
    // targets per band.
    void coverage()
    {
        std::vector<int> outside;
        for (const CourseTarget& t : m_targets) {
            if (!m_rules.bandCoverage.contains(t.position))
                continue;
            // One matching band is enough, and overlapping bands do no harm. With no bands at all,
            // each covered target is outside.
            const bool inBand =
                std::any_of(m_rules.bands.begin(), m_rules.bands.end(), [&](const BandRule& b) {
                    return b.positions.contains(t.position) && within(t, b.hitZone, b.distance);
                });
            if (!inBand)
                outside.push_back(t.line);
        }
        const std::string who = PositionsText(m_rules.bandCoverage);
        const int n = static_cast<int>(outside.size());
        const bool held = outside.empty();
        std::string found = held ? std::string(Tr("rules", "toutes dans une tranche"))
                                 : FormatText(Tr("rules", "%1 hors des tranches"), {Targets(n)});
        add(who.empty() ? std::string(Tr("rules", "Chaque cible entre dans une tranche"))
                        : FormatText(Tr("rules", "Chaque cible %1 entre dans une tranche"), {who}),
            held, std::move(found), std::move(outside));
    }

    void reducedShare(const ReducedShareRule& rule)
    {
        std::vector<int> reduced;
        // Strictly below: a hit zone equal to belowMm is not a reduced one.
        for (const CourseTarget& t : m_targets)
            if (t.hitZone < rule.belowMm)
                reduced.push_back(t.line);
        const int n = static_cast<int>(reduced.size());
        const int total = static_cast<int>(m_targets.size());
        // An empty course has a share of 0, which avoids a division by zero.
        const long double share = total == 0 ? 0.0L : 100.0L * n / total;
        // The small margin keeps a share equal to the limit from failing through rounding. The
        // exact share is compared, not the displayed one: one target in three shows as 33.3 but
        // exceeds a limit of 33.3.
        const bool held = share <= static_cast<long double>(rule.maxPercent) + 1.0e-9L;
        // One decimal for display: 33.333 becomes 333 / 10 = 33.3.
        const double shown = std::round(static_cast<double>(share) * 10.0) / 10.0;
        add(FormatText(Tr("rules", "Hit zones réduites (moins de %1 mm) : au plus %2 % des cibles"),
                       {Number(rule.belowMm, m_separator), Number(rule.maxPercent, m_separator)}),
            held,
            FormatText(Tr("rules", "%1 sur %2, soit %3 %"),
                       {Targets(n), std::to_string(total), Number(shown, m_separator)}),
            held ? std::vector<int>{} : std::move(reduced));
    }

    // Gives up to two results under the same head, one for the number of targets and one for their
    // limits, so that each can pass or fail separately.
    void positionRule(const PositionRule& rule)
    {
        const std::string who = PositionsText(rule.positions);
        // Every position named: no position words, and the French keeps its two spaces.
        const auto head = [&](const std::string& what) {
            return Named(rule, who.empty()
                                   ? FormatText(Tr("rules", "Cibles  : %1"), {what})
                                   : FormatText(Tr("rules", "Cibles %1 : %2"), {who, what}));
        };
        if (rule.count.limited())
            counted(head(CountText(rule.count)), rule.count, linesOf(rule.positions, {}, {}));
        if (rule.hitZone.limited() || rule.distance.limited())
            limits(head(limitsText(rule.hitZone, rule.distance)), rule.hitZone, rule.distance,
                   rule.positions);
    }

    // A criterion the rule does not set accepts any target; when both are set, both must hold.
    bool counts(const SpreadRule& rule, const CourseTarget& t) const
    {
        return (!rule.positions || rule.positions->contains(t.position)) &&
               (!rule.hitZoneBelow || t.hitZone < *rule.hitZoneBelow);
    }

    void spread(const SpreadRule& rule)
    {
        std::string what = Targets(rule.maxCount);
        if (rule.positions) {
            const std::string who = PositionsText(*rule.positions);
            // Positions that are given but cover all of them have no words of their own, so the
            // sentence says so explicitly.
            what += who.empty() ? std::string(Tr("rules", " quelle que soit leur position"))
                                : " " + who;
        }
        if (rule.hitZoneBelow)
            what += FormatText(Tr("rules", " de hit zone inférieure à %1 mm"),
                               {Number(*rule.hitZoneBelow, m_separator)});
        const std::string window = FormatText(
            rule.window == 1 ? Tr("rules", "%1 ligne") : Tr("rules", "%1 lignes consécutives"),
            {std::to_string(rule.window)});
        const std::string description =
            FormatText(Tr("rules", "Au plus %1 sur %2"), {what, window});

        // Each window of `rule.window` consecutive targets (one window over all of them when the
        // course is shorter); the targets counted in a window over the limit are at fault.
        const int n = static_cast<int>(m_targets.size());
        // Three targets and a window of 5 give a width of 3, hence a single pass.
        const int width = std::min(rule.window, n);
        int most = 0;
        // Overlapping windows find the same line again; the set keeps it once and in ascending
        // order.
        std::set<int> faults;
        // Windows run over neighbours in the list, whose line numbers may have gaps. The test on
        // width keeps an empty course out of the loop, leaving no faults and a highest number of
        // 0.
        for (int start = 0; start + width <= n && width > 0; ++start) {
            std::vector<int> inWindow;
            for (int k = start; k < start + width; ++k)
                if (counts(rule, m_targets[static_cast<std::size_t>(k)]))
                    inWindow.push_back(m_targets[static_cast<std::size_t>(k)].line);
            most = std::max(most, static_cast<int>(inWindow.size()));
            if (static_cast<int>(inWindow.size()) > rule.maxCount)
                faults.insert(inWindow.begin(), inWindow.end());
        }
        add(Named(rule, description), faults.empty(),
            FormatText(Tr("rules", "jusqu'à %1 sur %2"), {std::to_string(most), window}),
            std::vector<int>(faults.begin(), faults.end()));
    }
};

} // namespace

// Lists the rated lines in sheet order, which spread() relies on for its windows. Lines are
// numbered from 1, and each target keeps its number because skipped lines make its index in the
// vector differ.
std::vector<CourseTarget> CourseTargets(const TCourseSheet& sheet)
{
    std::vector<CourseTarget> targets;
    for (int line = 1; line <= TCourseSheet::Lines; ++line) {
        if (sheet.isBlank(col::Rating, line))
            continue;
        const std::optional<int> hitZone = WholeNumber(sheet.trimmed(col::HitZone, line));
        const std::optional<int> distance = WholeNumber(sheet.trimmed(col::Distance, line));
        if (!hitZone || !distance)
            continue; // not a line the calculation rated
        CourseTarget t;
        t.line = line;
        t.hitZone = *hitZone;
        t.distance = *distance;
        // With neither mark the position keeps the default of CourseTarget; if both were set,
        // kneeling would win.
        if (sheet.isMark(col::PosGenou, line))
            t.position = ShootingPosition::Kneeling;
        else if (sheet.isMark(col::PosDebout, line))
            t.position = ShootingPosition::Standing;
        targets.push_back(t);
    }
    return targets;
}

// Lines that have a distance but no rating. CourseTargets leaves them out, so this list tells the
// user which entered lines the results do not cover.
std::vector<int> UncheckedLines(const TCourseSheet& sheet)
{
    std::vector<int> lines;
    for (int line = 1; line <= TCourseSheet::Lines; ++line)
        if (!sheet.isBlank(col::Distance, line) && sheet.isBlank(col::Rating, line))
            lines.push_back(line);
    return lines;
}

// True for an empty list of results, as when no rule has a limit. Unchecked lines have no
// influence on it.
bool RuleSetCheck::allRespected() const
{
    return std::all_of(results.begin(), results.end(),
                       [](const RuleCheckResult& r) { return r.respected; });
}

// Works from targets alone, so uncheckedLines is not filled in here; the overload that takes a
// sheet does that.
RuleSetCheck CheckRuleSet(const RuleSet& rules, const std::vector<CourseTarget>& targets,
                          char decimalSeparator)
{
    RuleSetCheck check;
    check.results = Checker(rules, targets, decimalSeparator).run();
    check.targetCount = static_cast<int>(targets.size());
    return check;
}

RuleSetCheck CheckRuleSet(const RuleSet& rules, const TCourseSheet& sheet, char decimalSeparator)
{
    // The temporary list of targets lasts until the end of this statement, and the results hold
    // line numbers and texts, not references to it.
    RuleSetCheck check = CheckRuleSet(rules, CourseTargets(sheet), decimalSeparator);
    check.uncheckedLines = UncheckedLines(sheet);
    return check;
}

std::string LineList(const std::vector<int>& lines)
{
    std::string text;
    for (int line : lines) {
        if (!text.empty())
            text += ", ";
        text += std::to_string(line);
    }
    return text;
}

} // namespace ostrelin
