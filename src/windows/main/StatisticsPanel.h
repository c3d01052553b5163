// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>

#include <array>

class QLabel;

namespace ostrelin
{
struct ResultsPanel;
}

namespace ostrelin::ui
{

class DesignScale;

// The statistics of the main window: the number of targets and the number in each class, each
// under its caption in a bold field (sttNbCiblesTotal, sttNbFacile, sttNbModere,
// sttNbDifficile, sttNbTresDifficile).
class StatisticsPanel : public QGroupBox
{
    Q_OBJECT
public:
    StatisticsPanel(const DesignScale& scale, QWidget* parent);

    using QGroupBox::show;
    // Writes the five counts of the results panel.
    void show(const ResultsPanel& panel);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();

    std::array<QLabel*, 5> m_captions{};
    std::array<QLabel*, 5> m_counts{};
};

} // namespace ostrelin::ui
