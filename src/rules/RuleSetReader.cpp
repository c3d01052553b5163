// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/RuleSetReader.h"

#include "platform/FileError.h"
#include "platform/Platform.h"
#include "text/PathText.h"

#include <toml++/toml.h>

#include <cerrno>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace ostrelin
{

namespace
{

// The largest count a rule may name: far beyond any course, small enough for every sum.
constexpr std::int64_t MaxCount = 100000;
// The largest hit zone or distance a rule may name, in its unit.
constexpr double MaxLength = 1.0e6;

int LineOf(const toml::node& node)
{
    return static_cast<int>(node.source().begin.line);
}

int LineOf(const toml::key& key)
{
    return static_cast<int>(key.source().begin.line);
}

std::string Quoted(std::string_view text)
{
    return "« " + std::string(text) + " »";
}

// toml++ describes syntax errors in English; the common ones get a French sentence of their own,
// the others a general one. The line and column say where to look.
std::string SyntaxMessage(std::string_view description)
{
    const auto has = [&](std::string_view part) {
        return description.find(part) != std::string_view::npos;
    };
    if (has("UTF-8") || has("utf-8"))
        return "le fichier n'est pas enregistré en UTF-8";
    if (has("redefine"))
        return "une clé ou une table est définie deux fois";
    if (has("end-of-file"))
        return "fin de fichier inattendue (texte, tableau ou table non terminé)";
    if (has("control character"))
        return "texte non fermé sur sa ligne, ou caractère de contrôle interdit";
    if (has("escape sequence"))
        return "séquence d'échappement inconnue dans un texte";
    return "syntaxe TOML incorrecte";
}

class Reader
{
public:
    explicit Reader(const std::filesystem::path& fileName)
        : m_prefix(fileName.empty()
                       ? std::string("Règlement non valide")
                       : "Règlement " + Quoted(PathToUtf8(fileName.filename())) + " non valide")
    {
    }

    [[noreturn]] void fail(int line, const std::string& reason) const
    {
        throw RuleSetError(line,
                           m_prefix + ", ligne " + std::to_string(line) + " : " + reason + ".");
    }

    RuleSet read(const toml::table& root)
    {
        RuleSet rules;
        for (auto&& [key, node] : root) {
            const std::string_view k = key.str();
            if (k == "nom")
                rules.name = text(node, k);
            else if (k == "source")
                rules.source = text(node, k);
            else if (k == "unite")
                rules.unit = unit(node);
            else if (k == "cibles")
                rules.targetCount = targetCount(table(node, k));
            else if (k == "limites")
                limits(table(node, k), rules);
            else if (k == "hit_zones_reduites")
                rules.reducedShare = reducedShare(table(node, k));
            else if (k == "couverture")
                rules.bandCoverage = coverage(table(node, k));
            else if (k == "tranche")
                for (const toml::table* t : tables(node, k))
                    rules.bands.push_back(band(*t));
            else if (k == "position")
                for (const toml::table* t : tables(node, k))
                    rules.positionRules.push_back(positionRule(*t));
            else if (k == "repartition")
                for (const toml::table* t : tables(node, k))
                    rules.spreadRules.push_back(spreadRule(*t));
            else
                unknownKey(key, "");
        }
        // A band with no count only serves the coverage rule; without one it would say nothing.
        if (!rules.bandCoverage.any()) {
            for (const BandRule& b : rules.bands) {
                if (!b.count.limited())
                    fail(b.fileLine, "la tranche n'a ni « min » ni « max », et aucune "
                                     "[couverture] ne l'utilise");
            }
        }
        return rules;
    }

private:
    std::string m_prefix;

    [[noreturn]] void unknownKey(const toml::key& key, std::string_view table) const
    {
        std::string reason = "clé inconnue " + Quoted(key.str());
        if (!table.empty())
            reason += " dans [" + std::string(table) + "]";
        fail(LineOf(key), reason);
    }

    std::string text(const toml::node& node, std::string_view key) const
    {
        if (const auto* s = node.as_string())
            return s->get();
        fail(LineOf(node), Quoted(key) + " doit être un texte entre guillemets");
    }

    LengthUnit unit(const toml::node& node) const
    {
        const std::string u = text(node, "unite");
        if (u == "m")
            return LengthUnit::Metre;
        if (u == "yd")
            return LengthUnit::Yard;
        fail(LineOf(node), "« unite » doit valoir \"m\" ou \"yd\"");
    }

    const toml::table& table(const toml::node& node, std::string_view key) const
    {
        if (const auto* t = node.as_table())
            return *t;
        fail(LineOf(node), Quoted(key) + " doit être une table");
    }

    // [[key]] or key = [ {...}, ... ]: the tables in file order.
    std::vector<const toml::table*> tables(const toml::node& node, std::string_view key) const
    {
        std::vector<const toml::table*> result;
        const auto* array = node.as_array();
        if (array == nullptr)
            fail(LineOf(node), Quoted(key) + " doit s'écrire [[" + std::string(key) + "]]");
        for (const toml::node& element : *array) {
            const auto* t = element.as_table();
            if (t == nullptr)
                fail(LineOf(element), Quoted(key) + " doit s'écrire [[" + std::string(key) + "]]");
            result.push_back(t);
        }
        return result;
    }

    double number(const toml::node& node, std::string_view key) const
    {
        double value = 0;
        if (const auto* i = node.as_integer())
            value = static_cast<double>(i->get());
        else if (const auto* f = node.as_floating_point())
            value = f->get();
        else
            fail(LineOf(node), Quoted(key) + " doit être un nombre");
        if (!std::isfinite(value) || value < 0 || value > MaxLength)
            fail(LineOf(node), Quoted(key) + " doit être un nombre positif ou nul raisonnable");
        return value;
    }

    int count(const toml::node& node, std::string_view key, std::int64_t least = 0) const
    {
        const auto* i = node.as_integer();
        if (i == nullptr || i->get() < least || i->get() > MaxCount)
            fail(LineOf(node), Quoted(key) + " doit être un nombre entier " +
                                   (least == 0 ? std::string("positif ou nul")
                                               : "d'au moins " + std::to_string(least)));
        return static_cast<int>(i->get());
    }

    PositionSet positions(const toml::node& node) const
    {
        const auto* array = node.as_array();
        if (array == nullptr || array->empty())
            fail(LineOf(node), "« positions » doit être une liste non vide, par exemple "
                               "[\"debout\", \"genou\"]");
        PositionSet set;
        for (const toml::node& element : *array) {
            const auto* s = element.as_string();
            const std::string name = s != nullptr ? s->get() : std::string();
            if (name == "libre")
                set.has[0] = true;
            else if (name == "genou")
                set.has[1] = true;
            else if (name == "debout")
                set.has[2] = true;
            else
                fail(LineOf(element), "position inconnue" +
                                          (s != nullptr ? " " + Quoted(name) : std::string()) +
                                          " (libre, genou ou debout)");
        }
        return set;
    }

    Bounds bounds(const toml::node& node, std::string_view key) const
    {
        const toml::table& t = table(node, key);
        Bounds b;
        for (auto&& [k, v] : t) {
            const std::string_view name = k.str();
            if (name == "min" || name == "plus_de") {
                if (b.lower)
                    fail(LineOf(k), "« min » et « plus_de » ne vont pas ensemble");
                b.lower = number(v, name);
                b.lowerExcluded = name == "plus_de";
            } else if (name == "max" || name == "moins_de") {
                if (b.upper)
                    fail(LineOf(k), "« max » et « moins_de » ne vont pas ensemble");
                b.upper = number(v, name);
                b.upperExcluded = name == "moins_de";
            } else {
                unknownKey(k, key);
            }
        }
        if (!b.limited())
            fail(LineOf(node), Quoted(key) + " n'a aucune borne (min, max, plus_de ou moins_de)");
        if (b.lower && b.upper &&
            (*b.lower > *b.upper || (*b.lower == *b.upper && (b.lowerExcluded || b.upperExcluded))))
            fail(LineOf(node), "la borne basse de " + Quoted(key) + " dépasse sa borne haute");
        return b;
    }

    void checkCount(const CountBounds& c, int line) const
    {
        if (c.min && c.max && *c.min > *c.max)
            fail(line, "« min » dépasse « max »");
    }

    CountBounds targetCount(const toml::table& t) const
    {
        CountBounds c;
        for (auto&& [k, v] : t) {
            if (k.str() == "min")
                c.min = count(v, "min");
            else if (k.str() == "max")
                c.max = count(v, "max");
            else
                unknownKey(k, "cibles");
        }
        if (!c.limited())
            fail(LineOf(t), "[cibles] demande « min » ou « max »");
        checkCount(c, LineOf(t));
        return c;
    }

    void limits(const toml::table& t, RuleSet& rules) const
    {
        for (auto&& [k, v] : t) {
            if (k.str() == "hit_zone")
                rules.hitZone = bounds(v, "hit_zone");
            else if (k.str() == "distance")
                rules.distance = bounds(v, "distance");
            else
                unknownKey(k, "limites");
        }
    }

    ReducedShareRule reducedShare(const toml::table& t) const
    {
        std::optional<double> below;
        std::optional<double> percent;
        for (auto&& [k, v] : t) {
            if (k.str() == "sous")
                below = number(v, "sous");
            else if (k.str() == "max_pourcent")
                percent = number(v, "max_pourcent");
            else
                unknownKey(k, "hit_zones_reduites");
        }
        if (!below || !percent)
            fail(LineOf(t), "[hit_zones_reduites] demande « sous » et « max_pourcent »");
        if (*percent > 100)
            fail(LineOf(t), "« max_pourcent » ne peut dépasser 100");
        return {*below, *percent};
    }

    PositionSet coverage(const toml::table& t) const
    {
        PositionSet set;
        for (auto&& [k, v] : t) {
            if (k.str() == "positions")
                set = positions(v);
            else
                unknownKey(k, "couverture");
        }
        if (!set.any())
            fail(LineOf(t), "[couverture] demande « positions »");
        return set;
    }

    BandRule band(const toml::table& t) const
    {
        BandRule b;
        b.fileLine = LineOf(t);
        for (auto&& [k, v] : t) {
            const std::string_view name = k.str();
            if (name == "nom")
                b.name = text(v, name);
            else if (name == "positions")
                b.positions = positions(v);
            else if (name == "hit_zone")
                b.hitZone = bounds(v, name);
            else if (name == "distance")
                b.distance = bounds(v, name);
            else if (name == "min")
                b.count.min = count(v, name);
            else if (name == "max")
                b.count.max = count(v, name);
            else
                unknownKey(k, "[tranche]");
        }
        if (!b.hitZone.limited() && !b.distance.limited())
            fail(b.fileLine, "la tranche demande « hit_zone » ou « distance »");
        checkCount(b.count, b.fileLine);
        return b;
    }

    PositionRule positionRule(const toml::table& t) const
    {
        PositionRule p;
        p.fileLine = LineOf(t);
        for (auto&& [k, v] : t) {
            const std::string_view name = k.str();
            if (name == "nom")
                p.name = text(v, name);
            else if (name == "positions")
                p.positions = positions(v);
            else if (name == "hit_zone")
                p.hitZone = bounds(v, name);
            else if (name == "distance")
                p.distance = bounds(v, name);
            else if (name == "min")
                p.count.min = count(v, name);
            else if (name == "max")
                p.count.max = count(v, name);
            else
                unknownKey(k, "[position]");
        }
        if (!p.positions.any())
            fail(p.fileLine, "[[position]] demande « positions »");
        if (!p.count.limited() && !p.hitZone.limited() && !p.distance.limited())
            fail(p.fileLine, "[[position]] demande « min », « max », « hit_zone » ou « distance »");
        checkCount(p.count, p.fileLine);
        return p;
    }

    SpreadRule spreadRule(const toml::table& t) const
    {
        SpreadRule s;
        s.fileLine = LineOf(t);
        std::optional<int> max;
        std::optional<int> window;
        for (auto&& [k, v] : t) {
            const std::string_view name = k.str();
            if (name == "nom")
                s.name = text(v, name);
            else if (name == "positions")
                s.positions = positions(v);
            else if (name == "hit_zone_sous")
                s.hitZoneBelow = number(v, name);
            else if (name == "max")
                max = count(v, name);
            else if (name == "lignes")
                window = count(v, name, 1);
            else
                unknownKey(k, "[repartition]");
        }
        if (!max || !window)
            fail(s.fileLine, "[[repartition]] demande « max » et « lignes »");
        if (!s.positions && !s.hitZoneBelow)
            fail(s.fileLine, "[[repartition]] demande « positions » ou « hit_zone_sous »");
        s.maxCount = *max;
        s.window = *window;
        return s;
    }
};

} // namespace

RuleSet ParseRuleSet(std::string_view text, const std::filesystem::path& fileName)
{
    Reader reader(fileName);
    toml::table root;
    try {
        root = toml::parse(text);
    } catch (const toml::parse_error& e) {
        const toml::source_position where = e.source().begin;
        reader.fail(static_cast<int>(where.line), SyntaxMessage(e.description()) + " (colonne " +
                                                      std::to_string(where.column) + ")");
    }
    return reader.read(root);
}

RuleSet ReadRuleSetFile(const std::filesystem::path& name)
{
    platform::File file = platform::File::OpenForReading(name);
    std::string bytes;
    char buffer[16384];
    for (;;) {
        const std::size_t got = file.read(buffer, sizeof buffer);
        if (got == 0)
            break;
        bytes.append(buffer, got);
        if (bytes.size() > MaxRuleSetBytes)
            throw RuleSetError(0, "Règlement " + Quoted(PathToUtf8(name.filename())) +
                                      " non valide : fichier trop long pour un règlement.");
    }
    file.close();
    return ParseRuleSet(bytes, name);
}

} // namespace ostrelin
