// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/ScoreCardLayout.h"
#include "sheet/CourseCalculation.h"
#include "sheet/CourseState.h"

#include "SheetFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ostrelin
{
namespace
{

// Checks how score cards are laid out two to a page and how a calculated course becomes the rows
// printed on them. Rows makes up rows so that most tests need no course, while one test goes the
// whole way from a filled sheet through CalculateCourse and ScoreCardRows to a page. The checks
// read the page's lists of texts, segments and frames, finding texts by exact content and score
// cells by their place in the frame list. The wording and the order of drawing are therefore part
// of what is fixed here.
std::vector<ScoreCardRow> Rows(int count)
{
    std::vector<ScoreCardRow> rows;
    for (int k = 1; k <= count; ++k)
        rows.push_back({k, 10 + k % 40, 15 + k % 30,
                        k % 3 == 0 ? ShootingPosition::Standing : ShootingPosition::Free});
    return rows;
}

// The whole text must match, so "2" is not found inside "20 m", and a heading has to be given with
// its exact spaces and signs.
bool HasText(const CardPage& page, const std::string& text)
{
    return std::any_of(page.texts.begin(), page.texts.end(),
                       [&](const CardText& t) { return t.text == text; });
}

// Sees repeats, which HasText cannot: a label drawn once per card must turn up twice on a full
// page.
int CountText(const CardPage& page, const std::string& text)
{
    return static_cast<int>(std::count_if(page.texts.begin(), page.texts.end(),
                                          [&](const CardText& t) { return t.text == text; }));
}

TEST(ScoreCardLayout, TwoCardsToAPage)
{
    EXPECT_TRUE(LayoutScoreCards(Rows(3), 0, "").pages.empty());
    EXPECT_TRUE(LayoutScoreCards(Rows(3), -2, "").pages.empty());
    // A request above the maximum is cut down to MaxScoreCards rather than refused, unlike zero or
    // a negative count, which give no page.
    EXPECT_EQ(LayoutScoreCards(Rows(3), MaxScoreCards + 5, "").pages.size(),
              static_cast<std::size_t>(MaxScoreCards / 2));

    // Three cards make one full page and one half-filled page, so each label is expected twice on
    // the first and once on the second.
    const ScoreCardLayout layout = LayoutScoreCards(Rows(3), 3, "Printemps");
    ASSERT_EQ(layout.pages.size(), 2u);
    for (const char* blank :
         {"Match :", "Date :", "Tireur :", "Classe :", "Total :", "Carte de score : Printemps"}) {
        EXPECT_EQ(CountText(layout.pages[0], blank), 2) << blank;
        EXPECT_EQ(CountText(layout.pages[1], blank), 1) << blank;
    }
    // The cutting line between the two cards of a full page.
    const auto dashed = [](const CardPage& page) {
        return std::count_if(page.segments.begin(), page.segments.end(),
                             [](const CardSegment& s) { return s.dashed; });
    };
    EXPECT_EQ(dashed(layout.pages[0]), 1);
    EXPECT_EQ(dashed(layout.pages[1]), 0);
}

TEST(ScoreCardLayout, OneRowPerTargetLine)
{
    CourseState state;
    testing::PutTarget(state.sheet, 2, "40", "35", {col::PosGenou});
    testing::PutFreeTarget(state.sheet, 4, "15", "12");
    testing::PutTarget(state.sheet, 7, "25", "20", {col::PosDebout});
    ASSERT_TRUE(CalculateCourse(state, '.').accepted);
    const std::vector<ScoreCardRow> rows = ScoreCardRows(state.sheet);
    ASSERT_EQ(rows, (std::vector<ScoreCardRow>{{2, 35, 40, ShootingPosition::Kneeling},
                                               {4, 12, 15, ShootingPosition::Free},
                                               {7, 20, 25, ShootingPosition::Standing}}));
    // The page is copied out by value because the layout is a temporary; a reference into it would
    // dangle after this statement.
    const CardPage page = LayoutScoreCards(rows, 1, "").pages.at(0);
    for (const char* text : {"2", "35 m", "40 mm", "◣", "4", "12 m", "15 mm", "▬", "7", "20 m",
                             "25 mm", "▮", "Carte de score"})
        EXPECT_TRUE(HasText(page, text)) << text;
    EXPECT_TRUE(HasText(page, PositionLegend()));
    // One header of five cells, three rows of five cells, and the total box.
    EXPECT_EQ(page.frames.size(), 5u + 3 * 5 + 1);
}

TEST(ScoreCardLayout, ScoreBoxesFollowTheDiscipline)
{
    // FT: two boxes a row (one divider), HFT: three (two dividers); the values in the heading.
    const struct {
        ScoreDiscipline discipline;
        const char* heading;
        int dividers;
    } cases[] = {{ScoreDiscipline::FT, "Score 1 · 0", 1},
                 {ScoreDiscipline::HFT, "Score 2 · 1 · 0", 2}};
    for (const auto& c : cases) {
        const CardPage page = LayoutScoreCards(Rows(3), 1, "", c.discipline).pages.at(0);
        EXPECT_TRUE(HasText(page, c.heading)) << c.heading;
        // The score column's cells: the last of each row of five frames.
        std::size_t inside = 0;
        // The header fills frames 0 to 4, so the fifth cells of the three rows are frames 9, 14
        // and 19. A change in drawing order would make this loop measure other cells.
        for (std::size_t f = 5 + 4; f < 5 + 3 * 5; f += 5) {
            const CardBox& cell = page.frames[f];
            for (const CardSegment& s : page.segments) {
                // A divider is a vertical segment strictly between the cell's sides and exactly as
                // tall as the cell, so the cell's own borders are not counted.
                if (s.x1 == s.x2 && s.x1 > cell.x && s.x1 < cell.x + cell.width && s.y1 == cell.y &&
                    s.y2 == cell.y + cell.height)
                    ++inside;
            }
        }
        // Three rows give 3 dividers for FT and 6 for HFT.
        EXPECT_EQ(inside, static_cast<std::size_t>(3 * c.dividers)) << c.heading;
        EXPECT_TRUE(HasText(page, "Signature du tireur"));
        EXPECT_TRUE(HasText(page, "Signature du marqueur"));
    }
}

// However many lines, each card keeps within its half page and its rows stay legible.
TEST(ScoreCardLayout, FullCoursesFitTheirHalfPage)
{
    for (int count : {0, 1, 15, 30, 40, 50}) {
        const CardPage page = LayoutScoreCards(Rows(count), 2, "").pages.at(0);
        const double half = ScoreCardLayout::PageHeight / 2;
        for (const CardBox& b : page.frames) {
            // A frame belongs to the card in whose half it starts, and must end in that same half.
            const bool top = b.y < half;
            EXPECT_GE(b.x, 0);
            // The small tolerance absorbs rounding when column widths are added up to the full
            // page width.
            EXPECT_LE(b.x + b.width, ScoreCardLayout::PageWidth + 1e-9);
            EXPECT_GE(b.y, top ? 0 : half) << count;
            EXPECT_LE(b.y + b.height, top ? half : ScoreCardLayout::PageHeight) << count;
            EXPECT_GE(b.height, 5.5) << count;
        }
        for (int line = 1; line <= count; ++line)
            EXPECT_EQ(CountText(page, std::to_string(line)), 2) << count << " " << line;
    }
}

} // namespace
} // namespace ostrelin
