<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr_FR">
<context>
    <name>c</name>
    <message>
        <source>b inachevé</source>
        <translation type="unfinished">b unfinished</translation>
    </message>
    <message>
        <source>c vide</source>
        <translation></translation>
    </message>
    <message>
        <source>d Ligne %1</source>
        <translation>d Line</translation>
    </message>
    <message>
        <source>e &amp;Fichier</source>
        <translation>e File</translation>
    </message>
    <message>
        <source>f Nb : </source>
        <translation>f Count:</translation>
    </message>
    <message>
        <source>g bon %1 &amp;x </source>
        <translation>g good %1 &amp;x </translation>
    </message>
    <message>
        <source>z ancien</source>
        <translation>z old</translation>
    </message>
</context>
</TS>
