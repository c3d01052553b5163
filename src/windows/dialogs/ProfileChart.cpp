// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/ProfileChart.h"
#include "common/CoreBridge.h"

#include "rating/DifficultyClass.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace ostrelin::ui
{

namespace
{

// Paints a course profile as a bar chart, with one routine serving both the widget and the
// exported image. setProfile stores the data and requests a repaint; paint then derives fonts and
// a Geometry from the widget's font, the profile and the target rectangle, and passes them to the
// draw helpers, which work from back to front. The layout is not cached: barRect and valueY
// compute it again, so they agree with a drawing only for the same rectangle, font and profile.
const QColor PlotBackground(255, 255, 255);
const QColor ChartBackground = ToQColor(colours::SheetBackground);
const QColor GridColour(225, 225, 215);
const QColor AxisColour(90, 90, 90);
const QColor CourseLineColour(0, 0, 128);

// The scale the chart draws: that of the targets, whose ratings the bars show.
constexpr ClassScale Scale = TargetScale;

// A threshold drawn across the chart, with the class that starts at it.
struct Threshold {
    double value;
    TDifficultyClass cls;
};

// The last element matters: geometry sizes the right margin from its label, and fitScale starts
// from the same tresDifficile value.
std::array<Threshold, 3> Thresholds()
{
    return {{{double(Scale.modere), TDifficultyClass::Modere},
             {double(Scale.difficile), TDifficultyClass::Difficile},
             {double(Scale.tresDifficile), TDifficultyClass::TresDifficile}}};
}

QString ClassText(TDifficultyClass c)
{
    return ToQString(ClassName(c));
}

// "40  Très difficile": a threshold and the class that starts there.
QString ThresholdText(const Threshold& t)
{
    return QString::number(t.value, 'f', 0) + QStringLiteral("  ") + ClassText(t.cls);
}

// A colour dark enough to read as text or a thin line on white.
QColor LineColour(TDifficultyClass c)
{
    // darker divides the brightness by a percentage: 135 leaves about 74% of it, 110 about 91%.
    return ToQColor(ClassBackground(c)).darker(c == TDifficultyClass::TresDifficile ? 110 : 135);
}

// A round step for the vertical scale, giving at most ten divisions.
double ScaleStep(double top)
{
    // The steps are tried in ascending order, so the finest one that fits wins: a top of 45 gives
    // 5 (nine divisions), while 62 would need 12.4 and moves on to 10.
    for (const double step : {5.0, 10.0, 20.0, 25.0, 50.0, 100.0, 200.0, 250.0, 500.0}) {
        if (top / step <= 10)
            return step;
    }
    // Reached above 5000, where the step becomes a whole number of thousands: 7200 gives 1000.
    return std::ceil(top / 10 / 1000) * 1000;
}

// A label in the right margin; labels that would overlap are moved apart.
struct MarginLabel {
    double y;
    QString text;
    QColor colour;
};

// Each y is the centre of a label and grows downwards. The labels are stacked upwards from the
// lowest one, and pushed down again if the stack passes the top. With spacing 10 and top 8,
// centres 20, 15, 12 first become 20, 10, 0, then 28, 18, 8. The vector is reordered, so callers
// must not rely on their own order afterwards.
void SpreadLabels(std::vector<MarginLabel>& labels, double spacing, double top, double bottom)
{
    std::sort(labels.begin(), labels.end(),
              [](const MarginLabel& a, const MarginLabel& b) { return a.y > b.y; });
    for (std::size_t k = 1; k < labels.size(); ++k)
        labels[k].y = std::min(labels[k].y, labels[k - 1].y - spacing);
    // Pushed above the top: move the whole stack down again.
    if (!labels.empty() && labels.back().y < top) {
        labels.back().y = top;
        // The decrement sits in the condition because k is unsigned: the loop starts at the last
        // label but one, ends after index 0 and does nothing for a single label.
        for (std::size_t k = labels.size() - 1; k-- > 0;)
            labels[k].y = std::max(labels[k].y, labels[k + 1].y + spacing);
    }
    // Staying above the bottom takes precedence over the spacing when the plot is too short for
    // the stack.
    for (MarginLabel& l : labels)
        l.y = std::min(l.y, bottom);
}

QFont BoldOf(QFont font)
{
    font.setBold(true);
    return font;
}

} // namespace

// Members are initialised in the order the struct declares them, not the order written here: the
// fonts must stay declared before the metrics, and base before bold, which is made from it.
ProfileChart::Fonts::Fonts(const ProfileChart& chart)
    : base(chart.font()), small(chart.smallFont()), bold(BoldOf(base)), fm(base), smallFm(small),
      boldFm(bold)
{
}

ProfileChart::ProfileChart(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusPolicy(Qt::StrongFocus); // so that a screen reader can reach it with Tab
}

// Keeps copies, so the caller's profile may go away. update only schedules a paint event, so
// several calls in a row can end in a single repaint. The message is shown only while the profile
// has no bars.
void ProfileChart::setProfile(const CourseProfile& profile, const QString& message)
{
    m_profile = profile;
    m_message = message;
    update();
}

QSize ProfileChart::sizeHint() const
{
    return {900, 380};
}

QSize ProfileChart::minimumSizeHint() const
{
    return {560, 280};
}

void ProfileChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter, rect());
}

QImage ProfileChart::toImage() const
{
    constexpr qreal Density = 2.0;
    QImage image(size() * Density, QImage::Format_ARGB32_Premultiplied);
    // With the ratio set, the painter still works in widget coordinates, so rect() fills the
    // image: a 900 by 380 widget gives 1800 by 760 pixels. It must be set before the painter is
    // opened.
    image.setDevicePixelRatio(Density);
    image.fill(ChartBackground);
    QPainter painter(&image);
    paint(painter, rect());
    // Ended by hand because the painter's destructor would run only after the return value has
    // been formed.
    painter.end();
    return image;
}

ProfileChart::Geometry ProfileChart::geometry(const QRect& area) const
{
    const Fonts f(*this);
    Geometry g;
    g.legendHeight = f.fm.height() + 10;
    // Room for the scale on the left, the threshold labels on the right and the line numbers
    // below.
    const QString widestMarginLabel = ThresholdText(Thresholds().back());
    g.leftMargin = f.fm.horizontalAdvance(QStringLiteral("0000")) + 14;
    g.rightMargin = f.boldFm.horizontalAdvance(widestMarginLabel) + 18;
    // Holds the row of line numbers and the caption below it, which drawBars places from the same
    // two font heights; change them together.
    const double bottomMargin = f.smallFm.height() + f.fm.height() + 14;
    // Leaves a text line between the legend and the plot for the scale's caption.
    const double topMargin = g.legendHeight + f.fm.height() + 8;
    // The floor of 10 keeps the plot's size positive in a tiny area, and with it the slot width
    // that drawBars divides by.
    g.plot = QRectF(area.left() + g.leftMargin, area.top() + topMargin,
                    std::max(10.0, area.width() - g.leftMargin - g.rightMargin),
                    std::max(10.0, area.height() - topMargin - bottomMargin));

    const std::vector<ProfileBar>& bars = m_profile.bars;
    const int n = static_cast<int>(bars.size());
    // Without bars the slot is the whole plot, which avoids a division by zero here and in
    // drawBars. A plot 600 wide with 40 bars gives slots of 15 and bars of 10.8.
    g.slot = n > 0 ? g.plot.width() / n : g.plot.width();
    g.barWidth = std::min(g.slot * 0.72, 56.0);

    // Value labels above the bars: across when they fit in a slot, upright otherwise.
    double widestValue = 0;
    for (const ProfileBar& bar : bars)
        widestValue = std::max(widestValue, f.smallFm.horizontalAdvance(ToQString(bar.shown)));
    g.uprightValues = widestValue + 2 > g.slot;
    // Turned upright, a label takes up its text width in height, so the orientation has to be
    // settled before the scale is fitted.
    fitScale(g, (g.uprightValues ? widestValue : f.smallFm.height()) + 6);
    return g;
}

void ProfileChart::fitScale(Geometry& g, double labelRoom) const
{
    // The vertical scale: from 0 to a round value above the highest bar, the course rating and
    // a little above the last threshold, leaving room for the highest bar's label.
    double highest = Scale.tresDifficile + 5;
    for (const ProfileBar& bar : m_profile.bars)
        highest = std::max(highest, bar.value);
    if (m_profile.courseRatingValue)
        highest = std::max(highest, *m_profile.courseRatingValue);
    g.step = ScaleStep(highest);
    // Rounds up to a whole number of steps: a highest value of 62 with step 10 gives 70.
    g.top = std::ceil(highest / g.step) * g.step;
    // Adds steps until the gap above the highest value can hold a label. With highest 62, a plot
    // 200 high and 40 needed, a top of 70 leaves about 23 and 80 leaves 45, which ends the loop.
    // The guard is needed because the gap is always smaller than the plot, so a plot lower than
    // labelRoom would never satisfy the test.
    for (int guard = 0; guard < 20 && (g.top - highest) / g.top * g.plot.height() < labelRoom;
         ++guard)
        g.top += g.step;
}

double ProfileChart::Geometry::yOf(double v) const
{
    // Painter coordinates grow downwards, hence the subtraction: with top 50, a bottom at 300 and
    // a height of 200, value 20 lies at 220. Values outside the scale are held at its edge.
    return plot.bottom() - std::clamp(v, 0.0, top) / top * plot.height();
}

QRectF ProfileChart::Geometry::bar(int k, double value) const
{
    // The half slot centres the bar: with the plot's left at 50 and slots of 15, bar 2 is centred
    // on 87.5.
    const double centre = plot.left() + slot * (k + 0.5);
    const double y = yOf(value);
    return QRectF(centre - barWidth / 2, y, barWidth, plot.bottom() - y);
}

QFont ProfileChart::smallFont() const
{
    QFont small = font();
    // A font sized in pixels reports a point size of -1, so the lower bound also gives such a font
    // a usable size. A 9 point font becomes 7.65.
    small.setPointSizeF(std::max(6.5, font().pointSizeF() * 0.85));
    return small;
}

QRectF ProfileChart::barRect(int k, const QRect& area) const
{
    // k is a position in bars, not a line number of the course; outside the range the result is an
    // empty rectangle.
    if (k < 0 || k >= static_cast<int>(m_profile.bars.size()))
        return {};
    return geometry(area).bar(k, m_profile.bars[static_cast<std::size_t>(k)].value);
}

double ProfileChart::valueY(double value, const QRect& area) const
{
    return geometry(area).yOf(value);
}

void ProfileChart::paint(QPainter& painter, const QRect& area) const
{
    // Paired with the restore at the end, so the caller's painter gets back its pen, brush, font
    // and hints.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.fillRect(area, ChartBackground);

    const Fonts f(*this);
    const Geometry g = geometry(area);
    drawLegend(painter, area, f);
    // Has to precede the bars, because it fills the plot's background and would cover them.
    drawScale(painter, area, g, f);
    drawBars(painter, g, f);
    // Drawn after the bars so that their outlines do not hide the base line.
    drawAxes(painter, g);
    // The thresholds and the course rating go over the bars, the values last, so that no line
    // crosses them.
    drawLevels(painter, g, f);
    drawValues(painter, g, f);
    drawMessage(painter, g, f);
    painter.restore();
}

void ProfileChart::drawLegend(QPainter& painter, const QRect& area, const Fonts& f) const
{
    // Along the top: the colours of the classes and the course line.
    painter.setFont(f.base);
    double x = area.left() + 12;
    const double y = area.top() + 6;
    const double box = f.fm.height() - 4;
    // x is a running cursor moved on by measured widths, so a longer translated class name shifts
    // what follows instead of running into it.
    for (const ClassRange& range : ClassRanges(Scale)) {
        const QRectF swatch(x, y + 2, box * 1.6, box);
        painter.setPen(QPen(LineColour(range.cls), 1));
        painter.setBrush(ToQColor(ClassBackground(range.cls)));
        painter.drawRect(swatch);
        x += swatch.width() + 5;
        painter.setPen(Qt::black);
        const QString name = ClassText(range.cls);
        painter.drawText(QPointF(x, y + f.fm.ascent()), name);
        x += f.fm.horizontalAdvance(name) + 18;
    }
    painter.setPen(QPen(CourseLineColour, 2.5));
    painter.drawLine(QPointF(x, y + f.fm.height() / 2), QPointF(x + 26, y + f.fm.height() / 2));
    x += 32;
    painter.setPen(Qt::black);
    painter.drawText(QPointF(x, y + f.fm.ascent()), tr("Troyer Rating du parcours"));
}

void ProfileChart::drawScale(QPainter& painter, const QRect& area, const Geometry& g,
                             const Fonts& f) const
{
    const QRectF& plot = g.plot;
    painter.setPen(Qt::NoPen);
    painter.setBrush(PlotBackground);
    painter.drawRect(plot);

    painter.setFont(f.small);
    // The half step of tolerance keeps the top line even if the sum is slightly off: with top 50
    // and step 10 the limit is 55, so 50 is drawn and 60 is not.
    for (double v = 0; v <= g.top + g.step / 2; v += g.step) {
        const double y = g.yOf(v);
        painter.setPen(QPen(GridColour, 1));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(AxisColour);
        painter.drawText(
            QRectF(area.left(), y - f.smallFm.height() / 2, g.leftMargin - 6, f.smallFm.height()),
            Qt::AlignRight | Qt::AlignVCenter, QString::number(v, 'f', 0));
    }
    painter.setFont(f.base);
    painter.setPen(AxisColour);
    painter.drawText(QPointF(area.left() + 8, plot.top() - 6), QStringLiteral("Troyer Rating"));
}

void ProfileChart::drawBars(QPainter& painter, const Geometry& g, const Fonts& f) const
{
    // The bars and, under them, their line numbers: as many as there is room for.
    const QRectF& plot = g.plot;
    const std::vector<ProfileBar>& bars = m_profile.bars;
    const double numberWidth = f.smallFm.horizontalAdvance(QStringLiteral("50")) + 4;
    // Thins the numbers out when slots are narrow: a number 16 wide in slots of 6 gives ceil(2.67)
    // = 3, so bars 0, 3, 6 are numbered, each in a box three slots wide.
    const int numberEvery = std::max(1, static_cast<int>(std::ceil(numberWidth / g.slot)));
    for (int k = 0; k < static_cast<int>(bars.size()); ++k) {
        const ProfileBar& bar = bars[static_cast<std::size_t>(k)];
        const QRectF shape = g.bar(k, bar.value);
        const double centre = shape.center().x();
        // A bar without a class is grey.
        const QColor fill = bar.cls ? ToQColor(ClassBackground(*bar.cls)) : QColor(200, 200, 200);
        painter.setPen(QPen(fill.darker(140), 1));
        painter.setBrush(fill);
        painter.drawRect(shape);

        if (k % numberEvery == 0) {
            painter.setPen(AxisColour);
            painter.drawText(QRectF(centre - g.slot * numberEvery / 2.0, plot.bottom() + 3,
                                    g.slot * numberEvery, f.smallFm.height()),
                             Qt::AlignHCenter | Qt::AlignTop, QString::number(bar.line));
        }
    }
    painter.setFont(f.base);
    painter.setPen(AxisColour);
    painter.drawText(
        QRectF(plot.left(), plot.bottom() + f.smallFm.height() + 6, plot.width(), f.fm.height()),
        Qt::AlignHCenter | Qt::AlignTop, tr("Lignes du parcours"));
}

void ProfileChart::drawAxes(QPainter& painter, const Geometry& g) const
{
    painter.setPen(QPen(AxisColour, 1.2));
    painter.drawLine(g.plot.bottomLeft(), g.plot.bottomRight());
    painter.drawLine(g.plot.bottomLeft(), g.plot.topLeft());
}

void ProfileChart::drawLevels(QPainter& painter, const Geometry& g, const Fonts& f) const
{
    // The thresholds and the course rating across the plot, labelled in the right margin.
    const QRectF& plot = g.plot;
    std::vector<MarginLabel> labels;
    for (const Threshold& t : Thresholds()) {
        const double y = g.yOf(t.value);
        painter.setPen(QPen(LineColour(t.cls), 1.6, Qt::DashLine));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        labels.push_back({y, ThresholdText(t), LineColour(t.cls)});
    }
    if (m_profile.courseRatingValue) {
        const double y = g.yOf(*m_profile.courseRatingValue);
        painter.setPen(QPen(CourseLineColour, 2.5));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        labels.push_back(
            {y, tr("Parcours %1").arg(ToQString(m_profile.courseRating)), CourseLineColour});
    }
    // Only the labels move; the lines are already drawn at their true heights. The top limit is
    // half a text height inside the plot because y is a label's centre.
    SpreadLabels(labels, f.boldFm.height(), plot.top() + f.boldFm.height() / 2, plot.bottom());
    painter.setFont(f.bold);
    for (const MarginLabel& l : labels) {
        painter.setPen(l.colour);
        painter.drawText(QRectF(plot.right() + 8, l.y - f.boldFm.height() / 2, g.rightMargin - 8,
                                f.boldFm.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, l.text);
    }
}

void ProfileChart::drawValues(QPainter& painter, const Geometry& g, const Fonts& f) const
{
    // Each bar's value above it, on a light ground; upright when the values do not fit across.
    painter.setFont(f.small);
    const std::vector<ProfileBar>& bars = m_profile.bars;
    const double height = f.smallFm.height();
    for (int k = 0; k < static_cast<int>(bars.size()); ++k) {
        const ProfileBar& bar = bars[static_cast<std::size_t>(k)];
        const QRectF shape = g.bar(k, bar.value);
        const QString value = ToQString(bar.shown);
        const double width = f.smallFm.horizontalAdvance(value);
        // Saved for each bar, otherwise the shifts and rotations would add up from one bar to the
        // next.
        painter.save();
        // The origin moves to 3 above the middle of the bar's top. After the quarter turn the x
        // axis points up, so an upright text starts at the bar and rises; text set across occupies
        // the height above the origin instead.
        painter.translate(shape.center().x(), shape.top() - 3);
        if (g.uprightValues)
            painter.rotate(-90);
        const QRectF text = g.uprightValues ? QRectF(0, -height / 2, width + 2, height)
                                            : QRectF(-width / 2 - 1, -height, width + 2, height);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 170));
        painter.drawRect(text);
        painter.setPen(Qt::black);
        painter.drawText(text, Qt::AlignCenter, value);
        painter.restore();
    }
}

void ProfileChart::drawMessage(QPainter& painter, const Geometry& g, const Fonts& f) const
{
    // Without bars there is an empty plot to write on; otherwise the message would cover the
    // chart.
    if (!m_profile.bars.empty() || m_message.isEmpty())
        return;
    painter.setFont(f.bold);
    painter.setPen(QColor(120, 0, 0));
    painter.drawText(g.plot.adjusted(10, 10, -10, -10), Qt::AlignCenter | Qt::TextWordWrap,
                     m_message);
}

} // namespace ostrelin::ui
