// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/RuleSet.h"

#include <string>
#include <vector>

namespace ostrelin
{

class TCourseSheet;

// The score cards of a course, laid out completely: a painter draws each page's frames,
// segments and texts where they are given and decides nothing. Lengths are millimetres from
// the top-left corner of an A4 page in portrait; font sizes are points.

struct CardBox {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool operator==(const CardBox&) const = default;
};

struct CardSegment {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    bool dashed = false; // the cutting line between two cards
    bool operator==(const CardSegment&) const = default;
};

enum class CardAlign { Left, Centre, Right };

// A text drawn inside its box, on one line, vertically centred.
struct CardText {
    CardBox box;
    std::string text; // UTF-8
    double pointSize = 10;
    bool bold = false;
    CardAlign align = CardAlign::Left;
    bool operator==(const CardText&) const = default;
};

struct CardPage {
    std::vector<CardBox> frames; // rectangles outlined: table cells, score boxes, total box
    std::vector<CardSegment> segments;
    std::vector<CardText> texts;
};

// One row of a card: a target line of the calculated course.
struct ScoreCardRow {
    int line = 0;
    int distance = 0; // m
    int hitZone = 0;  // mm
    ShootingPosition position = ShootingPosition::Free;
    bool operator==(const ScoreCardRow&) const = default;
};

struct ScoreCardLayout {
    static constexpr double PageWidth = 210.0;
    static constexpr double PageHeight = 297.0;
    static constexpr int CardsPerPage = 2;
    std::vector<CardPage> pages;
};

// The largest number of cards laid out at once.
inline constexpr int MaxScoreCards = 1000;

// The rows of the calculated course (its rated lines), in line order.
std::vector<ScoreCardRow> ScoreCardRows(const TCourseSheet& sheet);

// The symbol standing for a position on the cards ("▬" libre, "◣" genou, "▮" debout), and the
// legend printed on every card that explains them.
const char* PositionSymbol(ShootingPosition position);
std::string PositionLegend();

// `cardCount` cards (clamped to 0..MaxScoreCards), two per page, the second page half left empty
// for an odd count. Each card: a title with `courseName` (when not empty), blanks for the match,
// the date, the shooter and the class, the legend, one row per target (line number, distance,
// hit zone, position symbol, the score boxes) in as many side-by-side blocks as the rows
// need, and a total box.
// How a target is scored: FT 1 (down) or 0; HFT 2 (down), 1 (plate hit) or 0.
enum class ScoreDiscipline { FT, HFT };
std::vector<int> ScoreValues(ScoreDiscipline discipline);

// The score cell of every row is divided into one box per value of the discipline, the values
// given in the heading ("Score 2 · 1 · 0"); under the rows, boxes for the shooter's and the
// marker's signatures beside the total.
ScoreCardLayout LayoutScoreCards(const std::vector<ScoreCardRow>& rows, int cardCount,
                                 const std::string& courseName,
                                 ScoreDiscipline discipline = ScoreDiscipline::FT);

} // namespace ostrelin
