// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/StatisticsPanel.h"

#include "common/CoreBridge.h"
#include "common/DesignScale.h"
#include "sheet/ResultsPanel.h"

#include <QLabel>

namespace ostrelin::ui
{

StatisticsPanel::StatisticsPanel(const DesignScale& scale, QWidget* parent)
    : QGroupBox(QStringLiteral("[ Statistiques ]"), parent)
{
    setObjectName(QStringLiteral("GroupBoxStat"));
    const struct {
        const char* caption;
        const char* name;
    } counts[] = {{"Nb total de cibles : ", "sttNbCiblesTotal"},
                  {"Nb de cibles faciles : ", "sttNbFacile"},
                  {"Nb de cibles modérées : ", "sttNbModere"},
                  {"Nb de cibles difficiles : ", "sttNbDifficile"},
                  {"Nb de cibles très difficiles : ", "sttNbTresDifficile"}};
    for (int i = 0; i < static_cast<int>(m_counts.size()); ++i) {
        // One line every 23 pixels: the caption right-aligned, its count just after it.
        const int top = 22 + 23 * i;
        auto* caption = new QLabel(QString::fromUtf8(counts[i].caption), this);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        scale.place(*caption, 8, top, 184, 17);
        auto* field = new QLabel(this);
        field->setObjectName(QString::fromUtf8(counts[i].name));
        QFont font = field->font();
        font.setBold(true);
        field->setFont(font);
        field->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        scale.place(*field, 196, top, 52, 17);
        m_counts[i] = field;
    }
}

void StatisticsPanel::show(const ResultsPanel& panel)
{
    const std::string* texts[] = {&panel.nbCiblesTotal, &panel.nbFacile, &panel.nbModere,
                                  &panel.nbDifficile, &panel.nbTresDifficile};
    for (int i = 0; i < static_cast<int>(m_counts.size()); ++i)
        m_counts[i]->setText(ToQString(*texts[i]));
}

} // namespace ostrelin::ui
