// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ClassLegend.h"

#include "common/CoreBridge.h"
#include "common/DesignScale.h"
#include "common/WindowLook.h"

#include <QGridLayout>
#include <QLabel>

namespace ostrelin::ui
{

namespace
{

// One cell of the table: centred, on its own colours, bold for a heading.
QLabel* NewCell(QWidget* parent, const QString& text, TColor background, TColor textColour,
                bool heading)
{
    auto* label = new QLabel(text, parent);
    SetLabelColours(*label, background, textColour);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    if (heading || font.bold()) {
        font.setBold(heading);
        label->setFont(font);
    }
    return label;
}

} // namespace

ClassLegend::ClassLegend(const ClassScale& scale, const ClassLegendTexts& texts,
                         std::optional<QColor> captionColour, QWidget* parent)
    : QGroupBox(QString::fromUtf8(texts.caption), parent)
{
    setObjectName(QString::fromUtf8(texts.name));
    if (captionColour)
        SetBoldCaption(*this, *captionColour);
    setToolTip(QString::fromUtf8(texts.toolTip));
    setAccessibleDescription(ToQString(ClassRangesSentence(scale)) + QStringLiteral(". ") +
                             QString::fromUtf8(texts.description));

    m_headings[0] =
        NewCell(this, QString::fromUtf8(texts.classHeading), colours::Green, colours::White, true);
    m_headings[1] =
        NewCell(this, QStringLiteral("Troyer Rating"), colours::Green, colours::White, true);
    const std::array<ClassRange, Rows> ranges = ClassRanges(scale);
    for (int i = 0; i < Rows; ++i) {
        const TDifficultyClass cls = ranges[i].cls;
        m_names[i] = NewCell(this, ToQString(ClassName(cls)), ClassBackground(cls),
                             ClassTextColour(cls), false);
        m_ranges[i] = NewCell(this, ToQString(ranges[i].text), colours::RangeBackground,
                              colours::Black, false);
    }
    m_footnote = new QLabel(QString::fromUtf8(texts.footnote), this);
    if (texts.footnoteName != nullptr)
        m_footnote->setObjectName(QString::fromUtf8(texts.footnoteName));
    m_footnote->setAlignment(Qt::AlignCenter);
}

void ClassLegend::placeCells(const DesignScale& scale)
{
    // The class names in a column 104 pixels wide, the ranges in one of 88, rows 20 apart.
    constexpr int Top = 20;
    constexpr int Step = 20;
    const auto row = [&scale](QLabel* left, QLabel* right, int top) {
        scale.place(*left, 8, top, 104, 19);
        scale.place(*right, 113, top, 88, 19);
    };
    row(m_headings[0], m_headings[1], Top);
    for (int i = 0; i < Rows; ++i)
        row(m_names[i], m_ranges[i], Top + Step * (i + 1));
    scale.place(*m_footnote, 8, 122, 193, 16);
}

void ClassLegend::layOutCells()
{
    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(1);
    grid->setVerticalSpacing(1);
    const auto row = [grid](QLabel* left, QLabel* right, int at) {
        for (QLabel* cell : {left, right})
            cell->setMargin(2);
        grid->addWidget(left, at, 0);
        grid->addWidget(right, at, 1);
    };
    row(m_headings[0], m_headings[1], 0);
    for (int i = 0; i < Rows; ++i)
        row(m_names[i], m_ranges[i], i + 1);
    grid->addWidget(m_footnote, Rows + 1, 0, 1, 2);
}

} // namespace ostrelin::ui
