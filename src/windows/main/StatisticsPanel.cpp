// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/StatisticsPanel.h"

#include "common/CoreBridge.h"
#include "common/DesignScale.h"
#include "sheet/ResultsPanel.h"

#include <QEvent>
#include <QLabel>

namespace ostrelin::ui
{

// Shows five target counts, one per line, each a caption with a bold figure beside it. The
// constructor makes both labels of every line and then calls retranslateUi() for the captions,
// which a language change calls again. show() only rewrites the figures, copying texts that the
// results panel already holds.
StatisticsPanel::StatisticsPanel(const DesignScale& scale, QWidget* parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("GroupBoxStat"));
    const char* const names[] = {"sttNbCiblesTotal", "sttNbFacile", "sttNbModere", "sttNbDifficile",
                                 "sttNbTresDifficile"};
    // The index ties the lines together: the names here, the captions in retranslateUi() and the
    // texts in show() must list the counts in the same order. The last line, i = 4, has its top at
    // 22 + 23 * 4 = 114 and ends at 131, inside the 145 pixels DesignLayout() gives the box.
    for (int i = 0; i < static_cast<int>(m_counts.size()); ++i) {
        // One line every 23 pixels: the caption right-aligned, its count just after it.
        const int top = 22 + 23 * i;
        auto* caption = new QLabel(this);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        scale.place(*caption, 8, top, 184, 17);
        m_captions[i] = caption;
        auto* field = new QLabel(this);
        field->setObjectName(QString::fromLatin1(names[i]));
        QFont font = field->font();
        font.setBold(true);
        field->setFont(font);
        field->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        scale.place(*field, 196, top, 52, 17);
        m_counts[i] = field;
    }
    retranslateUi();
}

void StatisticsPanel::retranslateUi()
{
    setTitle(tr("[ Statistiques ]"));
    const QString captions[] = {tr("Nb total de cibles : "), tr("Nb de cibles faciles : "),
                                tr("Nb de cibles modérées : "), tr("Nb de cibles difficiles : "),
                                tr("Nb de cibles très difficiles : ")};
    for (int i = 0; i < static_cast<int>(m_captions.size()); ++i)
        m_captions[i]->setText(captions[i]);
}

void StatisticsPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QGroupBox::changeEvent(event);
}

void StatisticsPanel::show(const ResultsPanel& panel)
{
    const std::string* texts[] = {&panel.nbCiblesTotal, &panel.nbFacile, &panel.nbModere,
                                  &panel.nbDifficile, &panel.nbTresDifficile};
    for (int i = 0; i < static_cast<int>(m_counts.size()); ++i)
        m_counts[i]->setText(ToQString(*texts[i]));
}

} // namespace ostrelin::ui
