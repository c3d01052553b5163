// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rating/DifficultyClass.h"

#include <QGroupBox>

class QLabel;

namespace ostrelin::ui
{

// The tester's result: the target's Troyer Rating (sttTroyerRating) and class
// (sttClassification) in the program's font, large and bold, each under a white bold heading on
// green, both on the colours of the class.
class TargetResultGroup : public QGroupBox
{
public:
    explicit TargetResultGroup(QWidget* parent);

    // Writes both fields, both on the same colours.
    void showResult(const QString& rating, const QString& className, TColor background,
                    TColor text);
    // Whether the fields show a result (they are empty once cleared).
    bool showsResult() const;
    // Puts the caption and the headings in the language in use.
    void retranslateUi();

private:
    QLabel* m_classHeading = nullptr;
    QLabel* m_rating = nullptr;
    QLabel* m_classification = nullptr;
};

} // namespace ostrelin::ui
