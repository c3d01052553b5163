// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TfrmCartesScore.h"

#include <QCoreApplication>

namespace ostrelin::ui
{

namespace
{

// Supplies the accessible texts for the score card window TfrmCartesScore. Facts about the cards
// are written out as fixed text: two cards per A4 page, boxes 1 and 0 for FT, boxes 2, 1 and 0 for
// HFT. Nothing here computes them, so a change of card layout means editing these strings and
// their translations. The PDF button and sttContenu have no description, and only sttContenu sets
// the fifth field.
const AccessibleEntry Entries[] = {
    {"TfrmCartesScore", "edtNomParcours",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Nom du parcours"),
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Imprimé en titre de chaque carte")},
    {"TfrmCartesScore", "spnNombreCartes",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Nombre de cartes"),
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Deux cartes par page A4")},
    {"TfrmCartesScore", "rdoFT", QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Cartes FT"),
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Une case 1 et une case 0 par cible")},
    {"TfrmCartesScore", "rdoHFT", QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Cartes HFT"),
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility",
                       "Une case 2, une case 1 et une case 0 par cible")},
    {"TfrmCartesScore", "sttContenu",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Contenu des cartes"), nullptr, true},
    {"TfrmCartesScore", "btnExporterPdf",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Exporter les cartes en PDF"), nullptr},
    {"TfrmCartesScore", "btnImprimer",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Imprimer les cartes"),
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility",
                       "Imprime les cartes de score sur l'imprimante par défaut")},
};

} // namespace

std::span<const AccessibleEntry> ScoreCardAccessibleTexts()
{
    // Entries come back in table order, as a view and not a copy.
    return Entries;
}

} // namespace ostrelin::ui
