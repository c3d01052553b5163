// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TfrmTestCible.h"
#include "common/CoreBridge.h"
#include "common/WindowLook.h"

#include "common/Accessibility.h"
#include "common/AppContext.h"
#include "common/ClassLegend.h"
#include "common/Seams.h"
#include "dialogs/WindowKeyPreview.h"
#include "dialogs/tester/ChoiceGroup.h"
#include "dialogs/tester/MaskEdit.h"
#include "dialogs/tester/TargetInputGroup.h"
#include "dialogs/tester/TargetResultGroup.h"

#include "rating/Conversion.h"
#include "rating/DifficultyClass.h"
#include "rating/TargetRating.h"
#include "rating/TesterRating.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace ostrelin::ui
{

namespace
{

// Marked for the catalogue under the legend's context: the legend translates its own texts.
const ClassLegendTexts TargetLegend = {
    .name = "GroupBox6",
    .caption = QT_TRANSLATE_NOOP("ostrelin::ui::ClassLegend", "[Troyer Rating d'une cible ]"),
    .toolTip = QT_TRANSLATE_NOOP(
        "ostrelin::ui::ClassLegend",
        "Le Troyer Rating d''une cible est différent du Troyer Rating d'un parcours !..."),
    .classHeading = QT_TRANSLATE_NOOP("ostrelin::ui::ClassLegend", "Difficulté"),
    .footnote = QT_TRANSLATE_NOOP("ostrelin::ui::ClassLegend", "Référence pour une cible"),
    .footnoteName = nullptr,
    .description = QT_TRANSLATE_NOOP(
        "ostrelin::ui::ClassLegend",
        "Le Troyer Rating d'une cible est différent du Troyer Rating d'un parcours.")};

// What each choice of the effect groups stands for, in the order of their buttons.
constexpr Position Positions[] = {Position::Libre, Position::AGenou, Position::Debout};
// The index is the button's place in its group: with rdoPentePP chosen, chosen() gives 2 and
// Slopes[2] is Slope::DenivelePP. A choice added to a group in createPanels needs its value at the
// same place here, or RefreshTargetTest reads the wrong entry or one past the end.
constexpr Slope Slopes[] = {Slope::None, Slope::Denivele, Slope::DenivelePP};
constexpr Light Lights[] = {Light::Normal, Light::Luminosite};
constexpr Wind Winds[] = {Wind::None, Wind::Venteux, Wind::VenteuxPP};

} // namespace

TfrmTestCible::TfrmTestCible(AppContext& context, QWidget* parent)
    : ActivatingDialog(Refresh::OnOpening, parent), m_context(context)
{
    setObjectName(QStringLiteral("TfrmTestCible"));
    setWindowFlags(SecondaryWindowFlags);

    // The controls have to exist first: retranslateUi and layOut use the pointers that
    // createPanels sets.
    createPanels();
    retranslateUi();
    layOut();

    // The first choice of every group, as when the window is created.
    selectFirstChoices();
    ClearTargetTest();
    // Connected last, so that nothing the steps above do to the controls can start a rating while
    // both boxes are still empty.
    connectControls();

    // Esc and F3 (the key that opens the window) close it from any control.
    new WindowKeyPreview(*this, {Qt::Key_Escape, Qt::Key_F3}, [this] { close(); });
    ApplyAccessibility(*this);
}

// Makes every control as a child of the window, which deletes them with itself. QT_TRANSLATE_NOOP
// only marks a text for the catalogue and leaves it in French, so the groups' texts still have to
// be looked up when the program runs, through their own retranslateUi.
void TfrmTestCible::createPanels()
{
    // Top row: target, position, slope, light.
    GroupBox1 = new TargetInputGroup(this);
    // Both boxes come from GroupBox1; the window keeps the pointers to read, clear and select them
    // directly.
    mskDiametre = GroupBox1->diameter();
    mskDistance = GroupBox1->distance();
    // The buttons stand in the order of Positions: free, kneeling, standing. Moving one here
    // without moving its entry there would rate the target for another position.
    GroupBox5 = new ChoiceGroup(
        "GroupBox5",
        QT_TRANSLATE_NOOP("ostrelin::ui::TfrmTestCible", "( Effet de la position de tir ]"),
        {{"rdoPositionLibre",
          QT_TRANSLATE_NOOP("ostrelin::ui::TfrmTestCible", "Position de tir libre")},
         {"rdoPositionAGenou",
          QT_TRANSLATE_NOOP("ostrelin::ui::TfrmTestCible", "Position de tir à genou")},
         {"rdoPositionDebout",
          QT_TRANSLATE_NOOP("ostrelin::ui::TfrmTestCible", "Position de tir debout")}},
        this);
    GroupBox4 = new ChoiceGroup(
        "GroupBox4", QT_TRANSLATE_NOOP("ostrelin::ui::TfrmTestCible", "[ Effetde de la dénivelé ]"),
        {{"rdoNoPente", QT_TRANSLATE_NOOP("ostrelin::ui::TfrmTestCible", "Pas de tir en pente")},
         {"rdoPente", QT_TRANSLATE_NOOP("ostrelin::ui::TfrmTestCible", "Tir en pente moyenne")},
         {"rdoPentePP",
          QT_TRANSLATE_NOOP("ostrelin::ui::TfrmTestCible", "Tir en pente importante")}},
        this);
    GroupBox2 = new ChoiceGroup(
        "GroupBox2", QT_TRANSLATE_NOOP("ostrelin::ui::TfrmTestCible", "( Effet de la luminosité )"),
        {{"rdoLumNormale", QT_TRANSLATE_NOOP("ostrelin::ui::TfrmTestCible", "Luminosité normale")},
         {"rdoObscure",
          QT_TRANSLATE_NOOP("ostrelin::ui::TfrmTestCible", "Très lumineux ou obscure")}},
        this);

    // Middle row: the result and the wind.
    GroupBox7 = new TargetResultGroup(this);
    GroupBox3 = new ChoiceGroup(
        "GroupBox3", QT_TRANSLATE_NOOP("ostrelin::ui::TfrmTestCible", "( Effet du vent ]"),
        {{"rdoNoVent", QT_TRANSLATE_NOOP("ostrelin::ui::TfrmTestCible", "Vent non gênant")},
         {"rdoVentGenant",
          QT_TRANSLATE_NOOP("ostrelin::ui::TfrmTestCible",
                            "Vent gênant à grandes distances de tir, postion de tir stable")},
         {"rdoVentGenantPP",
          QT_TRANSLATE_NOOP(
              "ostrelin::ui::TfrmTestCible",
              "Vent très gênant à toutes les distances de tir, position de tir instable")}},
        this);

    // Bottom row: the reference table, the instructions and the close button.
    GroupBox6 = new ClassLegend(TargetScale, TargetLegend, QColor(0, 64, 128), this);
    GroupBox6->layOutCells();
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    QFont font = Label1->font();
    font.setBold(true);
    Label1->setFont(font);
    // Only the text colour changes; the copy keeps the label's other palette colours, as the font
    // copy above keeps its family and size.
    QPalette palette = Label1->palette();
    palette.setColor(QPalette::WindowText, QColor(1, 154, 120));
    Label1->setPalette(palette);
    // Made without a caption, which retranslateUi sets.
    btnFermer = NewWindowButton(this, QString(), QStringLiteral("btnFermer"), EnterKey::NotTaken);
}

// Runs once from the constructor and again at each change of language. GroupBox6 is not called
// here because the legend looks after its own texts.
void TfrmTestCible::retranslateUi()
{
    setWindowTitle(tr("Tester l'influence des paramètres d'une cible sur son Troyer Rating"));
    GroupBox1->retranslateUi();
    for (ChoiceGroup* group : {GroupBox5, GroupBox4, GroupBox2, GroupBox3})
        group->retranslateUi();
    GroupBox7->retranslateUi();
    Label1->setText(tr("Veuillez renseigner les caractéristiques de la cible et faire varier les  "
                       "différents effets pour constater le résultat sur le Troyer Rating de "
                       "cette cible et son niveau de difficulté correspondant..."));
    btnFermer->setText(tr("&Fermer"));
}

void TfrmTestCible::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The captions change in every case, but the rating is worked out again only when a result
        // is showing; otherwise a change of language would try to rate boxes that may be empty.
        retranslateUi();
        // The class name and the rating's decimal separator follow the language.
        if (GroupBox7->showsResult())
            RunGuarded(this, [this] { RefreshTargetTest(); });
    }
    ActivatingDialog::changeEvent(event);
}

// A grid of four columns. The middle row is shared in halves by GroupBox7 and GroupBox3; below it,
// GroupBox6 takes rows 2 and 3 of the first column, with the instructions and the button row
// stacked beside it in the other three.
void TfrmTestCible::layOut()
{
    auto* layout = new QGridLayout(this);
    layout->addWidget(GroupBox1, 0, 0);
    layout->addWidget(GroupBox5, 0, 1);
    layout->addWidget(GroupBox4, 0, 2);
    layout->addWidget(GroupBox2, 0, 3);
    layout->addWidget(GroupBox7, 1, 0, 1, 2);
    layout->addWidget(GroupBox3, 1, 2, 1, 2);
    layout->addWidget(GroupBox6, 2, 0, 2, 1);
    layout->addWidget(Label1, 2, 1, 1, 3);
    layout->addLayout(NewButtonRow({btnFermer}, ButtonsAt::Right), 3, 1, 1, 3, Qt::AlignBottom);
    // The window keeps the size its contents ask for: the user cannot resize it, and it adjusts
    // when translated texts are longer or shorter.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrmTestCible::connectControls()
{
    // Every key released in a box and every choice shows the result again.
    const auto refresh = [this] { RunGuarded(this, [this] { RefreshTargetTest(); }); };
    // On release rather than on press, so that the character typed is already in the box when
    // RefreshTargetTest reads it.
    connect(mskDiametre, &MaskEdit::keyReleased, this, refresh);
    connect(mskDistance, &MaskEdit::keyReleased, this, refresh);
    connect(mskDiametre, &MaskEdit::clicked, this, [this] { mskDiametreClick(); });
    connect(mskDistance, &MaskEdit::clicked, this, [this] { mskDistanceClick(); });
    for (ChoiceGroup* group : {GroupBox5, GroupBox4, GroupBox2, GroupBox3})
        connect(group, &ChoiceGroup::choiceMade, this, refresh);
    connect(btnFermer, &QPushButton::clicked, this, [this] { btnFermerClick(); });
}

// Index 0 in all four groups, that is Libre, Slope::None, Light::Normal and Wind::None. It also
// ensures that each group has a choice before chosen() is used as an index.
void TfrmTestCible::selectFirstChoices()
{
    for (ChoiceGroup* group : {GroupBox5, GroupBox4, GroupBox2, GroupBox3})
        group->selectFirst();
}

TfrmTestCible::~TfrmTestCible() = default;

// Puts the window back to its starting state, since closing it leaves the last entries in the
// controls.
void TfrmTestCible::FormActivate()
{
    mskDiametre->clear();
    mskDistance->clear();
    selectFirstChoices();
    // After the boxes and the choices, so that no result shown while they are being reset stays on
    // screen.
    ClearTargetTest();
    mskDiametre->setFocus();
    mskDiametre->selectEntry();
    // Showing a dialog gives its focus widget a tab focus, which puts a masked box's cursor on
    // its first blank: select the two positions again once the window is up.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The queued call runs later, from the event loop, and the focus may have moved by
            // then; in that case the selection is left alone.
            if (focusWidget() == mskDiametre)
                mskDiametre->selectEntry();
        },
        Qt::QueuedConnection);
}

// A plain click would leave the cursor where the mouse was; with the entry selected, typing
// replaces it.
void TfrmTestCible::mskDiametreClick()
{
    mskDiametre->selectEntry();
}

void TfrmTestCible::mskDistanceClick()
{
    mskDistance->selectEntry();
}

void TfrmTestCible::btnFermerClick()
{
    close();
}

void TfrmTestCible::ClearTargetTest()
{
    // The colours are reset along with the texts, or the last class's background would stay behind
    // empty fields.
    GroupBox7->showResult(QString(), QString(), colours::White, colours::Black);
}

// Both callers in this file go through RunGuarded, because a text that cannot be rated makes this
// method end early; a new caller needs the same care.
void TfrmTestCible::RefreshTargetTest()
{
    // Distance is read first but passed second to RateTesterTarget. Both are strings, so swapping
    // them would still compile.
    const std::string distanceText = mskDistance->value();
    const std::string diameterText = mskDiametre->value();
    // With rdoPositionAGenou chosen, chosen() is 1 and the position is Position::AGenou; the three
    // lines below work the same way.
    const Position position = Positions[GroupBox5->chosen()];
    const Wind wind = Winds[GroupBox3->chosen()];
    const Slope slope = Slopes[GroupBox4->chosen()];
    const Light light = Lights[GroupBox2->chosen()];

    // A text that is no number ends here with its message; the fields keep what they showed.
    const TesterRating result = RateTesterTarget(diameterText, distanceText, position, wind, slope,
                                                 light, DecimalSeparator());
    // Reached only once the rating has succeeded, so the text, class name and colours change
    // together and come from the same inputs.
    GroupBox7->showResult(ToQString(result.ratingText), ToQString(result.className),
                          result.background, result.textColour);
}

} // namespace ostrelin::ui
