// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TfrmCartesScore.h"
#include "common/CoreBridge.h"
#include "common/WindowLook.h"

#include "common/Accessibility.h"
#include "common/AppContext.h"
#include "common/Seams.h"
#include "dialogs/WindowKeyPreview.h"
#include "output/PagedOutput.h"
#include "output/ScoreCardPrintout.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace ostrelin::ui
{

namespace
{

// Turns the calculated course into score cards for a PDF or the printer. FormActivate takes the
// card rows from the course sheet into m_rows, and showCounts derives from them the summary line
// and whether the action buttons are enabled. Exporting and printing each make a new layout from
// those rows and the choices standing at the click. A change to the course therefore reaches the
// cards at the next FormActivate, not before.
constexpr int DefaultCards = 20;

} // namespace

TfrmCartesScore::TfrmCartesScore(AppContext& context, QWidget* parent)
    : ActivatingDialog(Refresh::OnActivation, parent), m_context(context)
{
    SetUpToolWindow(*this, QStringLiteral("TfrmCartesScore"), QString());

    edtNomParcours = new QLineEdit(this);
    edtNomParcours->setObjectName(QStringLiteral("edtNomParcours"));
    edtNomParcours->setMaxLength(60);
    edtNomParcours->setMinimumWidth(300);
    spnNombreCartes = new QSpinBox(this);
    spnNombreCartes->setObjectName(QStringLiteral("spnNombreCartes"));
    spnNombreCartes->setRange(1, MaxScoreCards);
    spnNombreCartes->setValue(DefaultCards);
    // Connected after the range and the value are set, because both can emit valueChanged and
    // showCounts would then use the summary label and buttons while they are still null.
    connect(spnNombreCartes, &QSpinBox::valueChanged, this, [this] { showCounts(); });

    sttContenu = new QLabel(this);
    sttContenu->setObjectName(QStringLiteral("sttContenu"));
    sttContenu->setWordWrap(true);

    btnExporterPdf =
        NewWindowButton(this, QString(), QStringLiteral("btnExporterPdf"), EnterKey::NotTaken);
    connect(btnExporterPdf, &QPushButton::clicked, this, [this] { btnExporterPdfClick(); });
    btnImprimer =
        NewWindowButton(this, QString(), QStringLiteral("btnImprimer"), EnterKey::NotTaken);
    connect(btnImprimer, &QPushButton::clicked, this, [this] { btnImprimerClick(); });
    btnFermer = NewWindowButton(this, QString(), QStringLiteral("btnFermer"), EnterKey::Pressed);
    connect(btnFermer, &QPushButton::clicked, this, [this] { close(); });
    btnCommencerMatch =
        NewWindowButton(this, QString(), QStringLiteral("btnCommencerMatch"), EnterKey::NotTaken);
    // Stays hidden until setStartMatch supplies something to run.
    btnCommencerMatch->hide();
    connect(btnCommencerMatch, &QPushButton::clicked, this, [this] {
        // Calling an empty std::function throws, so it is tested even though the button is hidden
        // in that case.
        if (m_startMatch)
            m_startMatch();
    });

    // How the targets are scored: FT 1 or 0, HFT 2, 1 or 0.
    rdoFT = new QRadioButton(this);
    rdoFT->setObjectName(QStringLiteral("rdoFT"));
    // The two radio buttons share the window as parent, so Qt keeps them exclusive without a
    // button group. One is checked from the start, and layout() needs to ask only about the other.
    rdoFT->setChecked(true);
    rdoHFT = new QRadioButton(this);
    rdoHFT->setObjectName(QStringLiteral("rdoHFT"));
    auto* discipline = new QHBoxLayout;
    discipline->addWidget(rdoFT);
    discipline->addWidget(rdoHFT);
    discipline->addStretch(1);

    auto* form = new QFormLayout;
    lblNomParcours = new QLabel(this);
    // With a buddy set, the "&" letter in the label's text becomes a shortcut that moves the focus
    // to the field. The discipline label has no buddy, since its two choices carry their own
    // letters.
    lblNomParcours->setBuddy(edtNomParcours);
    lblNombreCartes = new QLabel(this);
    lblNombreCartes->setBuddy(spnNombreCartes);
    lblDiscipline = new QLabel(this);
    form->addRow(lblNomParcours, edtNomParcours);
    form->addRow(lblNombreCartes, spnNombreCartes);
    form->addRow(lblDiscipline, discipline);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(sttContenu);
    layout->addLayout(NewButtonRow({btnImprimer, btnExporterPdf, btnCommencerMatch, btnFermer},
                                   ButtonsAt::Apart));
    // The window takes the size its layout asks for, so it adapts when the summary, the language
    // or the match button changes.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    new WindowKeyPreview(*this, {Qt::Key_Escape}, [this] { close(); });

    // Runs once all controls exist, because it ends in FormActivate and showCounts, which write to
    // the name field, the summary and three of the buttons.
    retranslateUi();
    ApplyAccessibility(*this);
}

void TfrmCartesScore::retranslateUi()
{
    // The title is marked for translation in the header under this same context; if the two
    // differed, the translation would not be found and the French text would be shown.
    setWindowTitle(
        QCoreApplication::translate("ostrelin::ui::TfrmCartesScore", ScoreCardWindowTitle));
    btnExporterPdf->setText(tr("E&xporter en PDF..."));
    btnImprimer->setText(tr("&Imprimer"));
    btnFermer->setText(tr("&Fermer"));
    btnCommencerMatch->setText(tr("Commencer le &match..."));
    rdoFT->setText(tr("&FT (1 ou 0)"));
    rdoHFT->setText(tr("&HFT (2, 1 ou 0)"));
    lblNomParcours->setText(tr("&Nom du parcours :"));
    lblNombreCartes->setText(tr("Nombre de &cartes :"));
    lblDiscipline->setText(tr("Discipline :"));
    // The placeholder and the summary line depend on the language too, so they are made again. The
    // name typed, the number of cards and the discipline are left alone.
    FormActivate();
}

void TfrmCartesScore::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    ActivatingDialog::changeEvent(event);
}

TfrmCartesScore::~TfrmCartesScore() = default;

void TfrmCartesScore::FormActivate()
{
    // The placeholder is the name obtained for an empty entry. layout() and title() pass the typed
    // text to the same function, so an empty field prints the name shown here.
    edtNomParcours->setPlaceholderText(PrintoutCourseName(QString(), m_context));
    // The rows are kept, so changing the number of cards only recounts and does not read the sheet
    // again.
    m_rows = ScoreCardRows(m_context.course.sheet);
    showCounts();
}

// Runs at each FormActivate and at each change of the number of cards. With no rows it asks for
// the course to be calculated first and disables the three actions that need cards.
void TfrmCartesScore::showCounts()
{
    const bool any = !m_rows.empty();
    if (!any) {
        sttContenu->setText(tr("Calculez d'abord le parcours : une carte a une ligne par cible."));
    } else {
        const int cards = spnNombreCartes->value();
        // Rounds up to whole pages. With two cards to a page, 20 cards give (20 + 1) / 2 = 10
        // pages and 21 give 22 / 2 = 11, the last one half filled.
        const int pages =
            (cards + ScoreCardLayout::CardsPerPage - 1) / ScoreCardLayout::CardsPerPage;
        // The plural's "s" stands in its own place, for the languages that add one.
        sttContenu->setText(tr("%1 cible%2 par carte, %3 carte%4 sur %5 page%6 A4.")
                                .arg(m_rows.size())
                                .arg(m_rows.size() > 1 ? QStringLiteral("s") : QString())
                                .arg(cards)
                                .arg(cards > 1 ? QStringLiteral("s") : QString())
                                .arg(pages)
                                .arg(pages > 1 ? QStringLiteral("s") : QString()));
    }
    btnExporterPdf->setEnabled(any);
    btnImprimer->setEnabled(any);
    btnCommencerMatch->setEnabled(any);
}

void TfrmCartesScore::setStartMatch(std::function<void()> startMatch)
{
    // Passing an empty function takes the offer away again, since the button's visibility follows
    // whether there is something to call.
    m_startMatch = std::move(startMatch);
    btnCommencerMatch->setVisible(static_cast<bool>(m_startMatch));
}

// This name hides QWidget::layout(), so inside this class a plain layout() returns the score
// cards; the Qt layout needs the qualified name.
ScoreCardLayout TfrmCartesScore::layout() const
{
    return LayoutScoreCards(m_rows, spnNombreCartes->value(),
                            FromQString(PrintoutCourseName(edtNomParcours->text(), m_context)),
                            rdoHFT->isChecked() ? ScoreDiscipline::HFT : ScoreDiscipline::FT);
}

// Made from the same course name as the cards, so the document's title and its pages agree.
QString TfrmCartesScore::title() const
{
    return ScoreCardTitle(PrintoutCourseName(edtNomParcours->text(), m_context));
}

void TfrmCartesScore::btnExporterPdfClick()
{
    RunGuarded(this, [this] {
        // The cards are laid out once, before the export starts. The painting lambda holds them by
        // reference, so it must not be called after this block has ended.
        const ScoreCardLayout cards = layout();
        ExportPagedPdf(
            this, m_context, ScoreCardPdfDialogTitle, ProposedPrintoutName(m_context, "-cartes"),
            [&cards](QPagedPaintDevice& device) { PaintScoreCards(device, cards); }, title());
    });
}

void TfrmCartesScore::btnImprimerClick()
{
    RunGuarded(this, [this] {
        // The same cards and title as in the PDF export, sent to the printer; here too the lambda
        // must not outlive the local layout.
        const ScoreCardLayout cards = layout();
        PrintPaged(
            this, [&cards](QPagedPaintDevice& device) { PaintScoreCards(device, cards); }, title());
    });
}

} // namespace ostrelin::ui
