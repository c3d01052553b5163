// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reports/CourseProfile.h"

#include <QFont>
#include <QFontMetricsF>
#include <QRectF>
#include <QString>
#include <QWidget>

class QPainter;

namespace ostrelin::ui
{

// The bar chart of a course profile, drawn with QPainter: one bar per rated line in line order,
// its height the rating shown in the sheet and its colour that of the rating's class, with the
// thresholds of the target classes and the course rating drawn across and labelled.
class ProfileChart : public QWidget
{
    Q_OBJECT
public:
    explicit ProfileChart(QWidget* parent = nullptr);

    // What to draw; an empty profile draws the axes and `message`.
    void setProfile(const CourseProfile& profile, const QString& message);
    const CourseProfile& profile() const { return m_profile; }

    // Draws the chart into any rectangle (the widget, an image).
    void paint(QPainter& painter, const QRect& area) const;
    // The chart as an image of the widget's size, at twice its pixel density.
    QImage toImage() const;

    // Where bar k stands and at what height a value is drawn, for a chart drawn into `area`.
    QRectF barRect(int k, const QRect& area) const;
    double valueY(double value, const QRect& area) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Geometry {
        QRectF plot;
        double legendHeight = 0;
        double leftMargin = 0;
        double rightMargin = 0;
        double slot = 0;
        double barWidth = 0;
        double step = 10;
        double top = 50;
        bool uprightValues = false;

        double yOf(double v) const;
        QRectF bar(int k, double value) const;
    };
    // The fonts of a drawing: the widget's, a smaller one for figures, a bold one for labels.
    struct Fonts {
        QFont base;
        QFont small;
        QFont bold;
        QFontMetricsF fm;
        QFontMetricsF smallFm;
        QFontMetricsF boldFm;
        explicit Fonts(const ProfileChart& chart);
    };

    Geometry geometry(const QRect& area) const;
    void fitScale(Geometry& g, double labelRoom) const;
    QFont smallFont() const;

    void drawLegend(QPainter& painter, const QRect& area, const Fonts& f) const;
    void drawScale(QPainter& painter, const QRect& area, const Geometry& g, const Fonts& f) const;
    void drawBars(QPainter& painter, const Geometry& g, const Fonts& f) const;
    void drawAxes(QPainter& painter, const Geometry& g) const;
    void drawLevels(QPainter& painter, const Geometry& g, const Fonts& f) const;
    void drawValues(QPainter& painter, const Geometry& g, const Fonts& f) const;
    void drawMessage(QPainter& painter, const Geometry& g, const Fonts& f) const;

    CourseProfile m_profile;
    QString m_message;
};

} // namespace ostrelin::ui
