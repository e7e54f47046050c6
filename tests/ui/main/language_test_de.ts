<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A few of the main window's words in German, for the language test; the program's own
     catalogues are in the translations folder. -->
<TS version="2.1" language="de">
<context>
    <name>ui::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Add Car</source>
        <translation>Auto hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
</context>
<context>
    <name>core</name>
    <message>
        <source>The car file cannot be read.</source>
        <translation>Die Autodatei kann nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>ui::HelpWindow</name>
    <message>
        <source>HELP - Pitwright</source>
        <translation>HILFE - Pitwright</translation>
    </message>
</context>
</TS>
