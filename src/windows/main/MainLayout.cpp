// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/MainLayout.h"

#include <algorithm>
#include <cmath>

namespace ostrelin::ui
{

MainLayout DesignLayout()
{
    MainLayout l;
    l.label6 = {321, 8, 299, 16};
    l.sheet = {8, 32, 993, 441};
    l.groupBoxRef = {8, 482, 209, 145};
    l.groupBoxStat = {240, 482, 257, 145};
    l.groupBoxVent = {520, 482, 473, 49};
    l.groupBoxResultat = {520, 543, 474, 84};
    l.btnInventaire = {56, 648, 163, 25};
    l.btnCalculer = {371, 648, 265, 25};
    l.btnImprimer = {774, 648, 163, 25};
    l.windowWidth = DesignWidth;
    l.windowHeight = DesignHeight;
    return l;
}

namespace
{

ControlRect scaled(const ControlRect& c, double r)
{
    return {RoundHalfEven(c.left * r), RoundHalfEven(c.top * r), RoundHalfEven(c.width * r),
            RoundHalfEven(c.height * r)};
}

template <typename F> void forEachControl(MainLayout& l, F f)
{
    for (ControlRect* c : {&l.label6, &l.sheet, &l.groupBoxRef, &l.groupBoxStat, &l.groupBoxVent,
                           &l.groupBoxResultat, &l.btnInventaire, &l.btnCalculer, &l.btnImprimer})
        f(*c);
}

} // namespace

MainLayout ToolkitScaled(const MainLayout& design, double r)
{
    MainLayout l = design;
    forEachControl(l, [r](ControlRect& c) { c = scaled(c, r); });
    return l;
}

MainLayout ArrangeForDensity(const MainLayout& laidOut, double r)
{
    MainLayout l = laidOut;
    const int h = l.windowHeight;
    const int gap = RoundHalfEven(r * (l.groupBoxRef.top - l.sheet.top - l.sheet.height));

    l.btnCalculer.top = h - l.btnCalculer.height - RoundHalfEven(r + 80);
    l.btnImprimer.top = l.btnCalculer.top;
    l.btnInventaire.top = l.btnCalculer.top;

    l.groupBoxRef.top = h - l.groupBoxRef.height - RoundHalfEven(r + 125);
    l.groupBoxStat.top = l.groupBoxRef.top;
    l.groupBoxVent.top = l.groupBoxRef.top;
    l.groupBoxResultat.top = h - l.groupBoxResultat.height - RoundHalfEven(r + 125);

    l.sheet.height = std::min(l.groupBoxRef.top - l.sheet.top - gap, MaxSheetHeightScaled);

    l.windowWidth = std::max(RoundHalfEven(l.windowWidth * r), MinWindowWidth);
    l.windowHeight = std::max(RoundHalfEven(l.windowHeight * r), MinWindowHeight);
    return l;
}

MainLayout AnchorToBottom(const MainLayout& design, int designClientHeight, int clientHeight)
{
    MainLayout l = design;
    const int shift = clientHeight - designClientHeight;
    l.sheet.height = std::max(0, design.sheet.height + shift);
    for (ControlRect* c : {&l.groupBoxRef, &l.groupBoxStat, &l.groupBoxVent, &l.groupBoxResultat,
                           &l.btnInventaire, &l.btnCalculer, &l.btnImprimer})
        c->top += shift;
    return l;
}

namespace
{

constexpr int Margin = 8;
constexpr int ButtonGap = 8;

// The width the documented row of panels needs, with a margin on each side.
int panelRowWidth(const MainLayout& design)
{
    return design.groupBoxResultat.left + design.groupBoxResultat.width + Margin;
}

// Two rows of panels: the class legend and the statistics at their own lefts with the buttons
// stacked to their right, and under them the wind above the results. Tops relative to 0.
struct TwoRows {
    MainLayout l;
    int height = 0;
};

TwoRows twoRows(const MainLayout& design)
{
    TwoRows t{design, 0};
    MainLayout& l = t.l;
    const int rowGap = design.groupBoxResultat.top - design.groupBoxVent.top -
                       design.groupBoxVent.height; // the gap between the wind and the results
    l.groupBoxRef.top = 0;
    l.groupBoxStat.top = 0;
    const int buttonsLeft = design.groupBoxVent.left;
    const int buttonsWidth = design.btnCalculer.width;
    int top = 0;
    for (ControlRect* b : {&l.btnInventaire, &l.btnCalculer, &l.btnImprimer}) {
        *b = {buttonsLeft, top, buttonsWidth, b->height};
        top += b->height + ButtonGap;
    }
    const int secondRow = design.groupBoxRef.height + rowGap;
    l.groupBoxVent.left = Margin;
    l.groupBoxVent.top = secondRow;
    l.groupBoxResultat.left = Margin;
    l.groupBoxResultat.top = secondRow + design.groupBoxVent.height + rowGap;
    t.height = l.groupBoxResultat.bottom();
    return t;
}

int sheetGap(const MainLayout& design)
{
    return design.groupBoxRef.top - design.sheet.bottom();
}

} // namespace

int MinimumClientWidth()
{
    const MainLayout t = twoRows(DesignLayout()).l;
    return t.btnCalculer.left + t.btnCalculer.width + Margin;
}

int MinimumClientHeight()
{
    const MainLayout design = DesignLayout();
    return design.sheet.top + SheetMinimumHeight + sheetGap(design) + twoRows(design).height +
           Margin;
}

std::vector<int> WidenColumns(const std::vector<int>& widths, const std::vector<int>& needs,
                              int extra)
{
    std::vector<int> out = widths;
    // One pixel at a time to each column still short, in turn, until the pixels or the needs
    // run out: an even share, each column capped at its need.
    bool grew = true;
    while (extra > 0 && grew) {
        grew = false;
        for (std::size_t c = 0; c < out.size() && extra > 0; ++c) {
            if (c < needs.size() && out[c] < needs[c]) {
                ++out[c];
                --extra;
                grew = true;
            }
        }
    }
    return out;
}

MainLayout FitToClient(const MainLayout& design, int designClientHeight, int clientWidth,
                       int clientHeight)
{
    const int designWidth = design.windowWidth;
    const int rightMargin = design.windowWidth - design.sheet.left - design.sheet.width;
    MainLayout l;
    int blockTop = 0; // the top of the panels under the sheet, in the client area
    int blockHeight = 0;
    int bottomMargin = 0;
    if (clientWidth >= panelRowWidth(design)) {
        l = design;
        blockTop = design.groupBoxRef.top;
        blockHeight = design.btnCalculer.bottom() - blockTop;
        bottomMargin = designClientHeight - design.btnCalculer.bottom();
    } else {
        const TwoRows t = twoRows(design);
        l = t.l;
        blockTop = 0;
        blockHeight = t.height;
        bottomMargin = Margin;
    }
    // A lower client area takes the sheet's height first, then the margin under the buttons.
    const int gap = sheetGap(design);
    const int room = clientHeight - design.sheet.top - gap - blockHeight;
    const int sheetHeight = std::max(SheetMinimumHeight, room - bottomMargin);
    l.sheet.height = sheetHeight;
    const int shift = design.sheet.top + sheetHeight + gap - blockTop;
    for (ControlRect* c : {&l.groupBoxRef, &l.groupBoxStat, &l.groupBoxVent, &l.groupBoxResultat,
                           &l.btnInventaire, &l.btnCalculer, &l.btnImprimer})
        c->top += shift;

    // The sheet takes the width; its right margin narrows to the common one first.
    const int margin =
        std::clamp(clientWidth - panelRowWidth(design) + Margin, Margin, rightMargin);
    l.sheet.width = std::max(0, clientWidth - design.sheet.left - margin);
    if (clientWidth < designWidth)
        l.label6.left =
            std::clamp((clientWidth - design.label6.width) / 2, Margin, design.label6.left);
    return l;
}

} // namespace ostrelin::ui
