// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rating/DifficultyClass.h"

#include <QColor>
#include <QGroupBox>

#include <array>
#include <optional>

class QLabel;

namespace ostrelin::ui
{

class DesignScale;

// What a class legend says around its table, in French, each text marked
// QT_TRANSLATE_NOOP("ostrelin::ui::ClassLegend", "...") so that the catalogues hold it; the
// legend shows them in the language in use.
struct ClassLegendTexts {
    const char* name;         // the group box's objectName
    const char* caption;      // the group box's title
    const char* toolTip;      // the group box's hint
    const char* classHeading; // over the class names; the ranges stand under "Troyer Rating"
    const char* footnote;     // under the table
    const char* footnoteName; // the footnote's objectName, or nullptr
    const char* description;  // what a screen reader hears after the ranges in words
};

// The legend of a scale of classes: a group box holding a two-column table, each class name on
// its class colours beside the ratings it covers on a pale background, under white bold
// headings on green, and a footnote under the table. The ranges, and the accessible
// description that reads them in words, come from the core's scale, so that they always say
// what the classifiers do.
class ClassLegend : public QGroupBox
{
public:
    // With a caption colour, the caption is bold in that colour while the table keeps the
    // normal weight and its own colours.
    ClassLegend(const ClassScale& scale, const ClassLegendTexts& texts,
                std::optional<QColor> captionColour, QWidget* parent);

    // Puts the cells at fixed places drawn for 96 pixels per inch, as the main window has them.
    void placeCells(const DesignScale& scale);
    // Lays the cells out in a grid of their own, one pixel apart, each with a margin of two.
    void layOutCells();

protected:
    void changeEvent(QEvent* event) override;

private:
    static constexpr int Rows = 4;

    // Every text of the legend in the language in use.
    void retranslateUi();

    const ClassScale& m_scale;
    ClassLegendTexts m_texts;

    std::array<QLabel*, 2> m_headings{};
    std::array<QLabel*, Rows> m_names{};
    std::array<QLabel*, Rows> m_ranges{};
    QLabel* m_footnote = nullptr;
};

} // namespace ostrelin::ui
