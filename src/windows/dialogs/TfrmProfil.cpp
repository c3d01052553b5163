// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TfrmProfil.h"
#include "common/CoreBridge.h"
#include "common/WindowLook.h"

#include "common/Accessibility.h"
#include "common/AppContext.h"
#include "common/Seams.h"
#include "dialogs/ProfileChart.h"
#include "dialogs/ProfileFiguresPanel.h"
#include "dialogs/WindowKeyPreview.h"
#include "output/ExportTarget.h"

#include "files/UserState.h"
#include "platform/TextFile.h"
#include "rating/DifficultyClass.h"
#include "reports/CourseCsvFile.h"

#include <QBuffer>
#include <QEvent>
#include <QImage>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include <exception>
#include <stdexcept>
#include <string_view>

namespace ostrelin::ui
{

// Shows the course's profile as a bar chart with figures below, and can save the chart as a PNG
// image. FormActivate rebuilds the profile from the shared course, hands it to the chart, derives
// the figures from it and then writes a spoken description of the bars. It runs on activation, on
// a language change and at the end of construction, so the chart, the panel and the buttons must
// be created first. The export draws the image from the chart as it stands, without rebuilding the
// profile.
TfrmProfil::TfrmProfil(AppContext& context, QWidget* parent)
    : ActivatingDialog(Refresh::OnActivation, parent), m_context(context)
{
    setObjectName(QStringLiteral("TfrmProfil"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
    setModal(false);

    chartProfil = new ProfileChart(this);
    chartProfil->setObjectName(QStringLiteral("chartProfil"));
    m_figures = new ProfileFiguresPanel(this);
    // The layout below and retranslateUi both use the buttons, so they are created before either.
    createButtons();

    auto* layout = new QVBoxLayout(this);
    // The stretch of 1 gives the chart the extra height when the window is enlarged.
    layout->addWidget(chartProfil, 1);
    layout->addWidget(m_figures);
    layout->addLayout(NewButtonRow({btnExporterImage, btnFermer}, ButtonsAt::Apart));

    // Esc and F5 (the key that opens the window) close it from any control.
    new WindowKeyPreview(*this, {Qt::Key_Escape, Qt::Key_F5}, [this] { close(); });

    retranslateUi();
    ApplyAccessibility(*this);
}

void TfrmProfil::retranslateUi()
{
    setWindowTitle(QCoreApplication::translate("ostrelin::ui::TfrmProfil", ProfileWindowTitle));
    btnExporterImage->setText(tr("&Exporter l'image..."));
    btnFermer->setText(tr("&Fermer"));
    // The figures' captions, the class names and the numbers come from the core in the
    // language in use.
    FormActivate();
}

void TfrmProfil::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    ActivatingDialog::changeEvent(event);
}

void TfrmProfil::createButtons()
{
    btnExporterImage = NewWindowButton(this, QString(), QStringLiteral("btnExporterImage"));
    connect(btnExporterImage, &QPushButton::clicked, this, [this] { btnExporterImageClick(); });
    btnFermer = NewWindowButton(this, QString(), QStringLiteral("btnFermer"), EnterKey::Pressed);
    connect(btnFermer, &QPushButton::clicked, this, [this] { btnFermerClick(); });
}

TfrmProfil::~TfrmProfil() = default;

void TfrmProfil::FormActivate()
{
    // Read once and used for both the bars and the figures, so that one refresh cannot mix two
    // decimal separators.
    const char separator = DecimalSeparator();
    CourseProfile profile;
    QString message = QCoreApplication::translate("ostrelin::ui::TfrmProfil", EmptyProfileMessage);
    try {
        profile = BuildCourseProfile(m_context.course, separator);
    } catch (const std::exception& e) {
        // Shown in the window rather than in a box: a box would reactivate the window on
        // closing, and so open again.
        profile = CourseProfile{};
        message = QString::fromUtf8(e.what());
    }
    // The message goes along at every refresh: the invitation to calculate by default, or the
    // error's text if the profile could not be built.
    chartProfil->setProfile(profile, message);

    // Worked out from the same profile as the chart; after a failure that profile is empty, so no
    // figures of the previous course remain.
    m_figures->showFigures(profile, ProfileFigures(profile, separator), m_context.course.panel);
    // Must follow setProfile, because chartDescription reads the profile back from the chart.
    chartProfil->setAccessibleDescription(chartDescription());
}

QString TfrmProfil::chartDescription() const
{
    const CourseProfile& profile = chartProfil->profile();
    // Also protects the calls to front() and back() below, which are undefined on an empty list.
    if (profile.bars.empty())
        return QCoreApplication::translate("ostrelin::ui::TfrmProfil", EmptyProfileMessage);
    QStringList parts;
    parts.append(tr("Une barre par cible, de la ligne %1 à la ligne %2.")
                     .arg(profile.bars.front().line)
                     .arg(profile.bars.back().line));
    for (const ProfileBar& bar : profile.bars) {
        QString part = tr("Ligne %1 : %2").arg(bar.line).arg(ToQString(bar.shown));
        if (bar.cls)
            part += QStringLiteral(", ") + ToQString(ClassName(*bar.cls));
        parts.append(part + QLatin1Char('.'));
    }
    if (!profile.courseRating.empty())
        parts.append(tr("Troyer Rating du parcours : %1.").arg(ToQString(profile.courseRating)));
    return parts.join(QLatin1Char(' '));
}

void TfrmProfil::btnExporterImageClick()
{
    RunGuarded(this, [this] {
        const auto target = ChooseExportFile(
            this, m_context, {ProfileImageDialogTitle, ProfileImageDialogFilter},
            [](const std::filesystem::path& p) { return WithExtensionAdded(p, ".png"); },
            ProposedExportName(CourseFileInUse(m_context), "parcours", ".png"));
        // A cancelled dialog ends here, before the image is drawn.
        if (!target)
            return;
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // The image is encoded in memory first, so a failure to encode it leaves an existing file
        // at the target untouched.
        if (!chartProfil->toImage().save(&buffer, "PNG"))
            throw std::runtime_error(
                tr("L'image du profil n'a pas pu être créée.").toUtf8().toStdString());
        buffer.close();
        // The size is passed explicitly because PNG data contains zero bytes, at which a plain C
        // string would end.
        WriteFileAtomically(
            *target, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    });
}

void TfrmProfil::btnFermerClick()
{
    close();
}

} // namespace ostrelin::ui
