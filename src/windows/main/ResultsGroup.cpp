// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/ResultsGroup.h"

#include "common/CoreBridge.h"
#include "common/DesignScale.h"
#include "common/WindowLook.h"
#include "sheet/ResultsPanel.h"

#include <QLabel>

namespace ostrelin::ui
{

ResultsGroup::ResultsGroup(const DesignScale& scale, QWidget* parent)
    : QGroupBox(QStringLiteral("[ Résultats des calculs pour votre parcours ]"), parent)
{
    setObjectName(QStringLiteral("GroupBoxResultat"));
    auto* title1 = new QLabel(QStringLiteral("Troyer Rating"), this);
    title1->setAlignment(Qt::AlignCenter);
    scale.place(*title1, 16, 18, 200, 16);
    auto* title2 = new QLabel(QStringLiteral("Classification du Parcours"), this);
    title2->setAlignment(Qt::AlignCenter);
    scale.place(*title2, 250, 18, 208, 16);
    m_rating = newField(scale, "sttTroyerRating", 16, 200);
    m_classification = newField(scale, "sttClassification", 250, 208);
}

QLabel* ResultsGroup::newField(const DesignScale& scale, const char* name, int left, int width)
{
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromUtf8(name));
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
