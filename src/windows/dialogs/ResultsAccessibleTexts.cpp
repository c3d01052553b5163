// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TfrmResultats.h"

namespace ostrelin::ui
{

namespace
{

// Supplies the accessible texts for TfrmResultats, from the match list and score grid through the
// calibration to the season's ranking. Each entry joins a window and object name to a French name
// and, where the fourth field is not null, a description. The two memo fields and sttCalibration
// set the fifth field to true; the other entries leave it at its default. The score grid's
// description spells out its keys, a digit for the next target and Enter for the next shooter, so
// it has to follow any change in that handling.
const AccessibleEntry Entries[] = {
    {"TfrmResultats", "cboMatch", QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Match"),
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Les matchs de la base de résultats")},
    {"TfrmResultats", "tabResultats",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Résultats, calibration et classement"),
     nullptr},
    {"TfrmResultats", "StringGridScores",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Scores des tireurs"),
     QT_TRANSLATE_NOOP(
         "ostrelin::ui::Accessibility",
         "Une ligne par tireur, une colonne par cible : un chiffre passe à la cible suivante, "
         "Entrée au tireur suivant")},
    {"TfrmResultats", "memResultats",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Résultats par classe"), nullptr, true},
    {"TfrmResultats", "StringGridCalibration",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Calibration du parcours"),
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility",
                       "Le Troyer Rating de chaque ligne face à sa réussite")},
    {"TfrmResultats", "sttCalibration",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Corrélation et difficulté observée"),
     nullptr, true},
    {"TfrmResultats", "chtCalibration",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Rating et réussite de chaque ligne"),
     nullptr},
    {"TfrmResultats", "cboSaison",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Saison du classement"), nullptr},
    {"TfrmResultats", "spnMeilleures",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Nombre de meilleurs matchs retenus"),
     nullptr},
    {"TfrmResultats", "memClassement",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Classement de la saison"), nullptr, true},
};

} // namespace

std::span<const AccessibleEntry> ResultsAccessibleTexts()
{
    // Callers get a view of constant entries and cannot alter the shared table.
    return Entries;
}

} // namespace ostrelin::ui
