// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TfrmReglement.h"

namespace ostrelin::ui
{

namespace
{

const AccessibleEntry Entries[] = {
    {"TfrmReglement", "sttFichierRegles", "Fichier de règlement", nullptr, true},
    {"TfrmReglement", "btnOuvrirRegles", "Ouvrir un règlement",
     "Choisit le fichier de règlement avec lequel le parcours est vérifié"},
    {"TfrmReglement", "sttNomRegles", "Règlement", nullptr, true},
    {"TfrmReglement", "TreeRegles", "Règles du règlement",
     "Chaque règle, respectée ou non, ce qui a été constaté et les lignes en faute ; cliquer "
     "sur une règle ou une ligne la sélectionne dans le tableau du parcours"},
    {"TfrmReglement", "sttBilan", "Bilan de la vérification", nullptr, true},
};

} // namespace

std::span<const AccessibleEntry> RuleCheckAccessibleTexts()
{
    return Entries;
}

} // namespace ostrelin::ui
