// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reports/ScoreCardLayout.h"

#include <QString>

#include <memory>

class QPagedPaintDevice;

namespace ostrelin::ui
{

// "Cartes de score" followed by the course's name when there is one: the PDF's and the print
// job's title.
QString ScoreCardTitle(const QString& courseName);

// Sets the device up for portrait A4 and paints the pages of the layout as they are given:
// frames, segments (the cutting line dashed) and texts on one line each. Throws
// std::runtime_error with a French message when the device cannot be painted on.
void PaintScoreCards(QPagedPaintDevice& device, const ScoreCardLayout& layout);

// The fonts and the fitted texts of the cards, each made once. PaintScoreCards fills a new one
// on every call; one kept between calls must be used with the same kind of device only (the
// benchmark's floor draws with one filled beforehand).
class ScoreCardTexts
{
public:
    ScoreCardTexts();
    ~ScoreCardTexts();
    ScoreCardTexts(const ScoreCardTexts&) = delete;
    ScoreCardTexts& operator=(const ScoreCardTexts&) = delete;
    struct Cache;
    std::unique_ptr<Cache> cache;
};
void PaintScoreCards(QPagedPaintDevice& device, const ScoreCardLayout& layout,
                     ScoreCardTexts& texts);

} // namespace ostrelin::ui
