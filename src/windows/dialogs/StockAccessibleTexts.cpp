// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TfrmStock.h"

namespace ostrelin::ui
{

namespace
{

const AccessibleEntry Entries[] = {
    {"TfrmStock", "mnuStock", "Menu du stock", nullptr},
    {"TfrmStock", "chkAvantPlan", "Maintenir la fenêtre en avant-plan",
     "Garde la fenêtre du stock au-dessus de toutes les autres fenêtres"},
    {"TfrmStock", "sttFilename", "Stock en cours d'utilisation", nullptr, true},
    {"TfrmStock", "StringGrid1", "Tableau du stock de cibles",
     "Une ligne par cible : silhouette, diamètre de la Hit Zone et diamètre du réducteur de Hit "
     "Zone s'il y en a un. Suppr vide la case désignée ; menu contextuel : effacer la ligne "
     "désignée."},
    {"TfrmStock", "PopupMenuStk", "Menu du tableau du stock", nullptr},
    {"TfrmStock", "btnImprimer", "Imprimer le stock",
     "Imprime la liste du stock sur l'imprimante par défaut"},
};

} // namespace

std::span<const AccessibleEntry> StockAccessibleTexts()
{
    return Entries;
}

} // namespace ostrelin::ui
