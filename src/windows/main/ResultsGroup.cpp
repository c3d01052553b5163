// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/ResultsGroup.h"

#include "common/CoreBridge.h"
#include "common/DesignScale.h"
#include "common/WindowLook.h"
#include "sheet/ResultsPanel.h"

#include <QEvent>
#include <QLabel>

namespace ostrelin::ui
{

// Shows the course's rating and its class side by side, each a caption over a bold sunken field,
// at design coordinates that DesignScale turns into places on the screen. The constructor makes
// the labels first and then calls retranslateUi(), which writes into them; a language change calls
// it again. show() fills the two fields from the results panel and leaves the captions alone.
ResultsGroup::ResultsGroup(const DesignScale& scale, QWidget* parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("GroupBoxResultat"));
    m_ratingTitle = new QLabel(this);
    m_ratingTitle->setAlignment(Qt::AlignCenter);
    scale.place(*m_ratingTitle, 16, 18, 200, 16);
    m_classificationTitle = new QLabel(this);
    m_classificationTitle->setAlignment(Qt::AlignCenter);
    scale.place(*m_classificationTitle, 250, 18, 208, 16);
    m_rating = newField(scale, "sttTroyerRating", 16, 200);
    m_classification = newField(scale, "sttClassification", 250, 208);
    retranslateUi();
}

void ResultsGroup::retranslateUi()
{
    setTitle(tr("[ Résultats des calculs pour votre parcours ]"));
    m_ratingTitle->setText(tr("Troyer Rating"));
    m_classificationTitle->setText(tr("Classification du Parcours"));
}

void ResultsGroup::changeEvent(QEvent* event)
{
    // Only the captions are renewed here; TfrmMain::languageChanged() converts the results and has
    // show() write the fields again.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QGroupBox::changeEvent(event);
}

QLabel* ResultsGroup::newField(const DesignScale& scale, const char* name, int left, int width)
{
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromUtf8(name));
    // A QLabel fills no background by default, so a background colour from its palette would not
    // appear behind the text.
    label->setAutoFillBackground(true);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    scale.place(*label, left, 38, width, 34);
    return label;
}

void ResultsGroup::show(const ResultsPanel& panel)
{
    m_rating->setText(ToQString(panel.troyerRating));
    m_classification->setText(ToQString(panel.classification));
    SetLabelColours(*m_rating, panel.troyerRatingBackground, panel.troyerRatingTextColour);
    SetLabelColours(*m_classification, panel.classificationBackground,
                    panel.classificationTextColour);
}

} // namespace ostrelin::ui
