// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/WindowLook.h"
#include "common/CoreBridge.h"

#include <QAbstractItemView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QTableWidget>

namespace ostrelin::ui
{

// Builds and styles the controls the windows have in common, keeping no state between calls. The
// field makers return a new label owned by the parent given, and NewButtonRow a layout that the
// caller still has to place; the others adjust widgets that already exist. SetUpReadOnlyGrid takes
// its heading colours from HeadingStyleSheet. LetTableShrink belongs after a window's layout is
// complete, since it measures the result and then lifts fixed sizes, such as the width
// NewSummaryField sets.
QString HeadingStyleSheet()
{
    return QStringLiteral("QHeaderView::section { background-color: rgb(15,102,0);"
                          " color: rgb(255,250,43); font-weight: bold;"
                          " border: 1px solid rgb(0,0,0); }");
}

QLabel* NewFileNameField(QWidget* parent, const QString& name)
{
    auto* field = new QLabel(QStringLiteral("-"), parent);
    field->setObjectName(name);
    QFont bold = field->font();
    bold.setBold(true);
    field->setFont(bold);
    field->setAlignment(Qt::AlignCenter);
    field->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // A label does not paint its window colour by itself; without this the pale yellow would not
    // show.
    field->setAutoFillBackground(true);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 223));
    palette.setColor(QPalette::WindowText, QColor(0, 128, 0));
    field->setPalette(palette);
    return field;
}

void LetTableShrink(QWidget& window, QWidget& table, std::initializer_list<QWidget*> asWide)
{
    QLayout* layout = window.layout();
    if (!layout)
        return;
    layout->activate(); // the window takes the fixed size of its layout
    // Measured before any limit is lifted, so that the resize at the end can restore the size the
    // layout gave.
    const QSize laidOut = window.size();
    // Under a fixed-size constraint the layout would keep forcing the window back to its own size.
    layout->setSizeConstraint(QLayout::SetDefaultConstraint);
    // A few lines and columns of the table stay in view.
    constexpr int SmallestTableWidth = 200;
    constexpr int SmallestTableHeight = 100;
    table.setMinimumSize(SmallestTableWidth, SmallestTableHeight);
    table.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    for (QWidget* w : asWide) {
        w->setMinimumWidth(0);
        w->setMaximumWidth(QWIDGETSIZE_MAX);
        // A wrapping label keeps the sizes it worked out for its old width until told again.
        if (auto* label = qobject_cast<QLabel*>(w); label && label->wordWrap()) {
            label->setWordWrap(false);
            label->setWordWrap(true);
        }
    }
    // Limits left from the fixed size would hold the window where it was; the layout still
    // enforces the minimum its contents need.
    window.setMinimumSize(0, 0);
    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window.resize(laidOut);
}

QLabel* NewSummaryField(QWidget* parent, const QString& name, int width)
{
    auto* field = new QLabel(parent);
    field->setObjectName(name);
    QFont font = field->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.15);
    field->setFont(font);
    field->setWordWrap(true);
    field->setTextInteractionFlags(Qt::TextSelectableByMouse);
    field->setFixedWidth(width);
    return field;
}

void SetUpReadOnlyGrid(QTableWidget& grid, int rowHeight)
{
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid.setSelectionMode(QAbstractItemView::SingleSelection);
    // At its own size the grid shows every column; made narrower on a small screen, it
    // scrolls them rather than cutting the last ones off.
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QHeaderView* labels = grid.verticalHeader();
    labels->hide();
    // The minimum goes first: the header raises a smaller default size to it, and the style's own
    // minimum may exceed rowHeight.
    labels->setMinimumSectionSize(rowHeight);
    labels->setDefaultSectionSize(rowHeight);
    labels->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView* headings = grid.horizontalHeader();
    headings->setSectionResizeMode(QHeaderView::Fixed);
    headings->setHighlightSections(false);
    headings->setStyleSheet(HeadingStyleSheet());
}

// With buttons A, B and C, Centre gives stretch A B C stretch, Right gives stretch A B C, and
// Apart gives A stretch B C. A single button placed Apart stays on the left.
QHBoxLayout* NewButtonRow(std::initializer_list<QWidget*> buttons, ButtonsAt at)
{
    auto* row = new QHBoxLayout;
    bool first = true;
    if (at != ButtonsAt::Apart)
        row->addStretch();
    for (QWidget* button : buttons) {
        row->addWidget(button);
        if (first && at == ButtonsAt::Apart)
            row->addStretch();
        first = false;
    }
    if (at == ButtonsAt::Centre)
        row->addStretch();
    return row;
}

void SetBoldCaption(QGroupBox& group, const QColor& colour)
{
    QFont font = group.font();
    font.setBold(true);
    group.setFont(font);
    QPalette palette = group.palette();
    palette.setColor(QPalette::WindowText, colour);
    group.setPalette(palette);
}

void SetLabelColours(QLabel& label, TColor background, TColor text)
{
    // Done before the early return, because a label whose palette already matches may not be
    // filling its background yet.
    label.setAutoFillBackground(true);
    QPalette palette = label.palette();
    if (palette.color(QPalette::Window) == ToQColor(background) &&
        palette.color(QPalette::WindowText) == ToQColor(text))
        return;
    palette.setColor(QPalette::Window, ToQColor(background));
    palette.setColor(QPalette::WindowText, ToQColor(text));
    label.setPalette(palette);
}

} // namespace ostrelin::ui
