// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TfrmAide.h"
#include "common/CoreBridge.h"
#include "common/WindowLook.h"

#include "common/Accessibility.h"
#include "common/AppContext.h"
#include "common/Seams.h"
#include "dialogs/WindowKeyPreview.h"
#include "platform/ProgramFolders.h"
#include "richtext/RtfReader.h"
#include "text/Language.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>
#include <QVBoxLayout>

namespace ostrelin::ui
{

namespace
{

// Shows the RTF guide in a read-only editor and prints it. The constructor only sets up the
// controls and captions; the guide is loaded by FormActivate, which empties the editor, reads the
// file for the current language and goes back to the top. A language change always renews the
// captions but reloads the guide only while the window is visible. Printing uses the document
// already in the editor.
const QColor PanelBackground(255, 255, 244);

// widget.palette() returns a copy, so the changed palette has to be set back. Automatic filling is
// switched on because a plain widget does not paint its own background.
void SetBackground(QWidget& widget, QPalette::ColorRole role)
{
    QPalette palette = widget.palette();
    palette.setColor(role, PanelBackground);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

} // namespace

TfrmAide::TfrmAide(AppContext& context, QWidget* parent)
    : ActivatingDialog(Refresh::OnOpening, parent), m_context(context)
{
    setObjectName(QStringLiteral("TfrmAide"));
    setWindowFlags(SecondaryWindowFlags);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(2);
    SetBackground(*Panel1, QPalette::Window);

    RichEdit = new QTextEdit(Panel1);
    RichEdit->setObjectName(QStringLiteral("RichEdit"));
    RichEdit->setReadOnly(true);
    // Must follow setReadOnly, which sets these flags itself. Selecting by keyboard is added so
    // that text can be copied without a mouse.
    RichEdit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    RichEdit->setFrameShape(QFrame::NoFrame);
    RichEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The viewport is the widget under the mouse in a scroll area, so the cursor shape is set
    // there.
    RichEdit->viewport()->setCursor(Qt::IBeamCursor);
    SetBackground(*RichEdit, QPalette::Base);
    // The text is drawn on the viewport, which needs the colour as well as the editor around it.
    SetBackground(*RichEdit->viewport(), QPalette::Base);
    auto* panelLayout = new QVBoxLayout(Panel1);
    panelLayout->setContentsMargins(4, 4, 4, 4);
    panelLayout->addWidget(RichEdit);

    btnImprimer =
        NewWindowButton(this, QString(), QStringLiteral("btnImprimer"), EnterKey::NotTaken);
    btnFermer = NewWindowButton(this, QString(), QStringLiteral("btnFermer"), EnterKey::NotTaken);
    // Needs both buttons to exist. Unlike a language change, it loads no guide here.
    retranslateUi();
    connect(btnImprimer, &QPushButton::clicked, this, [this] { btnImprimerClick(); });
    connect(btnFermer, &QPushButton::clicked, this, [this] { btnFermerClick(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Panel1, 1);
    layout->addLayout(NewButtonRow({btnImprimer, btnFermer}, ButtonsAt::Apart));
    // The window's size is fixed, so a long or wide guide is reached through the scroll bars.
    setFixedSize(760, 620);

    // Esc and F1 (the key that opens the window) close it from any control.
    new WindowKeyPreview(*this, {Qt::Key_Escape, Qt::Key_F1}, [this] { close(); });
    ApplyAccessibility(*this);
}

TfrmAide::~TfrmAide() = default;

void TfrmAide::retranslateUi()
{
    setWindowTitle(tr("Aide"));
    btnImprimer->setText(tr("&Imprimer l'aide"));
    btnFermer->setText(tr("&Fermer"));
}

void TfrmAide::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        // An open help shows the document of the language in use.
        if (isVisible())
            FormActivate();
    }
    ActivatingDialog::changeEvent(event);
}

QString TfrmAide::helpFilePath() const
{
    // The guide in the program's language: AppDir's document first, then the one beside the
    // program (AppDir may be the user's folder), then the installation's.
    return ToQPath(HelpFilePath(m_context.appDir, m_context.programDir, m_context.installedDataDir,
                                CurrentLanguage()));
}

void TfrmAide::placeOnOpening()
{
    // Centred on the screen at every opening.
    if (QScreen* screen =
            this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen()) {
        // frameGeometry includes the title bar and borders, and move places that same outer
        // corner, so the whole window is centred. For a 760 by 640 frame on an available area of
        // 1920 by 1040 starting at 0,0, the centre is 959,519 and the corner lands on 580,200.
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void TfrmAide::FormActivate()
{
    // Emptied first so that the previous guide, perhaps in another language, is not left on show
    // as if it were the one asked for.
    RichEdit->clear();
    QString message;
    if (!LoadRtfFileInto(*RichEdit->document(), helpFilePath(), &message))
        MessageBoxes::error(this, message);
    // The document is read from its top every time.
    RichEdit->moveCursor(QTextCursor::Start);
    // Moving the cursor scrolls no further than needed to show it, so both bars are also set to
    // their start.
    RichEdit->verticalScrollBar()->setValue(0);
    RichEdit->horizontalScrollBar()->setValue(0);
    btnFermer->setFocus();
}

void TfrmAide::btnImprimerClick()
{
    // The path is worked out again at the click, while the text printed is the one loaded at the
    // last FormActivate.
    RunGuarded(this, [this] { Printing::printDocument(*RichEdit->document(), helpFilePath()); });
}

void TfrmAide::btnFermerClick()
{
    close();
}

} // namespace ostrelin::ui
