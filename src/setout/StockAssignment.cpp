// SPDX-License-Identifier: GPL-3.0-or-later
#include "setout/StockAssignment.h"

#include "files/CourseFile.h"
#include "files/StockFile.h"
#include "sheet/CellText.h"
#include "text/Windows1252.h"

#include <algorithm>
#include <array>
#include <deque>
#include <limits>
#include <map>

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
        for (std::size_t d = 0; d < m_small.size(); ++d)
            visit(static_cast<int>(d), m_small[d]);
        for (const auto& [d, value] : m_large)
            visit(d, value);
    }

private:
    static constexpr int SmallDiameters = 1024;
    std::vector<T> m_small = std::vector<T>(SmallDiameters);
    std::map<int, T> m_large;
};

// How many stock targets present a hit zone as they stand and with their reducer off, and
// whether the course wants it.
struct KindCount {
    std::size_t asIs = 0;
    std::size_t plate = 0;
    bool wanted = false;
};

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

    // The sheet's cells are UTF-8 text, the kept lines the file's Windows-1252 bytes; only the
    // texts that are kept are converted.
    void add(int line, std::string_view silhouette, std::string_view hitZone,
             std::string_view reducer, bool fileBytes)
    {
        if (IsBlank(silhouette) || IsBlank(hitZone))
            return; // not a stock target
        const auto text = [fileBytes](std::string_view t) {
            return fileBytes ? Windows1252ToUtf8(t) : std::string(t);
        };
        const bool hasReducer = HasReducer(reducer);
        const std::string_view shown = PresentedHitZone(hitZone, reducer);
        const std::optional<int> asIs = WholeMillimetres(shown);
        std::optional<int> plate;
        if (hasReducer && m_options.allowReducerRemoval)
            plate = WholeMillimetres(TrimmedText(hitZone));
        if (!asIs && !plate) {
            m_result.unusable.push_back(
                {line, text(TrimmedText(silhouette)), text(shown), hasReducer});
            return;
        }
        if (!countAndKeep(asIs, plate))
            return;
        StockOffer offer;
        offer.line = line;
        offer.silhouette = text(TrimmedText(silhouette));
        offer.asIs = asIs;
        offer.plate = plate;
        offer.hasReducer = hasReducer;
        offer.reducerDiameter = hasReducer ? asIs.value_or(0) : 0;
        m_result.offers.push_back(std::move(offer));
    }

    // The offers read, with how many targets present each hit zone.
    StockOffers finish()
    {
        m_kinds.forEach([&](int diameter, const KindCount& kind) {
            if (kind.asIs + kind.plate > 0)
                m_result.offered[diameter] = static_cast<int>(kind.asIs + kind.plate);
        });
        return std::move(m_result);
    }

private:
    // Counts a usable target under each hit zone it can present, and tells whether to keep it:
    // always when no course is given, otherwise when it is among the first suitable targets of
    // a hit zone the course wants.
    bool countAndKeep(const std::optional<int>& asIs, const std::optional<int>& plate)
    {
        bool keep = m_wanted == nullptr;
        if (asIs) {
            KindCount& kind = m_kinds[*asIs];
            keep = keep || (kind.wanted && kind.asIs < m_perKind);
            ++kind.asIs;
        }
        if (plate && plate != asIs) {
            KindCount& kind = m_kinds[*plate];
            keep = keep || (kind.wanted && kind.plate < m_perKind);
            ++kind.plate;
        }
        return keep;
    }

    const SetOutOptions& m_options;
    const std::vector<int>* m_wanted;
    std::size_t m_perKind;
    ByDiameter<KindCount> m_kinds;
    StockOffers m_result;
};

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

// The first three fields of the kept line that starts at `p`: taken between the separators
// found when they all close within the bytes read of a line, otherwise cut by the field search
// itself.
std::array<std::string_view, 3> KeptLineFields(const char* p, const KeptLine& line)
{
    const std::string_view kept(p, static_cast<std::size_t>(line.end - p));
    std::array<std::string_view, 3> fields;
    const auto& separators = line.separators;
    if (line.found == 3 && static_cast<std::size_t>(separators[2] + 2 - p) <= TargetLineBytesRead) {
        const auto between = [](const char* from, const char* to) {
            return std::string_view(from, static_cast<std::size_t>(to - from));
        };
        fields = {between(p + 2, separators[0]), between(separators[0] + 2, separators[1]),
                  between(separators[1] + 2, separators[2])};
    } else {
        SplitFieldViews(kept.substr(0, TargetLineBytesRead), fields);
    }
    return fields;
}

// Hands the first three fields of each kept line to `visit`, in one walk over their block:
// each line's end and its fields are found together.
template <typename Visit> void ForEachKeptLine(const std::string& block, Visit visit)
{
    const char* p = block.data();
    const char* const end = p + block.size();
    while (p < end) {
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
        collector.add(line, sheet.cell(1, line), sheet.cell(2, line), sheet.cell(3, line), false);
    int line = TStockSheet::Lines;
    ForEachKeptLine(stock.extraLines.bytes(), [&](const std::array<std::string_view, 3>& fields) {
        collector.add(++line, fields[0], fields[1], fields[2], true);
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
