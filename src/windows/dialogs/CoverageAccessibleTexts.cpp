// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TfrmCouverture.h"

namespace ostrelin::ui
{

namespace
{

// Holds the accessible names of the coverage window's controls, with a longer description where
// the name alone does not explain the figures. Each entry finds its control by window and object
// name, so renaming a control means changing its entry too: StringGridCouverture is the name
// CoverageGrid gives itself.
const AccessibleEntry Entries[] = {
    {"TfrmCouverture", "sttFichierStock",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Stock en cours d'utilisation"), nullptr,
     true},
    {"TfrmCouverture", "StringGridCouverture",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Couverture du parcours par le stock"),
     QT_TRANSLATE_NOOP(
         "ostrelin::ui::Accessibility",
         "Pour chaque diamètre de Hit Zone du parcours : cibles nécessaires, cibles du stock qui "
         "présentent ce diamètre, cibles manquantes")},
    {"TfrmCouverture", "sttResume",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Bilan de la couverture"), nullptr, true},
    {"TfrmCouverture", "GroupBoxAPart",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Valeurs du stock non comptées"), nullptr},
    {"TfrmCouverture", "lstAPart",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Valeurs du stock non comptées"),
     QT_TRANSLATE_NOOP(
         "ostrelin::ui::Accessibility",
         "Cibles du stock dont la Hit Zone présentée n'est pas un nombre entier de millimètres ; "
         "corrigez-les dans la gestion du stock")},
};

} // namespace

// The span refers to the static array above, so it stays valid while the program runs.
std::span<const AccessibleEntry> CoverageAccessibleTexts()
{
    return Entries;
}

} // namespace ostrelin::ui
