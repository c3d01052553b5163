// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TfrmAbout.h"
#include "common/CoreBridge.h"
#include "common/WindowLook.h"

#include "common/Accessibility.h"
#include "common/AppContext.h"
#include "dialogs/WindowKeyPreview.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace ostrelin::ui
{

namespace
{

// Builds the about window and keeps its texts in the language in use. The constructor creates the
// controls, leaving the translated captions empty, and then calls retranslateUi, which fills them
// and ends with FormActivate for the version line. A language change takes the same path, so the
// texts are set in one place only.
constexpr int PictureWidth = 150;
constexpr int PictureHeight = 120;

// The program's picture is compiled into the program; a copy beside it is the fallback.
QPixmap ProgramPicture(const std::filesystem::path& appDir)
{
    // A pixmap that could not be loaded is null, which is what triggers the second attempt. If the
    // file beside the program fails too, the null pixmap is returned and the label stays blank.
    QPixmap picture(QStringLiteral(":/ostrelin.png"));
    if (picture.isNull())
        picture.load(ToQPath(appDir / "ostrelin.png"));
    return picture;
}

} // namespace

TfrmAbout::TfrmAbout(AppContext& context, QWidget* parent)
    : ActivatingDialog(Refresh::OnOpening, parent), m_context(context)
{
    setObjectName(QStringLiteral("TfrmAbout"));
    setWindowFlags(SecondaryWindowFlags);

    // A raised panel inside a lowered one.
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* inner = new QFrame(Panel1);
    inner->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* outerLayout = new QVBoxLayout(Panel1);
    outerLayout->setContentsMargins(1, 1, 1, 1);
    outerLayout->addWidget(inner);

    ProgramIcon = new QLabel(inner);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setFixedSize(PictureWidth, PictureHeight);
    // The picture is stretched to the fixed 150 by 120 area whatever its own size or proportions.
    ProgramIcon->setScaledContents(true);
    ProgramIcon->setPixmap(ProgramPicture(m_context.appDir));

    ProductName = new QLabel(QStringLiteral("Ostrelin"), inner);
    ProductName->setObjectName(QStringLiteral("ProductName"));
    {
        QFont font = ProductName->font();
        font.setBold(true);
        // The size is relative to the font in use, so a 10 point font gives a 16 point name.
        font.setPointSizeF(font.pointSizeF() * 1.6);
        ProductName->setFont(font);
    }
    lblVersion = new QLabel(inner);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    // The program is free software; the about window names its licence.
    lblLicence = new QLabel(inner);
    lblLicence->setObjectName(QStringLiteral("lblLicence"));

    auto* texts = new QVBoxLayout;
    // This stretch and the one after the licence share the spare height, which keeps the three
    // lines centred beside the picture.
    texts->addStretch();
    texts->addWidget(ProductName);
    texts->addWidget(lblVersion);
    texts->addWidget(lblLicence);
    texts->addStretch();
    auto* innerLayout = new QHBoxLayout(inner);
    innerLayout->setContentsMargins(10, 10, 16, 10);
    innerLayout->setSpacing(16);
    innerLayout->addWidget(ProgramIcon);
    innerLayout->addLayout(texts);

    btnFermer = NewWindowButton(this, QString(), QStringLiteral("btnFermer"), EnterKey::Pressed);
    connect(btnFermer, &QPushButton::clicked, this, [this] { btnFermerClick(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Panel1);
    layout->addLayout(NewButtonRow({btnFermer}, ButtonsAt::Centre));
    // The window follows the size its layout asks for, so it grows or shrinks with the translated
    // texts and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Esc closes it from any control; it has no function key of its own.
    new WindowKeyPreview(*this, {Qt::Key_Escape}, [this] { close(); });
    // Has to come after the labels and the button are created, since it writes to them through
    // their pointers.
    retranslateUi();
    ApplyAccessibility(*this);
}

void TfrmAbout::retranslateUi()
{
    setWindowTitle(tr("A propos"));
    lblLicence->setText(tr("Licence GNU GPL version 3 ou ultérieure"));
    btnFermer->setText(tr("&Fermer"));
    // The word around the version number is translated too, so that line is made again with the
    // rest. During construction this call reaches this class's own FormActivate.
    FormActivate();
}

void TfrmAbout::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    ActivatingDialog::changeEvent(event);
}

TfrmAbout::~TfrmAbout() = default;

void TfrmAbout::FormActivate()
{
    // The number is read from the context at each call, not kept in the window.
    lblVersion->setText(tr("Version %1").arg(m_context.versionText));
}

void TfrmAbout::btnFermerClick()
{
    close();
}

} // namespace ostrelin::ui
