// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/StockMenuBar.h"

#include <QAction>
#include <QMenu>

namespace ostrelin::ui
{

StockMenuBar::StockMenuBar(QWidget* parent) : QMenuBar(parent)
{
    setObjectName(QStringLiteral("mnuStock"));
    mnuStockFichier = addMenu(QStringLiteral("Fichier"));
    mnuStockFichier->setObjectName(QStringLiteral("mnuStockFichier"));
    mnuNewStock = addItem(mnuStockFichier, "mnuNewStock", "Nouveau stock");
    mnuChargerStock = addItem(mnuStockFichier, "mnuChargerStock", "Charger stock de cibles FT...");
    mnuSauvegarderStock =
        addItem(mnuStockFichier, "mnuSauvegarderStock", "Sauvegarder stock de cibles FT...");
    mnuStockEdition = addMenu(QStringLiteral("Édition"));
    mnuStockEdition->setObjectName(QStringLiteral("mnuStockEdition"));
}

QAction* StockMenuBar::addItem(QMenu* menu, const char* name, const char* text)
{
    QAction* action = menu->addAction(QString::fromUtf8(text));
    action->setObjectName(QString::fromUtf8(name));
    return action;
}

} // namespace ostrelin::ui
