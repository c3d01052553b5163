#include "dialogs/TfrmProfil.h"
#include "common/CoreBridge.h"
#include "common/WindowLook.h"

#include "app/AppContext.h"
#include "app/Seams.h"
#include "common/Accessibility.h"
#include "dialogs/WindowKeyPreview.h"

#include "files/TextFile.h"
#include "rating/DifficultyClass.h"
#include "reports/CourseCsvFile.h"

#include <QBuffer>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace ostrelin::ui
{

namespace
{

const QColor PlotBackground(255, 255, 255);
const QColor ChartBackground = ToQColor(colours::SheetBackground);
const QColor GridColour(225, 225, 215);
const QColor AxisColour(90, 90, 90);
const QColor CourseLineColour(0, 0, 128);

// The thresholds drawn across the chart, with the class that starts at each.
struct Threshold {
    double value;
    TDifficultyClass cls;
};
constexpr Threshold Thresholds[] = {
    {20, TDifficultyClass::Modere},
    {30, TDifficultyClass::Difficile},
    {40, TDifficultyClass::TresDifficile},
};

QString ClassText(TDifficultyClass c)
{
    const std::string_view name = ClassName(c);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// A colour dark enough to read as text or a thin line on white.
QColor LineColour(TDifficultyClass c)
{
    return ToQColor(ClassBackground(c)).darker(c == TDifficultyClass::TresDifficile ? 110 : 135);
}

// A round step for the vertical scale, giving at most ten divisions.
double ScaleStep(double top)
{
    for (const double step : {5.0, 10.0, 20.0, 25.0, 50.0, 100.0, 200.0, 250.0, 500.0}) {
        if (top / step <= 10)
            return step;
    }
    return std::ceil(top / 10 / 1000) * 1000;
}

// A label in the right margin; labels that would overlap are moved apart.
struct MarginLabel {
    double y;
    QString text;
    QColor colour;
};

void SpreadLabels(std::vector<MarginLabel>& labels, double spacing, double top, double bottom)
{
    std::sort(labels.begin(), labels.end(),
              [](const MarginLabel& a, const MarginLabel& b) { return a.y > b.y; });
    for (std::size_t k = 1; k < labels.size(); ++k)
        labels[k].y = std::min(labels[k].y, labels[k - 1].y - spacing);
    // Pushed above the top: move the whole stack down again.
    if (!labels.empty() && labels.back().y < top) {
        labels.back().y = top;
        for (std::size_t k = labels.size() - 1; k-- > 0;)
            labels[k].y = std::max(labels[k].y, labels[k + 1].y + spacing);
    }
    for (MarginLabel& l : labels)
        l.y = std::min(l.y, bottom);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// ProfileChart

ProfileChart::ProfileChart(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusPolicy(Qt::StrongFocus); // so that a screen reader can reach it with Tab
}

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
    image.setDevicePixelRatio(Density);
    image.fill(ChartBackground);
    QPainter painter(&image);
    paint(painter, rect());
    painter.end();
    return image;
}

ProfileChart::Geometry ProfileChart::geometry(const QRect& area) const
{
    const QFont base = font();
    const QFontMetricsF fm(base);
    const QFontMetricsF smallFm(smallFont());
    QFont bold = base;
    bold.setBold(true);
    const QFontMetricsF boldFm(bold);

    Geometry g;
    g.legendHeight = fm.height() + 10;
    // Room for the scale on the left, the threshold labels on the right and the line numbers
    // below.
    const QString widestMarginLabel =
        QStringLiteral("40  ") + ClassText(TDifficultyClass::TresDifficile);
    g.leftMargin = fm.horizontalAdvance(QStringLiteral("0000")) + 14;
    g.rightMargin = boldFm.horizontalAdvance(widestMarginLabel) + 18;
    const double bottomMargin = smallFm.height() + fm.height() + 14;
    const double topMargin = g.legendHeight + fm.height() + 8;
    g.plot = QRectF(area.left() + g.leftMargin, area.top() + topMargin,
                    std::max(10.0, area.width() - g.leftMargin - g.rightMargin),
                    std::max(10.0, area.height() - topMargin - bottomMargin));

    const std::vector<ProfileBar>& bars = m_profile.bars;
    const int n = static_cast<int>(bars.size());
    g.slot = n > 0 ? g.plot.width() / n : g.plot.width();
    g.barWidth = std::min(g.slot * 0.72, 56.0);

    // Value labels above the bars: across when they fit in a slot, upright otherwise.
    double widestValue = 0;
    for (const ProfileBar& bar : bars)
        widestValue = std::max(widestValue, smallFm.horizontalAdvance(ToQString(bar.shown)));
    g.uprightValues = widestValue + 2 > g.slot;
    const double labelRoom = (g.uprightValues ? widestValue : smallFm.height()) + 6;

    // The vertical scale: from 0 to a round value above the highest bar, the course rating and
    // the last threshold, leaving room for the highest bar's label.
    double highest = 45;
    for (const ProfileBar& bar : bars)
        highest = std::max(highest, bar.value);
    if (m_profile.courseRatingValue)
        highest = std::max(highest, *m_profile.courseRatingValue);
    g.step = ScaleStep(highest);
    g.top = std::ceil(highest / g.step) * g.step;
    for (int guard = 0; guard < 20 && (g.top - highest) / g.top * g.plot.height() < labelRoom;
         ++guard)
        g.top += g.step;
    return g;
}

double ProfileChart::Geometry::yOf(double v) const
{
    return plot.bottom() - std::clamp(v, 0.0, top) / top * plot.height();
}

QRectF ProfileChart::Geometry::bar(int k, double value) const
{
    const double centre = plot.left() + slot * (k + 0.5);
    const double y = yOf(value);
    return QRectF(centre - barWidth / 2, y, barWidth, plot.bottom() - y);
}

QFont ProfileChart::smallFont() const
{
    QFont small = font();
    small.setPointSizeF(std::max(6.5, font().pointSizeF() * 0.85));
    return small;
}

QRectF ProfileChart::barRect(int k, const QRect& area) const
{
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
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.fillRect(area, ChartBackground);

    const QFont base = font();
    const QFont small = smallFont();
    QFont bold = base;
    bold.setBold(true);
    const QFontMetricsF fm(base);
    const QFontMetricsF smallFm(small);
    const QFontMetricsF boldFm(bold);
    const Geometry g = geometry(area);
    const QRectF& plot = g.plot;

    // Legend along the top: the four class colours and the course line.
    {
        painter.setFont(base);
        double x = area.left() + 12;
        const double y = area.top() + 6;
        const double box = fm.height() - 4;
        for (const TDifficultyClass c :
             {TDifficultyClass::Facile, TDifficultyClass::Modere, TDifficultyClass::Difficile,
              TDifficultyClass::TresDifficile}) {
            const QRectF swatch(x, y + 2, box * 1.6, box);
            painter.setPen(QPen(LineColour(c), 1));
            painter.setBrush(ToQColor(ClassBackground(c)));
            painter.drawRect(swatch);
            x += swatch.width() + 5;
            painter.setPen(Qt::black);
            const QString name = ClassText(c);
            painter.drawText(QPointF(x, y + fm.ascent()), name);
            x += fm.horizontalAdvance(name) + 18;
        }
        painter.setPen(QPen(CourseLineColour, 2.5));
        painter.drawLine(QPointF(x, y + fm.height() / 2), QPointF(x + 26, y + fm.height() / 2));
        x += 32;
        painter.setPen(Qt::black);
        painter.drawText(QPointF(x, y + fm.ascent()), QStringLiteral("Troyer Rating du parcours"));
    }

    painter.setPen(Qt::NoPen);
    painter.setBrush(PlotBackground);
    painter.drawRect(plot);

    // Scale and grid.
    painter.setFont(small);
    for (double v = 0; v <= g.top + g.step / 2; v += g.step) {
        const double y = g.yOf(v);
        painter.setPen(QPen(GridColour, 1));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(AxisColour);
        painter.drawText(
            QRectF(area.left(), y - smallFm.height() / 2, g.leftMargin - 6, smallFm.height()),
            Qt::AlignRight | Qt::AlignVCenter, QString::number(v, 'f', 0));
    }
    painter.setFont(base);
    painter.setPen(AxisColour);
    painter.drawText(QPointF(area.left() + 8, plot.top() - 6), QStringLiteral("Troyer Rating"));

    // Bars, their values and their line numbers.
    const std::vector<ProfileBar>& bars = m_profile.bars;
    const int n = static_cast<int>(bars.size());
    const double numberWidth = smallFm.horizontalAdvance(QStringLiteral("50")) + 4;
    const int numberEvery = std::max(1, static_cast<int>(std::ceil(numberWidth / g.slot)));
    for (int k = 0; k < n; ++k) {
        const ProfileBar& bar = bars[static_cast<std::size_t>(k)];
        const QRectF shape = g.bar(k, bar.value);
        const double centre = shape.center().x();
        const QColor fill = bar.cls ? ToQColor(ClassBackground(*bar.cls)) : QColor(200, 200, 200);
        painter.setPen(QPen(fill.darker(140), 1));
        painter.setBrush(fill);
        painter.drawRect(shape);

        if (k % numberEvery == 0) {
            painter.setPen(AxisColour);
            painter.drawText(QRectF(centre - g.slot * numberEvery / 2.0, plot.bottom() + 3,
                                    g.slot * numberEvery, smallFm.height()),
                             Qt::AlignHCenter | Qt::AlignTop, QString::number(bar.line));
        }
    }
    painter.setFont(base);
    painter.setPen(AxisColour);
    painter.drawText(
        QRectF(plot.left(), plot.bottom() + smallFm.height() + 6, plot.width(), fm.height()),
        Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Lignes du parcours"));

    // Axes.
    painter.setPen(QPen(AxisColour, 1.2));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());

    // Thresholds and the course rating, drawn over the bars and labelled in the right margin.
    std::vector<MarginLabel> labels;
    for (const Threshold& t : Thresholds) {
        const double y = g.yOf(t.value);
        painter.setPen(QPen(LineColour(t.cls), 1.6, Qt::DashLine));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        labels.push_back(
            {y, QString::number(t.value, 'f', 0) + QStringLiteral("  ") + ClassText(t.cls),
             LineColour(t.cls)});
    }
    if (m_profile.courseRatingValue) {
        const double y = g.yOf(*m_profile.courseRatingValue);
        painter.setPen(QPen(CourseLineColour, 2.5));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        labels.push_back(
            {y, QStringLiteral("Parcours ") + ToQString(m_profile.courseRating), CourseLineColour});
    }
    SpreadLabels(labels, boldFm.height(), plot.top() + boldFm.height() / 2, plot.bottom());
    painter.setFont(bold);
    for (const MarginLabel& l : labels) {
        painter.setPen(l.colour);
        painter.drawText(
            QRectF(plot.right() + 8, l.y - boldFm.height() / 2, g.rightMargin - 8, boldFm.height()),
            Qt::AlignLeft | Qt::AlignVCenter, l.text);
    }

    // The values last, on a light ground, so that no line crosses them.
    painter.setFont(small);
    for (int k = 0; k < n; ++k) {
        const ProfileBar& bar = bars[static_cast<std::size_t>(k)];
        const QRectF shape = g.bar(k, bar.value);
        const double centre = shape.center().x();
        const QString value = ToQString(bar.shown);
        const double width = smallFm.horizontalAdvance(value);
        painter.save();
        if (g.uprightValues) {
            painter.translate(centre, shape.top() - 3);
            painter.rotate(-90);
        } else {
            painter.translate(centre, shape.top() - 3);
        }
        const QRectF text =
            g.uprightValues
                ? QRectF(0, -smallFm.height() / 2, width + 2, smallFm.height())
                : QRectF(-width / 2 - 1, -smallFm.height(), width + 2, smallFm.height());
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 170));
        painter.drawRect(text);
        painter.setPen(Qt::black);
        painter.drawText(text, Qt::AlignCenter, value);
        painter.restore();
    }

    if (n == 0 && !m_message.isEmpty()) {
        painter.setFont(bold);
        painter.setPen(QColor(120, 0, 0));
        painter.drawText(plot.adjusted(10, 10, -10, -10), Qt::AlignCenter | Qt::TextWordWrap,
                         m_message);
    }
    painter.restore();
}

// ---------------------------------------------------------------------------------------------
// TfrmProfil

namespace
{

// Object names of the figure fields and their labels, in the order of ProfileFigures.
constexpr const char* FigureNames[10] = {
    "NbCiblesNotees", "PlusFacile", "PlusDifficile", "RatingParcours", "EcartType",
    "Genou",          "Debout",     "Vent",          "Denivele",       "Luminosite",
};

void StyleField(QLabel& field, TColor background, TColor text)
{
    QPalette palette = field.palette();
    palette.setColor(QPalette::Window, ToQColor(background));
    palette.setColor(QPalette::WindowText, ToQColor(text));
    field.setPalette(palette);
}

} // namespace

TfrmProfil::TfrmProfil(AppContext& context, QWidget* parent)
    : ActivatingDialog(Refresh::OnActivation, parent), m_context(context)
{
    setObjectName(QStringLiteral("TfrmProfil"));
    setWindowTitle(QString::fromUtf8(ProfileWindowTitle));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
    setModal(false);

    chartProfil = new ProfileChart(this);
    chartProfil->setObjectName(QStringLiteral("chartProfil"));

    auto* figures = new QGridLayout;
    figures->setHorizontalSpacing(10);
    figures->setVerticalSpacing(4);
    QFont fieldFont = font();
    fieldFont.setBold(true);
    for (int k = 0; k < 10; ++k) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("lbl") + QString::fromUtf8(FigureNames[k]));
        auto* field = new QLabel(this);
        field->setObjectName(QStringLiteral("stt") + QString::fromUtf8(FigureNames[k]));
        field->setFont(fieldFont);
        field->setAutoFillBackground(true);
        field->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        field->setMinimumWidth(190);
        field->setMargin(2);
        field->setTextInteractionFlags(Qt::TextSelectableByMouse);
        StyleField(*field, colours::SheetBackground, Rgb(0, 0, 128));
        label->setBuddy(field);
        m_figureLabels[static_cast<std::size_t>(k)] = label;
        m_figureFields[static_cast<std::size_t>(k)] = field;
        // Left: the counts, the extremes, the course; right: the shares.
        const int row = k % 5;
        const int column = k < 5 ? 0 : 3;
        figures->addWidget(label, row, column, Qt::AlignRight);
        figures->addWidget(field, row, column + 1);
    }
    figures->setColumnMinimumWidth(2, 24);
    figures->setColumnStretch(1, 1);
    figures->setColumnStretch(4, 1);

    btnExporterImage = NewWindowButton(this, QStringLiteral("&Exporter l'image..."),
                                       QStringLiteral("btnExporterImage"));
    connect(btnExporterImage, &QPushButton::clicked, this, [this] { btnExporterImageClick(); });
    btnFermer = NewWindowButton(this, QStringLiteral("&Fermer"), QStringLiteral("btnFermer"),
                                EnterKey::Pressed);
    connect(btnFermer, &QPushButton::clicked, this, [this] { btnFermerClick(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(chartProfil, 1);
    layout->addLayout(figures);
    layout->addLayout(NewButtonRow({btnExporterImage, btnFermer}, ButtonsAt::Apart));

    // Esc and F5 (the key that opens the window) close it from any control.
    new WindowKeyPreview(*this, {Qt::Key_Escape, Qt::Key_F5}, [this] { close(); });

    FormActivate();
    ApplyAccessibility(*this);
}

TfrmProfil::~TfrmProfil() = default;

void TfrmProfil::FormActivate()
{
    const char separator = DecimalSeparator();
    CourseProfile profile;
    QString message = QString::fromUtf8(EmptyProfileMessage);
    try {
        profile = BuildCourseProfile(m_context.course, separator);
    } catch (const std::exception& e) {
        // Shown in the window rather than in a box: a box would reactivate the window on
        // closing, and so open again.
        profile = CourseProfile{};
        message = QString::fromUtf8(e.what());
    }
    chartProfil->setProfile(profile, message);

    const std::vector<ProfileFigure> figures = ProfileFigures(profile, separator);
    for (std::size_t k = 0; k < m_figureFields.size() && k < figures.size(); ++k) {
        m_figureLabels[k]->setText(ToQString(figures[k].label) + QStringLiteral(" :"));
        m_figureFields[k]->setText(ToQString(figures[k].value));
        StyleField(*m_figureFields[k], colours::SheetBackground, Rgb(0, 0, 128));
    }
    // The extremes and the course rating on their class colours, as the sheet and the panel
    // show them.
    const auto classColours = [&](std::size_t k, const ProfileExtreme& extreme) {
        if (extreme.lines.empty())
            return;
        if (const std::optional<TDifficultyClass> c = ClassifyTarget(extreme.value))
            StyleField(*m_figureFields[k], ClassBackground(*c), ClassTextColour(*c));
    };
    classColours(1, profile.lowest);
    classColours(2, profile.highest);
    if (profile.courseRatingValue) {
        const ResultsPanel& panel = m_context.course.panel;
        StyleField(*m_figureFields[3], panel.troyerRatingBackground, panel.troyerRatingTextColour);
    }
    chartProfil->setAccessibleDescription(chartDescription());
}

QString TfrmProfil::chartDescription() const
{
    const CourseProfile& profile = chartProfil->profile();
    if (profile.bars.empty())
        return QString::fromUtf8(EmptyProfileMessage);
    QStringList parts;
    parts.append(QStringLiteral("Une barre par cible, de la ligne %1 à la ligne %2.")
                     .arg(profile.bars.front().line)
                     .arg(profile.bars.back().line));
    for (const ProfileBar& bar : profile.bars) {
        QString part = QStringLiteral("Ligne %1 : %2").arg(bar.line).arg(ToQString(bar.shown));
        if (bar.cls)
            part += QStringLiteral(", ") + ClassText(*bar.cls);
        parts.append(part + QLatin1Char('.'));
    }
    if (!profile.courseRating.empty())
        parts.append(QStringLiteral("Troyer Rating du parcours : ") +
                     ToQString(profile.courseRating) + QLatin1Char('.'));
    return parts.join(QLatin1Char(' '));
}

void TfrmProfil::btnExporterImageClick()
{
    RunGuarded(this, [this] {
        const auto target = FileDialogs::saveFile(
            this, {ProfileImageDialogTitle, ProfileImageDialogFilter}, m_context.appDir,
            [](const std::filesystem::path& p) { return WithExtensionAdded(p, ".png"); });
        if (!target)
            return;
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!chartProfil->toImage().save(&buffer, "PNG"))
            throw std::runtime_error("L'image du profil n'a pas pu être créée.");
        buffer.close();
        WriteFileAtomically(
            *target, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    });
}

void TfrmProfil::btnFermerClick()
{
    close();
}

} // namespace ostrelin::ui
