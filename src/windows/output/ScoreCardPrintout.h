// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reports/ScoreCardLayout.h"

#include <QString>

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

} // namespace ostrelin::ui
