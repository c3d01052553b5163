<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr_FR">
<context>
    <name>ostrelin::ui::Accessibility</name>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Ferme la fenêtre</source>
        <translation>Closes the window</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Colonnes : %1.</source>
        <translation>Columns: %1.</translation>
    </message>
    <message>
        <source>Menu principal</source>
        <translation>Main menu</translation>
    </message>
    <message>
        <source>Menu Fichier</source>
        <translation>File menu</translation>
    </message>
    <message>
        <source>Menu Édition</source>
        <translation>Edit menu</translation>
    </message>
    <message>
        <source>Annuler, rétablir, couper, copier et coller des cellules du tableau, insérer une ligne</source>
        <translation>Undo, redo, cut, copy and paste cells of the sheet, insert a line</translation>
    </message>
    <message>
        <source>Menu Cible</source>
        <translation>Target menu</translation>
    </message>
    <message>
        <source>Menu Stock</source>
        <translation>Stock menu</translation>
    </message>
    <message>
        <source>Menu Outils</source>
        <translation>Tools menu</translation>
    </message>
    <message>
        <source>Profil du parcours, couverture du parcours par le stock, conformité au règlement, fiche de mise en place, cartes de score, export du parcours et du stock en PDF, export du parcours en CSV</source>
        <translation>Course profile, stock coverage of the course, rule check, set-out sheet, score cards, export of the course and of the stock as PDF, export of the course as CSV</translation>
    </message>
    <message>
        <source>Menu Info</source>
        <translation>Info menu</translation>
    </message>
    <message>
        <source>Tableau du parcours</source>
        <translation>Course sheet</translation>
    </message>
    <message>
        <source>Une ligne par cible : diamètre de la Hit Zone en millimètres, distance en mètres, position de tir, vent, dénivelé et luminosité marqués d&apos;un x minuscule, puis le Troyer Rating calculé. Menu contextuel : effacer la ligne désignée, inventaire des cibles requises.</source>
        <translation>One line per target: hit zone diameter in millimetres, distance in metres, shooting position, wind, slope and light marked with a lower-case x, then the calculated Troyer Rating. Context menu: delete the current line, targets required.</translation>
    </message>
    <message>
        <source>Menu du tableau du parcours</source>
        <translation>Course sheet menu</translation>
    </message>
    <message>
        <source>Classification d&apos;un parcours</source>
        <translation>Course class</translation>
    </message>
    <message>
        <source>Statistiques</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Positionner globalement un vent</source>
        <translation>Set a wind on every line</translation>
    </message>
    <message>
        <source>Écrit la même marque de vent sur toutes les lignes qui ont une distance</source>
        <translation>Writes the same wind mark on every line that has a distance</translation>
    </message>
    <message>
        <source>Vent pas gênant</source>
        <translation>Wind not troublesome</translation>
    </message>
    <message>
        <source>Efface les marques de vent de toutes les lignes</source>
        <translation>Clears the wind marks of every line</translation>
    </message>
    <message>
        <source>Vent gênant</source>
        <translation>Troublesome wind</translation>
    </message>
    <message>
        <source>Marque Venteux sur toutes les lignes qui ont une distance</source>
        <translation>Marks Windy on every line that has a distance</translation>
    </message>
    <message>
        <source>Vent très gênant</source>
        <translation>Very troublesome wind</translation>
    </message>
    <message>
        <source>Marque Venteux plus plus sur toutes les lignes qui ont une distance</source>
        <translation>Marks Windy plus plus on every line that has a distance</translation>
    </message>
    <message>
        <source>Résultats des calculs pour votre parcours</source>
        <translation>Results of the calculation for your course</translation>
    </message>
    <message>
        <source>Troyer Rating du parcours</source>
        <translation>Troyer Rating of the course</translation>
    </message>
    <message>
        <source>Classification du parcours</source>
        <translation>Course class</translation>
    </message>
    <message>
        <source>Nombre total de cibles</source>
        <translation>Total number of targets</translation>
    </message>
    <message>
        <source>Nombre de cibles faciles</source>
        <translation>Number of easy targets</translation>
    </message>
    <message>
        <source>Nombre de cibles modérées</source>
        <translation>Number of moderate targets</translation>
    </message>
    <message>
        <source>Nombre de cibles difficiles</source>
        <translation>Number of difficult targets</translation>
    </message>
    <message>
        <source>Nombre de cibles très difficiles</source>
        <translation>Number of very difficult targets</translation>
    </message>
    <message>
        <source>Inventaire des cibles nécessaires</source>
        <translation>Targets needed</translation>
    </message>
    <message>
        <source>Nombre de cibles par diamètre de Hit Zone ; disponible après le calcul du parcours</source>
        <translation>Number of targets per hit zone diameter; available once the course is calculated</translation>
    </message>
    <message>
        <source>Calculer le parcours</source>
        <translation>Calculate the course</translation>
    </message>
    <message>
        <source>Vérifie chaque ligne puis calcule le Troyer Rating de chaque cible et du parcours</source>
        <translation>Checks every line, then calculates the Troyer Rating of each target and of the course</translation>
    </message>
    <message>
        <source>Imprimer le parcours</source>
        <translation>Print the course</translation>
    </message>
    <message>
        <source>Imprime la fiche du parcours sur l&apos;imprimante par défaut ; disponible après le calcul du parcours</source>
        <translation>Prints the course sheet on the default printer; available once the course is calculated</translation>
    </message>
</context>
<context>
    <name>ostrelin::ui::ClassLegend</name>
    <message>
        <source>Troyer Rating</source>
        <translation>Troyer Rating</translation>
    </message>
    <message>
        <source>[Troyer Rating d&apos;un parcours ]</source>
        <translation>[Troyer Rating of a course ]</translation>
    </message>
    <message>
        <source>Le Troyer Rating d&apos;un parcours est différent du Troyer Rating d&apos;une cible !...</source>
        <translation>A course&apos;s Troyer Rating is not a target&apos;s Troyer Rating!...</translation>
    </message>
    <message>
        <source>Classification</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Référence pour un parcours</source>
        <translation>Reference for a course</translation>
    </message>
    <message>
        <source>Le Troyer Rating d&apos;un parcours est différent du Troyer Rating d&apos;une cible.</source>
        <translation>A course&apos;s Troyer Rating differs from a target&apos;s Troyer Rating.</translation>
    </message>
</context>
<context>
    <name>ostrelin::ui::CourseSession</name>
    <message>
        <source>La copie de secours du parcours n&apos;a pas pu être écrite : %1</source>
        <translation>The course&apos;s recovery copy could not be written: %1</translation>
    </message>
</context>
<context>
    <name>ostrelin::ui::CourseSheetModel</name>
    <message>
        <source>    Ligne %1</source>
        <translation>    Line %1</translation>
    </message>
</context>
<context>
    <name>ostrelin::ui::FileDialogs</name>
    <message>
        <source>Désignez le fichier &quot;Parcours FT&quot;  à ouvrir</source>
        <translation>Choose the &quot;FT course&quot; file to open</translation>
    </message>
    <message>
        <source>Parcours FT (*.dat)|*.dat</source>
        <translation>FT course (*.dat)|*.dat</translation>
    </message>
    <message>
        <source>Désignez le fichier stock de cibles à ouvrir</source>
        <translation>Choose the target stock file to open</translation>
    </message>
    <message>
        <source>Stock de cible FT [*.stk)|*.stk</source>
        <translation>FT target stock (*.stk)|*.stk</translation>
    </message>
    <message>
        <source>Indiqiquez le fichier Parcours FT à créer...</source>
        <translation>Name the FT course file to create...</translation>
    </message>
    <message>
        <source>Parcours FT [*.dat)|*.dat</source>
        <translation>FT course (*.dat)|*.dat</translation>
    </message>
</context>
<context>
    <name>ostrelin::ui::MessageBoxes</name>
    <message>
        <source>&amp;Oui</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Non</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Confirmez-vous l&apos;impression ?</source>
        <translation>Do you want to print?</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>&amp;Enregistrer</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Ne pas enregistrer</source>
        <translation>&amp;Don&apos;t save</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Le parcours a été modifié. Voulez-vous l&apos;enregistrer avant de quitter ?</source>
        <translation>The course has been changed. Do you want to save it before quitting?</translation>
    </message>
    <message>
        <source>Le parcours a été modifié. Voulez-vous l&apos;enregistrer ?</source>
        <translation>The course has been changed. Do you want to save it?</translation>
    </message>
    <message>
        <source>Erreur inattendue</source>
        <translation>Unexpected error</translation>
    </message>
    <message>
        <source>Fichier &quot;%1&quot; :</source>
        <translation>File &quot;%1&quot;:</translation>
    </message>
</context>
<context>
    <name>ostrelin::ui::OstrelinWindows</name>
    <message>
        <source>Un autre utilisateur occupe le nom par lequel ce programme reçoit les fichiers ouverts ensuite : un fichier ouvert pendant qu&apos;il tourne ne lui sera pas transmis et ouvrira une autre fenêtre.</source>
        <translation>Another user holds the name through which this program receives the files opened later: a file opened while it runs will not reach it and will open another window.</translation>
    </message>
</context>
<context>
    <name>ostrelin::ui::Printing</name>
    <message>
        <source>L&apos;impression a échoué.</source>
        <translation>Printing failed.</translation>
    </message>
    <message>
        <source>Aucune imprimante par défaut n&apos;est disponible.</source>
        <translation>No default printer is available.</translation>
    </message>
</context>
<context>
    <name>ostrelin::ui::ResultsGroup</name>
    <message>
        <source>[ Résultats des calculs pour votre parcours ]</source>
        <translation>[ Results of the calculation for your course ]</translation>
    </message>
    <message>
        <source>Troyer Rating</source>
        <translation>Troyer Rating</translation>
    </message>
    <message>
        <source>Classification du Parcours</source>
        <translation>Course class</translation>
    </message>
</context>
<context>
    <name>ostrelin::ui::SheetEditCommands</name>
    <message>
        <source>Annuler</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Rétablir</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Insérer une ligne</source>
        <translation>Insert a line</translation>
    </message>
</context>
<context>
    <name>ostrelin::ui::StatisticsPanel</name>
    <message>
        <source>[ Statistiques ]</source>
        <translation>[ Statistics ]</translation>
    </message>
    <message>
        <source>Nb total de cibles : </source>
        <translation>Total targets: </translation>
    </message>
    <message>
        <source>Nb de cibles faciles : </source>
        <translation>Easy targets: </translation>
    </message>
    <message>
        <source>Nb de cibles modérées : </source>
        <translation>Moderate targets: </translation>
    </message>
    <message>
        <source>Nb de cibles difficiles : </source>
        <translation>Difficult targets: </translation>
    </message>
    <message>
        <source>Nb de cibles très difficiles : </source>
        <translation>Very difficult targets: </translation>
    </message>
</context>
<context>
    <name>ostrelin::ui::StockSheetModel</name>
    <message>
        <source>Cible %1</source>
        <translation>Target %1</translation>
    </message>
</context>
<context>
    <name>ostrelin::ui::TfrmMain</name>
    <message>
        <source>Langue</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Profil du parcours...</source>
        <translation>Course profile...</translation>
    </message>
    <message>
        <source>Couverture par le stock...</source>
        <translation>Stock coverage...</translation>
    </message>
    <message>
        <source>Conformité au règlement...</source>
        <translation>Rule check...</translation>
    </message>
    <message>
        <source>Fiche de mise en place...</source>
        <translation>Set-out sheet...</translation>
    </message>
    <message>
        <source>Cartes de score...</source>
        <translation>Score cards...</translation>
    </message>
    <message>
        <source>Résultats du match...</source>
        <translation>Match results...</translation>
    </message>
    <message>
        <source>Programme d&apos;aide à la création d&apos;un parcours FT ou HFT  -  version %1</source>
        <translation>Program to help build an FT or HFT course  -  version %1</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Cible</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Tester cible...</source>
        <translation>Test target...</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Gestion du stock des cibles FT...</source>
        <translation>FT target stock...</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Aide...</source>
        <translation>Help...</translation>
    </message>
    <message>
        <source>A propos...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Importer cibles depuis un stock...</source>
        <translation>Import targets from a stock...</translation>
    </message>
    <message>
        <source>Nouveau parcours...</source>
        <translation>New course...</translation>
    </message>
    <message>
        <source>Charger parcours...</source>
        <translation>Open course...</translation>
    </message>
    <message>
        <source>Sauvegarder parcours...</source>
        <translation>Save course...</translation>
    </message>
    <message>
        <source>Parcours récents</source>
        <translation>Recent courses</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Exporter le parcours en PDF...</source>
        <translation>Export the course as PDF...</translation>
    </message>
    <message>
        <source>Exporter le stock en PDF...</source>
        <translation>Export the stock as PDF...</translation>
    </message>
    <message>
        <source>Exporter le parcours en CSV...</source>
        <translation>Export the course as CSV...</translation>
    </message>
    <message>
        <source>Remplissez le tableau, une ligne par  cible.</source>
        <translation>Fill in the sheet, one line per target.</translation>
    </message>
    <message>
        <source>In&amp;ventaire cibles nécessaires</source>
        <translation>Targets &amp;needed</translation>
    </message>
    <message>
        <source>&amp;Calculer Parcours</source>
        <translation>&amp;Calculate Course</translation>
    </message>
    <message>
        <source>&amp;Imprimer Parcours</source>
        <translation>&amp;Print Course</translation>
    </message>
    <message>
        <source>Effacer la ligne désignée</source>
        <translation>Delete the current line</translation>
    </message>
    <message>
        <source>Inventaire cibles requises...</source>
        <translation>Targets required...</translation>
    </message>
    <message>
        <source>Le fichier contient une cible de plus que les 50 lignes du parcours : elle n&apos;a pas été importée.</source>
        <translation>The file holds one target more than the 50 lines of the course: it was not imported.</translation>
    </message>
    <message>
        <source>Le fichier contient une cible de plus que les 50 lignes du parcours : elle n&apos;a pas été chargée.</source>
        <translation>The file holds one target more than the 50 lines of the course: it was not loaded.</translation>
    </message>
    <message>
        <source>Le fichier contient %1 cibles de plus que les 50 lignes du parcours : elles n&apos;ont pas été importées.</source>
        <translation>The file holds %1 targets more than the 50 lines of the course: they were not imported.</translation>
    </message>
    <message>
        <source>Le fichier contient %1 cibles de plus que les 50 lignes du parcours : elles n&apos;ont pas été chargées.</source>
        <translation>The file holds %1 targets more than the 50 lines of the course: they were not loaded.</translation>
    </message>
    <message>
        <source>Le fichier &quot;%1&quot; est introuvable : il est retiré des parcours récents.</source>
        <translation>The file &quot;%1&quot; cannot be found: it is taken off the recent courses.</translation>
    </message>
    <message>
        <source>Un parcours non enregistré a été retrouvé. Voulez-vous le restaurer ?</source>
        <translation>An unsaved course was found. Do you want to restore it?</translation>
    </message>
</context>
<context>
    <name>ostrelin::ui::WindPanel</name>
    <message>
        <source>[ Positionner globalement un vent ]</source>
        <translation>[ Set a wind on every line ]</translation>
    </message>
    <message>
        <source>Pas gênant</source>
        <translation>Not troublesome</translation>
    </message>
    <message>
        <source>Gênant</source>
        <translation>Troublesome</translation>
    </message>
    <message>
        <source>Très gênant</source>
        <translation>Very troublesome</translation>
    </message>
</context>
<context>
    <name>rating</name>
    <message>
        <source>Facile</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>Modéré</source>
        <translation>Moderate</translation>
    </message>
    <message>
        <source>Difficile</source>
        <translation>Difficult</translation>
    </message>
    <message>
        <source>Très difficile</source>
        <translation>Very difficult</translation>
    </message>
    <message>
        <source>Sans objet</source>
        <translation>Not applicable</translation>
    </message>
</context>
</TS>
