// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reports/CourseProfile.h"

#include <QWidget>

#include <array>

class QLabel;

namespace ostrelin
{
struct ResultsPanel;
}

namespace ostrelin::ui
{

// The figures under the profile chart, in two columns of five: the counts, the extremes and
// the course on the left, the shares on the right, each a caption and a sunken field (lbl... and
// stt... with the names of the figures).
class ProfileFiguresPanel : public QWidget
{
    Q_OBJECT
public:
    explicit ProfileFiguresPanel(QWidget* parent);

    // Shows the figures of `profile`: the extremes on the colours of their classes, the course
    // rating on those the results panel shows it in.
    void showFigures(const CourseProfile& profile, const std::vector<ProfileFigure>& figures,
                     const ResultsPanel& panel);

private:
    void showExtreme(std::size_t k, const ProfileExtreme& extreme);

    std::array<QLabel*, 10> m_labels{};
    std::array<QLabel*, 10> m_fields{};
};

} // namespace ostrelin::ui
