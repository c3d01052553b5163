// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>

class QLabel;

namespace ostrelin::ui
{

class MaskEdit;

// The tester's target: the hit zone's diameter (mskDiametre) and the distance (mskDistance),
// each in a masked box under its caption, in a group box with a bold navy caption.
class TargetInputGroup : public QGroupBox
{
public:
    explicit TargetInputGroup(QWidget* parent);

    MaskEdit* diameter() const { return m_diameter; }
    MaskEdit* distance() const { return m_distance; }
    // Puts the captions and hints in the language in use.
    void retranslateUi();

private:
    QLabel* m_diameterCaption = nullptr;
    QLabel* m_distanceCaption = nullptr;
    MaskEdit* m_diameter = nullptr;
    MaskEdit* m_distance = nullptr;
};

} // namespace ostrelin::ui
