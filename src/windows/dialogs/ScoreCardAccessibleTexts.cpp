// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TfrmCartesScore.h"

namespace ostrelin::ui
{

namespace
{

const AccessibleEntry Entries[] = {
    {"TfrmCartesScore", "edtNomParcours", "Nom du parcours", "Imprimé en titre de chaque carte"},
    {"TfrmCartesScore", "spnNombreCartes", "Nombre de cartes", "Deux cartes par page A4"},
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
