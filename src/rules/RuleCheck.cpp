// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/RuleCheck.h"

#include "sheet/CellText.h"
#include "sheet/CourseSheet.h"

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

std::optional<int> WholeNumber(std::string_view trimmed)
{
    if (!IsWholeNumberText(trimmed))
        return std::nullopt;
    int value = 0;
    const auto [end, error] =
        std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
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
    std::string text(first, result.ec == std::errc() ? result.ptr : first);
    std::replace(text.begin(), text.end(), '.', separator);
    return text;
}

std::string Targets(int n)
{
    return std::to_string(n) + (n <= 1 ? " cible" : " cibles");
}

std::string RangeText(const Bounds& b, std::string_view unit, char separator)
{
    const std::string suffix = " " + std::string(unit);
    const auto low = [&] { return Number(*b.lower, separator); };
    const auto high = [&] { return Number(*b.upper, separator); };
    if (b.lower && b.upper && !b.lowerExcluded && !b.upperExcluded)
        return "de " + low() + " à " + high() + suffix;
    std::string text;
    if (b.lower)
        text = (b.lowerExcluded ? "plus de " : "au moins ") + low();
    if (b.upper) {
        if (!text.empty())
            text += " et ";
        text += (b.upperExcluded ? "moins de " : b.lower ? "jusqu'à " : "au plus ") + high();
    }
    return text + suffix;
}

std::string CountText(const CountBounds& c)
{
    if (c.min && c.max)
        return *c.min == *c.max ? Targets(*c.min)
                                : "de " + std::to_string(*c.min) + " à " + Targets(*c.max);
    if (c.min)
        return "au moins " + Targets(*c.min);
    return "au plus " + Targets(*c.max);
}

// "debout ou à genou"; empty for every position.
std::string PositionsText(const PositionSet& set)
{
    if (set.all())
        return {};
    static constexpr const char* Words[] = {"en position libre", "à genou", "debout"};
    std::string text;
    for (int p : {2, 1, 0}) {
        if (!set.has[static_cast<std::size_t>(p)])
            continue;
        if (!text.empty())
            text += " ou ";
        text += Words[p];
    }
    return text;
}

std::string Named(const std::string& name, const std::string& description)
{
    return name.empty() ? description : name + " : " + description;
}

class Checker
{
public:
    Checker(const RuleSet& rules, const std::vector<CourseTarget>& targets, char separator)
        : m_rules(rules), m_targets(targets), m_separator(separator),
          m_unit(UnitSymbol(rules.unit)), m_factor(rules.metresPerUnit())
    {
    }

    std::vector<RuleCheckResult> run()
    {
        if (m_rules.targetCount.limited())
            targetCount();
        if (m_rules.hitZone.limited())
            limits("Hit zone de chaque cible : " + hitZoneText(m_rules.hitZone), m_rules.hitZone,
                   {}, PositionSet::All());
        if (m_rules.distance.limited())
            limits("Distance de chaque cible : " + distanceText(m_rules.distance), {},
                   m_rules.distance, PositionSet::All());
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
        return std::move(m_results);
    }

private:
    const RuleSet& m_rules;
    const std::vector<CourseTarget>& m_targets;
    char m_separator;
    std::string m_unit;
    double m_factor;
    std::vector<RuleCheckResult> m_results;

    std::string hitZoneText(const Bounds& b) const { return RangeText(b, "mm", m_separator); }
    std::string distanceText(const Bounds& b) const { return RangeText(b, m_unit, m_separator); }

    bool within(const CourseTarget& t, const Bounds& hitZone, const Bounds& distance) const
    {
        return hitZone.contains(t.hitZone) && distance.contains(t.distance, m_factor);
    }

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
            text = "hit zone " + hitZoneText(hitZone);
        if (distance.limited())
            text += (text.empty() ? "distance " : ", distance ") + distanceText(distance);
        return text;
    }

    void targetCount()
    {
        const int n = static_cast<int>(m_targets.size());
        add("Nombre de cibles : " + CountText(m_rules.targetCount), m_rules.targetCount.contains(n),
            Targets(n));
    }

    // Every target of the positions within the bounds.
    void limits(std::string description, const Bounds& hitZone, const Bounds& distance,
                const PositionSet& positions)
    {
        std::vector<int> outside;
        for (const CourseTarget& t : m_targets)
            if (positions.contains(t.position) && !within(t, hitZone, distance))
                outside.push_back(t.line);
        const int n = static_cast<int>(outside.size());
        const bool held = outside.empty();
        std::string found =
            held ? std::string("toutes dans les limites") : Targets(n) + " hors limites";
        add(std::move(description), held, std::move(found), std::move(outside));
    }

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
        const bool tooMany = count.max && n > *count.max;
        add(std::move(description), held, Targets(n),
            tooMany ? std::move(lines) : std::vector<int>{});
    }

    void bandCount(const BandRule& band)
    {
        std::string who = PositionsText(band.positions);
        std::string description = "Cibles" + (who.empty() ? "" : " " + who) + ", " +
                                  limitsText(band.hitZone, band.distance) + " : " +
                                  CountText(band.count);
        counted(Named(band.name, description), band.count,
                linesOf(band.positions, band.hitZone, band.distance));
    }

    void coverage()
    {
        std::vector<int> outside;
        for (const CourseTarget& t : m_targets) {
            if (!m_rules.bandCoverage.contains(t.position))
                continue;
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
        std::string found =
            held ? std::string("toutes dans une tranche") : Targets(n) + " hors des tranches";
        add("Chaque cible" + (who.empty() ? "" : " " + who) + " entre dans une tranche", held,
            std::move(found), std::move(outside));
    }

    void reducedShare(const ReducedShareRule& rule)
    {
        std::vector<int> reduced;
        for (const CourseTarget& t : m_targets)
            if (t.hitZone < rule.belowMm)
                reduced.push_back(t.line);
        const int n = static_cast<int>(reduced.size());
        const int total = static_cast<int>(m_targets.size());
        const long double share = total == 0 ? 0.0L : 100.0L * n / total;
        const bool held = share <= static_cast<long double>(rule.maxPercent) + 1.0e-9L;
        const double shown = std::round(static_cast<double>(share) * 10.0) / 10.0;
        add("Hit zones réduites (moins de " + Number(rule.belowMm, m_separator) +
                " mm) : au plus " + Number(rule.maxPercent, m_separator) + " % des cibles",
            held,
            Targets(n) + " sur " + std::to_string(total) + ", soit " + Number(shown, m_separator) +
                " %",
            held ? std::vector<int>{} : std::move(reduced));
    }

    void positionRule(const PositionRule& rule)
    {
        const std::string head = "Cibles " + PositionsText(rule.positions) + " : ";
        if (rule.count.limited())
            counted(Named(rule.name, head + CountText(rule.count)), rule.count,
                    linesOf(rule.positions, {}, {}));
        if (rule.hitZone.limited() || rule.distance.limited())
            limits(Named(rule.name, head + limitsText(rule.hitZone, rule.distance)), rule.hitZone,
                   rule.distance, rule.positions);
    }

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
            what += who.empty() ? std::string(" quelle que soit leur position") : " " + who;
        }
        if (rule.hitZoneBelow)
            what += " de hit zone inférieure à " + Number(*rule.hitZoneBelow, m_separator) + " mm";
        const std::string window =
            std::to_string(rule.window) + (rule.window == 1 ? " ligne" : " lignes consécutives");
        const std::string description = "Au plus " + what + " sur " + window;

        // Each window of `rule.window` consecutive targets (one window over all of them when the
        // course is shorter); the targets counted in a window over the limit are at fault.
        const int n = static_cast<int>(m_targets.size());
        const int width = std::min(rule.window, n);
        int most = 0;
        std::set<int> faults;
        for (int start = 0; start + width <= n && width > 0; ++start) {
            std::vector<int> inWindow;
            for (int k = start; k < start + width; ++k)
                if (counts(rule, m_targets[static_cast<std::size_t>(k)]))
                    inWindow.push_back(m_targets[static_cast<std::size_t>(k)].line);
            most = std::max(most, static_cast<int>(inWindow.size()));
            if (static_cast<int>(inWindow.size()) > rule.maxCount)
                faults.insert(inWindow.begin(), inWindow.end());
        }
        add(Named(rule.name, description), faults.empty(),
            "jusqu'à " + std::to_string(most) + " sur " + window,
            std::vector<int>(faults.begin(), faults.end()));
    }
};

} // namespace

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
        if (sheet.isMark(col::PosGenou, line))
            t.position = ShootingPosition::Kneeling;
        else if (sheet.isMark(col::PosDebout, line))
            t.position = ShootingPosition::Standing;
        targets.push_back(t);
    }
    return targets;
}

std::vector<int> UncheckedLines(const TCourseSheet& sheet)
{
    std::vector<int> lines;
    for (int line = 1; line <= TCourseSheet::Lines; ++line)
        if (!sheet.isBlank(col::Distance, line) && sheet.isBlank(col::Rating, line))
            lines.push_back(line);
    return lines;
}

bool RuleSetCheck::allRespected() const
{
    return std::all_of(results.begin(), results.end(),
                       [](const RuleCheckResult& r) { return r.respected; });
}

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
