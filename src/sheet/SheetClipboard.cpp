// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/SheetClipboard.h"

#include "text/StorableText.h"
#include "text/Translation.h"

#include <algorithm>

namespace ostrelin
{

namespace
{

// Reads one quoted cell from text[k] (the opening quote); returns the index after its closing
// quote. A quote that never closes takes the rest of the text, as spreadsheets do.
std::size_t ReadQuoted(std::string_view text, std::size_t k, std::string& cell)
{
    // Steps over the opening quote, so the loop sees only the cell's content and what may close
    // it.
    ++k;
    while (k < text.size()) {
        if (text[k] != '"') {
            cell += text[k++];
            continue;
        }
        // A doubled quote is tested before a closing one. In "a""b" the quote at index 2 has
        // another after it, so one quote is added and reading resumes at b; the quote at index 5
        // closes the cell, giving a"b and the index 6.
        if (k + 1 < text.size() && text[k + 1] == '"') {
            cell += '"';
            k += 2;
            continue;
        }
        return k + 1;
    }
    // Reached only when no quote closes the cell: k is then text.size(), which also ends the
    // caller's loop.
    return k;
}

// A quote further inside a cell needs no quoting, since ParseTabSeparated opens a quoted cell only
// while the cell is still empty: 5"x is written and read back as it is.
bool NeedsQuotes(std::string_view cell)
{
    return cell.find_first_of("\t\r\n") != std::string_view::npos ||
           (!cell.empty() && cell.front() == '"');
}

} // namespace

// Reads the text in one pass, with `cell` and `row` holding what is not yet finished. An empty
// text gives no rows, while an empty line gives a row of one empty cell.
TextRows ParseTabSeparated(std::string_view text)
{
    TextRows rows;
    std::vector<std::string> row;
    std::string cell;
    bool rowStarted = false;
    std::size_t k = 0;
    while (k < text.size()) {
        const char c = text[k];
        // Set by every character but a line break, so that a text ending in a tab still gets its
        // last, empty cell.
        rowStarted = true;
        // Text after the closing quote joins the same cell: "a"b reads as ab.
        if (c == '"' && cell.empty()) {
            k = ReadQuoted(text, k, cell);
        } else if (c == '\t') {
            row.push_back(std::move(cell));
            // A moved-from string has no guaranteed content, and the test for an opening quote
            // relies on an empty cell.
            cell.clear();
            ++k;
        } else if (c == '\r' || c == '\n') {
            row.push_back(std::move(cell));
            cell.clear();
            rows.push_back(std::move(row));
            row.clear();
            rowStarted = false;
            // CR LF counts as one break; taken separately, the two would add an empty row in
            // between.
            k += (c == '\r' && k + 1 < text.size() && text[k + 1] == '\n') ? 2 : 1;
        } else {
            cell += c;
            ++k;
        }
    }
    // The last row may come without a line break; after one, nothing is pending and no row is
    // added.
    if (rowStarted) {
        row.push_back(std::move(cell));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string ToTabSeparated(const TextRows& rows)
{
    std::string text;
    for (const auto& row : rows) {
        for (std::size_t k = 0; k < row.size(); ++k) {
            if (k > 0)
                text += '\t';
            if (!NeedsQuotes(row[k])) {
                text += row[k];
                continue;
            }
            text += '"';
            for (const char c : row[k]) {
                // Doubled so that the reader does not take it for the closing quote: a cell
                // holding "a is written as """a".
                if (c == '"')
                    text += '"';
                text += c;
            }
            text += '"';
        }
        text += '\n';
    }
    return text;
}

// Goes through the block row by row, offsetting each index by the first cell. Only cells inside
// the area are checked, so a character that would refuse the paste does no harm in a part that is
// left out.
PastePlan PlanPaste(const TextRows& rows, int column, int row, const PasteArea& area)
{
    PastePlan plan;
    int rowsOut = 0;
    int cellsOut = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int line = row + static_cast<int>(r);
        if (line > area.lastLine) {
            ++rowsOut;
            continue;
        }
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const int target = column + static_cast<int>(c);
            if (target > area.lastColumn) {
                // Blank cells are not counted, so empty columns at the right of a block cause no
                // notice.
                cellsOut += TrimmedText(rows[r][c]).empty() ? 0 : 1;
                continue;
            }
            const TextCheck check = CheckPastedText(rows[r][c]);
            if (check.problem != TextProblem::None) {
                // Returns a new plan instead of `plan`, so the cells gathered so far are dropped
                // and nothing is pasted in part.
                return {{}, UnpastableCellMessage(line, target, area.heading(target), check), {}};
            }
            plan.cells.push_back({target, line, rows[r][c]});
        }
    }
    const std::string linesLeft = std::to_string(rowsOut);
    const std::string lastLine = std::to_string(area.lastLine);
    const std::string cellsLeft = std::to_string(cellsOut);
    const std::string lastColumn = std::to_string(area.lastColumn);
    // The heading is asked for only when a message will name the column.
    const std::string_view heading = cellsOut > 0 ? area.heading(area.lastColumn) : "";
    if (rowsOut > 0 && cellsOut > 0)
        plan.leftOut =
            FormatText(Tr("sheet", "Une partie du texte collé n'a pas trouvé de place et "
                                   "a été laissée de côté : %1 ligne(s) au-delà de la "
                                   "ligne %2, %3 cellule(s) au-delà de la colonne %4 "
                                   "(%5)."),
                       {linesLeft, lastLine, cellsLeft, lastColumn, heading});
    else if (rowsOut > 0)
        plan.leftOut =
            FormatText(Tr("sheet", "Une partie du texte collé n'a pas trouvé de place et "
                                   "a été laissée de côté : %1 ligne(s) au-delà de la "
                                   "ligne %2."),
                       {linesLeft, lastLine});
    else if (cellsOut > 0)
        plan.leftOut =
            FormatText(Tr("sheet", "Une partie du texte collé n'a pas trouvé de place et "
                                   "a été laissée de côté : %1 cellule(s) au-delà de la "
                                   "colonne %2 (%3)."),
                       {cellsLeft, lastColumn, heading});
    return plan;
}

PastePlan PlanPasteText(std::string_view text, int column, int row, const PasteArea& area)
{
    // The limit itself is accepted: 1,048,576 bytes pass, one more is refused.
    if (text.size() > MaxPastedBytes) {
        PastePlan plan;
        plan.refusal = FormatText(
            Tr("sheet", "Collage impossible : le texte à coller à partir de la cellule de la ligne "
                        "%1, colonne %2 (%3) dépasse 1 Mo, la plus grande taille qu'un collage "
                        "accepte. Rien n'a été collé."),
            {std::to_string(row), std::to_string(column), area.heading(column)});
        return plan;
    }
    return PlanPaste(ParseTabSeparated(text), column, row, area);
}

} // namespace ostrelin
