// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TfrmTestCible.h"

namespace ostrelin::ui
{

namespace
{

const AccessibleEntry Entries[] = {
    {"TfrmTestCible", "GroupBox1", "Cible", nullptr},
    {"TfrmTestCible", "mskDiametre", "Diamètre de la Hit Zone en millimètres",
     "Valeur comprise entre 10 et 45"},
    {"TfrmTestCible", "mskDistance", "Distance de la cible en mètres",
     "Valeur comprise entre 7 et 50"},
    {"TfrmTestCible", "GroupBox5", "Effet de la position de tir", nullptr},
    {"TfrmTestCible", "rdoPositionLibre", "Position de tir libre", nullptr},
    {"TfrmTestCible", "rdoPositionAGenou", "Position de tir à genou", nullptr},
    {"TfrmTestCible", "rdoPositionDebout", "Position de tir debout", nullptr},
    {"TfrmTestCible", "GroupBox4", "Effet du dénivelé", nullptr},
    {"TfrmTestCible", "rdoNoPente", "Pas de tir en pente", nullptr},
    {"TfrmTestCible", "rdoPente", "Tir en pente moyenne", nullptr},
    {"TfrmTestCible", "rdoPentePP", "Tir en pente importante", nullptr},
    {"TfrmTestCible", "GroupBox2", "Effet de la luminosité", nullptr},
    {"TfrmTestCible", "rdoLumNormale", "Luminosité normale", nullptr},
    {"TfrmTestCible", "rdoObscure", "Très lumineux ou obscur", nullptr},
    {"TfrmTestCible", "GroupBox3", "Effet du vent", nullptr},
    {"TfrmTestCible", "rdoNoVent", "Vent non gênant", nullptr},
    {"TfrmTestCible", "rdoVentGenant", "Vent gênant à grandes distances de tir",
     "La position de tir reste stable"},
    {"TfrmTestCible", "rdoVentGenantPP", "Vent très gênant à toutes les distances de tir",
     "La position de tir devient instable"},
    {"TfrmTestCible", "GroupBox7", "Résultat pour cette cible", nullptr},
    {"TfrmTestCible", "sttTroyerRating", "Troyer Rating de la cible", nullptr, true},
    {"TfrmTestCible", "sttClassification", "Niveau de difficulté de la cible", nullptr, true},
    // The legend describes itself: its class ranges in words, read from the core's scale.
    {"TfrmTestCible", "GroupBox6", "Troyer Rating d'une cible", nullptr},
};

} // namespace

std::span<const AccessibleEntry> TesterAccessibleTexts()
{
    return Entries;
}

} // namespace ostrelin::ui
