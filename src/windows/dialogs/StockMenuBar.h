// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMenuBar>

class QAction;
class QMenu;

namespace ostrelin::ui
{

// The stock window's main menu (mnuStock): the menu "Fichier" (mnuStockFichier) with the stock
// file commands, in their documented order, then the menu "Édition" (mnuStockEdition), which the
// window fills with the sheet's editing commands.
class StockMenuBar : public QMenuBar
{
    Q_OBJECT
public:
    explicit StockMenuBar(QWidget* parent);

    QAction* mnuNewStock = nullptr;
    QAction* mnuChargerStock = nullptr;
    QAction* mnuSauvegarderStock = nullptr;
    QMenu* mnuStockEdition = nullptr;

protected:
    void changeEvent(QEvent* event) override;

private:
    // The menus' and items' captions in the language in use.
    void retranslateUi();
    QAction* addItem(QMenu* menu, const char* name);

    QMenu* mnuStockFichier = nullptr;
};

} // namespace ostrelin::ui
