// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/WindPanel.h"

#include "common/DesignScale.h"

#include <QEvent>
#include <QRadioButton>
#include <QSignalBlocker>

namespace ostrelin::ui
{

// Builds a group of three radio buttons and turns each button's switch to on into a signal of its
// own. The constructor makes the buttons through newButton, places them by the design scale and
// then gives them their texts, which changeEvent renews when the language changes. The clear
// method empties the choice silently.
WindPanel::WindPanel(const DesignScale& scale, QWidget* parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("GroupBoxVent"));
    m_pasGenant = newButton("rdoVentPasGenant", &WindPanel::pasGenantChosen);
    m_genant = newButton("rdoVentGenant", &WindPanel::genantChosen);
    m_tresGenant = newButton("rdoTresGenant", &WindPanel::tresGenantChosen);
    scale.place(*m_pasGenant, 40, 20, 120, 20);
    scale.place(*m_genant, 190, 20, 120, 20);
    scale.place(*m_tresGenant, 330, 20, 130, 20);
    retranslateUi();
}

void WindPanel::retranslateUi()
{
    setTitle(tr("[ Positionner globalement un vent ]"));
    m_pasGenant->setText(tr("Pas gênant"));
    m_genant->setText(tr("Gênant"));
    m_tresGenant->setText(tr("Très gênant"));
}

void WindPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QGroupBox::changeEvent(event);
}

QRadioButton* WindPanel::newButton(const char* name, void (WindPanel::*chosen)())
{
    auto* button = new QRadioButton(this);
    button->setObjectName(QString::fromUtf8(name));
    // Choosing another button toggles two of them, the old one off and the new one on. Passing on
    // only the switch to on gives one signal per choice.
    connect(button, &QRadioButton::toggled, this, [this, chosen](bool on) {
        if (on)
            emit(this->*chosen)();
    });
    return button;
}

void WindPanel::clear()
{
    for (QRadioButton* b : {m_pasGenant, m_genant, m_tresGenant}) {
        const QSignalBlocker blocker(b);
        // Qt keeps the checked button of an exclusive group checked, so exclusivity is lifted
        // while it is unchecked, then restored.
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
}

} // namespace ostrelin::ui
