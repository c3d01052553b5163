#include "dialogs/TfrmTestCible.h"
#include "common/CoreBridge.h"
#include "common/WindowLook.h"

#include "app/AppContext.h"
#include "app/Seams.h"
#include "common/Accessibility.h"
#include "dialogs/WindowKeyPreview.h"

#include "rating/Conversion.h"
#include "rating/DifficultyClass.h"
#include "rating/TargetRating.h"
#include "rating/TargetTest.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <functional>

namespace ostrelin::ui
{

namespace
{

// Eleven fixed blanks, then two optional positions taking a digit or a sign; "_" shows an empty
// position. The blanks are not part of the value.
const QString BoxMask = QStringLiteral("           ##;_");
constexpr int BoxEntryStart = 11;
constexpr int BoxEntryLength = 2;

const QColor Maroon(128, 0, 0);
const QColor Navy(0, 0, 128);
const QColor HeadingGreen(0, 128, 0);

void SetColours(QWidget& widget, const QColor& background, const QColor& text)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

// A group box whose caption is bold in its own colour, while its contents keep the normal font
// and black text.
QGroupBox* MakeGroup(QWidget* parent, const char* name, const QString& caption,
                     const QColor& colour)
{
    auto* group = new QGroupBox(caption, parent);
    group->setObjectName(QString::fromLatin1(name));
    QFont font = group->font();
    font.setBold(true);
    group->setFont(font);
    QPalette palette = group->palette();
    palette.setColor(QPalette::WindowText, colour);
    group->setPalette(palette);
    return group;
}

void Unbold(QWidget& widget)
{
    QFont font = widget.font();
    font.setBold(false);
    widget.setFont(font);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    widget.setPalette(palette);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    if (name != nullptr)
        label->setObjectName(QString::fromLatin1(name));
    return label;
}

// A heading of the result and reference tables: white bold on green, centred.
QLabel* MakeHeading(QWidget* parent, const QString& text)
{
    auto* label = MakeLabel(parent, nullptr, text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setMargin(2);
    SetColours(*label, HeadingGreen, Qt::white);
    return label;
}

// The masked edit box: it tells the window of each key released in it and of each click.
class MaskEdit : public QLineEdit
{
public:
    explicit MaskEdit(QWidget* parent) : QLineEdit(parent) {}

    std::function<void()> onKeyUp;
    std::function<void()> onClick;

protected:
    void keyReleaseEvent(QKeyEvent* event) override
    {
        QLineEdit::keyReleaseEvent(event);
        if (!event->isAutoRepeat() && onKeyUp)
            onKeyUp();
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QLineEdit::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
            onClick)
            onClick();
    }
};

MaskEdit* MakeMaskEdit(QWidget* parent, const char* name, const QString& hint)
{
    auto* edit = new MaskEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setInputMask(BoxMask);
    edit->setToolTip(hint);
    QFont font = edit->font();
    font.setBold(true);
    font.setPixelSize(16);
    edit->setFont(font);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, ToQColor(colours::SheetBackground));
    palette.setColor(QPalette::Text, Navy);
    edit->setPalette(palette);
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0")) * 15 + 12);
    return edit;
}

QRadioButton* MakeRadio(QWidget* parent, QVBoxLayout* layout, const char* name,
                        const QString& caption)
{
    auto* radio = new QRadioButton(caption, parent);
    radio->setObjectName(QString::fromLatin1(name));
    radio->setCursor(Qt::PointingHandCursor);
    Unbold(*radio);
    layout->addWidget(radio);
    return radio;
}

// The value of a masked box: its entry positions without the fixed blanks, trimmed of spaces.
std::string BoxValue(const QLineEdit& box)
{
    return FromQString(box.text().mid(BoxEntryStart).trimmed());
}

} // namespace

TfrmTestCible::TfrmTestCible(AppContext& context, QWidget* parent)
    : ActivatingDialog(Refresh::OnOpening, parent), m_context(context)
{
    setObjectName(QStringLiteral("TfrmTestCible"));
    setWindowTitle(
        QStringLiteral("Tester l'influence des paramètres d'une cible sur son Troyer Rating"));
    setWindowFlags(SecondaryWindowFlags);

    // Top row: target, position, slope, light.
    GroupBox1 = MakeGroup(this, "GroupBox1", QStringLiteral("[ Cible ]"), Navy);
    Label2 = MakeLabel(GroupBox1, "Label2", QStringLiteral("Diamètre de la Hit Zone (mm) :"));
    Unbold(*Label2);
    auto* diameter =
        MakeMaskEdit(GroupBox1, "mskDiametre", QStringLiteral("Valeur comprise entre 10 et 45"));
    mskDiametre = diameter;
    Label3 = MakeLabel(GroupBox1, "Label3", QStringLiteral("Distance de la cible (m) :"));
    Unbold(*Label3);
    auto* distance =
        MakeMaskEdit(GroupBox1, "mskDistance", QStringLiteral("Valeur comprise entre 7 et 50"));
    mskDistance = distance;
    auto* targetLayout = new QVBoxLayout(GroupBox1);
    targetLayout->addWidget(Label2);
    targetLayout->addWidget(mskDiametre);
    targetLayout->addWidget(Label3);
    targetLayout->addWidget(mskDistance);
    targetLayout->addStretch();

    GroupBox5 =
        MakeGroup(this, "GroupBox5", QStringLiteral("( Effet de la position de tir ]"), Maroon);
    auto* positionLayout = new QVBoxLayout(GroupBox5);
    rdoPositionLibre = MakeRadio(GroupBox5, positionLayout, "rdoPositionLibre",
                                 QStringLiteral("Position de tir libre"));
    rdoPositionAGenou = MakeRadio(GroupBox5, positionLayout, "rdoPositionAGenou",
                                  QStringLiteral("Position de tir à genou"));
    rdoPositionDebout = MakeRadio(GroupBox5, positionLayout, "rdoPositionDebout",
                                  QStringLiteral("Position de tir debout"));
    positionLayout->addStretch();

    GroupBox4 = MakeGroup(this, "GroupBox4", QStringLiteral("[ Effetde de la dénivelé ]"), Maroon);
    auto* slopeLayout = new QVBoxLayout(GroupBox4);
    rdoNoPente =
        MakeRadio(GroupBox4, slopeLayout, "rdoNoPente", QStringLiteral("Pas de tir en pente"));
    rdoPente =
        MakeRadio(GroupBox4, slopeLayout, "rdoPente", QStringLiteral("Tir en pente moyenne"));
    rdoPentePP =
        MakeRadio(GroupBox4, slopeLayout, "rdoPentePP", QStringLiteral("Tir en pente importante"));
    slopeLayout->addStretch();

    GroupBox2 = MakeGroup(this, "GroupBox2", QStringLiteral("( Effet de la luminosité )"), Maroon);
    auto* lightLayout = new QVBoxLayout(GroupBox2);
    rdoLumNormale =
        MakeRadio(GroupBox2, lightLayout, "rdoLumNormale", QStringLiteral("Luminosité normale"));
    rdoObscure =
        MakeRadio(GroupBox2, lightLayout, "rdoObscure", QStringLiteral("Très lumineux ou obscure"));
    lightLayout->addStretch();

    // Middle row: the result and the wind.
    GroupBox7 = MakeGroup(this, "GroupBox7", QStringLiteral("[ Résultat pour cette cible ]"),
                          QColor(0, 94, 0));
    QFont resultFont(QStringLiteral("Arial"), 20, QFont::Bold);
    sttTroyerRating = MakeLabel(GroupBox7, "sttTroyerRating", QString());
    sttClassification = MakeLabel(GroupBox7, "sttClassification", QString());
    for (QLabel* field : {sttTroyerRating, sttClassification}) {
        field->setFont(resultFont);
        field->setAlignment(Qt::AlignCenter);
        field->setFrameShape(QFrame::Box);
        field->setMinimumHeight(44);
    }
    auto* resultLayout = new QGridLayout(GroupBox7);
    resultLayout->addWidget(MakeHeading(GroupBox7, QStringLiteral("Troyer Rating")), 0, 0);
    resultLayout->addWidget(
        MakeHeading(GroupBox7, QStringLiteral("Niveau de difficulté de la cible")), 0, 1);
    resultLayout->addWidget(sttTroyerRating, 1, 0);
    resultLayout->addWidget(sttClassification, 1, 1);
    resultLayout->setColumnStretch(0, 2);
    resultLayout->setColumnStretch(1, 3);

    GroupBox3 = MakeGroup(this, "GroupBox3", QStringLiteral("( Effet du vent ]"), Maroon);
    auto* windLayout = new QVBoxLayout(GroupBox3);
    rdoNoVent = MakeRadio(GroupBox3, windLayout, "rdoNoVent", QStringLiteral("Vent non gênant"));
    rdoVentGenant =
        MakeRadio(GroupBox3, windLayout, "rdoVentGenant",
                  QStringLiteral("Vent gênant à grandes distances de tir, postion de tir stable"));
    rdoVentGenantPP = MakeRadio(
        GroupBox3, windLayout, "rdoVentGenantPP",
        QStringLiteral("Vent très gênant à toutes les distances de tir, position de tir instable"));
    windLayout->addStretch();

    // Bottom row: the reference table, the instructions and the close button.
    GroupBox6 = MakeGroup(this, "GroupBox6", QStringLiteral("[Troyer Rating d'une cible ]"),
                          QColor(0, 64, 128));
    GroupBox6->setToolTip(QStringLiteral(
        "Le Troyer Rating d''une cible est différent du Troyer Rating d'un parcours !..."));
    auto* referenceLayout = new QGridLayout(GroupBox6);
    referenceLayout->setHorizontalSpacing(1);
    referenceLayout->setVerticalSpacing(1);
    referenceLayout->addWidget(MakeHeading(GroupBox6, QStringLiteral("Difficulté")), 0, 0);
    referenceLayout->addWidget(MakeHeading(GroupBox6, QStringLiteral("Troyer Rating")), 0, 1);
    const struct {
        TDifficultyClass difficulty;
        const char* range;
    } references[] = {{TDifficultyClass::Facile, "0 - 19"},
                      {TDifficultyClass::Modere, "20 - 29"},
                      {TDifficultyClass::Difficile, "30 - 39"},
                      {TDifficultyClass::TresDifficile, "40+"}};
    int row = 1;
    for (const auto& reference : references) {
        const std::string_view name = ClassName(reference.difficulty);
        auto* nameLabel =
            MakeLabel(GroupBox6, nullptr,
                      QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        SetColours(*nameLabel, ToQColor(ClassBackground(reference.difficulty)),
                   ToQColor(ClassTextColour(reference.difficulty)));
        auto* rangeLabel = MakeLabel(GroupBox6, nullptr, QString::fromLatin1(reference.range));
        SetColours(*rangeLabel, ToQColor(colours::RangeBackground), Qt::black);
        for (QLabel* label : {nameLabel, rangeLabel}) {
            label->setAlignment(Qt::AlignCenter);
            label->setMargin(2);
            QFont font = label->font();
            font.setBold(false);
            label->setFont(font);
        }
        referenceLayout->addWidget(nameLabel, row, 0);
        referenceLayout->addWidget(rangeLabel, row, 1);
        ++row;
    }
    auto* referenceNote = MakeLabel(GroupBox6, nullptr, QStringLiteral("Référence pour une cible"));
    referenceNote->setAlignment(Qt::AlignCenter);
    referenceLayout->addWidget(referenceNote, row, 0, 1, 2);

    Label1 = MakeLabel(
        this, "Label1",
        QStringLiteral("Veuillez renseigner les caractéristiques de la cible et faire varier les  "
                       "différents effets pour constater le résultat sur le Troyer Rating de "
                       "cette cible et son niveau de difficulté correspondant..."));
    Label1->setWordWrap(true);
    {
        QFont font = Label1->font();
        font.setBold(true);
        Label1->setFont(font);
        QPalette palette = Label1->palette();
        palette.setColor(QPalette::WindowText, QColor(1, 154, 120));
        Label1->setPalette(palette);
    }

    btnFermer = NewWindowButton(this, QStringLiteral("&Fermer"), QStringLiteral("btnFermer"),
                                EnterKey::NotTaken);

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
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The first choice of every group, as when the window is created.
    for (QRadioButton* first : {rdoPositionLibre, rdoNoPente, rdoLumNormale, rdoNoVent})
        first->setChecked(true);
    ClearTargetTest();

    // Every key released in a box and every choice shows the result again.
    const auto refresh = [this] { RunGuarded(this, [this] { RefreshTargetTest(); }); };
    diameter->onKeyUp = refresh;
    distance->onKeyUp = refresh;
    diameter->onClick = [this] { mskDiametreClick(); };
    distance->onClick = [this] { mskDistanceClick(); };
    for (QRadioButton* radio :
         {rdoPositionLibre, rdoPositionAGenou, rdoPositionDebout, rdoNoPente, rdoPente, rdoPentePP,
          rdoLumNormale, rdoObscure, rdoNoVent, rdoVentGenant, rdoVentGenantPP}) {
        connect(radio, &QRadioButton::toggled, this, [refresh](bool checked) {
            if (checked)
                refresh();
        });
    }
    connect(btnFermer, &QPushButton::clicked, this, [this] { btnFermerClick(); });

    // Esc and F3 (the key that opens the window) close it from any control.
    new WindowKeyPreview(*this, {Qt::Key_Escape, Qt::Key_F3}, [this] { close(); });
    ApplyAccessibility(*this);
}

TfrmTestCible::~TfrmTestCible() = default;

void TfrmTestCible::FormActivate()
{
    mskDiametre->clear();
    mskDistance->clear();
    for (QRadioButton* first : {rdoPositionLibre, rdoNoPente, rdoLumNormale, rdoNoVent})
        first->setChecked(true);
    ClearTargetTest();
    mskDiametre->setFocus();
    mskDiametre->setSelection(BoxEntryStart, BoxEntryLength);
    // Showing a dialog gives its focus widget a tab focus, which puts a masked box's cursor on
    // its first blank: select the two positions again once the window is up.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (focusWidget() == mskDiametre)
                mskDiametre->setSelection(BoxEntryStart, BoxEntryLength);
        },
        Qt::QueuedConnection);
}

void TfrmTestCible::mskDiametreClick()
{
    mskDiametre->setSelection(BoxEntryStart, BoxEntryLength);
}

void TfrmTestCible::mskDistanceClick()
{
    mskDistance->setSelection(BoxEntryStart, BoxEntryLength);
}

void TfrmTestCible::btnFermerClick()
{
    close();
}

void TfrmTestCible::ClearTargetTest()
{
    showResult(QString(), QString(), colours::White, colours::Black);
}

void TfrmTestCible::showResult(const QString& rating, const QString& className, unsigned background,
                               unsigned text)
{
    sttTroyerRating->setText(rating);
    sttClassification->setText(className);
    for (QLabel* field : {sttTroyerRating, sttClassification})
        SetColours(*field, ToQColor(background), ToQColor(text));
}

void TfrmTestCible::RefreshTargetTest()
{
    const std::string distanceText = BoxValue(*mskDistance);
    const std::string diameterText = BoxValue(*mskDiametre);
    const Position position = rdoPositionAGenou->isChecked()   ? Position::AGenou
                              : rdoPositionDebout->isChecked() ? Position::Debout
                                                               : Position::Libre;
    const Wind wind = rdoVentGenant->isChecked()     ? Wind::Venteux
                      : rdoVentGenantPP->isChecked() ? Wind::VenteuxPP
                                                     : Wind::None;
    const Slope slope = rdoPente->isChecked()     ? Slope::Denivele
                        : rdoPentePP->isChecked() ? Slope::DenivelePP
                                                  : Slope::None;
    const Light light = rdoObscure->isChecked() ? Light::Luminosite : Light::Normal;

    // A text that is no number ends here with its message; the fields keep what they showed.
    const TargetTestResult result = EvaluateTargetTest(diameterText, distanceText, position, wind,
                                                       slope, light, DecimalSeparator());
    showResult(ToQString(result.ratingText), ToQString(result.className), result.background,
               result.textColour);
}

} // namespace ostrelin::ui
