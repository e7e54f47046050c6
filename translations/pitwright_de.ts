<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>core</name>
    <message>
        <source>The car file is damaged: %1</source>
        <translation>Die Autodatei ist beschädigt: %1</translation>
    </message>
    <message>
        <source>it holds no car.fce.</source>
        <translation>sie enthält keine car.fce.</translation>
    </message>
    <message>
        <source>it is not a BIGF archive.</source>
        <translation>sie ist kein BIGF-Archiv.</translation>
    </message>
    <message>
        <source>it is larger than 64 MiB.</source>
        <translation>sie ist größer als 64 MiB.</translation>
    </message>
    <message>
        <source>its directory counts %1 entries, more than 4096.</source>
        <translation>ihr Verzeichnis zählt %1 Einträge, mehr als 4096.</translation>
    </message>
    <message>
        <source>its directory ends before its %1 entries do.</source>
        <translation>ihr Verzeichnis endet vor dem letzten seiner %1 Einträge.</translation>
    </message>
    <message>
        <source>entry %1 has no proper name.</source>
        <translation>Eintrag %1 hat keinen gültigen Namen.</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; lies past the end of the file.</source>
        <translation>der Eintrag &quot;%1&quot; liegt hinter dem Ende der Datei.</translation>
    </message>
    <message>
        <source>car.fce is not a mesh of this game.</source>
        <translation>car.fce ist kein 3D-Modell dieses Spiels.</translation>
    </message>
    <message>
        <source>car.fce counts %1 triangles and %2 vertices, more than 100,000 together.</source>
        <translation>car.fce zählt %1 Dreiecke und %2 Eckpunkte, zusammen mehr als 100.000.</translation>
    </message>
    <message>
        <source>car.fce counts more than 64 parts.</source>
        <translation>car.fce zählt mehr als 64 Teile.</translation>
    </message>
    <message>
        <source>car.fce&apos;s vertex table lies past its end.</source>
        <translation>Die Eckpunkttabelle von car.fce reicht über das Dateiende hinaus.</translation>
    </message>
    <message>
        <source>car.fce&apos;s triangle table lies past its end.</source>
        <translation>Die Dreieckstabelle von car.fce reicht über das Dateiende hinaus.</translation>
    </message>
    <message>
        <source>part %1 (%2)</source>
        <translation>Teil %1 (%2)</translation>
    </message>
    <message>
        <source>car.fce&apos;s %1 points past its vertices.</source>
        <translation>%1 von car.fce verweist über die Eckpunkte hinaus.</translation>
    </message>
    <message>
        <source>car.fce&apos;s %1 points past its triangles.</source>
        <translation>%1 von car.fce verweist über die Dreiecke hinaus.</translation>
    </message>
    <message>
        <source>car.fce&apos;s %1 and %2 share vertices.</source>
        <translation>%1 und %2 von car.fce teilen sich Eckpunkte.</translation>
    </message>
    <message>
        <source>car.fce&apos;s %1 and %2 share triangles.</source>
        <translation>%1 und %2 von car.fce teilen sich Dreiecke.</translation>
    </message>
    <message>
        <source>a triangle of car.fce&apos;s %1 points past the part&apos;s vertices.</source>
        <translation>ein Dreieck von %1 in car.fce verweist über die Eckpunkte des Teils hinaus.</translation>
    </message>
    <message>
        <source>The car file cannot be read.</source>
        <translation>Die Autodatei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The car&apos;s mesh cannot be read: %1</source>
        <translation>Das 3D-Modell des Autos kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>car00.tga is not a TGA picture.</source>
        <translation>car00.tga ist kein TGA-Bild.</translation>
    </message>
    <message>
        <source>car00.tga is not a TGA picture of a kind read here.</source>
        <translation>car00.tga ist kein TGA-Bild einer hier lesbaren Art.</translation>
    </message>
    <message>
        <source>car00.tga has no size, or one over 4096 pixels.</source>
        <translation>car00.tga hat keine Größe oder eine über 4096 Pixel.</translation>
    </message>
    <message>
        <source>car00.tga has pixels of a depth not read here.</source>
        <translation>car00.tga hat Pixel mit einer hier nicht lesbaren Farbtiefe.</translation>
    </message>
    <message>
        <source>car00.tga is cut short.</source>
        <translation>car00.tga ist unvollständig.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Line %1 of %2 is not the name of a folder in Data: a group&apos;s folder is one name, without \ / : * ? &quot; &lt; &gt; |, control characters or a dot or space at its end, and no device name such as CON. Correct that line.</source>
        <translation>Zeile %1 von %2 ist nicht der Name eines Ordners in Data: Der Ordner einer Gruppe hat einen einzigen Namen, ohne \ / : * ? &quot; &lt; &gt; |, ohne Steuerzeichen, ohne Punkt oder Leerzeichen am Ende und ohne Gerätenamen wie CON. Korrigiere diese Zeile.</translation>
    </message>
</context>
<context>
    <name>install</name>
    <message>
        <source>there is no temporary folder to unpack the package in; set TEMP to a folder you can write to</source>
        <translation>es gibt keinen temporären Ordner zum Entpacken des Pakets; setze TEMP auf einen Ordner, in den du schreiben darfst</translation>
    </message>
    <message>
        <source>no folder can be made in %1 to unpack the package in; check the free space there and TEMP</source>
        <translation>in %1 kann kein Ordner zum Entpacken des Pakets angelegt werden; prüfe den freien Speicherplatz dort und TEMP</translation>
    </message>
    <message>
        <source>the package is larger than %1</source>
        <translation>das Paket ist größer als %1</translation>
    </message>
    <message>
        <source>the archiver %1 cannot be copied to %2; check that it is there</source>
        <translation>das Packprogramm %1 kann nicht nach %2 kopiert werden; prüfe, ob es vorhanden ist</translation>
    </message>
    <message>
        <source>the extraction script cannot be written in %1 (%2)</source>
        <translation>das Entpack-Skript kann nicht in %1 geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>the extraction script in %1 cannot be started</source>
        <translation>das Entpack-Skript in %1 kann nicht gestartet werden</translation>
    </message>
</context>
<context>
    <name>install::Installation</name>
    <message>
        <source>the package file cannot be written: %1</source>
        <translation>die Paketdatei kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>the package could not be saved in %1</source>
        <translation>das Paket konnte nicht in %1 gespeichert werden</translation>
    </message>
</context>
<context>
    <name>messages</name>
    <message>
        <source>NFS:HS is not installed on your computer.</source>
        <translation>NFS:HS ist auf deinem Computer nicht installiert.</translation>
    </message>
    <message>
        <source>Searched %1; name the game&apos;s Wine prefix with --prefix.</source>
        <translation>Durchsucht wurde %1; gib das Wine-Präfix des Spiels mit --prefix an.</translation>
    </message>
    <message>
        <source>NFS:HS was not found in a Wine prefix. Searched %1.

Choose the folder of the Wine prefix the game is installed in? Pitwright remembers it for the next start.</source>
        <translation>NFS:HS wurde in keinem Wine-Präfix gefunden. Durchsucht wurde %1.

Den Ordner des Wine-Präfixes wählen, in dem das Spiel installiert ist? Pitwright merkt ihn sich für den nächsten Start.</translation>
    </message>
    <message>
        <source>%1 is not a Wine prefix that NFS:HS is installed in: its system.reg holds no key of the game.

Choose the folder of the Wine prefix the game is installed in, the one holding system.reg and drive_c.</source>
        <translation>%1 ist kein Wine-Präfix, in dem NFS:HS installiert ist: Seine Datei system.reg enthält keinen Schlüssel des Spiels.

Wähle den Ordner des Wine-Präfixes, in dem das Spiel installiert ist – den Ordner mit system.reg und drive_c.</translation>
    </message>
    <message>
        <source>Unable to read %1: %2.
A Wine prefix&apos;s registry is read only from a regular file of at most 256 MB; name the game&apos;s prefix with --prefix.</source>
        <translation>%1 kann nicht gelesen werden: %2.
Die Registry eines Wine-Präfixes wird nur aus einer normalen Datei von höchstens 256 MB gelesen; gib das Präfix des Spiels mit --prefix an.</translation>
    </message>
    <message>
        <source>Unable to read %1: %2.

Choose the folder of the Wine prefix the game is installed in, the one holding system.reg and drive_c.</source>
        <translation>%1 kann nicht gelesen werden: %2.

Wähle den Ordner des Wine-Präfixes, in dem das Spiel installiert ist – den Ordner mit system.reg und drive_c.</translation>
    </message>
    <message>
        <source>The remembered Wine prefix was passed over: unable to read %1: %2.</source>
        <translation>Das gespeicherte Wine-Präfix wurde übergangen: %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Unable to read the settings file %1: %2.
Pitwright goes on without the settings it holds; make it a text file of a few lines key=value.</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden: %2.
Pitwright macht ohne die darin gespeicherten Einstellungen weiter; mach daraus eine Textdatei mit einigen Zeilen der Form Schlüssel=Wert.</translation>
    </message>
    <message>
        <source>Unable to load NFS:HS.</source>
        <translation>NFS:HS kann nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The game&apos;s program %1 was not found.</source>
        <translation>Das Spielprogramm %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The Wine program &quot;%1&quot; was not found. Name the one to use with wine= in %2, or with the PITWRIGHT_WINE environment variable.</source>
        <translation>Das Wine-Programm &quot;%1&quot; wurde nicht gefunden. Gib das zu verwendende Programm mit wine= in %2 an oder mit der Umgebungsvariablen PITWRIGHT_WINE.</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>%1 konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>%1 ended at once with exit status %2.</source>
        <translation>%1 wurde sofort mit dem Exit-Status %2 beendet.</translation>
    </message>
    <message>
        <source>%1 was ended at once by signal %2.</source>
        <translation>%1 wurde sofort durch das Signal %2 beendet.</translation>
    </message>
    <message>
        <source>The last lines of its error output:</source>
        <translation>Die letzten Zeilen seiner Fehlerausgabe:</translation>
    </message>
    <message>
        <source>NFS:HS is running already.</source>
        <translation>NFS:HS läuft bereits.</translation>
    </message>
    <message>
        <source>NFS:HS is running. Quit the game first: its cars and groups cannot change while it runs.</source>
        <translation>NFS:HS läuft. Beende zuerst das Spiel: Seine Autos und Gruppen können nicht geändert werden, solange es läuft.</translation>
    </message>
    <message>
        <source>You already have the maximum amount of cars allowed by NFS:HS. Please remove some cars before adding any more.</source>
        <translation>Du hast bereits die Höchstzahl an Autos, die NFS:HS erlaubt. Bitte entferne einige Autos, bevor du weitere hinzufügst.</translation>
    </message>
    <message>
        <source>Unable to add car. Make sure the information given is correct.</source>
        <translation>Das Auto kann nicht hinzugefügt werden. Prüfe, ob die Angaben richtig sind.</translation>
    </message>
    <message>
        <source>The code name must be exactly 4 characters long.</source>
        <translation>Der Kennname muss genau 4 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>A code name cannot hold any of \ / : * ? &quot; &lt; &gt; | nor end in a dot or a space.</source>
        <translation>Ein Kennname darf keines der Zeichen \ / : * ? &quot; &lt; &gt; | enthalten und nicht auf einen Punkt oder ein Leerzeichen enden.</translation>
    </message>
    <message>
        <source>The code name %1 is already in use.</source>
        <translation>Der Kennname %1 wird bereits verwendet.</translation>
    </message>
    <message>
        <source>No VIV file was chosen.</source>
        <translation>Es wurde keine VIV-Datei gewählt.</translation>
    </message>
    <message>
        <source>The VIV file %1 cannot be found.</source>
        <translation>Die VIV-Datei %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The car folder %1 could not be created: %2.</source>
        <translation>Der Autoordner %1 konnte nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>The VIV file %1 could not be copied: %2.</source>
        <translation>Die VIV-Datei %1 konnte nicht kopiert werden: %2.</translation>
    </message>
    <message>
        <source>The Vidwall picture %1 could not be copied: %2.</source>
        <translation>Das Vidwall-Bild %1 konnte nicht kopiert werden: %2.</translation>
    </message>
    <message>
        <source>The car&apos;s name could not be written to %1.</source>
        <translation>Der Name des Autos konnte nicht in %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>The car&apos;s 3D model could not be read: %1

Install it anyway?</source>
        <translation>Das 3D-Modell des Autos konnte nicht gelesen werden: %1

Trotzdem installieren?</translation>
    </message>
    <message>
        <source>No cars to remove.</source>
        <translation>Keine Autos zum Entfernen vorhanden.</translation>
    </message>
    <message>
        <source>Unable to remove car.</source>
        <translation>Das Auto kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>This car will be moved to the trash. Are you sure you want to remove it :</source>
        <translation>Dieses Auto wird in den Papierkorb verschoben. Möchtest du es wirklich entfernen?</translation>
    </message>
    <message>
        <source>The trash cannot take the car %1.
This action cannot be undone. Are you sure you want to remove this car?</source>
        <translation>Der Papierkorb kann das Auto %1 nicht aufnehmen.
Dieser Vorgang kann nicht rückgängig gemacht werden. Möchtest du dieses Auto wirklich entfernen?</translation>
    </message>
    <message>
        <source>The trash cannot take the car %1. This action cannot be undone: give --delete to remove it for good.</source>
        <translation>Der Papierkorb kann das Auto %1 nicht aufnehmen. Dies kann nicht rückgängig gemacht werden: Mit --delete wird es endgültig entfernt.</translation>
    </message>
    <message>
        <source>There is no car %1; &quot;pitwright list&quot; lists the installed cars.</source>
        <translation>Es gibt kein Auto %1; &quot;pitwright list&quot; zeigt die installierten Autos.</translation>
    </message>
    <message>
        <source>There is no group named &quot;%1&quot;; &quot;pitwright groups&quot; lists them.</source>
        <translation>Es gibt keine Gruppe namens &quot;%1&quot;; &quot;pitwright groups&quot; zeigt sie.</translation>
    </message>
    <message>
        <source>This group has no Traffic folder; the game will not start with it. Switch to it in the window to do it anyway.</source>
        <translation>Diese Gruppe hat keinen Ordner Traffic; das Spiel startet damit nicht. Wechsle im Fenster zu ihr, um es trotzdem zu tun.</translation>
    </message>
    <message>
        <source>NFS:HS is installed in more than one Wine prefix. Name one with --prefix:</source>
        <translation>NFS:HS ist in mehr als einem Wine-Präfix installiert. Gib eines mit --prefix an:</translation>
    </message>
    <message>
        <source>Part of the car %1 is in the trash and part is still in the game folder. Restore it from the trash, then try again.</source>
        <translation>Ein Teil des Autos %1 liegt im Papierkorb, der Rest noch im Spielordner. Stelle es aus dem Papierkorb wieder her und versuche es dann erneut.</translation>
    </message>
    <message>
        <source>Unable to get list of car groups.</source>
        <translation>Die Liste der Autogruppen kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Unable to set active group.</source>
        <translation>Die aktive Gruppe kann nicht festgelegt werden.</translation>
    </message>
    <message>
        <source>Unable to add group.</source>
        <translation>Die Gruppe kann nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>There is a group named &quot;%1&quot; already; choose another name.</source>
        <translation>Es gibt bereits eine Gruppe namens &quot;%1&quot;; wähle einen anderen Namen.</translation>
    </message>
    <message>
        <source>The groups file, groups.txt in the game&apos;s Data folder, could not be read or written.</source>
        <translation>Die Gruppendatei groups.txt im Data-Ordner des Spiels konnte nicht gelesen oder geschrieben werden.</translation>
    </message>
    <message>
        <source>The folders of Data\Cars that are not cars, such as Traffic, could not be copied into it, so it was taken back.</source>
        <translation>Die Ordner in Data\Cars, die keine Autos sind, etwa Traffic, konnten nicht hineinkopiert werden; deshalb wurde die Gruppe wieder entfernt.</translation>
    </message>
    <message>
        <source>It was taken back, but groups.txt in the game&apos;s Data folder could not be set back: it still lists &quot;%1&quot;, without a folder, and making that group active will fail. Check that groups.txt may be written.</source>
        <translation>Die Gruppe wurde wieder entfernt, aber groups.txt im Data-Ordner des Spiels konnte nicht zurückgesetzt werden: Die Datei führt &quot;%1&quot; weiterhin auf, ohne Ordner, und diese Gruppe zu aktivieren wird fehlschlagen. Prüfe, ob groups.txt geschrieben werden darf.</translation>
    </message>
    <message>
        <source>Copying the folders the game needs, such as Traffic, from Data\Cars into the new group...</source>
        <translation>Die Ordner, die das Spiel braucht, etwa Traffic, werden aus Data\Cars in die neue Gruppe kopiert...</translation>
    </message>
    <message>
        <source>This group has no Traffic folder; the game will not start with it. Switch anyway?</source>
        <translation>Dieser Gruppe fehlt der Ordner Traffic; das Spiel startet mit ihr nicht. Trotzdem wechseln?</translation>
    </message>
    <message>
        <source>Windows does not let Pitwright change %1: a game installed under Program Files can be changed only by an administrator.

Start Pitwright again as administrator, to make the change?</source>
        <translation>Windows lässt Pitwright %1 nicht ändern: Ein Spiel, das unter „Programme“ installiert ist, kann nur ein Administrator ändern.

Pitwright als Administrator neu starten, um die Änderung vorzunehmen?</translation>
    </message>
    <message>
        <source>Windows does not let Pitwright change %1. Make sure it is not read-only and that your account may change it.</source>
        <translation>Windows lässt Pitwright %1 nicht ändern. Stelle sicher, dass es nicht schreibgeschützt ist und dass dein Konto es ändern darf.</translation>
    </message>
    <message>
        <source>Pitwright may not change %1: it is read-only for you. Make it writable (for example with chmod u+w), then try again.</source>
        <translation>Pitwright darf %1 nicht ändern: Es ist für dich schreibgeschützt. Mach es beschreibbar (zum Beispiel mit chmod u+w) und versuche es dann erneut.</translation>
    </message>
    <message>
        <source>Drop one car file (.viv) or one car package (.zip) at a time, from a folder of this computer.</source>
        <translation>Ziehe jeweils nur eine Autodatei (.viv) oder ein Autopaket (.zip) aus einem Ordner dieses Computers hierher.</translation>
    </message>
    <message>
        <source>%1 is a folder. Drop a car file (.viv) or a car package (.zip) to install a car.</source>
        <translation>%1 ist ein Ordner. Ziehe eine Autodatei (.viv) oder ein Autopaket (.zip) hierher, um ein Auto zu installieren.</translation>
    </message>
    <message>
        <source>%1 is neither a car file (.viv) nor a car package (.zip), so no car can be installed from it.</source>
        <translation>%1 ist weder eine Autodatei (.viv) noch ein Autopaket (.zip); daraus kann kein Auto installiert werden.</translation>
    </message>
    <message>
        <source>%1 cannot be found. Check its name, and that it is still there.</source>
        <translation>%1 wurde nicht gefunden. Prüfe den Namen und ob die Datei noch vorhanden ist.</translation>
    </message>
    <message>
        <source>The car package %1 cannot be read. Check that it is still there and that you may read it.</source>
        <translation>Das Autopaket %1 kann nicht gelesen werden. Prüfe, ob es noch vorhanden ist und ob du es lesen darfst.</translation>
    </message>
    <message>
        <source>The car package %1 cannot be unpacked: %2.</source>
        <translation>Das Autopaket %1 kann nicht entpackt werden: %2.</translation>
    </message>
    <message>
        <source>The car package %1 holds no car.viv, so there is no car to install. Check that it is a car package for NFS:HS, or unpack it yourself and drop its .viv file.</source>
        <translation>Das Autopaket %1 enthält keine car.viv, es gibt also kein Auto zu installieren. Prüfe, ob es ein Autopaket für NFS:HS ist, oder entpacke es selbst und ziehe seine .viv-Datei hierher.</translation>
    </message>
    <message>
        <source>This address could not be opened: %2.

%1

Copy it from here to open it yourself.</source>
        <translation>Diese Adresse konnte nicht geöffnet werden: %2.

%1

Kopiere sie von hier, um sie selbst zu öffnen.</translation>
    </message>
    <message>
        <source>Windows has no program set to open such addresses</source>
        <translation>In Windows ist kein Programm zum Öffnen solcher Adressen eingestellt</translation>
    </message>
    <message>
        <source>Windows could not open it (error %1)</source>
        <translation>Windows konnte sie nicht öffnen (Fehler %1)</translation>
    </message>
    <message>
        <source>xdg-open, which opens addresses on Linux, was not found; install it (Debian: xdg-utils)</source>
        <translation>xdg-open, das unter Linux Adressen öffnet, wurde nicht gefunden; installiere es (Debian: xdg-utils)</translation>
    </message>
    <message>
        <source>xdg-open could not be started</source>
        <translation>xdg-open konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>xdg-open found no web browser or mail program for it</source>
        <translation>xdg-open hat dafür keinen Webbrowser und kein Mailprogramm gefunden</translation>
    </message>
    <message>
        <source>xdg-open could not open it (exit status %1)</source>
        <translation>xdg-open konnte sie nicht öffnen (Exit-Status %1)</translation>
    </message>
    <message>
        <source>Unable to connect to server. Please make sure you are connected to the internet.</source>
        <translation>Keine Verbindung zum Server möglich. Bitte stelle sicher, dass du mit dem Internet verbunden bist.</translation>
    </message>
    <message>
        <source>This server has not been set up properly for Pitwright yet! Please contact the admin of the server.</source>
        <translation>Dieser Server ist noch nicht richtig für Pitwright eingerichtet! Bitte wende dich an den Administrator des Servers.</translation>
    </message>
    <message>
        <source>404 Not Found</source>
        <translation>404 Nicht gefunden</translation>
    </message>
    <message>
        <source>Request Timed Out</source>
        <translation>Zeitüberschreitung der Anforderung</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a web address (http:// or https://).</source>
        <translation>&quot;%1&quot; ist keine Webadresse (http:// oder https://).</translation>
    </message>
    <message>
        <source>The site&apos;s list of cars ends inside a line (each of its lines ends with CR LF), so it cannot be read whole.</source>
        <translation>Die Autoliste der Seite endet mitten in einer Zeile (jede ihrer Zeilen endet mit CR LF), daher kann sie nicht vollständig gelesen werden.</translation>
    </message>
    <message>
        <source>The site&apos;s list of cars holds no car.</source>
        <translation>Die Autoliste der Seite enthält kein Auto.</translation>
    </message>
    <message>
        <source>The site&apos;s list of cars gives this car no screenshot address.</source>
        <translation>Die Autoliste der Seite nennt für dieses Auto keine Screenshot-Adresse.</translation>
    </message>
    <message>
        <source>The server sent a web page, not a picture.</source>
        <translation>Der Server hat eine Webseite geschickt, kein Bild.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is not a picture.</source>
        <translation>Die Antwort des Servers ist kein Bild.</translation>
    </message>
    <message>
        <source>The screenshot could not be saved as %1 in the temporary folder.</source>
        <translation>Der Screenshot konnte nicht als %1 im temporären Ordner gespeichert werden.</translation>
    </message>
    <message>
        <source>Error while downloading  -- </source>
        <translation>Fehler beim Herunterladen  -- </translation>
    </message>
    <message>
        <source>Still downloading, are you sure you want to cancel?</source>
        <translation>Der Download läuft noch. Möchtest du ihn wirklich abbrechen?</translation>
    </message>
    <message>
        <source>Still unpacking the car, are you sure you want to cancel its installation?

If not, this window closes once the car is unpacked, and Add Car opens with it the next time you choose it.</source>
        <translation>Das Auto wird noch entpackt. Möchtest du die Installation wirklich abbrechen?

Wenn nicht, schließt sich dieses Fenster, sobald das Auto entpackt ist, und „Auto hinzufügen“ öffnet sich damit, wenn du es das nächste Mal wählst.</translation>
    </message>
    <message>
        <source>the package could not be unpacked in time</source>
        <translation>das Paket konnte nicht rechtzeitig entpackt werden</translation>
    </message>
    <message>
        <source>the package holds no car.viv</source>
        <translation>das Paket enthält keine car.viv</translation>
    </message>
    <message>
        <source>The settings could not be saved in the registry. If the game or another program of its Wine prefix is running, close it and press OK again.</source>
        <translation>Die Einstellungen konnten nicht in der Registry gespeichert werden. Wenn das Spiel oder ein anderes Programm seines Wine-Präfixes läuft, beende es und klicke erneut auf OK.</translation>
    </message>
    <message>
        <source>The time-outs are seconds from 5 to 3600.</source>
        <translation>Die Zeitlimits müssen zwischen 5 und 3600 Sekunden liegen.</translation>
    </message>
    <message>
        <source>Type the proxy server&apos;s address: a host name or an IP address.</source>
        <translation>Gib die Adresse des Proxyservers ein: einen Hostnamen oder eine IP-Adresse.</translation>
    </message>
    <message>
        <source>Type the proxy server&apos;s port: a number from 1 to 65535.</source>
        <translation>Gib den Port des Proxyservers ein: eine Zahl von 1 bis 65535.</translation>
    </message>
</context>
<context>
    <name>net::HttpTransfer</name>
    <message>
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>The server&apos;s answer is larger than %1.</source>
        <translation>Die Antwort des Servers ist größer als %1.</translation>
    </message>
    <message>
        <source>The answer could not be written: %1.</source>
        <translation>Die Antwort konnte nicht geschrieben werden: %1.</translation>
    </message>
    <message>
        <source>The server at %1 sent its answer too slowly: less than %2 in %3.</source>
        <translation>Der Server %1 hat seine Antwort zu langsam geschickt: weniger als %2 in %3.</translation>
    </message>
    <message>
        <source>The server at %1 sent nothing for %2.</source>
        <translation>Der Server %1 hat %2 lang nichts geschickt.</translation>
    </message>
    <message>
        <source>The server at %1 refused the connection: no web server is running there.</source>
        <translation>Der Server %1 hat die Verbindung abgelehnt: Dort läuft kein Webserver.</translation>
    </message>
    <message>
        <source>No server named %1 was found. Check the address, and that this computer is connected to the internet.</source>
        <translation>Es wurde kein Server namens %1 gefunden. Prüfe die Adresse und ob dieser Computer mit dem Internet verbunden ist.</translation>
    </message>
    <message>
        <source>The server at %1 closed the connection before its answer was complete.</source>
        <translation>Der Server %1 hat die Verbindung getrennt, bevor seine Antwort vollständig war.</translation>
    </message>
    <message>
        <source>The proxy server could not be used: %1. Check the proxy in Tools &gt; Options.</source>
        <translation>Der Proxyserver konnte nicht verwendet werden: %1. Prüfe den Proxy unter Extras &gt; Optionen.</translation>
    </message>
    <message>
        <source>The secure connection to %1 failed: %2.</source>
        <translation>Die sichere Verbindung zu %1 ist fehlgeschlagen: %2.</translation>
    </message>
    <message>
        <source>The answer of the server at %1 could not be read: %2.</source>
        <translation>Die Antwort des Servers %1 konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The server at %1 answered %2.</source>
        <translation>Der Server %1 hat mit %2 geantwortet.</translation>
    </message>
</context>
<context>
    <name>ui::AboutDialog</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>(c) 2000 Hollowfen. All rights reserved.</source>
        <translation>(c) 2000 Hollowfen. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Written by Hollowfen</source>
        <translation>Geschrieben von Hollowfen</translation>
    </message>
    <message>
        <source>Thanks to Dan Fowler and
www.hscentral.net</source>
        <translation>Dank an Dan Fowler und
www.hscentral.net</translation>
    </message>
    <message>
        <source>Need for Speed is a trademark of
Electronic Arts. www.ea.com</source>
        <translation>Need for Speed ist eine Marke von
Electronic Arts. www.ea.com</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>HI</source>
        <translation>HALLO</translation>
    </message>
    <message>
        <source>[WEBSITE]</source>
        <translation>[WEBSITE]</translation>
    </message>
    <message>
        <source>[EMAIL]</source>
        <translation>[EMAIL]</translation>
    </message>
</context>
<context>
    <name>ui::ActiveGroupDialog</name>
    <message>
        <source>Active Group</source>
        <translation>Aktive Gruppe</translation>
    </message>
    <message>
        <source>&amp;GROUPS :</source>
        <translation>&amp;GRUPPEN:</translation>
    </message>
    <message>
        <source>ACTIVE GROUP :</source>
        <translation>AKTIVE GRUPPE:</translation>
    </message>
    <message>
        <source>GROUPS :</source>
        <translation>GRUPPEN:</translation>
    </message>
    <message>
        <source>Only the cars of the active group are in the game. Help &gt; Groups tells more.</source>
        <translation>Nur die Autos der aktiven Gruppe sind im Spiel. Mehr dazu unter Hilfe &gt; Gruppen.</translation>
    </message>
    <message>
        <source>&amp;Set Active Group</source>
        <translation>&amp;Aktivieren</translation>
    </message>
</context>
<context>
    <name>ui::AddCarDialog</name>
    <message>
        <source>Add Car</source>
        <translation>Auto hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Full Name : </source>
        <translation>&amp;Name des Autos: </translation>
    </message>
    <message>
        <source>&amp;Unique Code Name (4) :</source>
        <translation>&amp;Kennname (4 Zeichen):</translation>
    </message>
    <message>
        <source>&amp;VIV File :</source>
        <translation>&amp;VIV-Datei:</translation>
    </message>
    <message>
        <source>Vi&amp;dwall :</source>
        <translation>Vi&amp;dwall:</translation>
    </message>
    <message>
        <source>Other File : </source>
        <translation>Andere Datei: </translation>
    </message>
    <message>
        <source>Choose the VIV file</source>
        <translation>VIV-Datei wählen</translation>
    </message>
    <message>
        <source>Choose the Vidwall picture</source>
        <translation>Vidwall-Bild wählen</translation>
    </message>
    <message>
        <source>Choose the other file</source>
        <translation>Andere Datei wählen</translation>
    </message>
    <message>
        <source>&amp;Add Car</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Select VIV File</source>
        <translation>VIV-Datei auswählen</translation>
    </message>
    <message>
        <source>Select Vidwall File</source>
        <translation>Vidwall-Datei auswählen</translation>
    </message>
    <message>
        <source>Select Other File 2</source>
        <translation>Andere Datei 2 auswählen</translation>
    </message>
</context>
<context>
    <name>ui::AddGroupDialog</name>
    <message>
        <source>Add Group</source>
        <translation>Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Group Name : </source>
        <translation>&amp;Gruppe: </translation>
    </message>
    <message>
        <source>&amp;Add Group</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ui::ButtonDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
</context>
<context>
    <name>ui::CarMeshPreview</name>
    <message>
        <source>Car Mesh Preview - %1</source>
        <translation>Modellvorschau - %1</translation>
    </message>
</context>
<context>
    <name>ui::DownloadWindow</name>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Download Cars - Pitwright</source>
        <translation>Autos herunterladen - Pitwright</translation>
    </message>
    <message>
        <source>Site URL :</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Cars available at site for download :</source>
        <translation>Auf der Seite verfügbare Autos:</translation>
    </message>
    <message>
        <source>Screen Shot :</source>
        <translation>Screenshot:</translation>
    </message>
    <message>
        <source>Downloading in Progress</source>
        <translation>Download läuft</translation>
    </message>
    <message>
        <source>%1/%2 Completed</source>
        <translation>%1/%2 fertig</translation>
    </message>
    <message>
        <source>Progress unknown! You will be informed when the download completes.</source>
        <translation>Fortschritt unbekannt! Du wirst benachrichtigt, sobald der Download fertig ist.</translation>
    </message>
    <message>
        <source>Download and Install Car</source>
        <translation>Laden und installieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Contacting site...</source>
        <translation>Seite wird gesucht...</translation>
    </message>
    <message>
        <source>Connecting to site...</source>
        <translation>Verbindung zur Seite wird hergestellt...</translation>
    </message>
    <message>
        <source>Requesting data...</source>
        <translation>Daten werden angefordert...</translation>
    </message>
    <message>
        <source>Retrieving response...</source>
        <translation>Antwort wird empfangen...</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Verbindung wird getrennt...</translation>
    </message>
    <message>
        <source>the car has no package address</source>
        <translation>für das Auto ist keine Paketadresse angegeben</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no web address a package can be fetched from</source>
        <translation>&quot;%1&quot; ist keine Webadresse, von der ein Paket geladen werden kann</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Wird heruntergeladen...</translation>
    </message>
    <message>
        <source>%1/s, %2 left</source>
        <translation>%1/s, noch %2</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
</context>
<context>
    <name>ui::ErrorWindow</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Whoops... An error has occurred.</source>
        <translation>Hoppla... Ein Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ui::HelpWindow</name>
    <message>
        <source>usually &lt;b&gt;&quot;C:\PROGRAM FILES\ELECTRONIC ARTS\NEED FOR SPEED HIGH STAKES&quot;&lt;/b&gt;</source>
        <translation>normalerweise &lt;b&gt;&quot;C:\PROGRAMME\ELECTRONIC ARTS\NEED FOR SPEED HIGH STAKES&quot;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>HELP - Pitwright</source>
        <translation>HILFE - Pitwright</translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation>Hilfethema</translation>
    </message>
    <message>
        <source>Downloading Cars</source>
        <translation>Autos herunterladen</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
</context>
<context>
    <name>ui::MainWindow</name>
    <message>
        <source>Windows keeps this car for the game in your VirtualStore folder, %1</source>
        <translation>Windows hält dieses Auto für das Spiel in deinem VirtualStore-Ordner bereit: %1</translation>
    </message>
    <message>
        <source>INSTALLED CARS :</source>
        <translation>AUTOS:</translation>
    </message>
    <message>
        <source>CAR NAME :</source>
        <translation>NAME:</translation>
    </message>
    <message>
        <source>Add Car</source>
        <translation>Auto hinzufügen</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Neue Gruppe</translation>
    </message>
    <message>
        <source>Remove Car</source>
        <translation>Auto entfernen</translation>
    </message>
    <message>
        <source>Active Group</source>
        <translation>Aktive Gruppe</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Add Car</source>
        <translation>Auto &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove Car</source>
        <translation>Auto &amp;entfernen</translation>
    </message>
    <message>
        <source>A&amp;dd Group</source>
        <translation>&amp;Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>A&amp;ctive Group</source>
        <translation>&amp;Aktive Gruppe</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Car &amp;Mesh Preview</source>
        <translation>&amp;Modellvorschau</translation>
    </message>
    <message>
        <source>&amp;Advertisements</source>
        <translation>&amp;Werbung</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Download Cars</source>
        <translation>&amp;Autos herunterladen</translation>
    </message>
    <message>
        <source>&amp;Other</source>
        <translation>&amp;Andere</translation>
    </message>
    <message>
        <source>Check for &amp;Update</source>
        <translation>Nach &amp;Updates suchen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Links</source>
        <translation>&amp;Links</translation>
    </message>
    <message>
        <source>NFS HS &amp;Tool Store</source>
        <translation>NFS HS &amp;Tool Store</translation>
    </message>
    <message>
        <source>EA &amp;Racing</source>
        <translation>EA &amp;Racing</translation>
    </message>
    <message>
        <source>&amp;Electronic Arts</source>
        <translation>&amp;Electronic Arts</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Downloading Cars</source>
        <translation>&amp;Autos herunterladen</translation>
    </message>
    <message>
        <source>&amp;Groups</source>
        <translation>&amp;Gruppen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>NFS:HS Running</source>
        <translation>NFS:HS läuft</translation>
    </message>
    <message>
        <source>Load NFS:HS</source>
        <translation>NFS:HS starten</translation>
    </message>
    <message>
        <source>&amp;Load NFS:HS</source>
        <translation>NFS:HS &amp;starten</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>GROUP : %1</source>
        <translation>GRUPPE: %1</translation>
    </message>
    <message>
        <source>%1 (VirtualStore)</source>
        <translation>%1 (VirtualStore)</translation>
    </message>
    <message>
        <source>Enter URL of site : </source>
        <translation>URL der Seite eingeben: </translation>
    </message>
</context>
<context>
    <name>ui::OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>WARNING : These settings are for advanced users only!</source>
        <translation>WARNUNG: Diese Einstellungen sind nur für erfahrene Benutzer!</translation>
    </message>
    <message>
        <source>Proxy Server</source>
        <translation>Proxyserver</translation>
    </message>
    <message>
        <source>&amp;Use settings from Microsoft Internet Explorer</source>
        <translation>Einstellungen des Internet Explorers &amp;verwenden</translation>
    </message>
    <message>
        <source>&amp;Use the system&apos;s proxy settings</source>
        <translation>Proxy-Einstellungen des Systems &amp;verwenden</translation>
    </message>
    <message>
        <source>&amp;Direct Connection to the Internet</source>
        <translation>&amp;Direkte Verbindung zum Internet</translation>
    </message>
    <message>
        <source>Use &amp;Proxy Server</source>
        <translation>&amp;Proxyserver verwenden</translation>
    </message>
    <message>
        <source>Server &amp;Address :</source>
        <translation>Server&amp;adresse:</translation>
    </message>
    <message>
        <source>P&amp;ort :</source>
        <translation>P&amp;ort:</translation>
    </message>
    <message>
        <source>Request Timeout</source>
        <translation>Zeitlimit</translation>
    </message>
    <message>
        <source>&amp;Screen Shot : </source>
        <translation>&amp;Screenshot: </translation>
    </message>
    <message>
        <source>Do&amp;wnloading Cars : </source>
        <translation>Autos &amp;herunterladen: </translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ui::PrefixChooser</name>
    <message>
        <source>Choose Wine Prefix</source>
        <translation>Wine-Präfix wählen</translation>
    </message>
    <message>
        <source>NFS:HS is installed in more than one Wine prefix. Choose the one to work on :</source>
        <translation>NFS:HS ist in mehr als einem Wine-Präfix installiert. Wähle das, mit dem du arbeiten willst:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Choose Folder...</source>
        <translation>Ordner wählen...</translation>
    </message>
    <message>
        <source>Choose the Wine Prefix of NFS:HS</source>
        <translation>Wine-Präfix von NFS:HS wählen</translation>
    </message>
</context>
<context>
    <name>ui::RemoveCarDialog</name>
    <message>
        <source>Remove Car</source>
        <translation>Auto entfernen</translation>
    </message>
    <message>
        <source>&amp;Remove Car</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
