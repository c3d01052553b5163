// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TfrmResultats.h"

namespace ostrelin::ui
{

namespace
{

const AccessibleEntry Entries[] = {
    {"TfrmResultats", "cboMatch", "Match", "Les matchs de la base de résultats"},
    {"TfrmResultats", "tabResultats", "Résultats, calibration et classement", nullptr},
    {"TfrmResultats", "StringGridScores", "Scores des tireurs",
     "Une ligne par tireur, une colonne par cible : un chiffre passe à la cible suivante, "
     "Entrée au tireur suivant"},
    {"TfrmResultats", "memResultats", "Résultats par classe", nullptr, true},
    {"TfrmResultats", "StringGridCalibration", "Calibration du parcours",
     "Le Troyer Rating de chaque ligne face à sa réussite"},
    {"TfrmResultats", "sttCalibration", "Corrélation et difficulté observée", nullptr, true},
    {"TfrmResultats", "chtCalibration", "Rating et réussite de chaque ligne", nullptr},
    {"TfrmResultats", "cboSaison", "Saison du classement", nullptr},
    {"TfrmResultats", "spnMeilleures", "Nombre de meilleurs matchs retenus", nullptr},
    {"TfrmResultats", "memClassement", "Classement de la saison", nullptr, true},
};

} // namespace

std::span<const AccessibleEntry> ResultsAccessibleTexts()
{
    return Entries;
}

} // namespace ostrelin::ui
