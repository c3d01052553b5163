// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ClassLegend.h"

#include "common/CoreBridge.h"
#include "common/DesignScale.h"
#include "common/WindowLook.h"

#include <QCoreApplication>
#include <QEvent>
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
    // A new label takes its font from its parent, so under a group box with a bold font an
    // ordinary cell would come out bold too. Such a cell is set back to regular here, and a
    // heading is made bold; otherwise the font is left alone.
    if (heading || font.bold()) {
        font.setBold(heading);
        label->setFont(font);
    }
    return label;
}

} // namespace

// Makes the labels with their colours only; retranslateUi() then fills in the texts, so it has to
// come last, once every label exists. The cells get no position here: that is left to placeCells()
// or layOutCells().
ClassLegend::ClassLegend(const ClassScale& scale, const ClassLegendTexts& texts,
                         std::optional<QColor> captionColour, QWidget* parent)
    : QGroupBox(parent), m_scale(scale), m_texts(texts)
{
    setObjectName(QString::fromUtf8(texts.name));
    if (captionColour)
        SetBoldCaption(*this, *captionColour);

    m_headings[0] = NewCell(this, QString(), colours::Green, colours::White, true);
    m_headings[1] = NewCell(this, QString(), colours::Green, colours::White, true);
    const std::array<ClassRange, Rows> ranges = ClassRanges(scale);
    for (int i = 0; i < Rows; ++i) {
        const TDifficultyClass cls = ranges[i].cls;
        m_names[i] = NewCell(this, QString(), ClassBackground(cls), ClassTextColour(cls), false);
        m_ranges[i] = NewCell(this, QString(), colours::RangeBackground, colours::Black, false);
    }
    m_footnote = new QLabel(this);
    // Without an objectName the footnote is passed over by ApplyEntries, which skips unnamed
    // children.
    if (texts.footnoteName != nullptr)
        m_footnote->setObjectName(QString::fromUtf8(texts.footnoteName));
    m_footnote->setAlignment(Qt::AlignCenter);
    retranslateUi();
}

// Replaces every text in place, so it can run again at each language change. The rows follow
// ClassRanges in the order the constructor used for the colours, which keeps each name on its own
// background.
void ClassLegend::retranslateUi()
{
    const auto text = [](const char* french) {
        return QCoreApplication::translate("ostrelin::ui::ClassLegend", french);
    };
    setTitle(text(m_texts.caption));
    setToolTip(text(m_texts.toolTip));
    setAccessibleDescription(ToQString(ClassRangesSentence(m_scale)) + QStringLiteral(". ") +
                             text(m_texts.description));
    m_headings[0]->setText(text(m_texts.classHeading));
    m_headings[1]->setText(
        QCoreApplication::translate("ostrelin::ui::ClassLegend", "Troyer Rating"));
    const std::array<ClassRange, Rows> ranges = ClassRanges(m_scale);
    for (int i = 0; i < Rows; ++i) {
        m_names[i]->setText(ToQString(ClassName(ranges[i].cls)));
        m_ranges[i]->setText(ToQString(ranges[i].text));
    }
    m_footnote->setText(text(m_texts.footnote));
}

void ClassLegend::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QGroupBox::changeEvent(event);
}

// A cell is 19 high in a step of 20, which leaves a one-pixel line between rows: headings at 20,
// first class at 40. Across, the left column ends at 8 + 104 = 112 and the right one starts at
// 113.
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

// The grid becomes the group box's own layout and from then on sets the cells' geometry,
// overriding placeCells(). Qt refuses a second layout on the same widget, so this is to be called
// once.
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
    // The headings take row 0 and the classes rows 1 to Rows, so the footnote comes next, across
    // both columns.
    grid->addWidget(m_footnote, Rows + 1, 0, 1, 2);
}

} // namespace ostrelin::ui
