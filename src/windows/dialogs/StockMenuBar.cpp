// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/StockMenuBar.h"

#include <QAction>
#include <QEvent>
#include <QMenu>

namespace ostrelin::ui
{

// Builds the stock window's menu bar with empty captions, then lets one method fill them in, both
// here and at each language change. The actions are public and not connected here, so the commands
// behind them have to be attached by the owner of the bar.
StockMenuBar::StockMenuBar(QWidget* parent) : QMenuBar(parent)
{
    setObjectName(QStringLiteral("mnuStock"));
    mnuStockFichier = addMenu(QString());
    mnuStockFichier->setObjectName(QStringLiteral("mnuStockFichier"));
    mnuNewStock = addItem(mnuStockFichier, "mnuNewStock");
    mnuChargerStock = addItem(mnuStockFichier, "mnuChargerStock");
    mnuSauvegarderStock = addItem(mnuStockFichier, "mnuSauvegarderStock");
    mnuStockEdition = addMenu(QString());
    mnuStockEdition->setObjectName(QStringLiteral("mnuStockEdition"));
    retranslateUi();
}

void StockMenuBar::retranslateUi()
{
    mnuStockFichier->setTitle(tr("Fichier"));
    mnuNewStock->setText(tr("Nouveau stock"));
    mnuChargerStock->setText(tr("Charger stock de cibles FT..."));
    mnuSauvegarderStock->setText(tr("Sauvegarder stock de cibles FT..."));
    mnuStockEdition->setTitle(tr("Édition"));
}

void StockMenuBar::changeEvent(QEvent* event)
{
    // Qt sends this event when a translator is installed or removed; the base class still gets it
    // afterwards.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QMenuBar::changeEvent(event);
}

// The menu owns the new action, so the pointer kept in the bar needs no delete.
QAction* StockMenuBar::addItem(QMenu* menu, const char* name)
{
    QAction* action = menu->addAction(QString());
    action->setObjectName(QString::fromUtf8(name));
    return action;
}

} // namespace ostrelin::ui
