// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TfrmMiseEnPlace.h"

namespace ostrelin::ui
{

namespace
{

const AccessibleEntry Entries[] = {
    {"TfrmMiseEnPlace", "sttFichierStock", "Stock en cours d'utilisation", nullptr, true},
    {"TfrmMiseEnPlace", "edtNomParcours", "Nom du parcours",
     "Imprimé en tête de chaque page de la fiche"},
    {"TfrmMiseEnPlace", "chkRetraitReducteurs", "Retrait des réducteurs",
     "Permet de retirer le réducteur d'une cible pour présenter la Hit Zone de sa plaque"},
    {"TfrmMiseEnPlace", "StringGridMiseEnPlace", "Fiche de mise en place",
     "Pour chaque ligne du parcours, la cible du stock à y placer et le réducteur à garder ou "
     "à retirer"},
    {"TfrmMiseEnPlace", "sttResume", "Bilan de la mise en place", nullptr, true},
    {"TfrmMiseEnPlace", "btnExporterPdf", "Exporter la fiche en PDF", nullptr},
    {"TfrmMiseEnPlace", "btnImprimer", "Imprimer la fiche",
     "Imprime la fiche de mise en place sur l'imprimante par défaut"},
};

} // namespace

std::span<const AccessibleEntry> SetOutAccessibleTexts()
{
    return Entries;
}

} // namespace ostrelin::ui
