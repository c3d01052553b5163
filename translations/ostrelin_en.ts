<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr_FR">
<context>
    <name>files</name>
    <message>
        <source>Ce nom de fichier ne peut pas être retenu pour le prochain démarrage : %1</source>
        <translation>This file name cannot be kept for the next start: %1</translation>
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
