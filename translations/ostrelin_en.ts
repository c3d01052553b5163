<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr_FR">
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
        <translation>Awkward wind</translation>
    </message>
    <message>
        <source>Vent très gênant</source>
        <translation>Very awkward wind</translation>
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
        <translation>/ Awkward wind </translation>
    </message>
    <message>
        <source>/ Vent très gênant </source>
        <translation>/ Very awkward wind </translation>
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
</TS>
