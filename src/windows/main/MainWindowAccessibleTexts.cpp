// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/TfrmMain.h"

namespace ostrelin::ui
{

namespace
{

// Gives the main window's menus, sheet, panels, result fields and buttons an accessible name in
// words and, for some, a longer description. A row finds its control by object name, so the row
// and the setObjectName() call must keep the same spelling. A null description means that the name
// stands alone. The seven labels whose text the results rewrite carry a further true as their last
// value. The texts are only marked for translation here and stay French literals until they are
// looked up under the same context; the whole table goes out as one read-only view.
const AccessibleEntry Entries[] = {
    {"TfrmMain", "mnuMain", QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Menu principal"),
     nullptr},
    // The menus as they open; their items are read by their own captions and shortcuts.
    {"TfrmMain", "mnuFichier", QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Menu Fichier"),
     nullptr},
    {"TfrmMain", "mnuEdition", QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Menu Édition"),
     QT_TRANSLATE_NOOP(
         "ostrelin::ui::Accessibility",
         "Annuler, rétablir, couper, copier et coller des cellules du tableau, insérer une ligne")},
    {"TfrmMain", "mnuCible", QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Menu Cible"),
     nullptr},
    {"TfrmMain", "mnuStock", QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Menu Stock"),
     nullptr},
    {"TfrmMain", "mnuOutils", QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Menu Outils"),
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility",
                       "Profil du parcours, couverture du parcours par le stock, conformité au "
                       "règlement, fiche de mise en place, cartes de score, export du parcours et "
                       "du stock en PDF, export du parcours en CSV")},
    {"TfrmMain", "mnuInfo", QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Menu Info"), nullptr},
    {"TfrmMain", "StringGrid1",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Tableau du parcours"),
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility",
                       "Une ligne par cible : diamètre de la Hit Zone en millimètres, distance en "
                       "mètres, position de tir, vent, dénivelé et luminosité marqués d'un x "
                       "minuscule, puis le Troyer Rating calculé. Menu contextuel : effacer la "
                       "ligne désignée, inventaire des cibles requises.")},
    {"TfrmMain", "PopupMenu1",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Menu du tableau du parcours"), nullptr},
    // The legend describes itself: its class ranges in words, read from the core's scale.
    {"TfrmMain", "GroupBoxRef",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Classification d'un parcours"), nullptr},
    {"TfrmMain", "GroupBoxStat", QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Statistiques"),
     nullptr},
    {"TfrmMain", "GroupBoxVent",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Positionner globalement un vent"),
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility",
                       "Écrit la même marque de vent sur toutes les lignes qui ont une distance")},
    {"TfrmMain", "rdoVentPasGenant",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Vent pas gênant"),
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility",
                       "Efface les marques de vent de toutes les lignes")},
    {"TfrmMain", "rdoVentGenant", QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Vent gênant"),
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility",
                       "Marque Venteux sur toutes les lignes qui ont une distance")},
    {"TfrmMain", "rdoTresGenant",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Vent très gênant"),
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility",
                       "Marque Venteux plus plus sur toutes les lignes qui ont une distance")},
    {"TfrmMain", "GroupBoxResultat",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Résultats des calculs pour votre parcours"),
     nullptr},
    {"TfrmMain", "sttTroyerRating",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Troyer Rating du parcours"), nullptr, true},
    {"TfrmMain", "sttClassification",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Classification du parcours"), nullptr, true},
    {"TfrmMain", "sttNbCiblesTotal",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Nombre total de cibles"), nullptr, true},
    {"TfrmMain", "sttNbFacile",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Nombre de cibles faciles"), nullptr, true},
    {"TfrmMain", "sttNbModere",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Nombre de cibles modérées"), nullptr, true},
    {"TfrmMain", "sttNbDifficile",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Nombre de cibles difficiles"), nullptr,
     true},
    {"TfrmMain", "sttNbTresDifficile",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Nombre de cibles très difficiles"), nullptr,
     true},
    {"TfrmMain", "btnInventaire",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Inventaire des cibles nécessaires"),
     QT_TRANSLATE_NOOP(
         "ostrelin::ui::Accessibility",
         "Nombre de cibles par diamètre de Hit Zone ; disponible après le calcul du parcours")},
    {"TfrmMain", "btnCalculer",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Calculer le parcours"),
     QT_TRANSLATE_NOOP(
         "ostrelin::ui::Accessibility",
         "Vérifie chaque ligne puis calcule le Troyer Rating de chaque cible et du parcours")},
    {"TfrmMain", "btnImprimer",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Imprimer le parcours"),
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility",
                       "Imprime la fiche du parcours sur l'imprimante par défaut ; disponible "
                       "après le calcul du parcours")},
};

} // namespace

// The view hands out source texts, not translations: QT_TRANSLATE_NOOP leaves the bare literal, so
// a caller has to translate at the time of use, and again after a change of language. As an
// example, StatisticsPanel names its second count label sttNbFacile and shows only a figure there,
// such as 12; the entry of that name supplies the words "Nombre de cibles faciles". Some
// descriptions repeat behaviour kept elsewhere, such as btnImprimer being available after the
// calculation, which TfrmMain::refreshPanel() applies, and have to change with it.
std::span<const AccessibleEntry> MainWindowAccessibleTexts()
{
    // The array converts to a span that takes its length from the array's type, so a row can be
    // added or removed without a count to keep in step. The span owns nothing: it stays valid
    // after the return because Entries has static storage and lives until the program ends. With a
    // local array the caller would be left holding a dangling view.
    return Entries;
}

} // namespace ostrelin::ui
