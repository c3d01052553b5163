// SPDX-License-Identifier: GPL-3.0-or-later
#include "setout/SetOutSheet.h"

#include "files/CourseFile.h"
#include "files/StockFile.h"
#include "rules/RuleCheck.h"
#include "sheet/CellText.h"
#include "sheet/CourseSheet.h"
#include "text/DisplayedName.h"
#include "text/Windows1252.h"

#include <algorithm>
#include <charconv>
#include <deque>
#include <limits>
#include <map>

namespace ostrelin
{

namespace
{

// A stock target and the hit zones it can present: as it stands (cost 0) and, reducer off,
// its plate's (cost 1).
struct StockOffer {
    int line = 0;
    std::string silhouette;
    std::optional<int> asIs;
    std::optional<int> plate; // only when a reducer can be taken off
    bool hasReducer = false;
    int reducerDiameter = 0;
};

std::vector<StockOffer> Offers(const StockState& stock, const SetOutOptions& options,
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

std::string OtherMarks(const TCourseSheet& sheet, int line)
{
    std::string marks;
    for (int column :
         {col::Venteux, col::VenteuxPP, col::Denivele, col::DenivelePP, col::Luminosite}) {
        if (!sheet.isMark(column, line))
            continue;
        if (!marks.empty())
            marks += ", ";
        marks += ColumnHeading(column);
    }
    return marks;
}

// A choice of a stock target for a line: which offer, and whether its reducer comes off.
struct Choice {
    int offer = -1;
    bool removal = false;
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
void OrderByStock(std::vector<Choice>& choices, const std::vector<int>& wanted,
                  const std::vector<StockOffer>& offers)
{
    const auto offer = [&](const Choice& c) -> const StockOffer& {
        return offers[static_cast<std::size_t>(c.offer)];
    };
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (std::size_t a = 0; a < choices.size(); ++a) {
            for (std::size_t b = a + 1; b < choices.size(); ++b) {
                Choice& x = choices[a];
                Choice& y = choices[b];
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

std::vector<Choice> Assign(const std::vector<int>& wanted, const std::vector<StockOffer>& offers)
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

    std::vector<Choice> choices(static_cast<std::size_t>(lines));
    for (int i = 0; i < lines; ++i) {
        const int node = graph.usedTarget(firstLine + i);
        if (node < firstOffer)
            continue;
        Choice& c = choices[static_cast<std::size_t>(i)];
        c.offer = node - firstOffer;
        const StockOffer& offer = offers[static_cast<std::size_t>(c.offer)];
        c.removal = offer.asIs != wanted[static_cast<std::size_t>(i)];
    }
    OrderByStock(choices, wanted, offers);
    return choices;
}

std::string Millimetres(int value)
{
    return std::to_string(value) + " mm";
}

// A count written the French way, its digits in groups of three: "49 950", "1 000 000".
std::string GroupedCount(std::size_t count)
{
    const std::string digits = std::to_string(count);
    std::string text;
    for (std::size_t k = 0; k < digits.size(); ++k) {
        if (k > 0 && (digits.size() - k) % 3 == 0)
            text += ' ';
        text += digits[k];
    }
    return text;
}

} // namespace

const char* PositionWords(ShootingPosition position)
{
    switch (position) {
    case ShootingPosition::Kneeling:
        return "à genou";
    case ShootingPosition::Standing:
        return "debout";
    case ShootingPosition::Free:
        break;
    }
    return "libre";
}

SetOutSheet BuildSetOutSheet(const TCourseSheet& sheet, const StockState& stock,
                             const SetOutOptions& options)
{
    SetOutSheet result;
    const std::vector<StockOffer> offers = Offers(stock, options, result.unusable);
    const std::vector<CourseTarget> targets = CourseTargets(sheet);
    std::vector<int> wanted;
    for (const CourseTarget& t : targets)
        wanted.push_back(t.hitZone);
    const std::vector<Choice> choices = Assign(wanted, offers);

    std::map<int, int, std::greater<>> missing;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const CourseTarget& t = targets[i];
        SetOutRow row;
        row.line = t.line;
        row.distance = t.distance;
        row.hitZone = t.hitZone;
        row.position = t.position;
        row.marks = OtherMarks(sheet, t.line);
        const Choice& c = choices[i];
        if (c.offer >= 0) {
            const StockOffer& offer = offers[static_cast<std::size_t>(c.offer)];
            SetOutAssignment a;
            a.stockLine = offer.line;
            a.silhouette = offer.silhouette;
            a.reducerDiameter = offer.reducerDiameter;
            a.reducer = !offer.hasReducer ? ReducerAction::None
                        : c.removal       ? ReducerAction::Remove
                                          : ReducerAction::Keep;
            if (c.removal)
                ++result.reducerRemovals;
            row.target = std::move(a);
        } else {
            result.unassignedLines.push_back(t.line);
            ++missing[t.hitZone];
        }
        result.rows.push_back(std::move(row));
    }
    for (const auto& [diameter, count] : missing)
        result.missing.push_back({diameter, count});
    return result;
}

SetOutCells SetOutHeadings()
{
    return {"Ligne",          "Distance",       "Hit zone",   "Position",
            "Autres marques", "Cible du stock", "Silhouette", "Réducteur"};
}

std::vector<SetOutCells> SetOutTableRows(const SetOutSheet& sheet)
{
    std::vector<SetOutCells> rows;
    for (const SetOutRow& row : sheet.rows) {
        SetOutCells cells;
        cells[0] = std::to_string(row.line);
        cells[1] = std::to_string(row.distance) + " m";
        cells[2] = Millimetres(row.hitZone);
        cells[3] = PositionWords(row.position);
        cells[4] = row.marks;
        if (row.target) {
            const SetOutAssignment& a = *row.target;
            cells[5] = StockLabel(a.stockLine);
            cells[6] = a.silhouette;
            const std::string reducer = a.reducerDiameter > 0
                                            ? "réducteur de " + Millimetres(a.reducerDiameter)
                                            : std::string("réducteur");
            switch (a.reducer) {
            case ReducerAction::None:
                break;
            case ReducerAction::Keep:
                cells[7] = "garder le " + reducer;
                break;
            case ReducerAction::Remove:
                cells[7] = "retirer le " + reducer;
                break;
            }
        } else {
            cells[5] = "aucune";
        }
        rows.push_back(std::move(cells));
    }
    return rows;
}

std::string SetOutSummary(const SetOutSheet& sheet)
{
    if (sheet.rows.empty())
        return "Aucune ligne à placer : calculez d'abord le parcours.";
    if (sheet.missing.empty())
        return "Chaque ligne a sa cible dans le stock.";
    std::string text = "Diamètres à trouver : ";
    for (std::size_t k = 0; k < sheet.missing.size(); ++k) {
        if (k > 0)
            text += ", ";
        text += std::to_string(sheet.missing[k].count) + " de " +
                Millimetres(sheet.missing[k].diameter);
    }
    return text + ".";
}

namespace
{

std::size_t Width(std::string_view text)
{
    // Code points of a UTF-8 text: every byte but the continuation bytes.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string TableLine(const SetOutCells& cells,
                      const std::array<std::size_t, SetOutColumns>& widths)
{
    std::string line;
    for (int k = 0; k < SetOutColumns; ++k) {
        const std::string& text = cells[static_cast<std::size_t>(k)];
        line += text;
        if (k + 1 < SetOutColumns)
            line += std::string(widths[static_cast<std::size_t>(k)] - Width(text) + 2, ' ');
    }
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line;
}

} // namespace

std::string SetOutReducerNote(const SetOutOptions& options)
{
    return options.allowReducerRemoval ? "Réducteurs : peuvent être retirés"
                                       : "Réducteurs : restent en place";
}

std::vector<std::string> SetOutNotes(const SetOutSheet& sheet)
{
    std::vector<std::string> lines;
    lines.push_back(SetOutSummary(sheet));
    if (!sheet.unassignedLines.empty())
        lines.push_back("Lignes sans cible : " + LineList(sheet.unassignedLines) + ".");
    if (sheet.reducerRemovals > 0)
        lines.push_back("Réducteurs à retirer : " + std::to_string(sheet.reducerRemovals) + ".");
    const std::size_t listed = std::min(sheet.unusable.size(), SetOutListedUnreadable);
    for (std::size_t k = 0; k < listed; ++k) {
        const UncountedStockValue& u = sheet.unusable[k];
        lines.push_back("Cible du stock non utilisée (hit zone illisible) : " + StockLabel(u.line) +
                        " « " + u.silhouette + " », " + (u.isReducer ? "réducteur" : "hit zone") +
                        " « " + u.value + " ».");
    }
    // A stock of thousands of unreadable targets would fill the window and the pages with
    // notes: past the first ones, a single line counts the rest.
    if (const std::size_t rest = sheet.unusable.size() - listed; rest > 0)
        lines.push_back("… et " + GroupedCount(rest) +
                        (rest == 1 ? " autre cible illisible." : " autres cibles illisibles."));
    return lines;
}

std::vector<std::string> SetOutReportLines(const SetOutSheet& sheet, const std::string& courseName,
                                           const std::string& stockName,
                                           const SetOutOptions& options)
{
    std::vector<std::string> lines;
    lines.push_back("Fiche de mise en place du parcours : " + DisplayedName(courseName));
    lines.push_back("Stock de cibles : " + DisplayedName(stockName));
    lines.push_back(SetOutReducerNote(options));
    lines.push_back("");

    const SetOutCells headings = SetOutHeadings();
    const std::vector<SetOutCells> rows = SetOutTableRows(sheet);
    std::array<std::size_t, SetOutColumns> widths{};
    for (int k = 0; k < SetOutColumns; ++k) {
        const std::size_t c = static_cast<std::size_t>(k);
        widths[c] = Width(headings[c]);
        for (const SetOutCells& row : rows)
            widths[c] = std::max(widths[c], Width(row[c]));
    }
    const std::string heading = TableLine(headings, widths);
    lines.push_back(heading);
    lines.push_back(std::string(Width(heading), '-'));
    for (const SetOutCells& row : rows)
        lines.push_back(TableLine(row, widths));
    lines.push_back("");
    const std::vector<std::string> notes = SetOutNotes(sheet);
    lines.insert(lines.end(), notes.begin(), notes.end());
    return lines;
}

} // namespace ostrelin
