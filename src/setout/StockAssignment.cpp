// SPDX-License-Identifier: GPL-3.0-or-later
#include "setout/StockAssignment.h"

#include "files/CourseFile.h"
#include "files/StockFile.h"
#include "sheet/CellText.h"
#include "text/Windows1252.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <map>

namespace ostrelin
{

namespace
{

std::vector<StockOffer> ReadOffers(const StockState& stock, const SetOutOptions& options,
                                   std::vector<UncountedStockValue>& unusable)
{
    std::vector<StockOffer> offers;
    const auto add = [&](int line, std::string_view silhouette, std::string_view hitZone,
                         std::string_view reducer) {
        if (IsBlank(silhouette) || IsBlank(hitZone))
            return; // not a stock target
        StockOffer offer;
        offer.line = line;
        offer.silhouette = std::string(TrimmedText(silhouette));
        offer.hasReducer = HasReducer(reducer);
        const std::string_view shown = PresentedHitZone(hitZone, reducer);
        offer.asIs = WholeMillimetres(shown);
        if (offer.hasReducer) {
            offer.reducerDiameter = offer.asIs.value_or(0);
            if (options.allowReducerRemoval)
                offer.plate = WholeMillimetres(TrimmedText(hitZone));
        }
        if (!offer.asIs && !offer.plate)
            unusable.push_back({line, offer.silhouette, std::string(shown), offer.hasReducer});
        else
            offers.push_back(std::move(offer));
    };
    const TStockSheet& sheet = stock.sheet;
    for (int line = 1; line <= TStockSheet::Lines; ++line)
        add(line, sheet.cell(1, line), sheet.cell(2, line), sheet.cell(3, line));
    int line = TStockSheet::Lines;
    stock.extraLines.forEachLine([&](std::string_view kept) {
        // Kept as the file's bytes: as much of the line as the sheet's lines are read.
        const std::vector<std::string> fields = SplitFields(kept.substr(0, TargetLineBytesRead), 3);
        add(++line, Windows1252ToUtf8(fields[0]), Windows1252ToUtf8(fields[1]),
            Windows1252ToUtf8(fields[2]));
    });
    return offers;
}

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
        for (;;) {
            std::vector<int> distance(n, Unreached);
            std::vector<int> via(n, -1);
            std::vector<bool> queued(n, false);
            std::deque<int> queue{source};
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

std::vector<StockChoice> Assign(const std::vector<int>& wanted,
                                const std::vector<StockOffer>& offers)
{
    const int lines = static_cast<int>(wanted.size());
    // The suitable offers of each (hit zone, removal) in stock order. A line never needs more
    // than `lines` of them: if all those were taken, one of them would still be free for it.
    std::map<std::pair<int, bool>, std::vector<int>> byKind;
    for (std::size_t k = 0; k < offers.size(); ++k) {
        if (offers[k].asIs)
            byKind[{*offers[k].asIs, false}].push_back(static_cast<int>(k));
        if (offers[k].plate && offers[k].plate != offers[k].asIs)
            byKind[{*offers[k].plate, true}].push_back(static_cast<int>(k));
    }

    const int source = 0;
    const int sink = 1;
    const int firstLine = 2;
    const int firstOffer = firstLine + lines;
    FlowGraph graph(firstOffer + static_cast<int>(offers.size()));
    std::vector<bool> linked(offers.size(), false);
    for (int i = 0; i < lines; ++i) {
        graph.addEdge(source, firstLine + i, 0);
        for (bool removal : {true, false}) { // the last edge added is tried first
            const auto found = byKind.find({wanted[static_cast<std::size_t>(i)], removal});
            if (found == byKind.end())
                continue;
            const std::vector<int>& list = found->second;
            const std::size_t used = std::min(list.size(), static_cast<std::size_t>(lines));
            for (std::size_t k = used; k-- > 0;) {
                graph.addEdge(firstLine + i, firstOffer + list[k], removal ? 1 : 0);
                linked[static_cast<std::size_t>(list[k])] = true;
            }
        }
    }
    for (std::size_t k = 0; k < offers.size(); ++k)
        if (linked[k])
            graph.addEdge(firstOffer + static_cast<int>(k), sink, 0);
    graph.run(source, sink);

    std::vector<StockChoice> choices(static_cast<std::size_t>(lines));
    for (int i = 0; i < lines; ++i) {
        const int node = graph.usedTarget(firstLine + i);
        if (node < firstOffer)
            continue;
        StockChoice& c = choices[static_cast<std::size_t>(i)];
        c.offer = node - firstOffer;
        const StockOffer& offer = offers[static_cast<std::size_t>(c.offer)];
        c.removal = offer.asIs != wanted[static_cast<std::size_t>(i)];
    }
    OrderByStock(choices, wanted, offers);
    return choices;
}

} // namespace

StockAssignment AssignStock(const std::vector<int>& wanted, const StockState& stock,
                            const SetOutOptions& options)
{
    StockAssignment result;
    result.offers = ReadOffers(stock, options, result.unusable);
    result.choices = Assign(wanted, result.offers);
    return result;
}

} // namespace ostrelin
