#pragma once

#include "reports/CourseProfile.h"

#include "dialogs/ActivatingDialog.h"

#include <QString>
#include <QWidget>

#include <array>

class QLabel;
class QPainter;
class QPushButton;

namespace ostrelin::ui
{

struct AppContext;

// The bar chart of a course profile, drawn with QPainter: one bar per rated line in line order,
// its height the rating shown in the sheet and its colour that of the rating's class, with the
// class thresholds 20, 30 and 40 and the course rating drawn across and labelled.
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
    Geometry geometry(const QRect& area) const;
    QFont smallFont() const;

    CourseProfile m_profile;
    QString m_message;
};

// "Profil du parcours": the chart and, under it, the figures a course setter looks at. Not
// modal; refreshed each time it becomes active, from the course as the last calculation left
// it. Created once, hidden (never destroyed) when closed; Esc and F5 close it.
class TfrmProfil : public ActivatingDialog
{
    Q_OBJECT
public:
    explicit TfrmProfil(AppContext& context, QWidget* parent = nullptr);
    ~TfrmProfil() override;

    // Reads the profile from the course again and redraws.
    void FormActivate() override;

private:
    void btnExporterImageClick();
    void btnFermerClick();
    QString chartDescription() const;

    AppContext& m_context;
    ProfileChart* chartProfil = nullptr;
    std::array<QLabel*, 10> m_figureLabels{};
    std::array<QLabel*, 10> m_figureFields{};
    QPushButton* btnExporterImage = nullptr;
    QPushButton* btnFermer = nullptr;
};

inline constexpr const char* ProfileWindowTitle = "Profil du parcours";
inline constexpr const char* ProfileImageDialogTitle = "Exporter l'image du profil";
inline constexpr const char* ProfileImageDialogFilter = "Image PNG (*.png)|*.png";
inline constexpr const char* EmptyProfileMessage = "Aucune cible notée : calculez le parcours.";

} // namespace ostrelin::ui
