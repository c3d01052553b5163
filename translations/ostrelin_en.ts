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
    <name>ostrelin::ui::TfrmMain</name>
    <message>
        <source>Langue</source>
        <translation>Language</translation>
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
</TS>
