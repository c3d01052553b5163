// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/ScoreCardPrintout.h"

#include "common/CoreBridge.h"
#include "common/ProgramLook.h"
#include "output/PagedOutput.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>

namespace ostrelin::ui
{

namespace
{

// A text is made smaller, down to this size, before it is shortened.
constexpr double SmallestPoints = 5.0;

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

// The positions' symbols have no glyph in the program's font: they are drawn as shapes, as
// wide as a capital letter, so that the printout keeps one font.
enum class Shape { None, Bar, Triangle, Post };

Shape ShapeOf(QChar c)
{
    if (c == QChar(0x25AC)) // libre
        return Shape::Bar;
    if (c == QChar(0x25E3)) // à genou
        return Shape::Triangle;
    if (c == QChar(0x25AE)) // debout
        return Shape::Post;
    return Shape::None;
}

bool HasShapes(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return ShapeOf(c) != Shape::None; });
}

void DrawShape(QPainter& painter, Shape shape, const QRectF& square)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    const double s = square.width();
    switch (shape) {
    case Shape::Bar:
        painter.drawRect(QRectF(square.left(), square.center().y() - 0.2 * s, s, 0.4 * s));
        break;
    case Shape::Triangle:
        painter.drawPolygon(
            QPolygonF({square.topLeft(), square.bottomLeft(), square.bottomRight()}));
        break;
    case Shape::Post:
        painter.drawRect(QRectF(square.center().x() - 0.25 * s, square.top(), 0.5 * s, s));
        break;
    case Shape::None:
        break;
    }
    painter.restore();
}

// A one-line text with shapes among its letters, in the box with the given alignment.
void DrawWithShapes(QPainter& painter, const QRectF& box, const QString& text, Qt::Alignment align,
                    const QFontMetricsF& metrics)
{
    const double side = metrics.capHeight();
    const double shapeWidth = side * 1.3;
    double width = 0;
    for (QChar c : text)
        width += ShapeOf(c) != Shape::None ? shapeWidth : metrics.horizontalAdvance(c);
    double x = box.left();
    if (align & Qt::AlignHCenter)
        x = box.center().x() - width / 2;
    else if (align & Qt::AlignRight)
        x = box.right() - width;
    QString run;
    const auto flush = [&] {
        if (run.isEmpty())
            return;
        const double w = metrics.horizontalAdvance(run);
        painter.drawText(QRectF(x, box.top(), w + side, box.height()),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, run);
        x += w;
        run.clear();
    };
    for (QChar c : text) {
        const Shape shape = ShapeOf(c);
        if (shape == Shape::None) {
            run += c;
            continue;
        }
        flush();
        DrawShape(painter, shape,
                  QRectF(x + (shapeWidth - side) / 2, box.center().y() - side / 2, side, side));
        x += shapeWidth;
    }
    flush();
}

// A card's text as drawn: its font, made smaller when the text is too wide, and the text
// itself, shortened when still too wide (whole when it holds shapes, drawn letter by letter).
struct FittedText {
    QFont font;
    QString shown;
    bool shapes = false;
};

} // namespace

QString ScoreCardTitle(const QString& courseName)
{
    return courseName.trimmed().isEmpty()
               ? QCoreApplication::translate("ostrelin::ui::ScoreCardPrintout", "Cartes de score")
               : QCoreApplication::translate("ostrelin::ui::ScoreCardPrintout",
                                             "Cartes de score : %1")
                     .arg(courseName);
}

// The cards repeat the same texts in the same cells: each font is made once per size and
// weight, and each text fitted to its cell once.
struct ScoreCardTexts::Cache {
    const QFont& baseFont(double pointSize, bool bold)
    {
        const auto [at, added] = fonts.try_emplace({pointSize, bold});
        if (added) {
            // The program's font, as in the windows and the other printouts.
            at->second = ProgramFont(pointSize);
            at->second.setBold(bold);
        }
        return at->second;
    }

    const FittedText& fit(const CardText& text, double width, double perMm, QPaintDevice& device)
    {
        const auto [at, added] =
            fittedTexts.try_emplace({text.text, text.pointSize, text.bold, width});
        if (!added)
            return at->second;
        FittedText& fitted = at->second;
        fitted.font = baseFont(text.pointSize, text.bold);
        const QString whole = ToQString(text.text);
        // A text too wide for its cell is made smaller to stay whole (less a little room on
        // each side); only one that is still too wide at the smallest size is shortened.
        const double room = width - 0.6 * perMm;
        const double wide = QFontMetricsF(fitted.font, &device).horizontalAdvance(whole);
        if (wide > room && room > 0)
            fitted.font.setPointSizeF(std::max(SmallestPoints, text.pointSize * room / wide));
        fitted.shapes = HasShapes(whole);
        fitted.shown =
            fitted.shapes
                ? whole
                : QFontMetricsF(fitted.font, &device).elidedText(whole, Qt::ElideRight, width);
        return fitted;
    }

    std::map<std::pair<double, bool>, QFont> fonts;
    std::map<std::tuple<std::string, double, bool, double>, FittedText> fittedTexts;
};

ScoreCardTexts::ScoreCardTexts() : cache(std::make_unique<Cache>()) {}
ScoreCardTexts::~ScoreCardTexts() = default;

void PaintScoreCards(QPagedPaintDevice& device, const ScoreCardLayout& layout)
{
    ScoreCardTexts texts;
    PaintScoreCards(device, layout, texts);
}

void PaintScoreCards(QPagedPaintDevice& device, const ScoreCardLayout& layout,
                     ScoreCardTexts& texts)
{
    const double perMm = SetUpA4(device, QPageLayout::Portrait);
    const auto rect = [perMm](const CardBox& b) {
        return QRectF(b.x * perMm, b.y * perMm, b.width * perMm, b.height * perMm);
    };
    QPainter painter;
    if (!painter.begin(&device))
        throw std::runtime_error(PrintingFailedMessage());
    const QPen solid(Qt::black, 0.25 * perMm);
    QPen dashed(Qt::darkGray, 0.2 * perMm);
    dashed.setStyle(Qt::DashLine);

    const auto fit = [&](const CardText& text, double width) -> const FittedText& {
        return texts.cache->fit(text, width, perMm, device);
    };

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
            const QRectF box = rect(text.box);
            const FittedText& fitted = fit(text, box.width());
            painter.setFont(fitted.font);
            const Qt::Alignment align = AlignmentOf(text.align);
            if (fitted.shapes) {
                DrawWithShapes(painter, box, fitted.shown, align,
                               QFontMetricsF(fitted.font, &device));
                continue;
            }
            painter.drawText(box, align | Qt::AlignVCenter | Qt::TextSingleLine, fitted.shown);
        }
    }
    painter.end();
}

} // namespace ostrelin::ui
