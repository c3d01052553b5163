// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/tester/ChoiceGroup.h"

#include "common/WindowLook.h"
#include "dialogs/tester/TesterLook.h"

#include <QRadioButton>
#include <QVBoxLayout>

namespace ostrelin::ui
{

ChoiceGroup::ChoiceGroup(const char* name, const QString& caption,
                         std::initializer_list<Choice> choices, QWidget* parent)
    : QGroupBox(caption, parent)
{
    setObjectName(QString::fromLatin1(name));
    SetBoldCaption(*this, TesterMaroon);
    auto* layout = new QVBoxLayout(this);
    for (const Choice& choice : choices) {
        auto* radio = new QRadioButton(QString::fromUtf8(choice.caption), this);
        radio->setObjectName(QString::fromLatin1(choice.name));
        radio->setCursor(Qt::PointingHandCursor);
        Unbold(*radio);
        layout->addWidget(radio);
        connect(radio, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                emit choiceMade();
        });
        m_buttons.push_back(radio);
    }
    layout->addStretch();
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
    m_buttons.front()->setChecked(true);
}

} // namespace ostrelin::ui
