// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/TfrmMain.h"

namespace ostrelin::ui
{

namespace
{

const AccessibleEntry Entries[] = {
    {"TfrmMain", "mnuMain", "Menu principal", nullptr},
    // The menus as they open; their items are read by their own captions and shortcuts.
    {"TfrmMain", "mnuFichier", "Menu Fichier", nullptr},
    {"TfrmMain", "mnuEdition", "Menu Édition",
     "Annuler, rétablir, couper, copier et coller des cellules du tableau, insérer une ligne"},
    {"TfrmMain", "mnuCible", "Menu Cible", nullptr},
    {"TfrmMain", "mnuStock", "Menu Stock", nullptr},
    {"TfrmMain", "mnuOutils", "Menu Outils",
     "Profil du parcours, couverture du parcours par le stock, conformité au règlement, fiche de "
     "mise en place, cartes de score, export du parcours et du stock en PDF, export du parcours "
     "en CSV"},
    {"TfrmMain", "mnuInfo", "Menu Info", nullptr},
    {"TfrmMain", "StringGrid1", "Tableau du parcours",
     "Une ligne par cible : diamètre de la Hit Zone en millimètres, distance en mètres, position "
     "de tir, vent, dénivelé et luminosité marqués d'un x minuscule, puis le Troyer Rating "
     "calculé. Menu contextuel : effacer la ligne désignée, inventaire des cibles requises."},
    {"TfrmMain", "PopupMenu1", "Menu du tableau du parcours", nullptr},
    // The legend describes itself: its class ranges in words, read from the core's scale.
    {"TfrmMain", "GroupBoxRef", "Classification d'un parcours", nullptr},
    {"TfrmMain", "GroupBoxStat", "Statistiques", nullptr},
    {"TfrmMain", "GroupBoxVent", "Positionner globalement un vent",
     "Écrit la même marque de vent sur toutes les lignes qui ont une distance"},
    {"TfrmMain", "rdoVentPasGenant", "Vent pas gênant",
     "Efface les marques de vent de toutes les lignes"},
    {"TfrmMain", "rdoVentGenant", "Vent gênant",
     "Marque Venteux sur toutes les lignes qui ont une distance"},
    {"TfrmMain", "rdoTresGenant", "Vent très gênant",
     "Marque Venteux plus plus sur toutes les lignes qui ont une distance"},
    {"TfrmMain", "GroupBoxResultat", "Résultats des calculs pour votre parcours", nullptr},
    {"TfrmMain", "sttTroyerRating", "Troyer Rating du parcours", nullptr, true},
    {"TfrmMain", "sttClassification", "Classification du parcours", nullptr, true},
    {"TfrmMain", "sttNbCiblesTotal", "Nombre total de cibles", nullptr, true},
    {"TfrmMain", "sttNbFacile", "Nombre de cibles faciles", nullptr, true},
    {"TfrmMain", "sttNbModere", "Nombre de cibles modérées", nullptr, true},
    {"TfrmMain", "sttNbDifficile", "Nombre de cibles difficiles", nullptr, true},
    {"TfrmMain", "sttNbTresDifficile", "Nombre de cibles très difficiles", nullptr, true},
    {"TfrmMain", "btnInventaire", "Inventaire des cibles nécessaires",
     "Nombre de cibles par diamètre de Hit Zone ; disponible après le calcul du parcours"},
    {"TfrmMain", "btnCalculer", "Calculer le parcours",
     "Vérifie chaque ligne puis calcule le Troyer Rating de chaque cible et du parcours"},
    {"TfrmMain", "btnImprimer", "Imprimer le parcours",
     "Imprime la fiche du parcours sur l'imprimante par défaut ; disponible après le calcul du "
     "parcours"},
};

} // namespace

std::span<const AccessibleEntry> MainWindowAccessibleTexts()
{
    return Entries;
}

} // namespace ostrelin::ui
