// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TfrmStock.h"

namespace ostrelin::ui
{

namespace
{

// Holds the texts a screen reader gets for the stock window's controls, menus included.
// QT_TRANSLATE_NOOP only marks a string for translation and leaves the French literal in the
// table, so the translation has to be looked up later under the same context. The name "mnuStock"
// has to stay equal to the object name that StockMenuBar gives itself.
const AccessibleEntry Entries[] = {
    {"TfrmStock", "mnuStock", QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Menu du stock"),
     nullptr},
    {"TfrmStock", "chkAvantPlan",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Maintenir la fenêtre en avant-plan"),
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility",
                       "Garde la fenêtre du stock au-dessus de toutes les autres fenêtres")},
    {"TfrmStock", "sttFilename",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Stock en cours d'utilisation"), nullptr,
     true},
    {"TfrmStock", "StringGrid1",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Tableau du stock de cibles"),
     QT_TRANSLATE_NOOP(
         "ostrelin::ui::Accessibility",
         "Une ligne par cible : silhouette, diamètre de la Hit Zone et diamètre du réducteur de "
         "Hit Zone s'il y en a un. Suppr vide la case désignée ; menu contextuel : effacer la "
         "ligne désignée.")},
    {"TfrmStock", "PopupMenuStk",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Menu du tableau du stock"), nullptr},
    {"TfrmStock", "btnImprimer",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Imprimer le stock"),
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility",
                       "Imprime la liste du stock sur l'imprimante par défaut")},
};

} // namespace

std::span<const AccessibleEntry> StockAccessibleTexts()
{
    // The span refers to the static array without copying it, so callers may keep it.
    return Entries;
}

} // namespace ostrelin::ui
