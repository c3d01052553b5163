// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TfrmReglement.h"

#include <QCoreApplication>

namespace ostrelin::ui
{

namespace
{

// Supplies the accessible texts for the rule check window TfrmReglement. The three stt fields have
// a name, no description and true in the fifth field, while the open button and the rule tree
// carry descriptions of what they do. These are source texts in the Accessibility context, so
// editing one also changes the key its translations are found by.
const AccessibleEntry Entries[] = {
    {"TfrmReglement", "sttFichierRegles",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Fichier de règlement"), nullptr, true},
    {"TfrmReglement", "btnOuvrirRegles",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Ouvrir un règlement"),
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility",
                       "Choisit le fichier de règlement avec lequel le parcours est vérifié")},
    {"TfrmReglement", "sttNomRegles", QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Règlement"),
     nullptr, true},
    {"TfrmReglement", "TreeRegles",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Règles du règlement"),
     QT_TRANSLATE_NOOP(
         "ostrelin::ui::Accessibility",
         "Chaque règle, respectée ou non, ce qui a été constaté et les lignes en faute ; cliquer "
         "sur une règle ou une ligne la sélectionne dans le tableau du parcours")},
    {"TfrmReglement", "sttBilan",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Bilan de la vérification"), nullptr, true},
};

} // namespace

std::span<const AccessibleEntry> RuleCheckAccessibleTexts()
{
    // The view refers to static storage and needs no release.
    return Entries;
}

} // namespace ostrelin::ui
