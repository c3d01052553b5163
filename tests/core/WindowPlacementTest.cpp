// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WindowPlacement.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

using namespace ostrelin;

namespace ostrelin
{
// Failures name the rectangles in the same order as they are written.
void PrintTo(const ScreenRect& r, std::ostream* out)
{
    *out << '{' << r.left << ", " << r.top << ", " << r.width << ", " << r.height << '}';
}
} // namespace ostrelin

TEST(WindowPlacement, KeepsEachWindowWithinTheUsableAreaOfOneScreen)
{
    // A 1280 by 800 screen with a 32-pixel panel at the top, and a second 1920 by 1080 screen
    // to its right whose top edge stands 100 pixels higher.
    const ScreenRect laptop{0, 32, 1280, 768};
    // It reaches from 1280 to 3200 across and from -100 to 980 down. Negative coordinates are
    // ordinary here, so a top of -50 is left alone on this screen.
    const ScreenRect wide{1280, -100, 1920, 1080};
    const std::vector<ScreenRect> one{laptop};
    const std::vector<ScreenRect> two{laptop, wide};
    // A window from 600 to 1400 lies 400 pixels over the width of each twin and equally far below
    // both, so only the order of the list can decide between them.
    const std::vector<ScreenRect> twins{{0, 0, 1000, 800}, {1000, 0, 1000, 800}};
    // The size is cut to the area first, then the window is moved by the least that brings it
    // inside. The screen is chosen before either: a window at 1200, 800 wide, has 80 pixels on the
    // first screen and 720 on the second, so it moves right to 1280 and not left.
    const struct {
        const char* what;
        ScreenRect window;
        std::vector<ScreenRect> screens;
        ScreenRect placed;
    } cases[] = {
        {"a window that fits stays where it is", {100, 50, 800, 600}, one, {100, 50, 800, 600}},
        {"filling the area exactly", {0, 32, 1280, 768}, one, {0, 32, 1280, 768}},
        {"too high: made as high as the area, moved under the panel",
         {0, 0, 1040, 1160},
         one,
         {0, 32, 1040, 768}},
        {"too large both ways", {-8, -8, 1552, 1160}, one, {0, 32, 1280, 768}},
        {"one pixel too wide", {0, 40, 1281, 700}, one, {0, 40, 1280, 700}},
        {"standing out to the right: moved back just enough",
         {700, 100, 800, 600},
         one,
         {480, 100, 800, 600}},
        {"standing out at the bottom", {10, 500, 800, 600}, one, {10, 200, 800, 600}},
        {"restored far away to the left and below",
         {-4000, 5000, 800, 600},
         one,
         {0, 200, 800, 600}},
        {"restored far above", {300, -3000, 800, 600}, one, {300, 32, 800, 600}},
        // With two screens the window goes onto the one it covers most.
        {"mostly on the second screen", {1200, 100, 800, 600}, two, {1280, 100, 800, 600}},
        {"mostly on the first screen", {800, 100, 800, 600}, two, {480, 100, 800, 600}},
        {"taller than the first screen but on the second",
         {1400, -50, 800, 1000},
         two,
         {1400, -50, 800, 1000}},
        {"too tall for the second screen", {1400, -300, 800, 1500}, two, {1400, -100, 800, 1080}},
        // Outside every screen: onto the nearest one.
        {"beyond the right edge of the second screen",
         {4000, 200, 800, 600},
         two,
         {2400, 200, 800, 600}},
        {"below the first screen", {100, 1000, 800, 600}, two, {100, 200, 800, 600}},
        {"as near to both: the first", {600, 2000, 800, 600}, twins, {200, 200, 800, 600}},
        {"no screen known: left as it was", {-4000, 5000, 800, 600}, {}, {-4000, 5000, 800, 600}},
    };
    for (const auto& c : cases) {
        // The trace adds the case's description to a failure, as the rectangles alone do not tell
        // which rule broke.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FitOnScreens(c.window, c.screens), c.placed);
    }
}

// Fitting a fitted window must change nothing, or a window would creep or change screens each time
// it is placed. The first one covers more of the second screen, becomes {1280, 0, 1920, 1080} and
// fills it exactly, so the next fit has nothing left to cut or move.
TEST(WindowPlacement, PlacesAFittedWindowWhereItStaysAtTheNextFit)
{
    const std::vector<ScreenRect> screens{{0, 0, 1280, 800}, {1280, 0, 1920, 1080}};
    for (const ScreenRect& window :
         {ScreenRect{-500, -500, 3000, 3000}, ScreenRect{3000, 900, 2000, 200},
          ScreenRect{1279, 799, 10, 10}}) {
        const ScreenRect once = FitOnScreens(window, screens);
        EXPECT_EQ(FitOnScreens(once, screens), once);
    }
}

TEST(WindowPlacement, AWindowOpensBesideItsOwnerLeavingItsWorkInView)
{
    // A 2560 by 1440 screen with a 40-pixel panel at the bottom; the owner 1024 by 768, the
    // part kept in view (its sheet) the top 500 pixels of it; the window 980 by 520.
    const ScreenRect screen{0, 0, 2560, 1400};
    // The owner ends 1024 pixels right of its left edge. At 556 that is 1580, and 1580 + 980 =
    // 2560 just reaches the screen's edge, which still counts as room.
    const auto owner = [](int left, int top) { return ScreenRect{left, top, 1024, 768}; };
    // The sheet starts 60 pixels below the owner's top and ends 500 below it. The window may
    // therefore cover the rest of the owner when it goes below or above the sheet.
    const auto sheet = [](int left, int top) { return ScreenRect{left, top + 60, 1024, 440}; };
    // The places are tried in order: right of the owner, left of it, below the sheet, above the
    // sheet. With the owner at 800, 820 the sides are too narrow and the sheet ends at 1320, too
    // low for 520 more, so the window ends where the sheet begins: 880 - 520 = 360.
    const struct {
        const char* what;
        ScreenRect owner;
        ScreenRect keepClear;
        ScreenRect screen;
        // No value means that none of the four places holds the whole window. It is then neither
        // shrunk nor laid over the sheet, unlike in FitOnScreens, which cuts a window to size.
        std::optional<ScreenRect> placed;
    } cases[] = {
        {"room on the right", owner(100, 50), sheet(100, 50), screen,
         ScreenRect{1124, 50, 980, 520}},
        {"the right edge exactly", owner(556, 50), sheet(556, 50), screen,
         ScreenRect{1580, 50, 980, 520}},
        {"no room on the right: the left", owner(1536, 50), sheet(1536, 50), screen,
         ScreenRect{556, 50, 980, 520}},
        {"low on the screen: the top moves up to keep the window on it", owner(100, 1000),
         sheet(100, 1000), screen, ScreenRect{1124, 880, 980, 520}},
        {"no room on either side: below the sheet", owner(800, 0), sheet(800, 0), screen,
         ScreenRect{800, 500, 980, 520}},
        {"below, moved in from the screen's right edge", owner(800, 0), sheet(800, 0),
         ScreenRect{0, 0, 1700, 1400}, ScreenRect{720, 500, 980, 520}},
        {"no room below: above the sheet", owner(800, 820), sheet(800, 820), screen,
         ScreenRect{800, 360, 980, 520}},
        {"a screen too small for any of them", owner(0, 0), sheet(0, 0),
         ScreenRect{0, 0, 1280, 800}, std::nullopt},
        {"a window larger than the screen", owner(0, 0), sheet(0, 0), ScreenRect{0, 0, 900, 400},
         std::nullopt},
    };
    // On the 1280 by 800 screen the right side would need 1024 + 980 pixels, the space below 500 +
    // 520, and only 60 are free above the sheet, so no place is given.
    for (const auto& c : cases)
        EXPECT_EQ(PlaceBeside(c.owner, c.keepClear, 980, 520, c.screen), c.placed) << c.what;
}
