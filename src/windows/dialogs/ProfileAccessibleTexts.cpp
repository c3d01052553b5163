// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TfrmProfil.h"

#include <QCoreApplication>

namespace ostrelin::ui
{

namespace
{

// Lists the accessible names of the profile window's chart, ten figure fields and export button,
// each keyed by window and object name. The ten stt names equal those ProfileFiguresPanel builds
// from its FigureNames, so a rename there has to be repeated here. A null fourth field means that
// the entry carries no description, as for the chart. The figure fields also set the fifth field
// to true, while the chart and the button leave it at its default. The texts are French source
// strings, only marked here, so whoever reads an entry has to translate it in the marked context.
const AccessibleEntry Entries[] = {
    {"TfrmProfil", "chartProfil",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Graphique du profil du parcours"), nullptr},
    {"TfrmProfil", "sttNbCiblesNotees",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Cibles notées"), nullptr, true},
    {"TfrmProfil", "sttPlusFacile",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Cible la plus facile"), nullptr, true},
    {"TfrmProfil", "sttPlusDifficile",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Cible la plus difficile"), nullptr, true},
    {"TfrmProfil", "sttRatingParcours",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Troyer Rating du parcours"), nullptr, true},
    {"TfrmProfil", "sttEcartType",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Écart type des cibles"),
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility",
                       "Écart type des Troyer Ratings affichés, sur toutes les cibles du parcours"),
     true},
    {"TfrmProfil", "sttGenou",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Cibles en position à genou"), nullptr, true},
    {"TfrmProfil", "sttDebout",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Cibles en position debout"), nullptr, true},
    {"TfrmProfil", "sttVent",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Cibles marquées pour le vent"), nullptr,
     true},
    {"TfrmProfil", "sttDenivele",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Cibles marquées pour le dénivelé"), nullptr,
     true},
    {"TfrmProfil", "sttLuminosite",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Cibles marquées pour la luminosité"),
     nullptr, true},
    {"TfrmProfil", "btnExporterImage",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Exporter l'image"),
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility",
                       "Enregistre le graphique dans un fichier PNG")},
};

} // namespace

std::span<const AccessibleEntry> ProfileAccessibleTexts()
{
    // The array converts to a span that carries its length, so adding an entry needs no count to
    // be updated.
    return Entries;
}

} // namespace ostrelin::ui
