// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TfrmCartesScore.h"

namespace ostrelin::ui
{

namespace
{

const AccessibleEntry Entries[] = {
    {"TfrmCartesScore", "edtNomParcours", "Nom du parcours", "Imprimé en titre de chaque carte"},
    {"TfrmCartesScore", "spnNombreCartes", "Nombre de cartes", "Deux cartes par page A4"},
    {"TfrmCartesScore", "rdoFT", "Cartes FT", "Une case 1 et une case 0 par cible"},
    {"TfrmCartesScore", "rdoHFT", "Cartes HFT", "Une case 2, une case 1 et une case 0 par cible"},
    {"TfrmCartesScore", "sttContenu", "Contenu des cartes", nullptr, true},
    {"TfrmCartesScore", "btnExporterPdf", "Exporter les cartes en PDF", nullptr},
    {"TfrmCartesScore", "btnImprimer", "Imprimer les cartes",
     "Imprime les cartes de score sur l'imprimante par défaut"},
};

} // namespace

std::span<const AccessibleEntry> ScoreCardAccessibleTexts()
{
    return Entries;
}

} // namespace ostrelin::ui
