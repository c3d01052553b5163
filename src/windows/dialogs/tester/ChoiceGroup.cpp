// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/tester/ChoiceGroup.h"

#include "common/WindowLook.h"
#include "dialogs/tester/TesterLook.h"

#include <QRadioButton>
#include <QVBoxLayout>

namespace ostrelin::ui
{

// Builds a column of radio buttons from a list of choices and reports the selected one by its
// index. The constructor fills m_buttons and m_captions in step, so that button i goes with
// caption i, and retranslateUi relies on that pairing. A click and selectFirst reach the same
// toggled handler.
ChoiceGroup::ChoiceGroup(const char* name, const char* caption,
                         std::initializer_list<Choice> choices, QWidget* parent)
    : QGroupBox(parent), m_caption(caption)
{
    setObjectName(QString::fromLatin1(name));
    SetBoldCaption(*this, TesterMaroon);
    auto* layout = new QVBoxLayout(this);
    for (const Choice& choice : choices) {
        auto* radio = new QRadioButton(this);
        radio->setObjectName(QString::fromLatin1(choice.name));
        radio->setCursor(Qt::PointingHandCursor);
        Unbold(*radio);
        layout->addWidget(radio);
        connect(radio, &QRadioButton::toggled, this, [this](bool checked) {
            // A change of choice toggles two buttons, one off and one on; reporting only the
            // second gives one choiceMade per change.
            if (checked)
                emit choiceMade();
        });
        m_buttons.push_back(radio);
        m_captions.push_back(choice.caption);
    }
    layout->addStretch();
    retranslateUi();
}

void ChoiceGroup::retranslateUi()
{
    setTitle(TesterText(m_caption));
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setText(TesterText(m_captions[i]));
}

int ChoiceGroup::chosen() const
{
    for (int i = 0; i < static_cast<int>(m_buttons.size()); ++i) {
        if (m_buttons[i]->isChecked())
            return i;
    }
    return 0;
}

void ChoiceGroup::selectFirst()
{
    // Needs at least one choice, as front() of an empty vector is undefined. If the first button
    // is already on, nothing toggles and choiceMade is not emitted.
    m_buttons.front()->setChecked(true);
}

} // namespace ostrelin::ui
