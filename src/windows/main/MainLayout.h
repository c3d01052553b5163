// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/DesignScale.h"
#include <vector>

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

// The narrowest client area that holds the window's panels and buttons whole (two rows of
// panels, the buttons beside the class legend and the statistics), and the lowest one: a
// sheet of a few lines above the panels. Below these the client area scrolls.
constexpr int SheetMinimumHeight = 5 * DesignRowHeight + 20; // heading, 3 lines, a scroll bar
int MinimumClientWidth();
int MinimumClientHeight();

// The arrangement at 96 pixels per inch in a client area of any size. In the documented client
// area it is the documented layout. A wider one gives its extra width to the sheet, a taller one
// its extra height (as AnchorToBottom). A lower one takes the height from the sheet, down to a
// few lines, then from the margin under the buttons. Too narrow for the row of panels, the panels
// go on two rows: the class legend, the statistics and the three buttons one above the other on
// the first; the wind and the results on the second.
// The columns' widths with `extra` pixels more to share: the narrowest columns that need more
// than they have grow first, none beyond what it needs; what no column needs is left over.
std::vector<int> WidenColumns(const std::vector<int>& widths, const std::vector<int>& needs,
                              int extra);

MainLayout FitToClient(const MainLayout& design, int designClientHeight, int clientWidth,
                       int clientHeight);

} // namespace ostrelin::ui
