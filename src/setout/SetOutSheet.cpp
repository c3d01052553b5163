// SPDX-License-Identifier: GPL-3.0-or-later
#include "setout/SetOutSheet.h"

#include "files/CourseFile.h"
#include "files/StockFile.h"
#include "rules/RuleCheck.h"
#include "sheet/CellText.h"
#include "sheet/CourseSheet.h"
#include "text/DisplayedName.h"
#include "text/Translation.h"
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

// The marks of the columns after the positions, named as the sheet's headings name them.
std::string OtherMarks(const TCourseSheet& sheet, int line)
{
    // Only the French headings are stored here, since the table is constant while the language is
    // known at run time: each one is translated when it is added to the text. The table's order is
    // the order of the marks in the text.
    static constexpr std::pair<int, const char*> Marks[] = {
        {col::Venteux, TrNoop("setout", "Venteux")},
        {col::VenteuxPP, TrNoop("setout", "Venteux ++")},
        {col::Denivele, TrNoop("setout", "Dénivelé")},
        {col::DenivelePP, TrNoop("setout", "Dénivelé ++")},
        {col::Luminosite, TrNoop("setout", "Luminosité")}};
    std::string marks;
    for (const auto& [column, heading] : Marks) {
        if (!sheet.isMark(column, line))
            continue;
        // The separator goes before each mark but the first, so a line with no mark gives an empty
        // text.
        if (!marks.empty())
            marks += ", ";
        marks += Translated(heading);
    }
    return marks;
}

std::string Millimetres(int value)
{
    return std::to_string(value) + " mm";
}

// A count with its digits in groups of three, as the language writes it: "49 950" in French,
// "49,950" in English.
std::string GroupedCount(std::size_t count)
{
    const char separator = CurrentLanguage() == Language::French ? ' ' : ',';
    const std::string digits = std::to_string(count);
    std::string text;
    for (std::size_t k = 0; k < digits.size(); ++k) {
        // A separator goes before a digit when the digits left, itself included, make whole groups
        // of three. For 49950, k = 2 leaves 3 digits: "49 950". Without k > 0, 950 would begin
        // with a separator.
        if (k > 0 && (digits.size() - k) % 3 == 0)
            text += separator;
        text += digits[k];
    }
    return text;
}

} // namespace

const char* PositionWords(ShootingPosition position)
{
    switch (position) {
    case ShootingPosition::Kneeling:
        return Tr("setout", "à genou");
    case ShootingPosition::Standing:
        return Tr("setout", "debout");
    // Free leaves the switch for the common return below, so the function returns a text for any
    // value.
    case ShootingPosition::Free:
        break;
    }
    return Tr("setout", "libre");
}

// Works in two passes: the rated lines first, matched with the stock by AssignStock, then the
// lines with a distance and no hit zone, slipped in at their place. Only the first pass feeds
// unassignedLines, missing and reducerRemovals.
SetOutSheet BuildSetOutSheet(const TCourseSheet& sheet, const StockState& stock,
                             const SetOutOptions& options)
{
    SetOutSheet result;
    const std::vector<CourseTarget> targets = CourseTargets(sheet);
    // Index i stands for the same course line in targets, wanted and the choices that come back,
    // so no target may be skipped or reordered here.
    std::vector<int> wanted;
    for (const CourseTarget& t : targets)
        wanted.push_back(t.hitZone);
    StockAssignment assignment = AssignStock(wanted, stock, options);
    // Only the unreadable targets are moved out; the offers and choices stay in `assignment`,
    // which must outlive the two references below.
    result.unusable = std::move(assignment.unusable);
    const std::vector<StockOffer>& offers = assignment.offers;
    const std::vector<StockChoice>& choices = assignment.choices;

    // Ordered by decreasing diameter, so that copying it into result.missing gives the largest
    // first.
    std::map<int, int, std::greater<>> missing;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const CourseTarget& t = targets[i];
        SetOutRow row;
        row.line = t.line;
        row.distance = t.distance;
        row.hitZone = t.hitZone;
        row.position = t.position;
        row.marks = OtherMarks(sheet, t.line);
        const StockChoice& c = choices[i];
        // A negative offer means that no stock target was left for this line; otherwise it is an
        // index into offers, not a stock line.
        if (c.offer >= 0) {
            const StockOffer& offer = offers[static_cast<std::size_t>(c.offer)];
            SetOutAssignment a;
            a.stockLine = offer.line;
            a.silhouette = offer.silhouette;
            a.reducerDiameter = offer.reducerDiameter;
            // A removal means that the plate's own hit zone is the one wanted: with a plate of 25
            // mm and a reducer of 15 mm, a line wanting 25 gives Remove and one wanting 15 gives
            // Keep.
            a.reducer = !offer.hasReducer ? ReducerAction::None
                        : c.removal       ? ReducerAction::Remove
                                          : ReducerAction::Keep;
            if (c.removal)
                ++result.reducerRemovals;
            row.target = std::move(a);
        } else {
            // The line is noted by number and its diameter counted: lines left wanting 25, 15 and
            // 25 give 2 of 25 mm and 1 of 15 mm.
            result.unassignedLines.push_back(t.line);
            ++missing[t.hitZone];
        }
        result.rows.push_back(std::move(row));
    }
    for (const auto& [diameter, count] : missing)
        result.missing.push_back({diameter, count});

    // Once the course is calculated, a line with a distance and no hit zone still has a target
    // to place (the course report counts it): it is listed, with no hit zone to look for.
    if (!targets.empty()) {
        for (int line = 1; line <= TCourseSheet::Lines; ++line) {
            if (!sheet.isBlank(col::Rating, line) || !sheet.isBlank(col::HitZone, line))
                continue;
            // The distance goes through the same reader as the hit zones, though the row holds it
            // in metres. A line whose distance gives no number is not listed.
            const std::optional<int> distance =
                WholeMillimetres(sheet.trimmed(col::Distance, line));
            if (!distance)
                continue;
            SetOutRow row;
            row.line = line;
            row.distance = *distance;
            // The flag tells this row from one with a real hit zone: hitZone stays 0 and target
            // stays empty.
            row.hitZoneMissing = true;
            // Kneeling is tested first and wins if both marks are set; with neither, the position
            // stays Free.
            if (sheet.isMark(col::PosGenou, line))
                row.position = ShootingPosition::Kneeling;
            else if (sheet.isMark(col::PosDebout, line))
                row.position = ShootingPosition::Standing;
            row.marks = OtherMarks(sheet, line);
            const auto at = std::find_if(result.rows.begin(), result.rows.end(),
                                         [line](const SetOutRow& r) { return r.line > line; });
            result.rows.insert(at, std::move(row));
        }
    }
    return result;
}

SetOutCells SetOutHeadings()
{
    // The order must match the cell numbers filled in SetOutTableRows, as headings and cells are
    // paired by index alone.
    return {Tr("setout", "Ligne"),          Tr("setout", "Distance"),
            Tr("setout", "Hit zone"),       Tr("setout", "Position"),
            Tr("setout", "Autres marques"), Tr("setout", "Cible du stock"),
            Tr("setout", "Silhouette"),     Tr("setout", "Réducteur")};
}

std::vector<SetOutCells> SetOutTableRows(const SetOutSheet& sheet)
{
    std::vector<SetOutCells> rows;
    for (const SetOutRow& row : sheet.rows) {
        SetOutCells cells;
        cells[0] = std::to_string(row.line);
        cells[1] = std::to_string(row.distance) + " m";
        // Without the flag, the cell of such a line would read "0 mm".
        cells[2] = row.hitZoneMissing ? std::string(Translated(HitZoneMissingText))
                                      : Millimetres(row.hitZone);
        cells[3] = PositionWords(row.position);
        cells[4] = row.marks;
        // A row without a target says so in cell 5 and leaves the silhouette and reducer cells
        // empty.
        if (row.target) {
            const SetOutAssignment& a = *row.target;
            cells[5] = StockLabel(a.stockLine);
            cells[6] = a.silhouette;
            // The diameter is 0 when the reducer's own value could not be read; such a target can
            // still serve with its reducer off, and the reducer is then named without a size.
            const std::string reducer =
                a.reducerDiameter > 0
                    ? FormatText(Tr("setout", "réducteur de %1"), {Millimetres(a.reducerDiameter)})
                    : std::string(Tr("setout", "réducteur"));
            switch (a.reducer) {
            case ReducerAction::None:
                break;
            case ReducerAction::Keep:
                cells[7] = FormatText(Tr("setout", "garder le %1"), {reducer});
                break;
            case ReducerAction::Remove:
                cells[7] = FormatText(Tr("setout", "retirer le %1"), {reducer});
                break;
            }
        } else {
            cells[5] = Tr("setout", "aucune");
        }
        rows.push_back(std::move(cells));
    }
    return rows;
}

std::string SetOutSummary(const SetOutSheet& sheet)
{
    // This test must come first: with no rows, missing is empty too, and the next test would
    // announce that every line has its target.
    if (sheet.rows.empty())
        return Tr("setout", "Aucune ligne à placer : calculez d'abord le parcours.");
    if (sheet.missing.empty())
        return Tr("setout", "Chaque ligne a sa cible dans le stock.");
    std::string list;
    for (std::size_t k = 0; k < sheet.missing.size(); ++k) {
        if (k > 0)
            list += ", ";
        list +=
            FormatText(Tr("setout", "%1 de %2 mm"), {std::to_string(sheet.missing[k].count),
                                                     std::to_string(sheet.missing[k].diameter)});
    }
    return FormatText(Tr("setout", "Diamètres à trouver : %1."), {list});
}

namespace
{

std::size_t Width(std::string_view text)
{
    // Code points of a UTF-8 text: every byte but the continuation bytes.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        // Continuation bytes have the form 10xxxxxx, so "é", two bytes long, counts as 1.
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
        // Pads to the column's width plus two spaces: "Ligne" in a column 8 wide gets 5. The width
        // must be at least that of the text, as the subtraction is unsigned and would wrap. The
        // last column is not padded.
        if (k + 1 < SetOutColumns)
            line += std::string(widths[static_cast<std::size_t>(k)] - Width(text) + 2, ' ');
    }
    // Empty cells at the end of a row would otherwise leave their padding as trailing spaces.
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line;
}

} // namespace

std::string SetOutReducerNote(const SetOutOptions& options)
{
    return options.allowReducerRemoval ? Tr("setout", "Réducteurs : peuvent être retirés")
                                       : Tr("setout", "Réducteurs : restent en place");
}

std::vector<std::string> SetOutNotes(const SetOutSheet& sheet)
{
    std::vector<std::string> lines;
    lines.push_back(SetOutSummary(sheet));
    if (!sheet.unassignedLines.empty())
        lines.push_back(
            FormatText(Tr("setout", "Lignes sans cible : %1."), {LineList(sheet.unassignedLines)}));
    if (sheet.reducerRemovals > 0)
        lines.push_back(FormatText(Tr("setout", "Réducteurs à retirer : %1."),
                                   {std::to_string(sheet.reducerRemovals)}));
    // Never more than the size, so the subtraction that counts the rest cannot wrap: of 35
    // targets, 30 are listed and 5 counted.
    const std::size_t listed = std::min(sheet.unusable.size(), SetOutListedUnreadable);
    for (std::size_t k = 0; k < listed; ++k) {
        const UncountedStockValue& u = sheet.unusable[k];
        // The value quoted is the one that could not be read: the reducer's when the target has
        // one, otherwise the hit zone's.
        lines.push_back(FormatText(
            Tr("setout",
               "Cible du stock non utilisée (hit zone illisible) : %1 « %2 », %3 « %4 »."),
            {StockLabel(u.line), u.silhouette,
             u.isReducer ? Tr("setout", "réducteur") : Tr("setout", "hit zone"), u.value}));
    }
    // A stock of thousands of unreadable targets would fill the window and the pages with
    // notes: past the first ones, a single line counts the rest.
    if (const std::size_t rest = sheet.unusable.size() - listed; rest > 0)
        lines.push_back(FormatText(rest == 1 ? Tr("setout", "… et %1 autre cible illisible.")
                                             : Tr("setout", "… et %1 autres cibles illisibles."),
                                   {GroupedCount(rest)}));
    return lines;
}

std::vector<std::string> SetOutReportLines(const SetOutSheet& sheet, const std::string& courseName,
                                           const std::string& stockName,
                                           const SetOutOptions& options)
{
    std::vector<std::string> lines;
    lines.push_back(FormatText(Tr("setout", "Fiche de mise en place du parcours : %1"),
                               {DisplayedName(courseName)}));
    lines.push_back(FormatText(Tr("setout", "Stock de cibles : %1"), {DisplayedName(stockName)}));
    lines.push_back(SetOutReducerNote(options));
    lines.push_back("");

    const SetOutCells headings = SetOutHeadings();
    const std::vector<SetOutCells> rows = SetOutTableRows(sheet);
    // Each column is as wide as its longest text, heading included, measured over all the rows
    // before any line is built; TableLine relies on this.
    std::array<std::size_t, SetOutColumns> widths{};
    for (int k = 0; k < SetOutColumns; ++k) {
        const std::size_t c = static_cast<std::size_t>(k);
        widths[c] = Width(headings[c]);
        for (const SetOutCells& row : rows)
            widths[c] = std::max(widths[c], Width(row[c]));
    }
    const std::string heading = TableLine(headings, widths);
    lines.push_back(heading);
    // One dash per character of the heading line, not per byte, or the accented letters would make
    // the rule too long.
    lines.push_back(std::string(Width(heading), '-'));
    for (const SetOutCells& row : rows)
        lines.push_back(TableLine(row, widths));
    lines.push_back("");
    const std::vector<std::string> notes = SetOutNotes(sheet);
    lines.insert(lines.end(), notes.begin(), notes.end());
    return lines;
}

} // namespace ostrelin
