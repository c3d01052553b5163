// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>

#include <initializer_list>
#include <vector>

class QRadioButton;

namespace ostrelin::ui
{

// One choice of a group: the radio button's objectName and caption.
struct Choice {
    const char* name;
    const char* caption;
};

// One effect of the tester: a group box with a bold maroon caption and a column of radio
// buttons with the hand pointer, exactly one of them selected once the first is.
class ChoiceGroup : public QGroupBox
{
    Q_OBJECT
public:
    // The caption and the choices' captions are French texts marked in the tester's context,
    // translated here and again by retranslateUi.
    ChoiceGroup(const char* name, const char* caption, std::initializer_list<Choice> choices,
                QWidget* parent);

    // The place of the selected button in the group, from 0; 0 as well when none is.
    int chosen() const;
    void selectFirst();
    // Puts the captions in the language in use.
    void retranslateUi();

signals:
    // A button has just been selected.
    void choiceMade();

private:
    const char* m_caption;
    std::vector<const char*> m_captions;
    std::vector<QRadioButton*> m_buttons;
};

} // namespace ostrelin::ui
