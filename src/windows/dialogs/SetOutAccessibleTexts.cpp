// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TfrmMiseEnPlace.h"

#include <QCoreApplication>

namespace ostrelin::ui
{

namespace
{

// Holds the texts a screen reader gets for the set-out window's controls. An entry gives the
// window, the control, a spoken name and a description, which is nullptr where the name says
// enough. Two entries also set the last field; the others leave it at its default. Windows and
// controls are named by plain strings, so the compiler cannot notice when one is renamed
// elsewhere.
const AccessibleEntry Entries[] = {
    {"TfrmMiseEnPlace", "sttFichierStock",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Stock en cours d'utilisation"), nullptr,
     true},
    {"TfrmMiseEnPlace", "edtNomParcours",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Nom du parcours"),
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility",
                       "Imprimé en tête de chaque page de la fiche")},
    {"TfrmMiseEnPlace", "chkRetraitReducteurs",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Retrait des réducteurs"),
     QT_TRANSLATE_NOOP(
         "ostrelin::ui::Accessibility",
         "Permet de retirer le réducteur d'une cible pour présenter la Hit Zone de sa plaque")},
    {"TfrmMiseEnPlace", "StringGridMiseEnPlace",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Fiche de mise en place"),
     QT_TRANSLATE_NOOP(
         "ostrelin::ui::Accessibility",
         "Pour chaque ligne du parcours, la cible du stock à y placer et le réducteur à garder ou "
         "à retirer")},
    {"TfrmMiseEnPlace", "sttResume",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Bilan de la mise en place"), nullptr, true},
    {"TfrmMiseEnPlace", "btnExporterPdf",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Exporter la fiche en PDF"), nullptr},
    {"TfrmMiseEnPlace", "btnImprimer",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Imprimer la fiche"),
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility",
                       "Imprime la fiche de mise en place sur l'imprimante par défaut")},
};

} // namespace

std::span<const AccessibleEntry> SetOutAccessibleTexts()
{
    // The array has static storage, so the span stays valid for the whole run, and its length
    // follows the array when an entry is added.
    return Entries;
}

} // namespace ostrelin::ui
