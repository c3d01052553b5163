// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Accessibility.h"
#include "dialogs/ActivatingDialog.h"

#include <span>

class QLabel;
class QPushButton;

namespace ostrelin::ui
{

struct AppContext;
class ChoiceGroup;
class ClassLegend;
class MaskEdit;
class TargetInputGroup;
class TargetResultGroup;

// The target tester: one target's Troyer Rating and class, shown again at every key released in
// its two boxes and at every choice of its radio buttons. It keeps nothing between openings.
// Created once at start-up, hidden (never destroyed) when closed.
class TfrmTestCible : public ActivatingDialog
{
    Q_OBJECT
public:
    explicit TfrmTestCible(AppContext& context, QWidget* parent = nullptr);
    ~TfrmTestCible() override;

    // Reads every input from the controls and rewrites both result fields.
    void RefreshTargetTest();
    // Empties both result fields, white backgrounds, black texts.
    void ClearTargetTest();

protected:
    void changeEvent(QEvent* event) override;

private:
    // Every text of the window in the language in use; the inputs and results stay.
    void retranslateUi();
    void createPanels();
    void layOut();
    void connectControls();
    void selectFirstChoices();
    void FormActivate() override;
    void mskDiametreClick();
    void mskDistanceClick();
    void btnFermerClick();

    AppContext& m_context;

    TargetInputGroup* GroupBox1 = nullptr;
    MaskEdit* mskDiametre = nullptr;
    MaskEdit* mskDistance = nullptr;
    ChoiceGroup* GroupBox5 = nullptr; // shooting position
    ChoiceGroup* GroupBox4 = nullptr; // slope
    ChoiceGroup* GroupBox2 = nullptr; // light
    ChoiceGroup* GroupBox3 = nullptr; // wind
    TargetResultGroup* GroupBox7 = nullptr;
    ClassLegend* GroupBox6 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* btnFermer = nullptr;
};

// What a screen reader hears for the window's controls (tester/TesterAccessibleTexts.cpp).
std::span<const AccessibleEntry> TesterAccessibleTexts();

} // namespace ostrelin::ui
