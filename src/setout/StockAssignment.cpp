// SPDX-License-Identifier: GPL-3.0-or-later
#include "setout/StockAssignment.h"

#include "files/CourseFile.h"
#include "files/StockFile.h"
#include "sheet/CellText.h"
#include "text/Windows1252.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <deque>
#include <limits>
#include <map>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ostrelin
{

namespace
{

// A value for each hit zone: in a table for the usual diameters, in a map for the others.
template <typename T> class ByDiameter
{
public:
    T& operator[](int diameter)
    {
        if (diameter >= 0 && diameter < SmallDiameters)
            return m_small[static_cast<std::size_t>(diameter)];
        return m_large[diameter];
    }

    template <typename Visit> void forEach(Visit visit) const
    {
        for (int d = 0; d < SmallDiameters; ++d)
            visit(d, m_small[static_cast<std::size_t>(d)]);
        for (const auto& [d, value] : m_large)
            visit(d, value);
    }

private:
    static constexpr int SmallDiameters = 1024;
    std::array<T, SmallDiameters> m_small{};
    std::map<int, T> m_large;
};

// How many stock targets present a hit zone as they stand and with their reducer off, and
// whether the course wants it.
struct KindCount {
    std::size_t asIs = 0;
    std::size_t plate = 0;
    bool wanted = false;
};

// What a stock target's hit zone and reducer fields tell: whether the hit zone is blank (no
// stock target then), whether there is a reducer, and the hit zones it can present.
struct ZoneReading {
    bool blank = true;
    bool hasReducer = false;
    std::optional<int> asIs;
    std::optional<int> plate; // only when the reducer may be taken off
};

ZoneReading ReadZones(std::string_view hitZone, std::string_view reducer,
                      const SetOutOptions& options)
{
    ZoneReading reading;
    const std::string_view zone = TrimmedText(hitZone);
    reading.blank = zone.empty();
    if (reading.blank)
        return reading;
    reading.hasReducer = HasReducer(reducer);
    reading.asIs = WholeMillimetres(reading.hasReducer ? TrimmedText(reducer) : zone);
    if (reading.hasReducer && options.allowReducerRemoval)
        reading.plate = WholeMillimetres(zone);
    return reading;
}

// Collects the stock targets line by line: the unusable ones apart, and the usable ones the
// course may take, while counting how many targets present each hit zone.
class OfferCollector
{
public:
    OfferCollector(const SetOutOptions& options, const std::vector<int>* wanted)
        : m_options(options), m_wanted(wanted),
          // A hit zone never needs more suitable targets than there are lines wanting anything:
          // if all of those were taken, one of them would still be free for it.
          m_perKind(wanted != nullptr ? wanted->size() : 0)
    {
        if (wanted != nullptr)
            for (const int d : *wanted)
                m_kinds[d].wanted = true;
    }

    // A target of the sheet: its cells are UTF-8 text.
    void add(int line, std::string_view silhouette, std::string_view hitZone,
             std::string_view reducer)
    {
        if (!IsBlank(silhouette))
            take(line, silhouette, counted(ReadZones(hitZone, reducer, m_options)), hitZone,
                 reducer, false);
    }

    // A kept line's fields, the file's Windows-1252 bytes; only the texts that are kept are
    // converted. This runs for every line of a stock of any size: a hit zone and reducer that
    // stand `sideBySide` in the line, in few bytes, are read once for all the lines that hold
    // the same (a stock holds few different ones). `end`: the end of the bytes that hold the
    // fields.
    void addKept(int line, const std::array<std::string_view, 3>& fields, bool sideBySide,
                 const char* end)
    {
        // Most names begin with a letter: only the others are trimmed to tell a blank one.
        const std::string_view silhouette = fields[0];
        if (silhouette.empty() || (IsTrimmedAway(silhouette[0]) && IsBlank(silhouette)))
            return;
        const std::uint64_t key = sideBySide ? KeyOf(fields[1], fields[2], end) : 0;
        Remembered& entry = m_remembered[Slot(key)];
        if (key == 0 || entry.key != key) [[unlikely]] {
            addRead(line, silhouette, fields[1], fields[2], key);
        } else if (entry.closed) {
            ++entry.uncounted;
        } else {
            take(line, silhouette, entry.reading, fields[1], fields[2], true);
            entry.closed = closed(entry.reading);
        }
    }

    // The offers read, with how many targets present each hit zone.
    StockOffers finish()
    {
        for (Remembered& entry : m_remembered)
            count(entry);
        m_kinds.forEach([&](int diameter, const KindCount& kind) {
            if (kind.asIs + kind.plate > 0)
                m_result.offered[diameter] = static_cast<int>(kind.asIs + kind.plate);
        });
        return std::move(m_result);
    }

private:
    // A reading, with where the targets presenting each of its hit zones are counted: none when
    // it presents no hit zone that way (a plate's as the target stands is counted as such).
    struct Counted {
        ZoneReading zones;
        KindCount* asIs = nullptr;
        KindCount* plate = nullptr;
    };

    // A reading remembered under the bytes of its fields. Once none of its lines can be kept
    // (or none is a stock target), its further lines are only counted here, and added to the
    // counts of their hit zones when it is forgotten or at the end: until then the counts of
    // those hit zones are short, but they are no longer looked at but to find that no line
    // can be kept (a hit zone not wanted, or with all the targets it needs).
    struct Remembered {
        std::uint64_t key = 0;
        Counted reading;
        bool closed = false;
        std::size_t uncounted = 0;
    };

    // No target read this way can be kept any more, or none is a stock target.
    bool closed(const Counted& reading) const
    {
        if (reading.zones.blank)
            return true;
        if (m_wanted == nullptr || (reading.asIs == nullptr && reading.plate == nullptr))
            return false; // each one is kept, or set apart
        const auto full = [this](const KindCount* kind, std::size_t KindCount::*counted) {
            return kind == nullptr || !kind->wanted || kind->*counted >= m_perKind;
        };
        return full(reading.asIs, &KindCount::asIs) && full(reading.plate, &KindCount::plate);
    }

    void count(Remembered& entry)
    {
        if (entry.reading.asIs != nullptr)
            entry.reading.asIs->asIs += entry.uncounted;
        if (entry.reading.plate != nullptr)
            entry.reading.plate->plate += entry.uncounted;
        entry.uncounted = 0;
    }

    // The bytes of a hit zone, of the separator after it and of the reducer, with both
    // lengths, when they stand side by side in 6 bytes at most and 8 bytes can be read from the
    // hit zone on; otherwise 0, which is no key (a key's span is at least 2).
    static std::uint64_t KeyOf(std::string_view hitZone, std::string_view reducer, const char* end)
    {
        const std::size_t span = hitZone.size() + 2 + reducer.size();
        if (span > 6 || end - hitZone.data() < 8)
            return 0;
        std::uint64_t key = 0;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&key, hitZone.data(), sizeof key);
            key &= (std::uint64_t{1} << (8 * span)) - 1;
        } else {
            for (std::size_t k = 0; k < span; ++k)
                key |= std::uint64_t{static_cast<unsigned char>(hitZone[k])} << (8 * k);
        }
        return key | std::uint64_t{hitZone.size()} << 48 | std::uint64_t{span} << 56;
    }

    static std::size_t Slot(std::uint64_t key) { return (key * 0x9E3779B97F4A7C15u) >> 58; }

    Counted counted(const ZoneReading& zones)
    {
        Counted reading{zones};
        if (zones.asIs)
            reading.asIs = &m_kinds[*zones.asIs];
        if (zones.plate && zones.plate != zones.asIs)
            reading.plate = &m_kinds[*zones.plate];
        return reading;
    }

    static std::string Text(std::string_view t, bool fileBytes)
    {
        return fileBytes ? Windows1252ToUtf8(t) : std::string(t);
    }

    // A target whose silhouette is not blank.
    void take(int line, std::string_view silhouette, const Counted& reading,
              std::string_view hitZone, std::string_view reducer, bool fileBytes)
    {
        if (reading.zones.blank)
            return; // not a stock target
        // Of a large stock, few targets are unusable or kept.
        if (reading.asIs == nullptr && reading.plate == nullptr) [[unlikely]]
            setApart(line, silhouette, reading.zones, PresentedHitZone(hitZone, reducer),
                     fileBytes);
        else if (countAndKeep(reading)) [[unlikely]]
            keep(line, silhouette, reading.zones, fileBytes);
    }

    // Counts a usable target under each hit zone it can present, and tells whether to keep it:
    // always when no course is given, otherwise when it is among the first suitable targets of
    // a hit zone the course wants.
    bool countAndKeep(const Counted& reading)
    {
        bool keep = m_wanted == nullptr;
        if (KindCount* kind = reading.asIs) {
            keep = keep || (kind->wanted && kind->asIs < m_perKind);
            ++kind->asIs;
        }
        if (KindCount* kind = reading.plate) {
            keep = keep || (kind->wanted && kind->plate < m_perKind);
            ++kind->plate;
        }
        return keep;
    }

    void addRead(int line, std::string_view silhouette, std::string_view hitZone,
                 std::string_view reducer, std::uint64_t key);
    void setApart(int line, std::string_view silhouette, const ZoneReading& zones,
                  std::string_view shown, bool fileBytes);
    void keep(int line, std::string_view silhouette, const ZoneReading& zones, bool fileBytes);

    const SetOutOptions& m_options;
    const std::vector<int>* m_wanted;
    std::size_t m_perKind;
    ByDiameter<KindCount> m_kinds;
    std::array<Remembered, 64> m_remembered{};
    StockOffers m_result;
};

// A kept line whose hit zone and reducer are not remembered yet, or cannot be: they are read,
// and remembered under `key` unless it is 0.
void OfferCollector::addRead(int line, std::string_view silhouette, std::string_view hitZone,
                             std::string_view reducer, std::uint64_t key)
{
    const Counted reading = counted(ReadZones(hitZone, reducer, m_options));
    take(line, silhouette, reading, hitZone, reducer, true);
    if (key == 0)
        return;
    Remembered& entry = m_remembered[Slot(key)];
    count(entry);
    entry = {key, reading, closed(reading), 0};
}

void OfferCollector::setApart(int line, std::string_view silhouette, const ZoneReading& zones,
                              std::string_view shown, bool fileBytes)
{
    m_result.unusable.push_back(
        {line, Text(TrimmedText(silhouette), fileBytes), Text(shown, fileBytes), zones.hasReducer});
}

void OfferCollector::keep(int line, std::string_view silhouette, const ZoneReading& zones,
                          bool fileBytes)
{
    StockOffer offer;
    offer.line = line;
    offer.silhouette = Text(TrimmedText(silhouette), fileBytes);
    offer.asIs = zones.asIs;
    offer.plate = zones.plate;
    offer.hasReducer = zones.hasReducer;
    offer.reducerDiameter = zones.hasReducer ? zones.asIs.value_or(0) : 0;
    m_result.offers.push_back(std::move(offer));
}

// Where a kept line ends, and the first three field separators met on the way.
struct KeptLine {
    const char* end = nullptr;
    std::array<const char*, 3> separators = {};
    int found = 0;
};

// Walks the line that starts at `p` up to its CR LF (or the block's end), noting its first
// three separators as it goes.
KeptLine ScanKeptLine(const char* p, const char* end)
{
    KeptLine line;
    const char* q = p;
    for (; q + 1 < end; ++q) {
        if (q[0] == '\r' && q[1] == '\n')
            break;
        // The line's first two bytes are its opening separator.
        if (line.found < 3 && q - p >= 2 && q[0] == '|' && q[1] == '|')
            line.separators[static_cast<std::size_t>(line.found++)] = q++;
    }
    line.end = q + 1 < end ? q : end;
    return line;
}

// Which of the 64 bytes at `p` are '|' and which are LF: bit k stands for p[k].
struct ByteMarks {
    std::uint64_t bars = 0;
    std::uint64_t lineFeeds = 0;
};

ByteMarks MarksOf(const char* p)
{
    ByteMarks marks;
#if defined(__SSE2__)
    const auto load = [p](int k) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
    };
    const __m128i a = load(0), b = load(1), c = load(2), d = load(3);
    const auto bits = [&](char wanted) {
        const __m128i w = _mm_set1_epi8(wanted);
        const auto part = [&w](__m128i bytes, int shift) {
            return static_cast<std::uint64_t>(
                       static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, w))))
                   << shift;
        };
        return part(a, 0) | part(b, 16) | part(c, 32) | part(d, 48);
    };
    marks.bars = bits('|');
    marks.lineFeeds = bits('\n');
#else
    for (int k = 0; k < 64; ++k) {
        marks.bars |= std::uint64_t{p[k] == '|'} << k;
        marks.lineFeeds |= std::uint64_t{p[k] == '\n'} << k;
    }
#endif
    return marks;
}

// The first three fields of the kept line that starts at `p`, and whether they were taken
// between the separators found (when all three close within the bytes read of a line), which
// leaves them side by side in the line; otherwise they are cut by the field search itself.
struct KeptFields {
    std::array<std::string_view, 3> fields;
    bool sideBySide = false;
};

KeptFields KeptLineFields(const char* p, const KeptLine& line)
{
    KeptFields kept;
    const auto& separators = line.separators;
    if (line.found == 3 && static_cast<std::size_t>(separators[2] + 2 - p) <= TargetLineBytesRead) {
        const auto between = [](const char* from, const char* to) {
            return std::string_view(from, static_cast<std::size_t>(to - from));
        };
        kept.fields = {between(p + 2, separators[0]), between(separators[0] + 2, separators[1]),
                       between(separators[1] + 2, separators[2])};
        kept.sideBySide = true;
    } else [[unlikely]] {
        const std::string_view bytes(p, static_cast<std::size_t>(line.end - p));
        SplitFieldViews(bytes.substr(0, TargetLineBytesRead), kept.fields);
    }
    return kept;
}

// The fields of the usual line, from the marks of 64 bytes at `p` that hold all of it, as
// ScanKeptLine and KeptLineFields would give them: the line starts at p[start] and the first
// line feed after it is p[lineFeed]. True when that line feed ends the line (a CR stands before
// it) and three separators come before, none of them in a run of three bars or more (where
// which "||" counts depends on the one before); any other line is left to ScanKeptLine.
bool ReadShortLine(const char* p, int start, int lineFeed, std::uint64_t bars, KeptFields& kept)
{
    if (lineFeed == start || p[lineFeed - 1] != '\r')
        return false;                        // a line feed alone is one of the line's bytes
    const int length = lineFeed - 1 - start; // the bytes before the CR
    const std::uint64_t own = (bars >> start) & ((std::uint64_t{1} << length) - 1);
    // Bit k: a "||" starts k bytes into the line, past the opening one.
    std::uint64_t pairs = own & (own >> 1) & ~std::uint64_t{3};
    if ((pairs & (pairs >> 1)) != 0)
        return false;
    // The first three, each 64 when there is none.
    const int first = std::countr_zero(pairs);
    pairs &= pairs - 1;
    const int second = std::countr_zero(pairs);
    pairs &= pairs - 1;
    const int third = std::countr_zero(pairs);
    if (third == 64)
        return false;
    const char* const line = p + start;
    const auto between = [line](int from, int to) {
        return std::string_view(line + from, static_cast<std::size_t>(to - from));
    };
    kept.fields = {between(2, first), between(first + 2, second), between(second + 2, third)};
    kept.sideBySide = true;
    return true;
}

// Hands the first three fields of each kept line to `visit`, in one walk over their block:
// each line's end and its fields are found together. The short plain lines are read 64 bytes
// at a time, from the marks of those bytes; any other line byte by byte.
template <typename Visit> void ForEachKeptLine(const std::string& block, Visit visit)
{
    const char* p = block.data();
    const char* const end = p + block.size();
    while (p < end) {
        if (end - p >= 64) {
            const ByteMarks marks = MarksOf(p);
            int start = 0; // where the next line begins among the 64 bytes
            bool plain = true;
            for (std::uint64_t lineFeeds = marks.lineFeeds; lineFeeds != 0;
                 lineFeeds &= lineFeeds - 1) {
                const int lineFeed = std::countr_zero(lineFeeds);
                KeptFields kept;
                if (!ReadShortLine(p, start, lineFeed, marks.bars, kept)) {
                    plain = false;
                    break;
                }
                visit(kept);
                start = lineFeed + 1;
            }
            p += start;
            if (plain && start > 0)
                continue;
        }
        const KeptLine line = ScanKeptLine(p, end);
        visit(KeptLineFields(p, line));
        if (line.end == end)
            break;
        p = line.end + 2;
    }
}

} // namespace

StockOffers ReadStockOffers(const StockState& stock, const SetOutOptions& options,
                            const std::vector<int>* wanted)
{
    OfferCollector collector(options, wanted);
    const TStockSheet& sheet = stock.sheet;
    for (int line = 1; line <= TStockSheet::Lines; ++line)
        collector.add(line, sheet.cell(1, line), sheet.cell(2, line), sheet.cell(3, line));
    int line = TStockSheet::Lines;
    const std::string& block = stock.extraLines.bytes();
    const char* const end = block.data() + block.size();
    ForEachKeptLine(block, [&](const KeptFields& kept) {
        collector.addKept(++line, kept.fields, kept.sideBySide, end);
    });
    return collector.finish();
}

namespace
{

// Minimum-cost maximum flow by successive shortest paths (Bellman-Ford on the residual graph):
// small graphs only, which the callers guarantee.
class FlowGraph
{
public:
    explicit FlowGraph(int nodes) : m_first(static_cast<std::size_t>(nodes), -1) {}

    void addEdge(int from, int to, int cost)
    {
        m_edges.push_back({to, 1, cost, m_first[static_cast<std::size_t>(from)]});
        m_first[static_cast<std::size_t>(from)] = static_cast<int>(m_edges.size()) - 1;
        m_edges.push_back({from, 0, -cost, m_first[static_cast<std::size_t>(to)]});
        m_first[static_cast<std::size_t>(to)] = static_cast<int>(m_edges.size()) - 1;
    }

    void run(int source, int sink)
    {
        const std::size_t n = m_first.size();
        constexpr int Unreached = std::numeric_limits<int>::max();
        std::vector<int> distance;
        std::vector<int> via;
        std::vector<bool> queued(n, false);
        std::deque<int> queue;
        for (;;) {
            distance.assign(n, Unreached);
            via.assign(n, -1);
            queue.assign(1, source);
            distance[static_cast<std::size_t>(source)] = 0;
            while (!queue.empty()) {
                const int u = queue.front();
                queue.pop_front();
                queued[static_cast<std::size_t>(u)] = false;
                for (int e = m_first[static_cast<std::size_t>(u)]; e >= 0;
                     e = m_edges[static_cast<std::size_t>(e)].next) {
                    const Edge& edge = m_edges[static_cast<std::size_t>(e)];
                    const std::size_t v = static_cast<std::size_t>(edge.to);
                    const int d = distance[static_cast<std::size_t>(u)] + edge.cost;
                    if (edge.capacity > 0 && d < distance[v]) {
                        distance[v] = d;
                        via[v] = e;
                        if (!queued[v]) {
                            queued[v] = true;
                            queue.push_back(edge.to);
                        }
                    }
                }
            }
            if (distance[static_cast<std::size_t>(sink)] == Unreached)
                return;
            for (int v = sink; v != source;) {
                Edge& edge = m_edges[static_cast<std::size_t>(via[static_cast<std::size_t>(v)])];
                Edge& back =
                    m_edges[static_cast<std::size_t>(via[static_cast<std::size_t>(v)] ^ 1)];
                edge.capacity -= 1;
                back.capacity += 1;
                v = back.to;
            }
        }
    }

    // The node reached by a used edge leaving `from` towards one of `candidates`, or -1.
    int usedTarget(int from) const
    {
        for (int e = m_first[static_cast<std::size_t>(from)]; e >= 0;
             e = m_edges[static_cast<std::size_t>(e)].next) {
            const Edge& edge = m_edges[static_cast<std::size_t>(e)];
            if ((e & 1) == 0 && edge.capacity == 0)
                return edge.to;
        }
        return -1;
    }

private:
    struct Edge {
        int to;
        int capacity;
        int cost;
        int next;
    };
    std::vector<Edge> m_edges;
    std::vector<int> m_first;
};

// What it costs an offer to present `hitZone`: 0 as it stands, 1 with its reducer off, -1 when
// it cannot.
int Cost(const StockOffer& offer, int hitZone)
{
    if (offer.asIs == hitZone)
        return 0;
    return offer.plate == hitZone ? 1 : -1;
}

// Among the assignments of the same size and cost, the one that reads in the order of the
// course and of the stock: an earlier line takes the target of a later line wanting the same
// hit zone when it has none, and two lines exchange their targets when the earlier line has the
// later stock target and the exchange costs nothing. Each exchange removes an inversion, so
// the loop ends.
void OrderByStock(std::vector<StockChoice>& choices, const std::vector<int>& wanted,
                  const std::vector<StockOffer>& offers)
{
    const auto offer = [&](const StockChoice& c) -> const StockOffer& {
        return offers[static_cast<std::size_t>(c.offer)];
    };
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (std::size_t a = 0; a < choices.size(); ++a) {
            for (std::size_t b = a + 1; b < choices.size(); ++b) {
                StockChoice& x = choices[a];
                StockChoice& y = choices[b];
                if (y.offer < 0)
                    continue;
                bool exchange = false;
                if (x.offer < 0) {
                    if (wanted[a] == wanted[b]) {
                        std::swap(x, y);
                        swapped = true;
                    }
                } else if (x.offer > y.offer) {
                    exchange = Cost(offer(y), wanted[a]) == Cost(offer(x), wanted[a]) &&
                               Cost(offer(x), wanted[b]) == Cost(offer(y), wanted[b]);
                }
                if (exchange) {
                    std::swap(x.offer, y.offer);
                    swapped = true;
                }
            }
        }
    }
}

} // namespace

std::vector<StockChoice> AssignOffers(const std::vector<int>& wanted,
                                      const std::vector<StockOffer>& offers)
{
    const int lines = static_cast<int>(wanted.size());
    // The suitable offers of each (hit zone, removal) in stock order, of which each line is
    // linked to the first `lines`.
    std::map<std::pair<int, bool>, std::vector<int>> byKind;
    for (std::size_t k = 0; k < offers.size(); ++k) {
        if (offers[k].asIs)
            byKind[{*offers[k].asIs, false}].push_back(static_cast<int>(k));
        if (offers[k].plate && offers[k].plate != offers[k].asIs)
            byKind[{*offers[k].plate, true}].push_back(static_cast<int>(k));
    }
    struct Link {
        int line;
        int offer;
        bool removal;
    };
    std::vector<Link> links;
    for (int i = 0; i < lines; ++i) {
        for (bool removal : {true, false}) { // the last edge added is tried first
            const auto found = byKind.find({wanted[static_cast<std::size_t>(i)], removal});
            if (found == byKind.end())
                continue;
            const std::vector<int>& list = found->second;
            const std::size_t used = std::min(list.size(), static_cast<std::size_t>(lines));
            for (std::size_t k = used; k-- > 0;)
                links.push_back({i, list[k], removal});
        }
    }
    // Only the linked offers are nodes of the graph, numbered in stock order.
    std::vector<int> node(offers.size(), -1);
    for (const Link& link : links)
        node[static_cast<std::size_t>(link.offer)] = 0;
    const int source = 0;
    const int sink = 1;
    const int firstLine = 2;
    const int firstOffer = firstLine + lines;
    std::vector<int> nodeOffer;
    for (std::size_t k = 0; k < offers.size(); ++k) {
        if (node[k] < 0)
            continue;
        node[k] = firstOffer + static_cast<int>(nodeOffer.size());
        nodeOffer.push_back(static_cast<int>(k));
    }

    FlowGraph graph(firstOffer + static_cast<int>(nodeOffer.size()));
    std::size_t next = 0;
    for (int i = 0; i < lines; ++i) {
        graph.addEdge(source, firstLine + i, 0);
        for (; next < links.size() && links[next].line == i; ++next)
            graph.addEdge(firstLine + i, node[static_cast<std::size_t>(links[next].offer)],
                          links[next].removal ? 1 : 0);
    }
    for (const int offer : nodeOffer)
        graph.addEdge(node[static_cast<std::size_t>(offer)], sink, 0);
    graph.run(source, sink);

    std::vector<StockChoice> choices(static_cast<std::size_t>(lines));
    for (int i = 0; i < lines; ++i) {
        const int used = graph.usedTarget(firstLine + i);
        if (used < firstOffer)
            continue;
        StockChoice& c = choices[static_cast<std::size_t>(i)];
        c.offer = nodeOffer[static_cast<std::size_t>(used - firstOffer)];
        const StockOffer& offer = offers[static_cast<std::size_t>(c.offer)];
        c.removal = offer.asIs != wanted[static_cast<std::size_t>(i)];
    }
    OrderByStock(choices, wanted, offers);
    return choices;
}

StockAssignment AssignStock(const std::vector<int>& wanted, const StockState& stock,
                            const SetOutOptions& options)
{
    StockAssignment result;
    static_cast<StockOffers&>(result) = ReadStockOffers(stock, options, &wanted);
    result.choices = AssignOffers(wanted, result.offers);
    return result;
}

} // namespace ostrelin
