<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr_FR">
<context>
    <name>ostrelin::ui::Accessibility</name>
    <message>
        <source>Texte de l&apos;aide</source>
        <translation>Help text</translation>
    </message>
    <message>
        <source>Lecture seule</source>
        <translation>Read only</translation>
    </message>
    <message>
        <source>Imprimer l&apos;aide</source>
        <translation>Print the help</translation>
    </message>
    <message>
        <source>Imprime toute l&apos;aide sur l&apos;imprimante par défaut</source>
        <translation>Prints the whole help on the default printer</translation>
    </message>
    <message>
        <source>Graphique du profil du parcours</source>
        <translation>Course profile chart</translation>
    </message>
    <message>
        <source>Cibles notées</source>
        <translation>Rated targets</translation>
    </message>
    <message>
        <source>Cible la plus facile</source>
        <translation>Easiest target</translation>
    </message>
    <message>
        <source>Cible la plus difficile</source>
        <translation>Most difficult target</translation>
    </message>
    <message>
        <source>Troyer Rating du parcours</source>
        <translation>Course Troyer Rating</translation>
    </message>
    <message>
        <source>Écart type des cibles</source>
        <translation>Standard deviation of the targets</translation>
    </message>
    <message>
        <source>Écart type des Troyer Ratings affichés, sur toutes les cibles du parcours</source>
        <translation>Standard deviation of the Troyer Ratings shown, over every target of the course</translation>
    </message>
    <message>
        <source>Cibles en position à genou</source>
        <translation>Targets shot kneeling</translation>
    </message>
    <message>
        <source>Cibles en position debout</source>
        <translation>Targets shot standing</translation>
    </message>
    <message>
        <source>Cibles marquées pour le vent</source>
        <translation>Targets marked for wind</translation>
    </message>
    <message>
        <source>Cibles marquées pour le dénivelé</source>
        <translation>Targets marked for slope</translation>
    </message>
    <message>
        <source>Cibles marquées pour la luminosité</source>
        <translation>Targets marked for light</translation>
    </message>
    <message>
        <source>Exporter l&apos;image</source>
        <translation>Export the image</translation>
    </message>
    <message>
        <source>Enregistre le graphique dans un fichier PNG</source>
        <translation>Saves the chart in a PNG file</translation>
    </message>
    <message>
        <source>Fichier de règlement</source>
        <translation>Rule set file</translation>
    </message>
    <message>
        <source>Ouvrir un règlement</source>
        <translation>Open a rule set</translation>
    </message>
    <message>
        <source>Choisit le fichier de règlement avec lequel le parcours est vérifié</source>
        <translation>Chooses the rule set file the course is checked against</translation>
    </message>
    <message>
        <source>Règlement</source>
        <translation>Rule set</translation>
    </message>
    <message>
        <source>Règles du règlement</source>
        <translation>Rules of the rule set</translation>
    </message>
    <message>
        <source>Chaque règle, respectée ou non, ce qui a été constaté et les lignes en faute ; cliquer sur une règle ou une ligne la sélectionne dans le tableau du parcours</source>
        <translation>Each rule, kept or not, what was found and the lines at fault; clicking a rule or a line selects it in the course sheet</translation>
    </message>
    <message>
        <source>Bilan de la vérification</source>
        <translation>Outcome of the check</translation>
    </message>
    <message>
        <source>Nom du parcours</source>
        <translation>Course name</translation>
    </message>
    <message>
        <source>Imprimé en titre de chaque carte</source>
        <translation>Printed as the title of each card</translation>
    </message>
    <message>
        <source>Nombre de cartes</source>
        <translation>Number of cards</translation>
    </message>
    <message>
        <source>Deux cartes par page A4</source>
        <translation>Two cards to an A4 page</translation>
    </message>
    <message>
        <source>Cartes FT</source>
        <translation>FT cards</translation>
    </message>
    <message>
        <source>Une case 1 et une case 0 par cible</source>
        <translation>One box 1 and one box 0 per target</translation>
    </message>
    <message>
        <source>Cartes HFT</source>
        <translation>HFT cards</translation>
    </message>
    <message>
        <source>Une case 2, une case 1 et une case 0 par cible</source>
        <translation>One box 2, one box 1 and one box 0 per target</translation>
    </message>
    <message>
        <source>Contenu des cartes</source>
        <translation>Contents of the cards</translation>
    </message>
    <message>
        <source>Exporter les cartes en PDF</source>
        <translation>Export the cards as PDF</translation>
    </message>
    <message>
        <source>Imprimer les cartes</source>
        <translation>Print the cards</translation>
    </message>
    <message>
        <source>Imprime les cartes de score sur l&apos;imprimante par défaut</source>
        <translation>Prints the score cards on the default printer</translation>
    </message>
    <message>
        <source>Stock en cours d&apos;utilisation</source>
        <translation>Stock in use</translation>
    </message>
    <message>
        <source>Imprimé en tête de chaque page de la fiche</source>
        <translation>Printed at the head of each page of the sheet</translation>
    </message>
    <message>
        <source>Retrait des réducteurs</source>
        <translation>Removing reducers</translation>
    </message>
    <message>
        <source>Permet de retirer le réducteur d&apos;une cible pour présenter la Hit Zone de sa plaque</source>
        <translation>Allows removing a target&apos;s reducer to show the hit zone of its plate</translation>
    </message>
    <message>
        <source>Fiche de mise en place</source>
        <translation>Set-out sheet</translation>
    </message>
    <message>
        <source>Pour chaque ligne du parcours, la cible du stock à y placer et le réducteur à garder ou à retirer</source>
        <translation>For each line of the course, the stock target to place there and the reducer to keep or to remove</translation>
    </message>
    <message>
        <source>Bilan de la mise en place</source>
        <translation>Set-out summary</translation>
    </message>
    <message>
        <source>Exporter la fiche en PDF</source>
        <translation>Export the sheet as PDF</translation>
    </message>
    <message>
        <source>Imprimer la fiche</source>
        <translation>Print the sheet</translation>
    </message>
    <message>
        <source>Imprime la fiche de mise en place sur l&apos;imprimante par défaut</source>
        <translation>Prints the set-out sheet on the default printer</translation>
    </message>
    <message>
        <source>Cible</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Diamètre de la Hit Zone en millimètres</source>
        <translation>Hit zone diameter in millimetres</translation>
    </message>
    <message>
        <source>Valeur comprise entre 10 et 45</source>
        <translation>A value from 10 to 45</translation>
    </message>
    <message>
        <source>Distance de la cible en mètres</source>
        <translation>Target distance in metres</translation>
    </message>
    <message>
        <source>Valeur comprise entre 7 et 50</source>
        <translation>A value from 7 to 50</translation>
    </message>
    <message>
        <source>Effet de la position de tir</source>
        <translation>Effect of the shooting position</translation>
    </message>
    <message>
        <source>Position de tir libre</source>
        <translation>Free shooting position</translation>
    </message>
    <message>
        <source>Position de tir à genou</source>
        <translation>Kneeling shooting position</translation>
    </message>
    <message>
        <source>Position de tir debout</source>
        <translation>Standing shooting position</translation>
    </message>
    <message>
        <source>Effet du dénivelé</source>
        <translation>Effect of the slope</translation>
    </message>
    <message>
        <source>Pas de tir en pente</source>
        <translation>No shooting on a slope</translation>
    </message>
    <message>
        <source>Tir en pente moyenne</source>
        <translation>Shooting on a moderate slope</translation>
    </message>
    <message>
        <source>Tir en pente importante</source>
        <translation>Shooting on a steep slope</translation>
    </message>
    <message>
        <source>Effet de la luminosité</source>
        <translation>Effect of the light</translation>
    </message>
    <message>
        <source>Luminosité normale</source>
        <translation>Normal light</translation>
    </message>
    <message>
        <source>Très lumineux ou obscur</source>
        <translation>Very bright or dark</translation>
    </message>
    <message>
        <source>Effet du vent</source>
        <translation>Effect of the wind</translation>
    </message>
    <message>
        <source>Vent non gênant</source>
        <translation>No troublesome wind</translation>
    </message>
    <message>
        <source>Vent gênant à grandes distances de tir</source>
        <translation>Troublesome wind at long distances</translation>
    </message>
    <message>
        <source>La position de tir reste stable</source>
        <translation>The shooting position stays stable</translation>
    </message>
    <message>
        <source>Vent très gênant à toutes les distances de tir</source>
        <translation>Very troublesome wind at every distance</translation>
    </message>
    <message>
        <source>La position de tir devient instable</source>
        <translation>The shooting position becomes unstable</translation>
    </message>
    <message>
        <source>Résultat pour cette cible</source>
        <translation>Result for this target</translation>
    </message>
    <message>
        <source>Troyer Rating de la cible</source>
        <translation>Troyer Rating of the target</translation>
    </message>
    <message>
        <source>Niveau de difficulté de la cible</source>
        <translation>Difficulty of the target</translation>
    </message>
    <message>
        <source>Troyer Rating d&apos;une cible</source>
        <translation>Troyer Rating of a target</translation>
    </message>
</context>
<context>
    <name>ostrelin::ui::ClassLegend</name>
    <message>
        <source>[Troyer Rating d&apos;une cible ]</source>
        <translation>[Troyer Rating of a target ]</translation>
    </message>
    <message>
        <source>Le Troyer Rating d&apos;&apos;une cible est différent du Troyer Rating d&apos;un parcours !...</source>
        <translation>A target&apos;s Troyer Rating is not the same as a course&apos;s Troyer Rating!...</translation>
    </message>
    <message>
        <source>Difficulté</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <source>Référence pour une cible</source>
        <translation>Reference for a target</translation>
    </message>
    <message>
        <source>Le Troyer Rating d&apos;une cible est différent du Troyer Rating d&apos;un parcours.</source>
        <translation>A target&apos;s Troyer Rating is not the same as a course&apos;s Troyer Rating.</translation>
    </message>
</context>
<context>
    <name>ostrelin::ui::Export</name>
    <message>
        <source>Exporter les cartes de score en PDF</source>
        <translation>Export the score cards as PDF</translation>
    </message>
    <message>
        <source>Exporter la fiche de mise en place en PDF</source>
        <translation>Export the set-out sheet as PDF</translation>
    </message>
    <message>
        <source>Exporter l&apos;image du profil</source>
        <translation>Export the profile image</translation>
    </message>
    <message>
        <source>Image PNG (*.png)|*.png</source>
        <translation>PNG image (*.png)|*.png</translation>
    </message>
    <message>
        <source>Exporter le parcours en CSV</source>
        <translation>Export the course as CSV</translation>
    </message>
    <message>
        <source>Fichier CSV (*.csv)|*.csv</source>
        <translation>CSV file (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>Le fichier &quot;%1&quot; existe déjà. Voulez-vous le remplacer ?</source>
        <translation>The file &quot;%1&quot; already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>Document PDF (*.pdf)|*.pdf</source>
        <translation>PDF document (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Exporter le parcours en PDF</source>
        <translation>Export the course as PDF</translation>
    </message>
    <message>
        <source>Exporter le stock en PDF</source>
        <translation>Export the stock as PDF</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer le rapport en PDF ?</source>
        <translation>Do you want to save the report as PDF?</translation>
    </message>
</context>
<context>
    <name>ostrelin::ui::PagedOutput</name>
    <message>
        <source>L&apos;impression a échoué.</source>
        <translation>Printing failed.</translation>
    </message>
</context>
<context>
    <name>ostrelin::ui::ProfileChart</name>
    <message>
        <source>Troyer Rating du parcours</source>
        <translation>Course Troyer Rating</translation>
    </message>
    <message>
        <source>Lignes du parcours</source>
        <translation>Course lines</translation>
    </message>
    <message>
        <source>Parcours %1</source>
        <translation>Course %1</translation>
    </message>
</context>
<context>
    <name>ostrelin::ui::ProfileFiguresPanel</name>
    <message>
        <source>%1 :</source>
        <translation>%1:</translation>
    </message>
</context>
<context>
    <name>ostrelin::ui::RtfReader</name>
    <message>
        <source>Fichier trop volumineux</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir le fichier &quot;%1&quot;. %2</source>
        <translation>Cannot open the file &quot;%1&quot;. %2</translation>
    </message>
</context>
<context>
    <name>ostrelin::ui::ScoreCardPrintout</name>
    <message>
        <source>Cartes de score</source>
        <translation>Score cards</translation>
    </message>
    <message>
        <source>Cartes de score : %1</source>
        <translation>Score cards: %1</translation>
    </message>
</context>
<context>
    <name>ostrelin::ui::SetOutPrintout</name>
    <message>
        <source>Fiche de mise en place</source>
        <translation>Set-out sheet</translation>
    </message>
    <message>
        <source>Fiche de mise en place : %1</source>
        <translation>Set-out sheet: %1</translation>
    </message>
    <message>
        <source>Stock de cibles : %1     %2</source>
        <translation>Target stock: %1     %2</translation>
    </message>
</context>
<context>
    <name>ostrelin::ui::TablePrintout</name>
    <message>
        <source>Page %1 / %2</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
<context>
    <name>ostrelin::ui::TfrmAide</name>
    <message>
        <source>Aide</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>&amp;Imprimer l&apos;aide</source>
        <translation>&amp;Print the help</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>ostrelin::ui::TfrmCartesScore</name>
    <message>
        <source>E&amp;xporter en PDF...</source>
        <translation>E&amp;xport as PDF...</translation>
    </message>
    <message>
        <source>&amp;Imprimer</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Commencer le &amp;match...</source>
        <translation>Start a &amp;match...</translation>
    </message>
    <message>
        <source>&amp;FT (1 ou 0)</source>
        <translation>&amp;FT (1 or 0)</translation>
    </message>
    <message>
        <source>&amp;HFT (2, 1 ou 0)</source>
        <translation>&amp;HFT (2, 1 or 0)</translation>
    </message>
    <message>
        <source>&amp;Nom du parcours :</source>
        <translation>Course &amp;name:</translation>
    </message>
    <message>
        <source>Nombre de &amp;cartes :</source>
        <translation>Number of car&amp;ds:</translation>
    </message>
    <message>
        <source>Discipline :</source>
        <translation>Discipline:</translation>
    </message>
    <message>
        <source>Calculez d&apos;abord le parcours : une carte a une ligne par cible.</source>
        <translation>Calculate the course first: a card has one line per target.</translation>
    </message>
    <message>
        <source>%1 cible%2 par carte, %3 carte%4 sur %5 page%6 A4.</source>
        <translation>%1 target%2 per card, %3 card%4 on %5 A4 page%6.</translation>
    </message>
    <message>
        <source>Cartes de score</source>
        <translation>Score cards</translation>
    </message>
</context>
<context>
    <name>ostrelin::ui::TfrmMain</name>
    <message>
        <source>Langue</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>ostrelin::ui::TfrmMiseEnPlace</name>
    <message>
        <source>Stock en cours d&apos;utilisation :</source>
        <translation>Stock in use:</translation>
    </message>
    <message>
        <source>&amp;Nom du parcours :</source>
        <translation>Course &amp;name:</translation>
    </message>
    <message>
        <source>&amp;Retirer un réducteur pour présenter la Hit Zone de la plaque</source>
        <translation>&amp;Remove a reducer to show the hit zone of the plate</translation>
    </message>
    <message>
        <source>E&amp;xporter en PDF...</source>
        <translation>E&amp;xport as PDF...</translation>
    </message>
    <message>
        <source>&amp;Imprimer</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Fiche de mise en place</source>
        <translation>Set-out sheet</translation>
    </message>
</context>
<context>
    <name>ostrelin::ui::TfrmProfil</name>
    <message>
        <source>&amp;Exporter l&apos;image...</source>
        <translation>&amp;Export the image...</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Une barre par cible, de la ligne %1 à la ligne %2.</source>
        <translation>One bar per target, from line %1 to line %2.</translation>
    </message>
    <message>
        <source>Ligne %1 : %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>Troyer Rating du parcours : %1.</source>
        <translation>Course Troyer Rating: %1.</translation>
    </message>
    <message>
        <source>L&apos;image du profil n&apos;a pas pu être créée.</source>
        <translation>The profile image could not be made.</translation>
    </message>
    <message>
        <source>Profil du parcours</source>
        <translation>Course profile</translation>
    </message>
    <message>
        <source>Aucune cible notée : calculez le parcours.</source>
        <translation>No rated target: calculate the course.</translation>
    </message>
</context>
<context>
    <name>ostrelin::ui::TfrmReglement</name>
    <message>
        <source>Ligne %1 : %2 mm à %3 m, %4</source>
        <translation>Line %1: %2 mm at %3 m, %4</translation>
    </message>
    <message>
        <source>Ouvrir un règlement</source>
        <translation>Open a rule set</translation>
    </message>
    <message>
        <source>Règlement (*.toml)|*.toml</source>
        <translation>Rule set (*.toml)|*.toml</translation>
    </message>
    <message>
        <source>Règlement :</source>
        <translation>Rule set:</translation>
    </message>
    <message>
        <source>&amp;Ouvrir un règlement...</source>
        <translation>&amp;Open a rule set...</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Règle</source>
        <translation>Rule</translation>
    </message>
    <message>
        <source>État</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Constaté</source>
        <translation>Found</translation>
    </message>
    <message>
        <source>Source : %1</source>
        <translation>Source: %1</translation>
    </message>
    <message>
        <source>Ligne %1</source>
        <translation>Line %1</translation>
    </message>
    <message>
        <source>Conformité au règlement</source>
        <translation>Rule check</translation>
    </message>
    <message>
        <source>Calculez d&apos;abord le parcours : la vérification porte sur les lignes calculées.</source>
        <translation>Calculate the course first: the check covers the calculated lines.</translation>
    </message>
    <message>
        <source>Ouvrez un fichier de règlement pour vérifier le parcours.</source>
        <translation>Open a rule set file to check the course.</translation>
    </message>
</context>
<context>
    <name>ostrelin::ui::TfrmTestCible</name>
    <message>
        <source>[ Cible ]</source>
        <translation>[ Target ]</translation>
    </message>
    <message>
        <source>Diamètre de la Hit Zone (mm) :</source>
        <translation>Hit zone diameter (mm):</translation>
    </message>
    <message>
        <source>Valeur comprise entre 10 et 45</source>
        <translation>A value from 10 to 45</translation>
    </message>
    <message>
        <source>Distance de la cible (m) :</source>
        <translation>Target distance (m):</translation>
    </message>
    <message>
        <source>Valeur comprise entre 7 et 50</source>
        <translation>A value from 7 to 50</translation>
    </message>
    <message>
        <source>[ Résultat pour cette cible ]</source>
        <translation>[ Result for this target ]</translation>
    </message>
    <message>
        <source>Niveau de difficulté de la cible</source>
        <translation>Difficulty of the target</translation>
    </message>
    <message>
        <source>( Effet de la position de tir ]</source>
        <translation>( Effect of the shooting position )</translation>
    </message>
    <message>
        <source>Position de tir libre</source>
        <translation>Free shooting position</translation>
    </message>
    <message>
        <source>Position de tir à genou</source>
        <translation>Kneeling shooting position</translation>
    </message>
    <message>
        <source>Position de tir debout</source>
        <translation>Standing shooting position</translation>
    </message>
    <message>
        <source>[ Effetde de la dénivelé ]</source>
        <translation>[ Effect of the slope ]</translation>
    </message>
    <message>
        <source>Pas de tir en pente</source>
        <translation>No shooting on a slope</translation>
    </message>
    <message>
        <source>Tir en pente moyenne</source>
        <translation>Shooting on a moderate slope</translation>
    </message>
    <message>
        <source>Tir en pente importante</source>
        <translation>Shooting on a steep slope</translation>
    </message>
    <message>
        <source>( Effet de la luminosité )</source>
        <translation>( Effect of the light )</translation>
    </message>
    <message>
        <source>Luminosité normale</source>
        <translation>Normal light</translation>
    </message>
    <message>
        <source>Très lumineux ou obscure</source>
        <translation>Very bright or dark</translation>
    </message>
    <message>
        <source>( Effet du vent ]</source>
        <translation>( Effect of the wind )</translation>
    </message>
    <message>
        <source>Vent non gênant</source>
        <translation>No troublesome wind</translation>
    </message>
    <message>
        <source>Vent gênant à grandes distances de tir, postion de tir stable</source>
        <translation>Troublesome wind at long distances, stable shooting position</translation>
    </message>
    <message>
        <source>Vent très gênant à toutes les distances de tir, position de tir instable</source>
        <translation>Very troublesome wind at every distance, unstable shooting position</translation>
    </message>
    <message>
        <source>Tester l&apos;influence des paramètres d&apos;une cible sur son Troyer Rating</source>
        <translation>Test how a target&apos;s parameters affect its Troyer Rating</translation>
    </message>
    <message>
        <source>Veuillez renseigner les caractéristiques de la cible et faire varier les  différents effets pour constater le résultat sur le Troyer Rating de cette cible et son niveau de difficulté correspondant...</source>
        <translation>Please enter the target&apos;s characteristics and vary the different effects to see their result on the Troyer Rating of this target and its corresponding level of difficulty...</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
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
