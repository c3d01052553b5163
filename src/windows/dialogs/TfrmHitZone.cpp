// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TfrmHitZone.h"
#include "common/CoreBridge.h"
#include "common/WindowLook.h"

#include "common/Accessibility.h"
#include "common/AppContext.h"
#include "dialogs/WindowKeyPreview.h"

#include "rating/DifficultyClass.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace ostrelin::ui
{

namespace
{

// Shows the shared course's hit-zone inventory in a read-only grid of two columns and 50 rows. The
// constructor builds every cell once, and a refresh afterwards only rewrites the texts.
// Activation, a language change and the end of construction all lead to FormActivate, which reads
// the inventory from the context and changes nothing in it. The cells therefore have to exist
// before the first refresh.
constexpr int InventoryLines = 50;
constexpr int ColumnWidth = 150;
constexpr int RowHeight = 18;
// 16 of the 50 rows are in view at once, 16 * 18 = 288 pixels of rows; the others are reached by
// scrolling.
constexpr int VisibleLines = 16;

} // namespace

TfrmHitZone::TfrmHitZone(AppContext& context, QWidget* parent)
    : ActivatingDialog(Refresh::OnActivation, parent), m_context(context)
{
    setObjectName(QStringLiteral("TfrmHitZone"));
    setWindowFlags(SecondaryWindowFlags);

    StringGridHZ = new QTableWidget(InventoryLines, 2, this);
    StringGridHZ->setObjectName(QStringLiteral("StringGridHZ"));
    SetUpReadOnlyGrid(*StringGridHZ, RowHeight);
    StringGridHZ->setShowGrid(true);
    QHeaderView* headings = StringGridHZ->horizontalHeader();
    headings->setDefaultSectionSize(ColumnWidth);
    headings->setFixedHeight(RowHeight + 2);
    QFont cellFont = StringGridHZ->font();
    cellFont.setBold(true);
    StringGridHZ->setFont(cellFont);
    QPalette palette = StringGridHZ->palette();
    palette.setColor(QPalette::Base, ToQColor(colours::SheetBackground));
    palette.setColor(QPalette::Text, QColor(0, 0, 128));
    StringGridHZ->setPalette(palette);
    // A new QTableWidget has no items: item(row, column) would return null, and FormActivate
    // writes through that pointer without testing it.
    for (int row = 0; row < InventoryLines; ++row) {
        for (int column = 0; column < 2; ++column) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            StringGridHZ->setItem(row, column, item);
        }
    }
    const int frame = 2 * StringGridHZ->frameWidth();
    // The width is 2 * 150 = 300 pixels plus the vertical scroll bar and the frame, so the bar
    // does not cover part of the second column.
    StringGridHZ->setFixedSize(2 * ColumnWidth +
                                   StringGridHZ->verticalScrollBar()->sizeHint().width() + frame,
                               headings->height() + VisibleLines * RowHeight + frame);

    btnFermer = NewWindowButton(this, QString(), QStringLiteral("btnFermer"));
    connect(btnFermer, &QPushButton::clicked, this, [this] { btnFermerClick(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(StringGridHZ);
    layout->addLayout(NewButtonRow({btnFermer}, ButtonsAt::Centre));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Esc and F2 (the key that opens the window) close it from any control.
    new WindowKeyPreview(*this, {Qt::Key_Escape, Qt::Key_F2}, [this] { close(); });

    // Comes after the grid and the button are made, because retranslateUi uses both pointers.
    FormCreate();
    ApplyAccessibility(*this);
}

TfrmHitZone::~TfrmHitZone() = default;

void TfrmHitZone::FormCreate()
{
    retranslateUi();
}

void TfrmHitZone::retranslateUi()
{
    setWindowTitle(tr("Inventaire des cibles nécessaires"));
    StringGridHZ->setHorizontalHeaderLabels(
        {tr("Diamètre de Hit Zone"), tr("Quantité nécessaire")});
    btnFermer->setText(tr("&Fermer"));
    FormActivate();
}

void TfrmHitZone::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    ActivatingDialog::changeEvent(event);
}

void TfrmHitZone::FormActivate()
{
    const HitZoneInventory& inventory = m_context.course.inventory;
    // An inventory of 60 entries would show its first 50, and a negative count is treated as
    // empty.
    const int count = std::clamp(inventory.count(), 0, InventoryLines);
    // Goes through all the rows, not just the filled ones: when the inventory drops from 12
    // entries to 8, rows 8 to 11 must be blanked.
    for (int row = 0; row < InventoryLines; ++row) {
        QString diameter;
        QString quantity;
        if (row < count) {
            // The inventory is numbered from 1 and the grid from 0, so row 0 shows entry 1.
            const int k = row + 1;
            diameter = tr("Hit Zone de %1mm").arg(inventory.diameter(k));
            quantity = QString::number(inventory.quantity(k));
        }
        StringGridHZ->item(row, 0)->setText(diameter);
        StringGridHZ->item(row, 1)->setText(quantity);
    }
}

void TfrmHitZone::btnFermerClick()
{
    close();
}

} // namespace ostrelin::ui
