// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/ProfileFiguresPanel.h"
#include "common/CoreBridge.h"

#include "rating/DifficultyClass.h"
#include "sheet/ResultsPanel.h"

#include <QGridLayout>
#include <QLabel>

#include <optional>

namespace ostrelin::ui
{

namespace
{

// Object names of the figure fields and their labels, in the order of ProfileFigures.
constexpr const char* FigureNames[10] = {
    "NbCiblesNotees", "PlusFacile", "PlusDifficile", "RatingParcours", "EcartType",
    "Genou",          "Debout",     "Vent",          "Denivele",       "Luminosite",
};

constexpr TColor FieldText = Rgb(0, 0, 128);

// Changes only two roles in a copy of the field's palette. The background shows because NewField
// turns on autoFillBackground; a label without it would change only its text colour.
void StyleField(QLabel& field, TColor background, TColor text)
{
    QPalette palette = field.palette();
    palette.setColor(QPalette::Window, ToQColor(background));
    palette.setColor(QPalette::WindowText, ToQColor(text));
    field.setPalette(palette);
}

// The label belongs to its parent, which deletes it. It starts in the neutral colours that
// showFigures returns to.
QLabel* NewField(QWidget* parent, const QFont& font)
{
    auto* field = new QLabel(parent);
    field->setFont(font);
    field->setAutoFillBackground(true);
    field->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    field->setMinimumWidth(190);
    field->setMargin(2);
    field->setTextInteractionFlags(Qt::TextSelectableByMouse);
    StyleField(*field, colours::SheetBackground, FieldText);
    return field;
}

} // namespace

ProfileFiguresPanel::ProfileFiguresPanel(QWidget* parent) : QWidget(parent)
{
    auto* figures = new QGridLayout(this);
    figures->setContentsMargins(0, 0, 0, 0);
    figures->setHorizontalSpacing(10);
    figures->setVerticalSpacing(4);
    QFont fieldFont = font();
    fieldFont.setBold(true);
    for (int k = 0; k < 10; ++k) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("lbl") + QString::fromUtf8(FigureNames[k]));
        QLabel* field = NewField(this, fieldFont);
        // These stt names are the ones the accessible texts of TfrmProfil use, so both must change
        // together.
        field->setObjectName(QStringLiteral("stt") + QString::fromUtf8(FigureNames[k]));
        label->setBuddy(field);
        m_labels[static_cast<std::size_t>(k)] = label;
        m_fields[static_cast<std::size_t>(k)] = field;
        // Left: the counts, the extremes, the course; right: the shares.
        const int row = k % 5;
        const int column = k < 5 ? 0 : 3;
        figures->addWidget(label, row, column, Qt::AlignRight);
        figures->addWidget(field, row, column + 1);
    }
    figures->setColumnMinimumWidth(2, 24);
    figures->setColumnStretch(1, 1);
    figures->setColumnStretch(4, 1);
}

void ProfileFiguresPanel::showFigures(const CourseProfile& profile,
                                      const std::vector<ProfileFigure>& figures,
                                      const ResultsPanel& panel)
{
    // Stops at the shorter of the two lists: surplus figures are ignored, and fields without a
    // figure keep their earlier text and colours.
    for (std::size_t k = 0; k < m_fields.size() && k < figures.size(); ++k) {
        // French puts a space before the colon; English does not.
        m_labels[k]->setText(tr("%1 :").arg(ToQString(figures[k].label)));
        m_fields[k]->setText(ToQString(figures[k].value));
        // Back to neutral first, or a class colour from the previous profile would remain when the
        // new one has no class to show.
        StyleField(*m_fields[k], colours::SheetBackground, FieldText);
    }
    // The extremes and the course rating on their class colours, as the sheet and the panel
    // show them.
    showExtreme(1, profile.lowest);
    // 1, 2 and 3 are positions in FigureNames: PlusFacile, PlusDifficile and RatingParcours.
    // Reordering the figures means changing these numbers too.
    showExtreme(2, profile.highest);
    if (profile.courseRatingValue)
        StyleField(*m_fields[3], panel.troyerRatingBackground, panel.troyerRatingTextColour);
}

// Leaves the neutral colours in place when no line holds the extreme or its value has no class, so
// it must run after the reset in showFigures.
void ProfileFiguresPanel::showExtreme(std::size_t k, const ProfileExtreme& extreme)
{
    if (extreme.lines.empty())
        return;
    if (const std::optional<TDifficultyClass> c = ClassifyTarget(extreme.value))
        StyleField(*m_fields[k], ClassBackground(*c), ClassTextColour(*c));
}

} // namespace ostrelin::ui
