// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WindowPlacement.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace ostrelin
{

namespace
{

std::int64_t overlapArea(const ScreenRect& a, const ScreenRect& b)
{
    // Negative when the spans lie apart. Both sides must be positive before multiplying, or two
    // gaps of -10 and -5 would pass for an area of 50.
    const std::int64_t w = std::min(a.right(), b.right()) - std::max(a.left, b.left);
    const std::int64_t h = std::min(a.bottom(), b.bottom()) - std::max(a.top, b.top);
    return w > 0 && h > 0 ? w * h : 0;
}

// The squared distance between two rectangles that do not overlap: 0 when they touch.
std::int64_t gapSquared(const ScreenRect& a, const ScreenRect& b)
{
    // Zero when the spans overlap on this axis, else the one positive difference: a right edge at
    // 100 and a left edge at 130 give 30.
    const std::int64_t dx = std::max<std::int64_t>(
        {0, std::int64_t{b.left} - a.right(), std::int64_t{a.left} - b.right()});
    const std::int64_t dy = std::max<std::int64_t>(
        {0, std::int64_t{b.top} - a.bottom(), std::int64_t{a.top} - b.bottom()});
    return dx * dx + dy * dy;
}

// The screen sharing the largest area with the window, else the nearest one. `screens` must not be
// empty, and the result refers into it, so the vector has to outlive its use. On a tie the earlier
// screen wins.
const ScreenRect& chosenScreen(const ScreenRect& window, const std::vector<ScreenRect>& screens)
{
    const ScreenRect* best = &screens.front();
    std::int64_t bestArea = 0;
    for (const ScreenRect& s : screens) {
        const std::int64_t area = overlapArea(window, s);
        if (area > bestArea) {
            bestArea = area;
            best = &s;
        }
    }
    if (bestArea > 0)
        return *best;
    // Reached when no screen shares any area with the window, which includes a window of zero
    // width or height.
    std::int64_t bestGap = std::numeric_limits<std::int64_t>::max();
    for (const ScreenRect& s : screens) {
        const std::int64_t gap = gapSquared(window, s);
        if (gap < bestGap) {
            bestGap = gap;
            best = &s;
        }
    }
    return *best;
}

// The start of a span of `length` moved the least onto [low, low + room).
int clampedStart(int start, int length, int low, int room)
{
    // `length` must not exceed `room`, or the upper bound falls below the lower one, which
    // std::clamp does not allow. Start 1800, length 400 on [0, 1920) gives 1520.
    return std::clamp(start, low, low + room - length);
}

} // namespace

ScreenRect FitOnScreens(const ScreenRect& window, const std::vector<ScreenRect>& screens)
{
    if (screens.empty())
        return window;
    const ScreenRect& screen = chosenScreen(window, screens);
    ScreenRect fitted;
    // The size is cut down first, because clampedStart needs a length that fits its room.
    fitted.width = std::clamp(window.width, 0, std::max(0, screen.width));
    fitted.height = std::clamp(window.height, 0, std::max(0, screen.height));
    fitted.left = clampedStart(window.left, fitted.width, screen.left, std::max(0, screen.width));
    fitted.top = clampedStart(window.top, fitted.height, screen.top, std::max(0, screen.height));
    return fitted;
}

std::optional<ScreenRect> PlaceBeside(const ScreenRect& owner, const ScreenRect& keepClear,
                                      int width, int height, const ScreenRect& screen)
{
    // Also guarantees what clampedStart requires below.
    if (width <= 0 || height <= 0 || width > screen.width || height > screen.height)
        return std::nullopt;
    const int top = clampedStart(owner.top, height, screen.top, screen.height);
    const int left = clampedStart(owner.left, width, screen.left, screen.width);
    const ScreenRect candidates[] = {
        {owner.right(), top, width, height},           // right of the owner
        {owner.left - width, top, width, height},      // left of it
        {left, keepClear.bottom(), width, height},     // below the part kept in view
        {left, keepClear.top - height, width, height}, // above it
    };
    // The order above is the order of preference. Merely touching `keepClear` is accepted, since
    // the shared area is then 0.
    for (const ScreenRect& place : candidates) {
        const bool onScreen = place.left >= screen.left && place.right() <= screen.right() &&
                              place.top >= screen.top && place.bottom() <= screen.bottom();
        if (onScreen && overlapArea(place, keepClear) == 0)
            return place;
    }
    return std::nullopt;
}

} // namespace ostrelin
