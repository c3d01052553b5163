// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>

class QRadioButton;

namespace ostrelin::ui
{

class DesignScale;

// The main window's global wind: three radio buttons (rdoVentPasGenant, rdoVentGenant,
// rdoTresGenant). A click on a button that is not selected yet selects it and tells which one
// was chosen; a click on the selected one changes nothing and tells nothing.
class WindPanel : public QGroupBox
{
    Q_OBJECT
public:
    WindPanel(const DesignScale& scale, QWidget* parent);

    // Unselects all three without telling anything.
    void clear();

signals:
    void pasGenantChosen();
    void genantChosen();
    void tresGenantChosen();

protected:
    void changeEvent(QEvent* event) override;

private:
    QRadioButton* newButton(const char* name, void (WindPanel::*chosen)());
    void retranslateUi();

    QRadioButton* m_pasGenant = nullptr;
    QRadioButton* m_genant = nullptr;
    QRadioButton* m_tresGenant = nullptr;
};

} // namespace ostrelin::ui
