// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where a window may stand: within the usable area of one of the screens (the desktop's panels
// left out), however large it was drawn and wherever the settings last put it.

#include <optional>
#include <vector>

namespace ostrelin
{

// A rectangle in the desktop's pixels: left and top edges, width and height.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }  // one past the last column
    int bottom() const { return top + height; } // one past the last row
    bool operator==(const ScreenRect&) const = default;
};

// The place of a window whose frame is `window` on the screens whose usable areas are
// `screens` (in the desktop's order, the first one the primary screen):
// - the window goes onto the screen it covers most; a window that covers none of them (placed
//   by settings from another set of screens) goes onto the nearest, the first one on a tie;
// - it keeps its size where that screen is large enough, and is made no wider or higher than
//   the screen where not;
// - it is moved the least distance that puts the whole frame on that screen.
// With no screen at all the window is returned as it was.
ScreenRect FitOnScreens(const ScreenRect& window, const std::vector<ScreenRect>& screens);

// The place of a window of frame size `width` x `height` opened from the window `owner`, so
// that it leaves `keepClear` (the part of the owner being worked in, within the owner) in view,
// on the usable area `screen` of the owner's screen. In order of preference:
// - to the owner's right, then to its left, its top at the owner's top where the screen allows;
// - below, then above `keepClear`, its left edge at the owner's left where the screen allows.
// The first place where the whole frame is on the screen is taken; std::nullopt when there is
// none, and the window goes where it would anyway.
std::optional<ScreenRect> PlaceBeside(const ScreenRect& owner, const ScreenRect& keepClear,
                                      int width, int height, const ScreenRect& screen);

} // namespace ostrelin
