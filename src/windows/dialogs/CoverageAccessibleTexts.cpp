// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TfrmCouverture.h"

namespace ostrelin::ui
{

namespace
{

const AccessibleEntry Entries[] = {
    {"TfrmCouverture", "sttFichierStock", "Stock en cours d'utilisation", nullptr, true},
    {"TfrmCouverture", "StringGridCouverture", "Couverture du parcours par le stock",
     "Pour chaque diamètre de Hit Zone du parcours : cibles nécessaires, cibles du stock qui "
     "présentent ce diamètre, cibles manquantes"},
    {"TfrmCouverture", "sttResume", "Bilan de la couverture", nullptr, true},
    {"TfrmCouverture", "GroupBoxAPart", "Valeurs du stock non comptées", nullptr},
    {"TfrmCouverture", "lstAPart", "Valeurs du stock non comptées",
     "Cibles du stock dont la Hit Zone présentée n'est pas un nombre entier de millimètres ; "
     "corrigez-les dans la gestion du stock"},
};

} // namespace

std::span<const AccessibleEntry> CoverageAccessibleTexts()
{
    return Entries;
}

} // namespace ostrelin::ui
