<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr_FR">
<context>
    <name>cli</name>
    <message>
        <source>Écriture impossible sur la sortie standard</source>
        <translation>Cannot write to standard output</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 : Erreur : %2</source>
        <translation>%1: Error: %2</translation>
    </message>
    <message>
        <source>Attention : 1 ligne de cible au-delà de la 50e a été ignorée.</source>
        <translation>Warning: 1 target line beyond the 50th was ignored.</translation>
    </message>
    <message>
        <source>Attention : %1 lignes de cibles au-delà de la 50e ont été ignorées.</source>
        <translation>Warning: %1 target lines beyond the 50th were ignored.</translation>
    </message>
    <message>
        <source>Attention : %1 ligne de cible au-delà de la 50e ne figure pas dans le rapport.</source>
        <translation>Warning: %1 target line beyond the 50th is not in the report.</translation>
    </message>
    <message>
        <source>Attention : %1 lignes de cibles au-delà de la 50e ne figurent pas dans le rapport.</source>
        <translation>Warning: %1 target lines beyond the 50th are not in the report.</translation>
    </message>
    <message>
        <source>Match « %1 » du %2 (saison « %3 ») ajouté à la base : %4, %5.</source>
        <translation>Match &quot;%1&quot; on %2 (season &quot;%3&quot;) added to the base: %4, %5.</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas une date AAAA-MM-JJ (par exemple 2026-04-12).</source>
        <translation>&quot;%1&quot; is not a date YYYY-MM-DD (for example 2026-04-12).</translation>
    </message>
    <message>
        <source>--meilleures : « %1 » n&apos;est pas un nombre entier de matchs (1 ou plus).</source>
        <translation>--meilleures: &quot;%1&quot; is not a whole number of matches (1 or more).</translation>
    </message>
    <message>
        <source>%1 : la base de résultats n&apos;existe pas dans cette version du programme.</source>
        <translation>%1: there is no results base in this version of the program.</translation>
    </message>
    <message>
        <source>Usage : ostrelin-report COMMANDE FICHIER

  course FICHIER.dat   calcule le parcours et affiche son rapport
  stock FICHIER.stk    affiche le rapport du stock de cibles
  csv FICHIER.dat      calcule le parcours et l&apos;affiche en CSV (séparateur « ; »)
  check --regles REGLEMENT.toml FICHIER.dat
                       calcule le parcours et le vérifie règle par règle
                       (code 0 si toutes sont respectées, 1 sinon)
  mise-en-place [--sans-retrait] FICHIER.dat STOCK.stk
                       calcule le parcours et affiche la fiche de mise en place :
                       la cible du stock à poser sur chaque ligne ;
                       --sans-retrait : les réducteurs restent en place
  resultats FICHIER.dat SCORES.csv --discipline ft|hft [--csv]
                       affiche les résultats du match par classe puis toutes
                       classes : rang, total, maximum, pourcentage du vainqueur
  calibration FICHIER.dat SCORES.csv --discipline ft|hft [--csv]
                       compare le Troyer Rating de chaque ligne de cible au taux
                       de réussite des tireurs
  importer BASE.sqlite FICHIER.dat SCORES.csv --discipline ft|hft
           --match NOM --date AAAA-MM-JJ --saison NOM
                       ajoute le match, son parcours et ses scores à la base de
                       résultats (créée si elle n&apos;existe pas)
  classement BASE.sqlite --saison NOM --meilleures N [--csv]
                       classement de la saison par classe : la somme des N
                       meilleurs pourcentages de chaque tireur
  --help               affiche cette aide
  --version            affiche la version

Les nombres suivent le séparateur décimal de la langue de l&apos;utilisateur.
Codes de sortie : 0 réussite, 1 ligne refusée par le calcul, règle non respectée
ou match déjà dans la base, 2 erreur de fichier, règlement non valide ou fichier
de scores refusé, 64 arguments incorrects.
</source>
        <translation>Usage: ostrelin-report COMMAND FILE

  course FILE.dat      calculates the course and prints its report
  stock FILE.stk       prints the report of the target stock
  csv FILE.dat         calculates the course and prints it as CSV (separator &quot;;&quot;)
  check --regles RULES.toml FILE.dat
                       calculates the course and checks it rule by rule
                       (code 0 if all are respected, 1 otherwise)
  mise-en-place [--sans-retrait] FILE.dat STOCK.stk
                       calculates the course and prints the set-out sheet:
                       the stock target to set on each line;
                       --sans-retrait: the reducers stay in place
  resultats FILE.dat SCORES.csv --discipline ft|hft [--csv]
                       prints the match results by class, then all classes:
                       rank, total, maximum, percentage of the winner&apos;s total
  calibration FILE.dat SCORES.csv --discipline ft|hft [--csv]
                       compares the Troyer Rating of each target line with
                       the shooters&apos; success rate
  importer BASE.sqlite FILE.dat SCORES.csv --discipline ft|hft
           --match NAME --date YYYY-MM-DD --saison NAME
                       adds the match, its course and its scores to the
                       results base (created if it does not exist)
  classement BASE.sqlite --saison NAME --meilleures N [--csv]
                       the season&apos;s league by class: the sum of each
                       shooter&apos;s N best percentages
  --help               prints this help
  --version            prints the version

Numbers follow the decimal separator of the user&apos;s language.
Exit codes: 0 success, 1 line refused by the calculation, rule not respected
or match already in the base, 2 file error, rule set not valid or scores file
refused, 64 wrong arguments.
</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>Ce nom de fichier ne peut pas être retenu pour le prochain démarrage : %1</source>
        <translation>This file name cannot be kept for the next start: %1</translation>
    </message>
</context>
<context>
    <name>ostrelin::ui::Accessibility</name>
    <message>
        <source>Image du programme</source>
        <translation>The program&apos;s picture</translation>
    </message>
    <message>
        <source>Stock en cours d&apos;utilisation</source>
        <translation>Stock in use</translation>
    </message>
    <message>
        <source>Couverture du parcours par le stock</source>
        <translation>Stock coverage of the course</translation>
    </message>
    <message>
        <source>Pour chaque diamètre de Hit Zone du parcours : cibles nécessaires, cibles du stock qui présentent ce diamètre, cibles manquantes</source>
        <translation>For each hit zone diameter of the course: targets needed, stock targets that present this diameter, targets missing</translation>
    </message>
    <message>
        <source>Bilan de la couverture</source>
        <translation>Coverage summary</translation>
    </message>
    <message>
        <source>Valeurs du stock non comptées</source>
        <translation>Stock values not counted</translation>
    </message>
    <message>
        <source>Cibles du stock dont la Hit Zone présentée n&apos;est pas un nombre entier de millimètres ; corrigez-les dans la gestion du stock</source>
        <translation>Stock targets whose presented hit zone is not a whole number of millimetres; correct them in the target stock</translation>
    </message>
    <message>
        <source>Inventaire des cibles nécessaires</source>
        <translation>Targets needed</translation>
    </message>
    <message>
        <source>Nombre de cibles nécessaires pour chaque diamètre de Hit Zone, du plus grand au plus petit</source>
        <translation>Number of targets needed for each hit zone diameter, from the largest to the smallest</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Match</translation>
    </message>
    <message>
        <source>Les matchs de la base de résultats</source>
        <translation>The matches of the results base</translation>
    </message>
    <message>
        <source>Résultats, calibration et classement</source>
        <translation>Results, calibration and league</translation>
    </message>
    <message>
        <source>Scores des tireurs</source>
        <translation>Shooters&apos; scores</translation>
    </message>
    <message>
        <source>Une ligne par tireur, une colonne par cible : un chiffre passe à la cible suivante, Entrée au tireur suivant</source>
        <translation>One row per shooter, one column per target: a digit moves to the next target, Enter to the next shooter</translation>
    </message>
    <message>
        <source>Résultats par classe</source>
        <translation>Results by class</translation>
    </message>
    <message>
        <source>Calibration du parcours</source>
        <translation>Course calibration</translation>
    </message>
    <message>
        <source>Le Troyer Rating de chaque ligne face à sa réussite</source>
        <translation>Each line&apos;s Troyer Rating against its success</translation>
    </message>
    <message>
        <source>Corrélation et difficulté observée</source>
        <translation>Correlation and observed difficulty</translation>
    </message>
    <message>
        <source>Rating et réussite de chaque ligne</source>
        <translation>Rating and success of each line</translation>
    </message>
    <message>
        <source>Saison du classement</source>
        <translation>League season</translation>
    </message>
    <message>
        <source>Nombre de meilleurs matchs retenus</source>
        <translation>Number of best matches counted</translation>
    </message>
    <message>
        <source>Classement de la saison</source>
        <translation>Season&apos;s league</translation>
    </message>
    <message>
        <source>Menu du stock</source>
        <translation>Stock menu</translation>
    </message>
    <message>
        <source>Maintenir la fenêtre en avant-plan</source>
        <translation>Keep the window on top</translation>
    </message>
    <message>
        <source>Garde la fenêtre du stock au-dessus de toutes les autres fenêtres</source>
        <translation>Keeps the stock window above every other window</translation>
    </message>
    <message>
        <source>Tableau du stock de cibles</source>
        <translation>Target stock table</translation>
    </message>
    <message>
        <source>Une ligne par cible : silhouette, diamètre de la Hit Zone et diamètre du réducteur de Hit Zone s&apos;il y en a un. Suppr vide la case désignée ; menu contextuel : effacer la ligne désignée.</source>
        <translation>One line per target: silhouette, hit zone diameter and the diameter of the hit zone reducer if there is one. Del empties the current cell; context menu: delete the current line.</translation>
    </message>
    <message>
        <source>Menu du tableau du stock</source>
        <translation>Stock table menu</translation>
    </message>
    <message>
        <source>Imprimer le stock</source>
        <translation>Print the stock</translation>
    </message>
    <message>
        <source>Imprime la liste du stock sur l&apos;imprimante par défaut</source>
        <translation>Prints the stock list on the default printer</translation>
    </message>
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
        <translation>Troyer Rating of the course</translation>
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
    <name>ostrelin::ui::CoverageGrid</name>
    <message>
        <source>%1 manquantes</source>
        <translation>%1 missing</translation>
    </message>
    <message>
        <source>%1 manquante</source>
        <translation>%1 missing</translation>
    </message>
    <message>
        <source>Diamètre de Hit Zone</source>
        <translation>Hit zone diameter</translation>
    </message>
    <message>
        <source>Nécessaires</source>
        <translation>Needed</translation>
    </message>
    <message>
        <source>Dans le stock</source>
        <translation>In stock</translation>
    </message>
    <message>
        <source>Manquantes</source>
        <translation>Missing</translation>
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
        <source>Fichier &quot;%1&quot; :</source>
        <translation>File &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>Erreur inattendue</source>
        <translation>Unexpected error</translation>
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
    <name>ostrelin::ui::PagedOutput</name>
    <message>
        <source>L&apos;impression a échoué.</source>
        <translation>Printing failed.</translation>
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
    <message>
        <source>Le module d&apos;impression est introuvable : %1</source>
        <translation>The printing module cannot be found: %1</translation>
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
    <name>ostrelin::ui::StockMenuBar</name>
    <message>
        <source>Fichier</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Nouveau stock</source>
        <translation>New stock</translation>
    </message>
    <message>
        <source>Charger stock de cibles FT...</source>
        <translation>Open FT target stock...</translation>
    </message>
    <message>
        <source>Sauvegarder stock de cibles FT...</source>
        <translation>Save FT target stock...</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Edit</translation>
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
    <name>ostrelin::ui::TablePrintout</name>
    <message>
        <source>Page %1 / %2</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
<context>
    <name>ostrelin::ui::TfrmAbout</name>
    <message>
        <source>A propos</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Licence GNU GPL version 3 ou ultérieure</source>
        <translation>Licence GNU GPL version 3 or later</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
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
    <name>ostrelin::ui::TfrmCouverture</name>
    <message>
        <source>Stock en cours d&apos;utilisation :</source>
        <translation>Stock in use:</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Couverture du parcours par le stock</source>
        <translation>Stock coverage of the course</translation>
    </message>
</context>
<context>
    <name>ostrelin::ui::TfrmHitZone</name>
    <message>
        <source>Inventaire des cibles nécessaires</source>
        <translation>Targets needed</translation>
    </message>
    <message>
        <source>Diamètre de Hit Zone</source>
        <translation>Hit zone diameter</translation>
    </message>
    <message>
        <source>Quantité nécessaire</source>
        <translation>Quantity needed</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Hit Zone de %1mm</source>
        <translation>%1mm hit zone</translation>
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
    <name>ostrelin::ui::TfrmResultats</name>
    <message>
        <source>Troyer Rating (0 à %1)</source>
        <translation>Troyer Rating (0 to %1)</translation>
    </message>
    <message>
        <source>Réussite (%)</source>
        <translation>Success (%)</translation>
    </message>
    <message>
        <source>Désignez le fichier &quot;Parcours FT&quot; du match</source>
        <translation>Choose the match&apos;s &quot;FT course&quot; file</translation>
    </message>
    <message>
        <source>Parcours FT (*.dat)|*.dat</source>
        <translation>FT course (*.dat)|*.dat</translation>
    </message>
    <message>
        <source>Désignez le fichier de scores à importer</source>
        <translation>Choose the scores file to import</translation>
    </message>
    <message>
        <source>Scores (*.csv *.txt)|*.csv *.txt</source>
        <translation>Scores (*.csv *.txt)|*.csv *.txt</translation>
    </message>
    <message>
        <source>Exporter les scores</source>
        <translation>Export the scores</translation>
    </message>
    <message>
        <source>Scores (*.csv)|*.csv</source>
        <translation>Scores (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>Désignez la base de résultats</source>
        <translation>Choose the results base</translation>
    </message>
    <message>
        <source>Base de résultats (*.sqlite)|*.sqlite</source>
        <translation>Results base (*.sqlite)|*.sqlite</translation>
    </message>
    <message>
        <source>Base de résultats :</source>
        <translation>Results base:</translation>
    </message>
    <message>
        <source>Autre &amp;base...</source>
        <translation>Other &amp;base...</translation>
    </message>
    <message>
        <source>&amp;Match :</source>
        <translation>&amp;Match:</translation>
    </message>
    <message>
        <source>&amp;Nouveau match (parcours en cours)...</source>
        <translation>&amp;New match (course in use)...</translation>
    </message>
    <message>
        <source>Nouveau match (&amp;fichier de parcours)...</source>
        <translation>New match (course &amp;file)...</translation>
    </message>
    <message>
        <source>Supprimer le match</source>
        <translation>Delete the match</translation>
    </message>
    <message>
        <source>Tapez le nom d&apos;un nouveau tireur sur la dernière ligne ; un chiffre inscrit le score et passe à la cible suivante, Entrée au tireur suivant, Ctrl+V colle des lignes d&apos;un tableur.</source>
        <translation>Type a new shooter&apos;s name on the last line; a digit writes the score and moves to the next target, Enter to the next shooter, Ctrl+V pastes rows from a spreadsheet.</translation>
    </message>
    <message>
        <source>&amp;Importer des scores...</source>
        <translation>&amp;Import scores...</translation>
    </message>
    <message>
        <source>E&amp;xporter les scores...</source>
        <translation>E&amp;xport the scores...</translation>
    </message>
    <message>
        <source>Supprimer le &amp;tireur</source>
        <translation>Remove the shoo&amp;ter</translation>
    </message>
    <message>
        <source>&amp;Scores</source>
        <translation>&amp;Scores</translation>
    </message>
    <message>
        <source>&amp;Résultats</source>
        <translation>&amp;Results</translation>
    </message>
    <message>
        <source>&amp;Calibration</source>
        <translation>&amp;Calibration</translation>
    </message>
    <message>
        <source>C&amp;lassement</source>
        <translation>&amp;League</translation>
    </message>
    <message>
        <source>Ligne</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Troyer Rating</source>
        <translation>Troyer Rating</translation>
    </message>
    <message>
        <source>Classe</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Rang rating</source>
        <translation>Rating rank</translation>
    </message>
    <message>
        <source>Rang observé</source>
        <translation>Observed rank</translation>
    </message>
    <message>
        <source>Écart</source>
        <translation>Gap</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Sais&amp;on :</source>
        <translation>Seas&amp;on:</translation>
    </message>
    <message>
        <source>Meill&amp;eurs matchs retenus :</source>
        <translation>B&amp;est matches counted:</translation>
    </message>
    <message>
        <source>Imprimer les résultats</source>
        <translation>Print the results</translation>
    </message>
    <message>
        <source>Résultats en &amp;PDF...</source>
        <translation>Results as &amp;PDF...</translation>
    </message>
    <message>
        <source>Imprimer la calibration</source>
        <translation>Print the calibration</translation>
    </message>
    <message>
        <source>Calibration en P&amp;DF...</source>
        <translation>Calibration as P&amp;DF...</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Supprimer ce match et ses scores de la base ?</source>
        <translation>Delete this match and its scores from the results base?</translation>
    </message>
    <message>
        <source>Retirer « %1 » de ce match ?</source>
        <translation>Remove “%1” from this match?</translation>
    </message>
    <message>
        <source>Tireur</source>
        <translation>Shooter</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Rang</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Pas encore de tireur dans ce match.</source>
        <translation>No shooter in this match yet.</translation>
    </message>
    <message>
        <source>Corrélation de Spearman entre rating et difficulté observée : %1
Difficulté observée du parcours (taux d&apos;échec moyen) : %2 %</source>
        <translation>Spearman correlation between rating and observed difficulty: %1
Observed difficulty of the course (mean failure rate): %2%</translation>
    </message>
    <message>
        <source>Presse-papiers</source>
        <translation>Clipboard</translation>
    </message>
    <message>
        <source>Remplacer les tireurs de ce match (%1) par ceux du fichier (%2) ?</source>
        <translation>Replace the shooters of this match (%1) with those of the file (%2)?</translation>
    </message>
    <message>
        <source>Nouveau match</source>
        <translation>New match</translation>
    </message>
    <message>
        <source>&amp;Nom du match :</source>
        <translation>Match &amp;name:</translation>
    </message>
    <message>
        <source>&amp;Date :</source>
        <translation>&amp;Date:</translation>
    </message>
    <message>
        <source>&amp;Saison :</source>
        <translation>&amp;Season:</translation>
    </message>
    <message>
        <source>D&amp;iscipline :</source>
        <translation>D&amp;iscipline:</translation>
    </message>
    <message>
        <source>&amp;Créer</source>
        <translation>C&amp;reate</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>C&amp;ancel</translation>
    </message>
    <message>
        <source>Le parcours n&apos;a aucune ligne de cible (aucune distance) : il n&apos;y a rien à tirer.</source>
        <translation>The course has no target line (no distance): there is nothing to shoot.</translation>
    </message>
    <message>
        <source>Pas de calibration à exporter.</source>
        <translation>No calibration to export.</translation>
    </message>
    <message>
        <source>Pas de résultats à exporter.</source>
        <translation>No results to export.</translation>
    </message>
    <message>
        <source>Exporter la calibration en PDF</source>
        <translation>Export the calibration as PDF</translation>
    </message>
    <message>
        <source>Exporter les résultats en PDF</source>
        <translation>Export the results as PDF</translation>
    </message>
    <message>
        <source>Calibration du parcours</source>
        <translation>Course calibration</translation>
    </message>
    <message>
        <source>Résultats du match</source>
        <translation>Match results</translation>
    </message>
    <message>
        <source>Pas de calibration à imprimer.</source>
        <translation>No calibration to print.</translation>
    </message>
    <message>
        <source>Pas de résultats à imprimer.</source>
        <translation>No results to print.</translation>
    </message>
</context>
<context>
    <name>ostrelin::ui::TfrmStock</name>
    <message>
        <source>Désignez le fichier stock de cibles à ouvrir</source>
        <translation>Choose the target stock file to open</translation>
    </message>
    <message>
        <source>Stock de cible FT [*.stk)|*.stk</source>
        <translation>FT target stock (*.stk)|*.stk</translation>
    </message>
    <message>
        <source>Indiqiquez le fichier stock de cibles à créer...</source>
        <translation>Name the target stock file to create...</translation>
    </message>
    <message>
        <source>Gestion du stock de cibles FT</source>
        <translation>FT target stock</translation>
    </message>
    <message>
        <source>Maintenir la fenêtre en avant plan</source>
        <translation>Keep the window on top</translation>
    </message>
    <message>
        <source>Gestion du stock en cours d&apos;utilisation :</source>
        <translation>Stock in use:</translation>
    </message>
    <message>
        <source>Effacer la ligne désignée</source>
        <translation>Delete the current line</translation>
    </message>
    <message>
        <source>&amp;Imprimer</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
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
    <name>ostrelin::ui::UncountedValuesBox</name>
    <message>
        <source>[ Valeurs du stock non comptées ]</source>
        <translation>[ Stock values not counted ]</translation>
    </message>
    <message>
        <source>Ces cibles présentent une Hit Zone qui n&apos;est pas un nombre entier de millimètres ; elles ne sont pas comptées. Corrigez-les dans la gestion du stock.</source>
        <translation>These targets present a hit zone that is not a whole number of millimetres; they are not counted. Correct them in the target stock.</translation>
    </message>
    <message>
        <source>réducteur</source>
        <translation>reducer</translation>
    </message>
    <message>
        <source>Hit Zone</source>
        <translation>hit zone</translation>
    </message>
    <message>
        <source>Cible %1 (%2) : %3 « %4 »</source>
        <translation>Target %1 (%2): %3 “%4”</translation>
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
    <name>platform</name>
    <message>
        <source>Fichier introuvable</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>Nom de fichier incorrect</source>
        <translation>Invalid file name</translation>
    </message>
    <message>
        <source>Trop de fichiers ouverts</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>Accès au fichier refusé</source>
        <translation>File access denied</translation>
    </message>
    <message>
        <source>Ce n&apos;est pas un fichier</source>
        <translation>Not a file</translation>
    </message>
    <message>
        <source>Lecture au-delà de la fin de fichier</source>
        <translation>Read beyond the end of the file</translation>
    </message>
    <message>
        <source>Fichier trop volumineux</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>Disque plein</source>
        <translation>Disk full</translation>
    </message>
    <message>
        <source>Erreur E/S %1</source>
        <translation>I/O error %1</translation>
    </message>
    <message>
        <source>Ce n&apos;est pas un fichier : « %1 »</source>
        <translation>Not a file: “%1”</translation>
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
    <message>
        <source>&apos;%1&apos; n&apos;est pas une valeur entière correcte</source>
        <translation>&apos;%1&apos; is not a valid whole number</translation>
    </message>
    <message>
        <source>&apos;%1&apos; n&apos;est pas une valeur en virgule flottante correcte</source>
        <translation>&apos;%1&apos; is not a valid decimal number</translation>
    </message>
    <message>
        <source>%1 de %2 à %3</source>
        <translation>%1 from %2 to %3</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4 à partir de %5</source>
        <translation>%1, %2, %3, %4 from %5 up</translation>
    </message>
</context>
<context>
    <name>reports</name>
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
        <source>Position à genou</source>
        <translation>Kneeling position</translation>
    </message>
    <message>
        <source>Position debout</source>
        <translation>Standing position</translation>
    </message>
    <message>
        <source>Vent</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>Dénivelé</source>
        <translation>Slope</translation>
    </message>
    <message>
        <source>Luminosité</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>%1 sur %2 (%3 %)</source>
        <translation>%1 of %2 (%3%)</translation>
    </message>
    <message>
        <source> et </source>
        <translation> and </translation>
    </message>
    <message>
        <source>lignes %1</source>
        <translation>lines %1</translation>
    </message>
    <message>
        <source>ligne %1</source>
        <translation>line %1</translation>
    </message>
    <message>
        <source>Ligne</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Hit Zone (mm)</source>
        <translation>Hit zone (mm)</translation>
    </message>
    <message>
        <source>Distance (m)</source>
        <translation>Distance (m)</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Troyer Rating</source>
        <translation>Troyer Rating</translation>
    </message>
    <message>
        <source>Classe</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Position libre</source>
        <translation>Free position</translation>
    </message>
    <message>
        <source>Vent gênant</source>
        <translation>Troublesome wind</translation>
    </message>
    <message>
        <source>Vent très gênant</source>
        <translation>Very troublesome wind</translation>
    </message>
    <message>
        <source>Tir en dénivelé</source>
        <translation>Shot on a slope</translation>
    </message>
    <message>
        <source>Tir en dénivelé important</source>
        <translation>Shot on a steep slope</translation>
    </message>
    <message>
        <source>Zone sombre ou très lumineuse</source>
        <translation>Dark or very bright area</translation>
    </message>
    <message>
        <source>Parcours</source>
        <translation>Course</translation>
    </message>
    <message>
        <source>Parcours : %1</source>
        <translation>Course: %1</translation>
    </message>
    <message>
        <source>Fichier : parcours non enregistré</source>
        <translation>File: course not saved</translation>
    </message>
    <message>
        <source>Fichier : %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>Troyer Rating du parcours : %1  -  Classe du parcours : %2</source>
        <translation>Course Troyer Rating: %1  -  Course class: %2</translation>
    </message>
    <message>
        <source>Nombre total de cibles à placer : %1  (Facile : %2, Modéré : %3, Difficile : %4, Très difficile : %5)</source>
        <translation>Total number of targets to place: %1  (Easy: %2, Moderate: %3, Difficult: %4, Very difficult: %5)</translation>
    </message>
    <message>
        <source>Cibles par diamètre de Hit Zone : %1</source>
        <translation>Targets per hit zone diameter: %1</translation>
    </message>
    <message>
        <source>%1 de %2 mm</source>
        <translation>%1 of %2 mm</translation>
    </message>
    <message>
        <source>Position libre </source>
        <translation>Free position </translation>
    </message>
    <message>
        <source>Position à genou </source>
        <translation>Kneeling position </translation>
    </message>
    <message>
        <source>Position debout </source>
        <translation>Standing position </translation>
    </message>
    <message>
        <source>/ Vent gênant </source>
        <translation>/ Troublesome wind </translation>
    </message>
    <message>
        <source>/ Vent très gênant </source>
        <translation>/ Very troublesome wind </translation>
    </message>
    <message>
        <source>/ Tir en dénivelé </source>
        <translation>/ Shot on a slope </translation>
    </message>
    <message>
        <source>/ Tir en dénivelé important </source>
        <translation>/ Shot on a steep slope </translation>
    </message>
    <message>
        <source>/ Zone sombre ou très lumineuse</source>
        <translation>/ Dark or very bright area</translation>
    </message>
    <message>
        <source>Parcours : %1  -  Troyer Rating : %2</source>
        <translation>Course: %1  -  Troyer Rating: %2</translation>
    </message>
    <message>
        <source>Nombre total de cibles à placer : %1</source>
        <translation>Total number of targets to place: %1</translation>
    </message>
    <message>
        <source>{HZ %1mm : %2} </source>
        <translation>{HZ %1mm: %2} </translation>
    </message>
    <message>
        <source>] - Cible </source>
        <translation>] - Target </translation>
    </message>
    <message>
        <source>%1mm / à %2m / </source>
        <translation>%1mm / at %2m / </translation>
    </message>
    <message>
        <source>Fichier de gestion de stock : %1</source>
        <translation>Stock file: %1</translation>
    </message>
    <message>
        <source>  =&gt;  HZ : %1 mm</source>
        <translation>  =&gt;  HZ: %1 mm</translation>
    </message>
    <message>
        <source> avec réducteur de HZ : %1 mm</source>
        <translation> with HZ reducer: %1 mm</translation>
    </message>
    <message>
        <source>Le règlement ne contient aucune règle.</source>
        <translation>The rule set holds no rule.</translation>
    </message>
    <message>
        <source>Toutes les règles sont respectées.</source>
        <translation>Every rule is met.</translation>
    </message>
    <message>
        <source>1 règle sur %1 n&apos;est pas respectée.</source>
        <translation>1 rule of %1 is not met.</translation>
    </message>
    <message>
        <source>%1 règles sur %2 ne sont pas respectées.</source>
        <translation>%1 rules of %2 are not met.</translation>
    </message>
    <message>
        <source>Lignes non vérifiées (distance sans hit zone) : %1.</source>
        <translation>Lines not checked (distance without hit zone): %1.</translation>
    </message>
    <message>
        <source>Règlement : %1</source>
        <translation>Rule set: %1</translation>
    </message>
    <message>
        <source>Source : %1</source>
        <translation>Source: %1</translation>
    </message>
    <message>
        <source>Parcours : %1 (%2 cible)</source>
        <translation>Course: %1 (%2 target)</translation>
    </message>
    <message>
        <source>Parcours : %1 (%2 cibles)</source>
        <translation>Course: %1 (%2 targets)</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>    Constaté : %1</source>
        <translation>    Found: %1</translation>
    </message>
    <message>
        <source>    Ligne en faute : %1</source>
        <translation>    Line at fault: %1</translation>
    </message>
    <message>
        <source>    Lignes en faute : %1</source>
        <translation>    Lines at fault: %1</translation>
    </message>
    <message>
        <source>N°</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Dist.</source>
        <translation>Dist.</translation>
    </message>
    <message>
        <source>HZ</source>
        <translation>HZ</translation>
    </message>
    <message>
        <source>Pos.</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Carte de score</source>
        <translation>Score card</translation>
    </message>
    <message>
        <source>Carte de score : %1</source>
        <translation>Score card: %1</translation>
    </message>
    <message>
        <source>Match :</source>
        <translation>Match:</translation>
    </message>
    <message>
        <source>Date :</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Tireur :</source>
        <translation>Shooter:</translation>
    </message>
    <message>
        <source>Classe :</source>
        <translation>Class:</translation>
    </message>
    <message>
        <source>Total :</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Signature du tireur</source>
        <translation>Shooter&apos;s signature</translation>
    </message>
    <message>
        <source>Signature du marqueur</source>
        <translation>Scorer&apos;s signature</translation>
    </message>
    <message>
        <source>Position : %1 libre    %2 à genou    %3 debout</source>
        <translation>Position: %1 free    %2 kneeling    %3 standing</translation>
    </message>
    <message>
        <source>Parcours FT</source>
        <translation>FT course</translation>
    </message>
    <message>
        <source>Stock de cibles FT</source>
        <translation>FT target stock</translation>
    </message>
</context>
<context>
    <name>results</name>
    <message>
        <source>a été plus difficile que son rating</source>
        <translation>played harder than its rating</translation>
    </message>
    <message>
        <source>a été plus facile que son rating</source>
        <translation>played easier than its rating</translation>
    </message>
    <message>
        <source>Toutes classes</source>
        <translation>All classes</translation>
    </message>
    <message>
        <source>%1 : ce n&apos;est pas une base de résultats lisible.</source>
        <translation>%1: this is not a readable results base.</translation>
    </message>
    <message>
        <source>%1 : erreur de la base de résultats : %2</source>
        <translation>%1: results base error: %2</translation>
    </message>
    <message>
        <source>Le nom du tireur est vide ou contient un caractère de contrôle.</source>
        <translation>The shooter&apos;s name is empty or holds a control character.</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>mémoire</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>%1 : ouverture impossible de la base de résultats : %2</source>
        <translation>%1: cannot open the results base: %2</translation>
    </message>
    <message>
        <source>%1 : cette base de résultats vient d&apos;une version plus récente du programme (schéma %2) ; elle n&apos;est pas modifiée.</source>
        <translation>%1: this results base comes from a newer version of the program (schema %2); it is left unchanged.</translation>
    </message>
    <message>
        <source>%1 : ce n&apos;est pas une base de résultats (une base SQLite d&apos;un autre programme).</source>
        <translation>%1: this is not a results base (an SQLite base of another program).</translation>
    </message>
    <message>
        <source>Le nom du match est vide ou contient un caractère de contrôle.</source>
        <translation>The match&apos;s name is empty or holds a control character.</translation>
    </message>
    <message>
        <source>Le nom de la saison est vide ou contient un caractère de contrôle.</source>
        <translation>The season&apos;s name is empty or holds a control character.</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas une date AAAA-MM-JJ.</source>
        <translation>&quot;%1&quot; is not a date YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>Le match « %1 » de la saison « %2 » est déjà dans la base.</source>
        <translation>Match &quot;%1&quot; of season &quot;%2&quot; is already in the base.</translation>
    </message>
    <message>
        <source>%1 : ce match n&apos;est pas dans la base.</source>
        <translation>%1: this match is not in the base.</translation>
    </message>
    <message>
        <source>Un score %1 va de 0 à %2.</source>
        <translation>An %1 score runs from 0 to %2.</translation>
    </message>
    <message>
        <source>%1 : le score à changer n&apos;est pas dans la base.</source>
        <translation>%1: the score to change is not in the base.</translation>
    </message>
    <message>
        <source>Le tireur « %1 » est déjà dans ce match.</source>
        <translation>Shooter &quot;%1&quot; is already in this match.</translation>
    </message>
    <message>
        <source>Le nom de la classe est vide ou contient un caractère de contrôle.</source>
        <translation>The class&apos;s name is empty or holds a control character.</translation>
    </message>
    <message>
        <source>%1 : ce tireur n&apos;est pas dans le match.</source>
        <translation>%1: this shooter is not in the match.</translation>
    </message>
    <message>
        <source>Les lignes de cible des scores ne sont pas celles du match.</source>
        <translation>The target lines of the scores are not those of the match.</translation>
    </message>
    <message>
        <source>la ligne de cible %1 n&apos;a pas de Hit Zone, donc pas de Troyer Rating : la calibration demande un rating pour chaque ligne de cible.</source>
        <translation>target line %1 has no hit zone, so no Troyer Rating: the calibration needs a rating for every target line.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1 ligne de cible</source>
        <translation>%1 target line</translation>
    </message>
    <message>
        <source>%1 lignes de cibles</source>
        <translation>%1 target lines</translation>
    </message>
    <message>
        <source>%1 tireur</source>
        <translation>%1 shooter</translation>
    </message>
    <message>
        <source>%1 tireurs</source>
        <translation>%1 shooters</translation>
    </message>
    <message>
        <source>Résultats %1 : %2, %3</source>
        <translation>%1 results: %2, %3</translation>
    </message>
    <message>
        <source>Rang</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Tireur</source>
        <translation>Shooter</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Pourcentage</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>Classe;Rang;Tireur;Total;Maximum;Pourcentage</source>
        <translation>Class;Rank;Shooter;Total;Maximum;Percentage</translation>
    </message>
    <message>
        <source>Sans objet</source>
        <translation>Not applicable</translation>
    </message>
    <message>
        <source>Calibration du parcours : %1, %2</source>
        <translation>Course calibration: %1, %2</translation>
    </message>
    <message>
        <source>Ligne</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Troyer Rating</source>
        <translation>Troyer Rating</translation>
    </message>
    <message>
        <source>Classe</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Réussite (%)</source>
        <translation>Success (%)</translation>
    </message>
    <message>
        <source>Rang rating</source>
        <translation>Rating rank</translation>
    </message>
    <message>
        <source>Rang observé</source>
        <translation>Observed rank</translation>
    </message>
    <message>
        <source>Écart</source>
        <translation>Gap</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Corrélation de Spearman entre rating et difficulté observée : %1</source>
        <translation>Spearman correlation between rating and observed difficulty: %1</translation>
    </message>
    <message>
        <source>Difficulté observée du parcours (taux d&apos;échec moyen) : %1</source>
        <translation>Observed difficulty of the course (mean failure rate): %1</translation>
    </message>
    <message>
        <source>Ligne;Troyer Rating;Classe;Réussite (%);Rang rating;Rang observé;Écart;Verdict</source>
        <translation>Line;Troyer Rating;Class;Success (%);Rating rank;Observed rank;Gap;Verdict</translation>
    </message>
    <message>
        <source>Classement de la saison %1 : les %2 meilleurs pourcentages de chaque tireur</source>
        <translation>League of season %1: the best %2 percentages of each shooter</translation>
    </message>
    <message>
        <source>Aucun match dans cette saison.</source>
        <translation>No match in this season.</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Matchs retenus</source>
        <translation>Matches counted</translation>
    </message>
    <message>
        <source>%1 sur %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Classe;Rang;Tireur;Points;Matchs retenus</source>
        <translation>Class;Rank;Shooter;Points;Matches counted</translation>
    </message>
    <message>
        <source>%1, ligne %2, colonne %3 : %4</source>
        <translation>%1, row %2, column %3: %4</translation>
    </message>
    <message>
        <source>%1, ligne %2 : %3</source>
        <translation>%1, row %2: %3</translation>
    </message>
    <message>
        <source>guillemet ouvert jamais fermé.</source>
        <translation>opening quote never closed.</translation>
    </message>
    <message>
        <source>texte après le guillemet fermant.</source>
        <translation>text after the closing quote.</translation>
    </message>
    <message>
        <source>texte qui n&apos;est pas de l&apos;UTF-8 ou qui contient un caractère de contrôle.</source>
        <translation>text that is not UTF-8 or that holds a control character.</translation>
    </message>
    <message>
        <source>score vide : un score HFT est 2 (tombée), 1 (plaque ou face touchée) ou 0.</source>
        <translation>empty score: an HFT score is 2 (down), 1 (plate or face hit) or 0.</translation>
    </message>
    <message>
        <source>« %1 » : un score HFT est 2 (tombée), 1 (plaque ou face touchée) ou 0.</source>
        <translation>&quot;%1&quot;: an HFT score is 2 (down), 1 (plate or face hit) or 0.</translation>
    </message>
    <message>
        <source>score vide : un score FT est 1 (tombée) ou 0.</source>
        <translation>empty score: an FT score is 1 (down) or 0.</translation>
    </message>
    <message>
        <source>« %1 » : un score FT est 1 (tombée) ou 0.</source>
        <translation>&quot;%1&quot;: an FT score is 1 (down) or 0.</translation>
    </message>
    <message>
        <source>« %1 » au lieu de « Tireur ».</source>
        <translation>&quot;%1&quot; instead of &quot;Tireur&quot;.</translation>
    </message>
    <message>
        <source>rien au lieu de « Classe ».</source>
        <translation>nothing instead of &quot;Classe&quot;.</translation>
    </message>
    <message>
        <source>« %1 » au lieu de « Classe ».</source>
        <translation>&quot;%1&quot; instead of &quot;Classe&quot;.</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un numéro de ligne de cible (un nombre de 1 à 50).</source>
        <translation>&quot;%1&quot; is not a target line number (a number from 1 to 50).</translation>
    </message>
    <message>
        <source>la ligne %1 n&apos;est pas une ligne de cible du parcours (elle n&apos;a pas de distance).</source>
        <translation>line %1 is not a target line of the course (it has no distance).</translation>
    </message>
    <message>
        <source>la ligne %1 a déjà sa colonne (colonne %2).</source>
        <translation>line %1 already has its column (column %2).</translation>
    </message>
    <message>
        <source>la ligne de cible %1 du parcours n&apos;a pas de colonne.</source>
        <translation>target line %1 of the course has no column.</translation>
    </message>
    <message>
        <source>champ manquant : la ligne a %1 champs, l&apos;en-tête %2.</source>
        <translation>missing field: the row has %1 fields, the header %2.</translation>
    </message>
    <message>
        <source>champ en trop : la ligne a %1 champs, l&apos;en-tête %2.</source>
        <translation>extra field: the row has %1 fields, the header %2.</translation>
    </message>
    <message>
        <source>le nom du tireur est vide.</source>
        <translation>the shooter&apos;s name is empty.</translation>
    </message>
    <message>
        <source>le tireur « %1 » figure déjà ligne %2.</source>
        <translation>shooter &quot;%1&quot; is already on row %2.</translation>
    </message>
    <message>
        <source>l&apos;en-tête manque : « Tireur », « Classe » puis une colonne par ligne de cible, séparées par « ; » ou une tabulation.</source>
        <translation>the header is missing: &quot;Tireur&quot;, &quot;Classe&quot;, then one column per target line, separated by &quot;;&quot; or a tab.</translation>
    </message>
    <message>
        <source>aucun tireur : le fichier n&apos;a que son en-tête.</source>
        <translation>no shooter: the file has only its header.</translation>
    </message>
    <message>
        <source>Sans classe</source>
        <translation>No class</translation>
    </message>
</context>
<context>
    <name>rtf</name>
    <message>
        <source>[La suite du document n&apos;est pas affichée : il compte plus de 10 000 lignes.]</source>
        <translation>[The rest of the document is not shown: it has more than 10,000 lines.]</translation>
    </message>
</context>
<context>
    <name>rules</name>
    <message>
        <source>%1 cible</source>
        <translation>%1 target</translation>
    </message>
    <message>
        <source>%1 cibles</source>
        <translation>%1 targets</translation>
    </message>
    <message>
        <source>de %1 à %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>au moins %1</source>
        <translation>at least %1</translation>
    </message>
    <message>
        <source>au plus %1</source>
        <translation>at most %1</translation>
    </message>
    <message>
        <source>plus de %1</source>
        <translation>more than %1</translation>
    </message>
    <message>
        <source> et </source>
        <translation> and </translation>
    </message>
    <message>
        <source>moins de %1</source>
        <translation>less than %1</translation>
    </message>
    <message>
        <source>jusqu&apos;à %1</source>
        <translation>up to %1</translation>
    </message>
    <message>
        <source>en position libre</source>
        <translation>in the free position</translation>
    </message>
    <message>
        <source>à genou</source>
        <translation>kneeling</translation>
    </message>
    <message>
        <source>debout</source>
        <translation>standing</translation>
    </message>
    <message>
        <source> ou </source>
        <translation> or </translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Hit zone de chaque cible : %1</source>
        <translation>Hit zone of every target: %1</translation>
    </message>
    <message>
        <source>Distance de chaque cible : %1</source>
        <translation>Distance of every target: %1</translation>
    </message>
    <message>
        <source>hit zone %1</source>
        <translation>hit zone %1</translation>
    </message>
    <message>
        <source>distance %1</source>
        <translation>distance %1</translation>
    </message>
    <message>
        <source>Nombre de cibles : %1</source>
        <translation>Number of targets: %1</translation>
    </message>
    <message>
        <source>toutes dans les limites</source>
        <translation>all within the limits</translation>
    </message>
    <message>
        <source>%1 hors limites</source>
        <translation>%1 outside the limits</translation>
    </message>
    <message>
        <source>Cibles, %1 : %2</source>
        <translation>Targets, %1: %2</translation>
    </message>
    <message>
        <source>Cibles %1, %2 : %3</source>
        <translation>Targets %1, %2: %3</translation>
    </message>
    <message>
        <source>toutes dans une tranche</source>
        <translation>all within a band</translation>
    </message>
    <message>
        <source>%1 hors des tranches</source>
        <translation>%1 outside the bands</translation>
    </message>
    <message>
        <source>Chaque cible entre dans une tranche</source>
        <translation>Every target falls within a band</translation>
    </message>
    <message>
        <source>Chaque cible %1 entre dans une tranche</source>
        <translation>Every target %1 falls within a band</translation>
    </message>
    <message>
        <source>Hit zones réduites (moins de %1 mm) : au plus %2 % des cibles</source>
        <translation>Reduced hit zones (under %1 mm): at most %2% of the targets</translation>
    </message>
    <message>
        <source>%1 sur %2, soit %3 %</source>
        <translation>%1 of %2, that is %3%</translation>
    </message>
    <message>
        <source>Cibles %1 : %2</source>
        <translation>Targets %1: %2</translation>
    </message>
    <message>
        <source> quelle que soit leur position</source>
        <translation> whatever their position</translation>
    </message>
    <message>
        <source> de hit zone inférieure à %1 mm</source>
        <translation> with a hit zone under %1 mm</translation>
    </message>
    <message>
        <source>%1 ligne</source>
        <translation>%1 line</translation>
    </message>
    <message>
        <source>%1 lignes consécutives</source>
        <translation>%1 consecutive lines</translation>
    </message>
    <message>
        <source>Au plus %1 sur %2</source>
        <translation>At most %1 in %2</translation>
    </message>
    <message>
        <source>jusqu&apos;à %1 sur %2</source>
        <translation>up to %1 in %2</translation>
    </message>
    <message>
        <source>Respectée</source>
        <translation>Met</translation>
    </message>
    <message>
        <source>Non respectée</source>
        <translation>Not met</translation>
    </message>
    <message>
        <source>%1 ne peut dépasser 100</source>
        <translation>%1 cannot be over 100</translation>
    </message>
    <message>
        <source>« %1 »</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>le fichier n&apos;est pas enregistré en UTF-8</source>
        <translation>the file is not saved in UTF-8</translation>
    </message>
    <message>
        <source>une clé ou une table est définie deux fois</source>
        <translation>a key or a table is defined twice</translation>
    </message>
    <message>
        <source>fin de fichier inattendue (texte, tableau ou table non terminé)</source>
        <translation>unexpected end of file (text, array or table not finished)</translation>
    </message>
    <message>
        <source>texte non fermé sur sa ligne, ou caractère de contrôle interdit</source>
        <translation>text not closed on its line, or a control character that is not allowed</translation>
    </message>
    <message>
        <source>séquence d&apos;échappement inconnue dans un texte</source>
        <translation>unknown escape sequence in a text</translation>
    </message>
    <message>
        <source>syntaxe TOML incorrecte</source>
        <translation>incorrect TOML syntax</translation>
    </message>
    <message>
        <source>Règlement non valide</source>
        <translation>Rule set not valid</translation>
    </message>
    <message>
        <source>Règlement %1 non valide</source>
        <translation>Rule set %1 not valid</translation>
    </message>
    <message>
        <source>%1, ligne %2 : %3.</source>
        <translation>%1, line %2: %3.</translation>
    </message>
    <message>
        <source>la tranche n&apos;a ni « min » ni « max », et aucune [couverture] ne l&apos;utilise</source>
        <translation>the band has neither “min” nor “max”, and no [couverture] uses it</translation>
    </message>
    <message>
        <source>clé inconnue %1</source>
        <translation>unknown key %1</translation>
    </message>
    <message>
        <source>clé inconnue %1 dans [%2]</source>
        <translation>unknown key %1 in [%2]</translation>
    </message>
    <message>
        <source>%1 doit être un texte entre guillemets</source>
        <translation>%1 must be a text in quotes</translation>
    </message>
    <message>
        <source>« unite » doit valoir &quot;m&quot; ou &quot;yd&quot;</source>
        <translation>“unite” must be &quot;m&quot; or &quot;yd&quot;</translation>
    </message>
    <message>
        <source>%1 doit être une table</source>
        <translation>%1 must be a table</translation>
    </message>
    <message>
        <source>%1 doit s&apos;écrire [[%2]]</source>
        <translation>%1 must be written [[%2]]</translation>
    </message>
    <message>
        <source>%1 doit être un nombre</source>
        <translation>%1 must be a number</translation>
    </message>
    <message>
        <source>%1 doit être un nombre de %2 à %3 %4</source>
        <translation>%1 must be a number from %2 to %3 %4</translation>
    </message>
    <message>
        <source>%1 doit être un nombre entier positif ou nul</source>
        <translation>%1 must be a whole number, zero or more</translation>
    </message>
    <message>
        <source>%1 doit être un nombre entier d&apos;au moins %2</source>
        <translation>%1 must be a whole number of at least %2</translation>
    </message>
    <message>
        <source>« positions » doit être une liste non vide, par exemple [&quot;debout&quot;, &quot;genou&quot;]</source>
        <translation>“positions” must be a list that is not empty, for example [&quot;debout&quot;, &quot;genou&quot;]</translation>
    </message>
    <message>
        <source>position inconnue %1 (libre, genou ou debout)</source>
        <translation>unknown position %1 (libre, genou or debout)</translation>
    </message>
    <message>
        <source>position inconnue (libre, genou ou debout)</source>
        <translation>unknown position (libre, genou or debout)</translation>
    </message>
    <message>
        <source>« min » et « plus_de » ne vont pas ensemble</source>
        <translation>“min” and “plus_de” do not go together</translation>
    </message>
    <message>
        <source>« max » et « moins_de » ne vont pas ensemble</source>
        <translation>“max” and “moins_de” do not go together</translation>
    </message>
    <message>
        <source>%1 n&apos;a aucune borne (min, max, plus_de ou moins_de)</source>
        <translation>%1 has no bound (min, max, plus_de or moins_de)</translation>
    </message>
    <message>
        <source>la borne basse de %1 dépasse sa borne haute</source>
        <translation>the lower bound of %1 is above its upper bound</translation>
    </message>
    <message>
        <source>« min » dépasse « max »</source>
        <translation>“min” is above “max”</translation>
    </message>
    <message>
        <source>[cibles] demande « min » ou « max »</source>
        <translation>[cibles] needs “min” or “max”</translation>
    </message>
    <message>
        <source>[hit_zones_reduites] demande « sous » et « max_pourcent »</source>
        <translation>[hit_zones_reduites] needs “sous” and “max_pourcent”</translation>
    </message>
    <message>
        <source>[couverture] demande « positions »</source>
        <translation>[couverture] needs “positions”</translation>
    </message>
    <message>
        <source>la tranche demande « hit_zone » ou « distance »</source>
        <translation>the band needs “hit_zone” or “distance”</translation>
    </message>
    <message>
        <source>[[position]] demande « positions »</source>
        <translation>[[position]] needs “positions”</translation>
    </message>
    <message>
        <source>[[position]] demande « min », « max », « hit_zone » ou « distance »</source>
        <translation>[[position]] needs “min”, “max”, “hit_zone” or “distance”</translation>
    </message>
    <message>
        <source>[[repartition]] demande « max » et « lignes »</source>
        <translation>[[repartition]] needs “max” and “lignes”</translation>
    </message>
    <message>
        <source>[[repartition]] demande « positions » ou « hit_zone_sous »</source>
        <translation>[[repartition]] needs “positions” or “hit_zone_sous”</translation>
    </message>
    <message>
        <source>clé ou table imbriquée sur plus de %1 niveaux</source>
        <translation>key or table nested more than %1 levels deep</translation>
    </message>
    <message>
        <source>%1 (colonne %2)</source>
        <translation>%1 (column %2)</translation>
    </message>
    <message>
        <source>Règlement %1 non valide : fichier trop long pour un règlement.</source>
        <translation>Rule set %1 not valid: file too long for a rule set.</translation>
    </message>
    <message>
        <source>Cibles  : %1</source>
        <translation>Targets: %1</translation>
    </message>
</context>
<context>
    <name>setout</name>
    <message>
        <source>Venteux</source>
        <translation>Windy</translation>
    </message>
    <message>
        <source>Venteux ++</source>
        <translation>Windy ++</translation>
    </message>
    <message>
        <source>Dénivelé</source>
        <translation>Slope</translation>
    </message>
    <message>
        <source>Dénivelé ++</source>
        <translation>Slope ++</translation>
    </message>
    <message>
        <source>Luminosité</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>à genou</source>
        <translation>kneeling</translation>
    </message>
    <message>
        <source>debout</source>
        <translation>standing</translation>
    </message>
    <message>
        <source>libre</source>
        <translation>free</translation>
    </message>
    <message>
        <source>Ligne</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Hit zone</source>
        <translation>Hit zone</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Autres marques</source>
        <translation>Other marks</translation>
    </message>
    <message>
        <source>Cible du stock</source>
        <translation>Stock target</translation>
    </message>
    <message>
        <source>Silhouette</source>
        <translation>Silhouette</translation>
    </message>
    <message>
        <source>Réducteur</source>
        <translation>Reducer</translation>
    </message>
    <message>
        <source>réducteur de %1</source>
        <translation>%1 reducer</translation>
    </message>
    <message>
        <source>réducteur</source>
        <translation>reducer</translation>
    </message>
    <message>
        <source>garder le %1</source>
        <translation>keep the %1</translation>
    </message>
    <message>
        <source>retirer le %1</source>
        <translation>remove the %1</translation>
    </message>
    <message>
        <source>aucune</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Aucune ligne à placer : calculez d&apos;abord le parcours.</source>
        <translation>No line to set out: calculate the course first.</translation>
    </message>
    <message>
        <source>Chaque ligne a sa cible dans le stock.</source>
        <translation>Every line has its target in the stock.</translation>
    </message>
    <message>
        <source>%1 de %2 mm</source>
        <translation>%1 of %2 mm</translation>
    </message>
    <message>
        <source>Diamètres à trouver : %1.</source>
        <translation>Diameters to find: %1.</translation>
    </message>
    <message>
        <source>Réducteurs : peuvent être retirés</source>
        <translation>Reducers: may be removed</translation>
    </message>
    <message>
        <source>Réducteurs : restent en place</source>
        <translation>Reducers: stay in place</translation>
    </message>
    <message>
        <source>Lignes sans cible : %1.</source>
        <translation>Lines without a target: %1.</translation>
    </message>
    <message>
        <source>Réducteurs à retirer : %1.</source>
        <translation>Reducers to remove: %1.</translation>
    </message>
    <message>
        <source>Cible du stock non utilisée (hit zone illisible) : %1 « %2 », %3 « %4 ».</source>
        <translation>Stock target not used (unreadable hit zone): %1 “%2”, %3 “%4”.</translation>
    </message>
    <message>
        <source>hit zone</source>
        <translation>hit zone</translation>
    </message>
    <message>
        <source>… et %1 autre cible illisible.</source>
        <translation>… and %1 other unreadable target.</translation>
    </message>
    <message>
        <source>… et %1 autres cibles illisibles.</source>
        <translation>… and %1 other unreadable targets.</translation>
    </message>
    <message>
        <source>Fiche de mise en place du parcours : %1</source>
        <translation>Set-out sheet of the course: %1</translation>
    </message>
    <message>
        <source>Stock de cibles : %1</source>
        <translation>Target stock: %1</translation>
    </message>
    <message>
        <source>Hit Zone non renseignée</source>
        <translation>Hit zone not given</translation>
    </message>
    <message>
        <source>Le stock couvre tout le parcours.</source>
        <translation>The stock covers the whole course.</translation>
    </message>
    <message>
        <source>Il manque %1 cible : %2.</source>
        <translation>%1 target missing: %2.</translation>
    </message>
    <message>
        <source>Il manque %1 cibles : %2.</source>
        <translation>%1 targets missing: %2.</translation>
    </message>
    <message>
        <source>Aucune cible nécessaire : calculez d&apos;abord le parcours.</source>
        <translation>No target needed: calculate the course first.</translation>
    </message>
</context>
<context>
    <name>sheet</name>
    <message>
        <source>Entrez uniquement des valeurs entières.</source>
        <translation>Enter whole numbers only.</translation>
    </message>
    <message>
        <source>&quot;x&quot; doit être saisi en minuscule.</source>
        <translation>&quot;x&quot; must be typed in lower case.</translation>
    </message>
    <message>
        <source>La diamètre de la Hit Zone (en mm) doit être compris entre 10 et 45.</source>
        <translation>The hit zone diameter (in mm) must be between 10 and 45.</translation>
    </message>
    <message>
        <source>La distance de la cible (en m) doit être comprise entre 7 et 50.</source>
        <translation>The target distance (in m) must be between 7 and 50.</translation>
    </message>
    <message>
        <source>Vous devez cocher obligatoirement avec un &quot;x&quot; une et une seule position de tir.</source>
        <translation>You must mark one and only one shooting position with an &quot;x&quot;.</translation>
    </message>
    <message>
        <source>Pour paramétrer le vent, vous devez :</source>
        <translation>To set the wind, you must:</translation>
    </message>
    <message>
        <source>- ne rien cocher si le vent n&apos;est pas gênant,</source>
        <translation>- mark nothing if the wind is no trouble,</translation>
    </message>
    <message>
        <source>- cocher d&apos;un x &quot;Venteux&quot; si le vent n&apos;est gênant qu&apos;à grandes distances de tir et la position de tir reste stable,</source>
        <translation>- mark &quot;Windy&quot; with an x if the wind troubles only the long shooting distances and the shooting position stays steady,</translation>
    </message>
    <message>
        <source>- cocher d&apos;un x &quot;Venteux++&quot; si le vent est gêant à toutes les distances de tir et la position de tir devient instable,</source>
        <translation>- mark &quot;Windy++&quot; with an x if the wind troubles every shooting distance and the shooting position becomes unsteady,</translation>
    </message>
    <message>
        <source>- dans tous les cas, il ne peut y avoir qu&apos;une seule case cochée pour le vent (ou aucune case).</source>
        <translation>- in every case, only one box may be marked for the wind (or no box).</translation>
    </message>
    <message>
        <source>Pour paramétrer le tir en dénivelé, vous devez :</source>
        <translation>To set a shot on a slope, you must:</translation>
    </message>
    <message>
        <source>- ne rien cocher si le dénivelé n&apos;est pas suffisamment significatif,</source>
        <translation>- mark nothing if the slope is not significant enough,</translation>
    </message>
    <message>
        <source>- cocher d&apos;un x &quot;Dénivelé&quot; si le dénivelé est significatif,</source>
        <translation>- mark &quot;Slope&quot; with an x if the slope is significant,</translation>
    </message>
    <message>
        <source>- cocher d&apos;un x &quot;Dénivelé++&quot; si le dénivelé est très important,</source>
        <translation>- mark &quot;Slope++&quot; with an x if the slope is very steep,</translation>
    </message>
    <message>
        <source>- dans tous les cas, il ne peut y avoir qu&apos;une seule case cochée pour le dénivelé (ou aucune case).</source>
        <translation>- in every case, only one box may be marked for the slope (or no box).</translation>
    </message>
    <message>
        <source>Pour paramétrer le tir en condition de luminosité particulière, vous devez :</source>
        <translation>To set a shot in unusual light, you must:</translation>
    </message>
    <message>
        <source>- ne rien cocher si la luminosité est normale,</source>
        <translation>- mark nothing if the light is normal,</translation>
    </message>
    <message>
        <source>- cocher d&apos;un x &quot;Luminosité&quot; si la cible est dans une zone sombre ou très lumineuse.</source>
        <translation>- mark &quot;Light&quot; with an x if the target is in a dark or very bright spot.</translation>
    </message>
    <message>
        <source>Erreur de saisie ligne n° %1 :</source>
        <translation>Input error on line %1:</translation>
    </message>
    <message>
        <source>    Ligne %1</source>
        <translation>    Line %1</translation>
    </message>
    <message>
        <source>Hit Zone (mm)</source>
        <translation>Hit zone (mm)</translation>
    </message>
    <message>
        <source>Distance (m)</source>
        <translation>Distance (m)</translation>
    </message>
    <message>
        <source>Pos. libre</source>
        <translation>Free pos.</translation>
    </message>
    <message>
        <source>Pos. à genou</source>
        <translation>Kneeling pos.</translation>
    </message>
    <message>
        <source>Pos. debout</source>
        <translation>Standing pos.</translation>
    </message>
    <message>
        <source>Venteux</source>
        <translation>Windy</translation>
    </message>
    <message>
        <source>Venteux ++</source>
        <translation>Windy ++</translation>
    </message>
    <message>
        <source>Dénivelé</source>
        <translation>Slope</translation>
    </message>
    <message>
        <source>Dénivelé ++</source>
        <translation>Slope ++</translation>
    </message>
    <message>
        <source>Luminosité</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Troyer Rating</source>
        <translation>Troyer Rating</translation>
    </message>
    <message>
        <source>Une partie du texte collé n&apos;a pas trouvé de place et a été laissée de côté : %1 ligne(s) au-delà de la ligne %2, %3 cellule(s) au-delà de la colonne %4 (%5).</source>
        <translation>Part of the pasted text found no room and was left out: %1 line(s) beyond line %2, %3 cell(s) beyond column %4 (%5).</translation>
    </message>
    <message>
        <source>Une partie du texte collé n&apos;a pas trouvé de place et a été laissée de côté : %1 ligne(s) au-delà de la ligne %2.</source>
        <translation>Part of the pasted text found no room and was left out: %1 line(s) beyond line %2.</translation>
    </message>
    <message>
        <source>Une partie du texte collé n&apos;a pas trouvé de place et a été laissée de côté : %1 cellule(s) au-delà de la colonne %2 (%3).</source>
        <translation>Part of the pasted text found no room and was left out: %1 cell(s) beyond column %2 (%3).</translation>
    </message>
    <message>
        <source>Collage impossible : le texte à coller à partir de la cellule de la ligne %1, colonne %2 (%3) dépasse 1 Mo, la plus grande taille qu&apos;un collage accepte. Rien n&apos;a été collé.</source>
        <translation>Cannot paste: the text to paste from the cell at line %1, column %2 (%3) is over 1 MB, the largest size a paste takes. Nothing was pasted.</translation>
    </message>
    <message>
        <source>Impossible d&apos;insérer une ligne : la dernière ligne du tableau n&apos;est pas vide.</source>
        <translation>Cannot insert a line: the last line of the table is not empty.</translation>
    </message>
    <message>
        <source>Cible %1</source>
        <translation>Target %1</translation>
    </message>
    <message>
        <source>Silhouette cible</source>
        <translation>Target silhouette</translation>
    </message>
    <message>
        <source>Réducteur de HZ (mm)</source>
        <translation>HZ reducer (mm)</translation>
    </message>
</context>
<context>
    <name>text</name>
    <message>
        <source>le caractère « | »</source>
        <translation>the character “|”</translation>
    </message>
    <message>
        <source>un saut de ligne</source>
        <translation>a line break</translation>
    </message>
    <message>
        <source>le caractère de contrôle Ctrl-Z (code 26)</source>
        <translation>the control character Ctrl-Z (code 26)</translation>
    </message>
    <message>
        <source>un caractère invalide</source>
        <translation>an invalid character</translation>
    </message>
    <message>
        <source>le caractère « %1 », que le fichier ne peut pas contenir</source>
        <translation>the character “%1”, which the file cannot hold</translation>
    </message>
    <message>
        <source>le caractère de contrôle de code %1</source>
        <translation>the control character with code %1</translation>
    </message>
    <message>
        <source>un texte valide</source>
        <translation>a valid text</translation>
    </message>
    <message>
        <source>Enregistrement impossible : la cellule de la ligne %1, colonne %2 (%3) contient %4.</source>
        <translation>Cannot save: the cell at line %1, column %2 (%3) contains %4.</translation>
    </message>
    <message>
        <source>Collage impossible : le texte destiné à la cellule de la ligne %1, colonne %2 (%3) contient %4. Rien n&apos;a été collé.</source>
        <translation>Cannot paste: the text meant for the cell at line %1, column %2 (%3) contains %4. Nothing was pasted.</translation>
    </message>
    <message>
        <source>Écriture impossible : la ligne %1 du fichier contient %2.</source>
        <translation>Cannot write: line %1 of the file contains %2.</translation>
    </message>
</context>
</TS>
