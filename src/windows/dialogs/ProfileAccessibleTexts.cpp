// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TfrmProfil.h"

namespace ostrelin::ui
{

namespace
{

const AccessibleEntry Entries[] = {
    {"TfrmProfil", "chartProfil", "Graphique du profil du parcours", nullptr},
    {"TfrmProfil", "sttNbCiblesNotees", "Cibles notées", nullptr, true},
    {"TfrmProfil", "sttPlusFacile", "Cible la plus facile", nullptr, true},
    {"TfrmProfil", "sttPlusDifficile", "Cible la plus difficile", nullptr, true},
    {"TfrmProfil", "sttRatingParcours", "Troyer Rating du parcours", nullptr, true},
    {"TfrmProfil", "sttEcartType", "Écart type des cibles",
     "Écart type des Troyer Ratings affichés, sur toutes les cibles du parcours", true},
    {"TfrmProfil", "sttGenou", "Cibles en position à genou", nullptr, true},
    {"TfrmProfil", "sttDebout", "Cibles en position debout", nullptr, true},
    {"TfrmProfil", "sttVent", "Cibles marquées pour le vent", nullptr, true},
    {"TfrmProfil", "sttDenivele", "Cibles marquées pour le dénivelé", nullptr, true},
    {"TfrmProfil", "sttLuminosite", "Cibles marquées pour la luminosité", nullptr, true},
    {"TfrmProfil", "btnExporterImage", "Exporter l'image",
     "Enregistre le graphique dans un fichier PNG"},
};

} // namespace

std::span<const AccessibleEntry> ProfileAccessibleTexts()
{
    return Entries;
}

} // namespace ostrelin::ui
