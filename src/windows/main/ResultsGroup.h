// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>

class QLabel;

namespace ostrelin
{
struct ResultsPanel;
}

namespace ostrelin::ui
{

class DesignScale;

// The course's results in the main window: the Troyer Rating (sttTroyerRating) and the class
// (sttClassification), each in a sunken bold field on the colours of the course's class.
class ResultsGroup : public QGroupBox
{
    Q_OBJECT
public:
    ResultsGroup(const DesignScale& scale, QWidget* parent);

    using QGroupBox::show;
    // Writes both fields, their texts and colours, from the results panel.
    void show(const ResultsPanel& panel);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
    QLabel* newField(const DesignScale& scale, const char* name, int left, int width);

    QLabel* m_ratingTitle = nullptr;
    QLabel* m_classificationTitle = nullptr;
    QLabel* m_rating = nullptr;
    QLabel* m_classification = nullptr;
};

} // namespace ostrelin::ui
