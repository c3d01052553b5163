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

} // namespace ostrelin::ui
