// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/DesignScale.h"

namespace ostrelin::ui
{

// A control's place in the main window's client area, in pixels.
struct ControlRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int bottom() const { return top + height; }
    bool operator==(const ControlRect&) const = default;
};

// The places of the main window's controls and the window's own size.
struct MainLayout {
    ControlRect label6;
    ControlRect sheet;
    ControlRect groupBoxRef;
    ControlRect groupBoxStat;
    ControlRect groupBoxVent;
    ControlRect groupBoxResultat;
    ControlRect btnInventaire;
    ControlRect btnCalculer;
    ControlRect btnImprimer;
    int windowWidth = 0;
    int windowHeight = 0;

    bool operator==(const MainLayout&) const = default;
};

// Limits that hold at every density.
constexpr int MinWindowWidth = 979;
constexpr int MinWindowHeight = 750;
constexpr int MaxSheetHeightScaled = 441;
constexpr int DesignWidth = 1024;
constexpr int DesignHeight = 750;
// The sheet's columns and rows at 96 pixels per inch.
constexpr int DesignColumnWidth = 80;
constexpr int DesignRowHeight = 18;

// The window as drawn for 96 pixels per inch.
MainLayout DesignLayout();

// How the window is laid out at start-up on a screen of another density, before the program's
// own arrangement: every control's place and size multiplied by r and rounded; the window keeps
// its size.
MainLayout ToolkitScaled(const MainLayout& design, double r);

// The arrangement for a density other than 96 pixels per inch (r = pixels per inch / 96): the
// buttons and group boxes are put at fixed margins (r + 80 and r + 125, a sum) above the bottom
// of the window's current height, the sheet ends one scaled gap above the group boxes, then the
// window's width and height are multiplied by r. The window's minimum size and the sheet's
// maximum height still apply.
MainLayout ArrangeForDensity(const MainLayout& laidOut, double r);

// At 96 pixels per inch the sheet follows the window's height and the group boxes and buttons
// its bottom edge: every distance to the bottom stays as it was in a client area of
// designClientHeight pixels.
MainLayout AnchorToBottom(const MainLayout& design, int designClientHeight, int clientHeight);

} // namespace ostrelin::ui
