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
</TS>
