// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/tester/TargetResultGroup.h"

#include "common/ProgramLook.h"
#include "common/WindowLook.h"
#include "dialogs/tester/TesterLook.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>

namespace ostrelin::ui
{

namespace
{

// Shows a rating and a class name as two large framed fields under green headings. The constructor
// leaves both fields empty, showResult fills and colours them, and showsResult reads the rating's
// text instead of keeping a flag. The title and the class heading are translated by retranslateUi,
// while "Troyer Rating" is set once and is the same in every language.
QLabel* NewHeading(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setMargin(2);
    SetLabelColours(*label, colours::Green, colours::White);
    return label;
}

} // namespace

TargetResultGroup::TargetResultGroup(QWidget* parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("GroupBox7"));
    SetBoldCaption(*this, QColor(0, 94, 0));
    QFont resultFont = ProgramFont(20);
    resultFont.setBold(true);
    m_rating = new QLabel(this);
    m_rating->setObjectName(QStringLiteral("sttTroyerRating"));
    m_classification = new QLabel(this);
    m_classification->setObjectName(QStringLiteral("sttClassification"));
    for (QLabel* field : {m_rating, m_classification}) {
        field->setFont(resultFont);
        field->setAlignment(Qt::AlignCenter);
        field->setFrameShape(QFrame::Box);
        // Keeps the frames at full height while the fields are still empty.
        field->setMinimumHeight(44);
    }
    auto* layout = new QGridLayout(this);
    layout->addWidget(NewHeading(this, QStringLiteral("Troyer Rating")), 0, 0);
    // Created without text, which retranslateUi supplies at the end of the constructor; the
    // pointer must be set before that call.
    m_classHeading = NewHeading(this, QString());
    layout->addWidget(m_classHeading, 0, 1);
    layout->addWidget(m_rating, 1, 0);
    layout->addWidget(m_classification, 1, 1);
    // Spare width is shared 2 to 3: of 500 pixels, about 200 go to the rating and 300 to the
    // longer class name.
    layout->setColumnStretch(0, 2);
    layout->setColumnStretch(1, 3);
    retranslateUi();
}

bool TargetResultGroup::showsResult() const
{
    // The rating alone decides: an empty rating counts as no result, even with a class name beside
    // it.
    return !m_rating->text().isEmpty();
}

// Leaves the two result fields as they are: after a change of language, the class name is renewed
// only by another showResult.
void TargetResultGroup::retranslateUi()
{
    setTitle(TesterText(
        QT_TRANSLATE_NOOP("ostrelin::ui::TfrmTestCible", "[ Résultat pour cette cible ]")));
    m_classHeading->setText(TesterText(
        QT_TRANSLATE_NOOP("ostrelin::ui::TfrmTestCible", "Niveau de difficulté de la cible")));
}

void TargetResultGroup::showResult(const QString& rating, const QString& className,
                                   TColor background, TColor text)
{
    m_rating->setText(rating);
    m_classification->setText(className);
    // The colours are set on every call, so a caller that clears the fields with empty texts must
    // also pass the colours they should then have.
    for (QLabel* field : {m_rating, m_classification})
        SetLabelColours(*field, background, text);
}

} // namespace ostrelin::ui
