// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TfrmTestCible.h"

#include <QCoreApplication>

namespace ostrelin::ui
{

namespace
{

// Lists the accessible wording of the tester's widgets and hands the table out as a span. An entry
// names the window, then a widget by its objectName, then gives a French text and a second one, or
// nullptr where there is none. The names must stay equal to those the widgets are given, such as
// "mskDiametre" in TargetInputGroup or "sttTroyerRating" in TargetResultGroup. QT_TRANSLATE_NOOP
// only marks a literal and leaves it unchanged, so the table holds French whatever the language in
// use, and whoever shows a text has to translate it in the Accessibility context.
const AccessibleEntry Entries[] = {
    {"TfrmTestCible", "GroupBox1", QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Cible"),
     nullptr},
    {"TfrmTestCible", "mskDiametre",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Diamètre de la Hit Zone en millimètres"),
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Valeur comprise entre 10 et 45")},
    {"TfrmTestCible", "mskDistance",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Distance de la cible en mètres"),
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Valeur comprise entre 7 et 50")},
    {"TfrmTestCible", "GroupBox5",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Effet de la position de tir"), nullptr},
    {"TfrmTestCible", "rdoPositionLibre",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Position de tir libre"), nullptr},
    {"TfrmTestCible", "rdoPositionAGenou",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Position de tir à genou"), nullptr},
    {"TfrmTestCible", "rdoPositionDebout",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Position de tir debout"), nullptr},
    {"TfrmTestCible", "GroupBox4",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Effet du dénivelé"), nullptr},
    {"TfrmTestCible", "rdoNoPente",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Pas de tir en pente"), nullptr},
    {"TfrmTestCible", "rdoPente",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Tir en pente moyenne"), nullptr},
    {"TfrmTestCible", "rdoPentePP",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Tir en pente importante"), nullptr},
    {"TfrmTestCible", "GroupBox2",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Effet de la luminosité"), nullptr},
    {"TfrmTestCible", "rdoLumNormale",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Luminosité normale"), nullptr},
    {"TfrmTestCible", "rdoObscure",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Très lumineux ou obscur"), nullptr},
    {"TfrmTestCible", "GroupBox3",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Effet du vent"), nullptr},
    {"TfrmTestCible", "rdoNoVent",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Vent non gênant"), nullptr},
    {"TfrmTestCible", "rdoVentGenant",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Vent gênant à grandes distances de tir"),
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "La position de tir reste stable")},
    {"TfrmTestCible", "rdoVentGenantPP",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility",
                       "Vent très gênant à toutes les distances de tir"),
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "La position de tir devient instable")},
    {"TfrmTestCible", "GroupBox7",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Résultat pour cette cible"), nullptr},
    {"TfrmTestCible", "sttTroyerRating",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Troyer Rating de la cible"), nullptr, true},
    {"TfrmTestCible", "sttClassification",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Niveau de difficulté de la cible"), nullptr,
     true},
    // The legend describes itself: its class ranges in words, read from the core's scale.
    {"TfrmTestCible", "GroupBox6",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Troyer Rating d'une cible"), nullptr},
};

} // namespace

// The texts come back untranslated, so the same table serves again after a change of language.
// Their context is not TesterContext: TesterText would not find them under it, even where the
// wording matches a hint of the tester, as with "Valeur comprise entre 10 et 45".
std::span<const AccessibleEntry> TesterAccessibleTexts()
{
    // The span copies nothing. It may be kept, because the array has static storage and lasts as
    // long as the program; its length follows the array, so a new entry needs no count to be
    // updated.
    return Entries;
}

} // namespace ostrelin::ui
