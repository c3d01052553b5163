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
    ChoiceGroup(const char* name, const QString& caption, std::initializer_list<Choice> choices,
                QWidget* parent);

    // The place of the selected button in the group, from 0; 0 as well when none is.
    int chosen() const;
    void selectFirst();

signals:
    // A button has just been selected.
    void choiceMade();

private:
    std::vector<QRadioButton*> m_buttons;
};

} // namespace ostrelin::ui
