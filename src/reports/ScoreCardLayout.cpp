// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/ScoreCardLayout.h"

#include "rules/RuleCheck.h"
#include "text/Translation.h"

#include <algorithm>
#include <cmath>

namespace ostrelin
{

namespace
{

constexpr double CardHeight = ScoreCardLayout::PageHeight / ScoreCardLayout::CardsPerPage;
constexpr double Margin = 10.0;   // left, right
constexpr double TopMargin = 8.0; // above the title, inside each half page
constexpr double BottomMargin = 7.0;
constexpr double TitleHeight = 9.0;
constexpr double BlankHeight = 8.0; // one row of blanks (match and date, shooter and class)
constexpr double LegendHeight = 6.0;
constexpr double HeaderHeight = 6.0;
constexpr double TotalHeight = 11.0;
constexpr double MinRowHeight = 5.5;
constexpr double MaxRowHeight = 8.0;
constexpr double BlockGap = 4.0;

// Column widths of a block, as shares of its width: N°, distance, hit zone, position, score.
constexpr double ColumnShares[] = {0.16, 0.22, 0.20, 0.14, 0.28};
constexpr const char* ColumnTitles[] = {TrNoop("reports", "N°"), TrNoop("reports", "Dist."),
                                        TrNoop("reports", "HZ"), TrNoop("reports", "Pos."),
                                        TrNoop("reports", "Score")};

// Points for a text to fill about 60 % of a box of that height (1 pt = 0.3528 mm).
double PointsFor(double heightMm)
{
    return std::round(std::min(10.0, heightMm * 0.6 / 0.3528) * 2.0) / 2.0;
}

void Blank(CardPage& page, double x, double y, double width, const char* label)
{
    constexpr double LabelWidth = 18.0;
    page.texts.push_back({{x, y, LabelWidth, BlankHeight}, label, 10, true, CardAlign::Left});
    const double line = y + BlankHeight - 1.5;
    page.segments.push_back({x + LabelWidth, line, x + width - 4.0, line, false});
}

// A rectangle drawn as four lines (the frames are the table's cells and the total's box).
void Outline(CardPage& page, const CardBox& b)
{
    const double r = b.x + b.width;
    const double d = b.y + b.height;
    page.segments.push_back({b.x, b.y, r, b.y, false});
    page.segments.push_back({r, b.y, r, d, false});
    page.segments.push_back({r, d, b.x, d, false});
    page.segments.push_back({b.x, d, b.x, b.y, false});
}

std::string ScoreHeading(ScoreDiscipline discipline)
{
    std::string text = Tr("reports", "Score");
    const char* separator = " ";
    for (int value : ScoreValues(discipline)) {
        text += separator + std::to_string(value);
        separator = " · ";
    }
    return text;
}

// The title, the blanks for match, date, shooter and class, and the legend of the positions,
// from `y` down; returns where they end.
double CardHeading(CardPage& page, double left, double width, double y,
                   const std::string& courseName)
{
    const std::string title = courseName.empty()
                                  ? std::string(Tr("reports", "Carte de score"))
                                  : FormatText(Tr("reports", "Carte de score : %1"), {courseName});
    page.texts.push_back({{left, y, width, TitleHeight}, title, 14, true, CardAlign::Centre});
    y += TitleHeight;

    const double half = width / 2;
    Blank(page, left, y, half, Tr("reports", "Match :"));
    Blank(page, left + half, y, half, Tr("reports", "Date :"));
    y += BlankHeight;
    Blank(page, left, y, half, Tr("reports", "Tireur :"));
    Blank(page, left + half, y, half, Tr("reports", "Classe :"));
    y += BlankHeight;

    page.texts.push_back(
        {{left, y, width, LegendHeight}, PositionLegend(), 8, false, CardAlign::Left});
    y += LegendHeight;
    return y;
}

// How the table's rows are shared out among side-by-side blocks.
struct TableShape {
    int blocks = 1;
    int perBlock = 0;
    double rowHeight = MaxRowHeight;
    double blockWidth = 0;
    double rowPoints = 0;
};

// Rows go down the first block, then the next, as many blocks as the rows need at the
// smallest legible height.
TableShape ShapeTable(double tableHeight, double width, int count)
{
    TableShape shape;
    const int fit = std::max(1, static_cast<int>((tableHeight - HeaderHeight) / MinRowHeight));
    shape.blocks = std::max(1, (count + fit - 1) / fit);
    shape.perBlock = count == 0 ? 0 : (count + shape.blocks - 1) / shape.blocks;
    shape.rowHeight = shape.perBlock == 0
                          ? MaxRowHeight
                          : std::min(MaxRowHeight, (tableHeight - HeaderHeight) / shape.perBlock);
    shape.blockWidth = (width - (shape.blocks - 1) * BlockGap) / shape.blocks;
    shape.rowPoints = PointsFor(shape.rowHeight);
    return shape;
}

// The column titles of the block at `bx`, the score column naming its values.
void BlockHeader(CardPage& page, double bx, double y, const TableShape& shape,
                 ScoreDiscipline discipline)
{
    double cx = bx;
    for (int c = 0; c < 5; ++c) {
        const double cw = shape.blockWidth * ColumnShares[c];
        const CardBox cell{cx, y, cw, HeaderHeight};
        page.frames.push_back(cell);
        page.texts.push_back({cell, c == 4 ? ScoreHeading(discipline) : Translated(ColumnTitles[c]),
                              std::min(9.0, shape.rowPoints), true, CardAlign::Centre});
        cx += cw;
    }
}

// One course line as a row of the block at `bx`, at height `ry`, with an empty score cell of
// `boxes` boxes.
void BlockRow(CardPage& page, double bx, double ry, const TableShape& shape,
              const ScoreCardRow& row, int boxes)
{
    const std::string texts[5] = {std::to_string(row.line), std::to_string(row.distance) + " m",
                                  std::to_string(row.hitZone) + " mm", PositionSymbol(row.position),
                                  ""};
    double cx = bx;
    for (int c = 0; c < 5; ++c) {
        const double cw = shape.blockWidth * ColumnShares[c];
        const CardBox cell{cx, ry, cw, shape.rowHeight};
        page.frames.push_back(cell);
        // The score cell divided into one box for each value.
        for (int k = 1; c == 4 && k < boxes; ++k) {
            const double x = cx + cw * k / boxes;
            page.segments.push_back({x, ry, x, ry + shape.rowHeight, false});
        }
        if (!texts[c].empty())
            page.texts.push_back({cell, texts[c], shape.rowPoints, false, CardAlign::Centre});
        cx += cw;
    }
}

// The total's box at the right and, left of it, the shooter's and the marker's signatures.
void TotalAndSignatures(CardPage& page, double totalTop, double left, double width)
{
    constexpr double TotalBox = 30.0;
    const CardBox box{left + width - TotalBox, totalTop, TotalBox, TotalHeight - 2.0};
    page.texts.push_back({{box.x - 30.0, totalTop, 28.0, box.height},
                          Tr("reports", "Total :"),
                          12,
                          true,
                          CardAlign::Right});
    page.frames.push_back(box);

    const double signatureWidth = (width - TotalBox - 34.0 - 4.0) / 2;
    const char* const signatures[] = {Tr("reports", "Signature du tireur"),
                                      Tr("reports", "Signature du marqueur")};
    for (int k = 0; k < 2; ++k) {
        const CardBox sign{left + k * (signatureWidth + 4.0), totalTop, signatureWidth,
                           TotalHeight - 2.0};
        Outline(page, sign);
        page.texts.push_back({{sign.x + 1.0, sign.y + 0.3, sign.width - 2.0, 3.2},
                              signatures[k],
                              6.5,
                              false,
                              CardAlign::Left});
    }
}

void Card(CardPage& page, double top, const std::vector<ScoreCardRow>& rows,
          const std::string& courseName, ScoreDiscipline discipline)
{
    const int boxes = static_cast<int>(ScoreValues(discipline).size());
    const double left = Margin;
    const double width = ScoreCardLayout::PageWidth - 2 * Margin;
    const double y = CardHeading(page, left, width, top + TopMargin, courseName);

    const double tableHeight = top + CardHeight - BottomMargin - TotalHeight - y;
    const int count = static_cast<int>(rows.size());
    const TableShape shape = ShapeTable(tableHeight, width, count);
    for (int b = 0; b < shape.blocks; ++b) {
        const double bx = left + b * (shape.blockWidth + BlockGap);
        BlockHeader(page, bx, y, shape, discipline);
        for (int r = 0; r < shape.perBlock; ++r) {
            const int index = b * shape.perBlock + r;
            if (index >= count)
                break;
            BlockRow(page, bx, y + HeaderHeight + r * shape.rowHeight, shape,
                     rows[static_cast<std::size_t>(index)], boxes);
        }
    }

    TotalAndSignatures(page, top + CardHeight - BottomMargin - TotalHeight + 2.0, left, width);
}

} // namespace

std::vector<ScoreCardRow> ScoreCardRows(const TCourseSheet& sheet)
{
    std::vector<ScoreCardRow> rows;
    for (const CourseTarget& t : CourseTargets(sheet))
        rows.push_back({t.line, t.distance, t.hitZone, t.position});
    return rows;
}

const char* PositionSymbol(ShootingPosition position)
{
    switch (position) {
    case ShootingPosition::Kneeling:
        return "◣";
    case ShootingPosition::Standing:
        return "▮";
    case ShootingPosition::Free:
        break;
    }
    return "▬";
}

std::string PositionLegend()
{
    return FormatText(Tr("reports", "Position : %1 libre    %2 à genou    %3 debout"),
                      {PositionSymbol(ShootingPosition::Free),
                       PositionSymbol(ShootingPosition::Kneeling),
                       PositionSymbol(ShootingPosition::Standing)});
}

std::vector<int> ScoreValues(ScoreDiscipline discipline)
{
    return discipline == ScoreDiscipline::HFT ? std::vector<int>{2, 1, 0} : std::vector<int>{1, 0};
}

ScoreCardLayout LayoutScoreCards(const std::vector<ScoreCardRow>& rows, int cardCount,
                                 const std::string& courseName, ScoreDiscipline discipline)
{
    ScoreCardLayout layout;
    const int cards = std::clamp(cardCount, 0, MaxScoreCards);
    for (int k = 0; k < cards; ++k) {
        const int slot = k % ScoreCardLayout::CardsPerPage;
        if (slot == 0)
            layout.pages.emplace_back();
        CardPage& page = layout.pages.back();
        Card(page, slot * CardHeight, rows, courseName, discipline);
        if (slot == 1)
            page.segments.push_back({0, CardHeight, ScoreCardLayout::PageWidth, CardHeight, true});
    }
    return layout;
}

} // namespace ostrelin
