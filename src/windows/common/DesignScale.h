// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <cmath>

namespace ostrelin::ui
{

// Rounds to the nearest integer, an exact half going to the even one (the default rounding
// mode).
inline int RoundHalfEven(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

// Places and sizes drawn for 96 pixels per inch, multiplied by the screen's density (pixels per
// inch / 96) and rounded halves to even, as the main window's layout is.
class DesignScale
{
public:
    explicit DesignScale(double ratio) : m_ratio(ratio) {}

    int operator()(int pixels) const { return RoundHalfEven(pixels * m_ratio); }

    // Puts a control at a place drawn for 96 pixels per inch inside its parent.
    void place(QWidget& widget, int left, int top, int width, int height) const
    {
        widget.setGeometry((*this)(left), (*this)(top), (*this)(width), (*this)(height));
    }

private:
    double m_ratio;
};

} // namespace ostrelin::ui
