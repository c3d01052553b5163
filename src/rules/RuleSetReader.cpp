// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/RuleSetReader.h"

#include "platform/FileError.h"
#include "platform/Platform.h"
#include "text/DisplayedName.h"
#include "text/PathText.h"
#include "text/Translation.h"

#include <toml++/toml.h>

#include <algorithm>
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
// The values a bound may take: what a course can hold. `above`, when given, is the reason for a
// value above the range.
struct Range {
    int least;
    int most;
    const char* unit;
    const char* above = nullptr;
};
constexpr Range HitZoneRange{1, 100, "mm"};
// In the rule set's own unit, metres or yards.
constexpr Range DistanceRange{1, 200, ""};
constexpr Range ShareRange{0, 100, "%", TrNoop("rules", "%1 ne peut dépasser 100")};

// The deepest a key or a table may lie: a table path, a dotted key and the tables and arrays
// written inline all count, each name of a path one level, each array one more. Far beyond any
// rule set, and small enough that no reader of the file goes deep into the stack.
constexpr int MaxNesting = 16;

// Goes through the TOML text once, before it is parsed, for the first key or value nested more
// than MaxNesting deep, and gives its line. The parser builds one table in another for every
// level and would run out of stack on a key of thousands of dotted names.
//
// The scan follows only what decides the depth: table headers, keys, strings (so that a dot or
// a bracket in a text does not count), comments, inline tables and arrays. What is not valid
// TOML is passed over as leniently as it can be; the parser reports it afterwards. The scan
// calls itself once for each level and stops past MaxNesting, so its own depth is bounded.
class NestingScan
{
public:
    explicit NestingScan(std::string_view text) : m_text(text) {}

    // The line of the first key or value too deep; 0 when there is none.
    int tooDeepLine()
    {
        int tableDepth = 0;
        while (!atEnd() && m_tooDeep == 0) {
            skipBlanks();
            if (atEnd())
                break;
            if (peek() == '[') {
                ++m_pos;
                const bool arrayOfTables = peek() == '[';
                if (arrayOfTables)
                    ++m_pos;
                // An array of tables is one more level: the array holds the tables.
                tableDepth = keyPath() + (arrayOfTables ? 1 : 0);
                if (tableDepth > MaxNesting)
                    tooDeep();
            } else {
                const int keyDepth = tableDepth + std::max(keyPath(), 1);
                if (keyDepth > MaxNesting)
                    tooDeep();
                skipSpaces();
                if (peek() == '=') {
                    ++m_pos;
                    value(keyDepth);
                }
            }
            skipRestOfLine();
        }
        return m_tooDeep;
    }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
    int m_line = 1;
    int m_tooDeep = 0;

    bool atEnd() const { return m_pos >= m_text.size(); }
    char peek() const { return atEnd() ? '\0' : m_text[m_pos]; }
    bool startsWith(std::string_view part) const
    {
        return m_text.substr(m_pos, part.size()) == part;
    }
    void tooDeep()
    {
        if (m_tooDeep == 0)
            m_tooDeep = m_line;
        m_pos = m_text.size();
    }

    void skipSpaces()
    {
        while (peek() == ' ' || peek() == '\t' || peek() == '\r')
            ++m_pos;
    }

    // Spaces, comments and line ends.
    void skipBlanks()
    {
        for (;;) {
            skipSpaces();
            if (peek() == '#') {
                while (!atEnd() && peek() != '\n')
                    ++m_pos;
            } else if (peek() == '\n') {
                ++m_pos;
                ++m_line;
            } else {
                return;
            }
        }
    }

    // What is left of a line after a header or a key's value: a comment, or what the parser
    // will refuse. Quotes in a comment start no text: the comment ends with its line.
    void skipRestOfLine()
    {
        while (!atEnd() && peek() != '\n') {
            if (peek() == '#')
                m_pos = std::min(m_text.find('\n', m_pos), m_text.size());
            else if (peek() == '"' || peek() == '\'')
                text();
            else
                ++m_pos;
        }
    }

    // A text in quotes, of any of the four kinds; an unclosed one on a single line ends with
    // its line.
    void text()
    {
        const char quote = peek();
        const std::string_view triple = quote == '"' ? R"(""")" : R"(''')";
        if (startsWith(triple)) {
            m_pos += 3;
            while (!atEnd()) {
                if (startsWith(triple)) {
                    m_pos += 3;
                    // Up to two more quotes belong to the text: """a"""" holds a".
                    for (int k = 0; k < 2 && peek() == quote; ++k)
                        ++m_pos;
                    return;
                }
                const char c = m_text[m_pos++];
                if (c == '\n')
                    ++m_line;
                else if (quote == '"' && c == '\\' && !atEnd()) {
                    if (peek() == '\n')
                        ++m_line;
                    ++m_pos;
                }
            }
            return;
        }
        ++m_pos;
        while (!atEnd() && peek() != '\n') {
            const char c = m_text[m_pos++];
            if (c == quote)
                return;
            if (quote == '"' && c == '\\' && !atEnd() && peek() != '\n')
                ++m_pos;
        }
    }

    static bool isBareKeyByte(char c)
    {
        return c != '\0' &&
               std::string_view(" \t\r\n.=#[]{},\"'").find(c) == std::string_view::npos;
    }

    // A key or a header's path, "a.b.c" or "a . \"b.c\"": the number of its names. Stops
    // counting past MaxNesting.
    int keyPath()
    {
        int names = 0;
        for (;;) {
            skipSpaces();
            if (peek() == '"' || peek() == '\'') {
                text();
            } else if (isBareKeyByte(peek())) {
                while (isBareKeyByte(peek()))
                    ++m_pos;
            } else {
                return names;
            }
            if (++names > MaxNesting)
                return names;
            skipSpaces();
            if (peek() != '.')
                return names;
            ++m_pos;
        }
    }

    // A value that lies `depth` levels deep; what its tables and arrays hold lies deeper.
    void value(int depth)
    {
        skipSpaces();
        const char c = peek();
        if (c == '"' || c == '\'') {
            text();
        } else if (c == '[' || c == '{') {
            ++m_pos;
            container(c == '[' ? ']' : '}', depth);
        } else {
            // A number, a date, a boolean: up to what ends a value.
            while (!atEnd() && std::string_view(",]}#\n").find(peek()) == std::string_view::npos)
                ++m_pos;
        }
    }

    // The elements of an array (`close` is ']') or the keys and values of an inline table
    // ('}') that lies `depth` levels deep.
    void container(char close, int depth)
    {
        while (m_tooDeep == 0) {
            skipBlanks();
            if (atEnd())
                return;
            if (peek() == close) {
                ++m_pos;
                return;
            }
            if (peek() == ',') {
                ++m_pos;
                continue;
            }
            const std::size_t before = m_pos;
            int inner = depth + 1;
            if (close == '}') {
                inner = depth + std::max(keyPath(), 1);
                skipSpaces();
                if (peek() == '=')
                    ++m_pos;
            }
            if (inner > MaxNesting) {
                tooDeep();
                return;
            }
            value(inner);
            // A byte that starts nothing here (a bracket of the other kind): passed over.
            if (m_pos == before)
                ++m_pos;
        }
    }
};

int LineOf(const toml::node& node)
{
    return static_cast<int>(node.source().begin.line);
}

int LineOf(const toml::key& key)
{
    return static_cast<int>(key.source().begin.line);
}

// The file's own text (a name, a key) as the messages show it: control characters and bytes
// that are not UTF-8 made harmless.
std::string Quoted(std::string_view text)
{
    return FormatText(Tr("rules", "« %1 »"), {DisplayedText(text)});
}

// toml++ describes syntax errors in English; the common ones get a French sentence of their own,
// the others a general one. The line and column say where to look.
std::string SyntaxMessage(std::string_view description)
{
    const auto has = [&](std::string_view part) {
        return description.find(part) != std::string_view::npos;
    };
    if (has("UTF-8") || has("utf-8"))
        return Tr("rules", "le fichier n'est pas enregistré en UTF-8");
    if (has("redefine"))
        return Tr("rules", "une clé ou une table est définie deux fois");
    if (has("end-of-file"))
        return Tr("rules", "fin de fichier inattendue (texte, tableau ou table non terminé)");
    if (has("control character"))
        return Tr("rules", "texte non fermé sur sa ligne, ou caractère de contrôle interdit");
    if (has("escape sequence"))
        return Tr("rules", "séquence d'échappement inconnue dans un texte");
    return Tr("rules", "syntaxe TOML incorrecte");
}

class Reader
{
public:
    explicit Reader(const std::filesystem::path& fileName)
        : m_prefix(fileName.empty() ? std::string(Tr("rules", "Règlement non valide"))
                                    : FormatText(Tr("rules", "Règlement %1 non valide"),
                                                 {Quoted(PathToUtf8(fileName.filename()))}))
    {
    }

    [[noreturn]] void fail(int line, const std::string& reason) const
    {
        throw RuleSetError(line, FormatText(Tr("rules", "%1, ligne %2 : %3."),
                                            {m_prefix, std::to_string(line), reason}));
    }

    RuleSet read(const toml::table& root)
    {
        RuleSet rules;
        // The keys come in name order; the distances' messages name the unit read first.
        if (const toml::node* u = root.get("unite"))
            rules.unit = unit(*u);
        m_unit = UnitSymbol(rules.unit);
        for (auto&& [key, node] : root) {
            const std::string_view k = key.str();
            if (k == "nom")
                rules.name = text(node, k);
            else if (k == "source")
                rules.source = text(node, k);
            else if (k == "unite")
                continue; // read above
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
                    fail(b.fileLine, Tr("rules", "la tranche n'a ni « min » ni « max », et aucune "
                                                 "[couverture] ne l'utilise"));
            }
        }
        return rules;
    }

private:
    std::string m_prefix;
    std::string m_unit = "m";

    [[noreturn]] void unknownKey(const toml::key& key, std::string_view table) const
    {
        fail(LineOf(key), table.empty()
                              ? FormatText(Tr("rules", "clé inconnue %1"), {Quoted(key.str())})
                              : FormatText(Tr("rules", "clé inconnue %1 dans [%2]"),
                                           {Quoted(key.str()), table}));
    }

    // A text of the file, which is only ever shown: kept as DisplayedText makes it.
    std::string text(const toml::node& node, std::string_view key) const
    {
        if (const auto* s = node.as_string())
            return DisplayedText(s->get());
        fail(LineOf(node),
             FormatText(Tr("rules", "%1 doit être un texte entre guillemets"), {Quoted(key)}));
    }

    LengthUnit unit(const toml::node& node) const
    {
        const std::string u = text(node, "unite");
        if (u == "m")
            return LengthUnit::Metre;
        if (u == "yd")
            return LengthUnit::Yard;
        fail(LineOf(node), Tr("rules", "« unite » doit valoir \"m\" ou \"yd\""));
    }

    const toml::table& table(const toml::node& node, std::string_view key) const
    {
        if (const auto* t = node.as_table())
            return *t;
        fail(LineOf(node), FormatText(Tr("rules", "%1 doit être une table"), {Quoted(key)}));
    }

    // [[key]] or key = [ {...}, ... ]: the tables in file order.
    std::vector<const toml::table*> tables(const toml::node& node, std::string_view key) const
    {
        std::vector<const toml::table*> result;
        const auto notTables = [&](const toml::node& where) {
            fail(LineOf(where),
                 FormatText(Tr("rules", "%1 doit s'écrire [[%2]]"), {Quoted(key), key}));
        };
        const auto* array = node.as_array();
        if (array == nullptr)
            notTables(node);
        for (const toml::node& element : *array) {
            const auto* t = element.as_table();
            if (t == nullptr)
                notTables(element);
            result.push_back(t);
        }
        return result;
    }

    double number(const toml::node& node, std::string_view key, const Range& range) const
    {
        double value = 0;
        if (const auto* i = node.as_integer())
            value = static_cast<double>(i->get());
        else if (const auto* f = node.as_floating_point())
            value = f->get();
        else
            fail(LineOf(node), FormatText(Tr("rules", "%1 doit être un nombre"), {Quoted(key)}));
        if (range.above != nullptr && value > range.most)
            fail(LineOf(node), FormatText(Translated(range.above), {Quoted(key)}));
        if (!std::isfinite(value) || value < range.least || value > range.most) {
            const std::string unit = *range.unit != '\0' ? range.unit : m_unit;
            fail(LineOf(node), FormatText(Tr("rules", "%1 doit être un nombre de %2 à %3 %4"),
                                          {Quoted(key), std::to_string(range.least),
                                           std::to_string(range.most), unit}));
        }
        // -0 is 0: the check prints its bounds, and "-0 %" would puzzle.
        return value == 0 ? 0.0 : value;
    }

    int count(const toml::node& node, std::string_view key, std::int64_t least = 0) const
    {
        const auto* i = node.as_integer();
        if (i == nullptr || i->get() < least || i->get() > MaxCount)
            fail(LineOf(node),
                 least == 0
                     ? FormatText(Tr("rules", "%1 doit être un nombre entier positif ou nul"),
                                  {Quoted(key)})
                     : FormatText(Tr("rules", "%1 doit être un nombre entier d'au moins %2"),
                                  {Quoted(key), std::to_string(least)}));
        return static_cast<int>(i->get());
    }

    PositionSet positions(const toml::node& node) const
    {
        const auto* array = node.as_array();
        if (array == nullptr || array->empty())
            fail(LineOf(node),
                 Tr("rules", "« positions » doit être une liste non vide, par exemple "
                             "[\"debout\", \"genou\"]"));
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
                fail(LineOf(element),
                     s != nullptr
                         ? FormatText(Tr("rules", "position inconnue %1 (libre, genou ou debout)"),
                                      {Quoted(name)})
                         : std::string(Tr("rules", "position inconnue (libre, genou ou debout)")));
        }
        return set;
    }

    Bounds bounds(const toml::node& node, std::string_view key, const Range& range) const
    {
        const toml::table& t = table(node, key);
        Bounds b;
        for (auto&& [k, v] : t) {
            const std::string_view name = k.str();
            if (name == "min" || name == "plus_de") {
                if (b.lower)
                    fail(LineOf(k), Tr("rules", "« min » et « plus_de » ne vont pas ensemble"));
                b.lower = number(v, name, range);
                b.lowerExcluded = name == "plus_de";
            } else if (name == "max" || name == "moins_de") {
                if (b.upper)
                    fail(LineOf(k), Tr("rules", "« max » et « moins_de » ne vont pas ensemble"));
                b.upper = number(v, name, range);
                b.upperExcluded = name == "moins_de";
            } else {
                unknownKey(k, key);
            }
        }
        if (!b.limited())
            fail(LineOf(node),
                 FormatText(Tr("rules", "%1 n'a aucune borne (min, max, plus_de ou moins_de)"),
                            {Quoted(key)}));
        if (b.lower && b.upper &&
            (*b.lower > *b.upper || (*b.lower == *b.upper && (b.lowerExcluded || b.upperExcluded))))
            fail(LineOf(node),
                 FormatText(Tr("rules", "la borne basse de %1 dépasse sa borne haute"),
                            {Quoted(key)}));
        return b;
    }

    void checkCount(const CountBounds& c, int line) const
    {
        if (c.min && c.max && *c.min > *c.max)
            fail(line, Tr("rules", "« min » dépasse « max »"));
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
            fail(LineOf(t), Tr("rules", "[cibles] demande « min » ou « max »"));
        checkCount(c, LineOf(t));
        return c;
    }

    void limits(const toml::table& t, RuleSet& rules) const
    {
        for (auto&& [k, v] : t) {
            if (k.str() == "hit_zone")
                rules.hitZone = bounds(v, "hit_zone", HitZoneRange);
            else if (k.str() == "distance")
                rules.distance = bounds(v, "distance", DistanceRange);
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
                below = number(v, "sous", HitZoneRange);
            else if (k.str() == "max_pourcent")
                percent = number(v, "max_pourcent", ShareRange);
            else
                unknownKey(k, "hit_zones_reduites");
        }
        if (!below || !percent)
            fail(LineOf(t),
                 Tr("rules", "[hit_zones_reduites] demande « sous » et « max_pourcent »"));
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
            fail(LineOf(t), Tr("rules", "[couverture] demande « positions »"));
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
            else if (name == "nom_en")
                b.englishName = text(v, name);
            else if (name == "positions")
                b.positions = positions(v);
            else if (name == "hit_zone")
                b.hitZone = bounds(v, name, HitZoneRange);
            else if (name == "distance")
                b.distance = bounds(v, name, DistanceRange);
            else if (name == "min")
                b.count.min = count(v, name);
            else if (name == "max")
                b.count.max = count(v, name);
            else
                unknownKey(k, "[tranche]");
        }
        if (!b.hitZone.limited() && !b.distance.limited())
            fail(b.fileLine, Tr("rules", "la tranche demande « hit_zone » ou « distance »"));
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
            else if (name == "nom_en")
                p.englishName = text(v, name);
            else if (name == "positions")
                p.positions = positions(v);
            else if (name == "hit_zone")
                p.hitZone = bounds(v, name, HitZoneRange);
            else if (name == "distance")
                p.distance = bounds(v, name, DistanceRange);
            else if (name == "min")
                p.count.min = count(v, name);
            else if (name == "max")
                p.count.max = count(v, name);
            else
                unknownKey(k, "[position]");
        }
        if (!p.positions.any())
            fail(p.fileLine, Tr("rules", "[[position]] demande « positions »"));
        if (!p.count.limited() && !p.hitZone.limited() && !p.distance.limited())
            fail(
                p.fileLine,
                Tr("rules", "[[position]] demande « min », « max », « hit_zone » ou « distance »"));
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
            else if (name == "nom_en")
                s.englishName = text(v, name);
            else if (name == "positions")
                s.positions = positions(v);
            else if (name == "hit_zone_sous")
                s.hitZoneBelow = number(v, name, HitZoneRange);
            else if (name == "max")
                max = count(v, name);
            else if (name == "lignes")
                window = count(v, name, 1);
            else
                unknownKey(k, "[repartition]");
        }
        if (!max || !window)
            fail(s.fileLine, Tr("rules", "[[repartition]] demande « max » et « lignes »"));
        if (!s.positions && !s.hitZoneBelow)
            fail(s.fileLine,
                 Tr("rules", "[[repartition]] demande « positions » ou « hit_zone_sous »"));
        s.maxCount = *max;
        s.window = *window;
        return s;
    }
};

} // namespace

RuleSet ParseRuleSet(std::string_view text, const std::filesystem::path& fileName)
{
    Reader reader(fileName);
    if (const int line = NestingScan(text).tooDeepLine(); line != 0)
        reader.fail(line, FormatText(Tr("rules", "clé ou table imbriquée sur plus de %1 niveaux"),
                                     {std::to_string(MaxNesting)}));
    toml::table root;
    try {
        root = toml::parse(text);
    } catch (const toml::parse_error& e) {
        const toml::source_position where = e.source().begin;
        reader.fail(static_cast<int>(where.line),
                    FormatText(Tr("rules", "%1 (colonne %2)"),
                               {SyntaxMessage(e.description()), std::to_string(where.column)}));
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
            throw RuleSetError(
                0, FormatText(Tr("rules", "Règlement %1 non valide : fichier trop long pour un "
                                          "règlement."),
                              {Quoted(PathToUtf8(name.filename()))}));
    }
    file.close();
    return ParseRuleSet(bytes, name);
}

} // namespace ostrelin
