// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/ScoreCardPrintout.h"

#include "common/CoreBridge.h"
#include "output/PagedOutput.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

#include <stdexcept>

namespace ostrelin::ui
{

namespace
{

// Has the position symbols, which the usual sans-serif fonts may lack.
const QString FontFamily = QStringLiteral("DejaVu Sans");

Qt::Alignment AlignmentOf(CardAlign align)
{
    switch (align) {
    case CardAlign::Centre:
        return Qt::AlignHCenter;
    case CardAlign::Right:
        return Qt::AlignRight;
    case CardAlign::Left:
        break;
    }
    return Qt::AlignLeft;
}

} // namespace

QString ScoreCardTitle(const QString& courseName)
{
    const QString title = QStringLiteral("Cartes de score");
    return courseName.trimmed().isEmpty() ? title : title + QStringLiteral(" : ") + courseName;
}

void PaintScoreCards(QPagedPaintDevice& device, const ScoreCardLayout& layout)
{
    const double perMm = SetUpA4(device, QPageLayout::Portrait);
    const auto rect = [perMm](const CardBox& b) {
        return QRectF(b.x * perMm, b.y * perMm, b.width * perMm, b.height * perMm);
    };
    QPainter painter;
    if (!painter.begin(&device))
        throw std::runtime_error("L'impression a échoué.");
    const QPen solid(Qt::black, 0.25 * perMm);
    QPen dashed(Qt::darkGray, 0.2 * perMm);
    dashed.setStyle(Qt::DashLine);

    bool first = true;
    for (const CardPage& page : layout.pages) {
        if (!first)
            device.newPage();
        first = false;
        painter.setPen(solid);
        painter.setBrush(Qt::NoBrush);
        for (const CardBox& frame : page.frames)
            painter.drawRect(rect(frame));
        for (const CardSegment& segment : page.segments) {
            painter.setPen(segment.dashed ? dashed : solid);
            painter.drawLine(QPointF(segment.x1 * perMm, segment.y1 * perMm),
                             QPointF(segment.x2 * perMm, segment.y2 * perMm));
        }
        painter.setPen(solid);
        for (const CardText& text : page.texts) {
            QFont font(FontFamily);
            font.setPointSizeF(text.pointSize);
            font.setBold(text.bold);
            painter.setFont(font);
            const QRectF box = rect(text.box);
            // A text too long for its box is shortened rather than wrapped.
            const QString shown =
                QFontMetricsF(font, &device)
                    .elidedText(ToQString(text.text), Qt::ElideRight, box.width());
            painter.drawText(box, AlignmentOf(text.align) | Qt::AlignVCenter | Qt::TextSingleLine,
                             shown);
        }
    }
    painter.end();
}

} // namespace ostrelin::ui
