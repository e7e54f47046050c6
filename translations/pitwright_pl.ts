<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>core</name>
    <message>
        <source>The car file is damaged: %1</source>
        <translation>Plik samochodu jest uszkodzony: %1</translation>
    </message>
    <message>
        <source>it holds no car.fce.</source>
        <translation>nie zawiera pliku car.fce.</translation>
    </message>
    <message>
        <source>it is not a BIGF archive.</source>
        <translation>nie jest archiwum BIGF.</translation>
    </message>
    <message>
        <source>it is larger than 64 MiB.</source>
        <translation>jest większy niż 64 MiB.</translation>
    </message>
    <message>
        <source>its directory counts %1 entries, more than 4096.</source>
        <translation>jego katalog liczy %1 pozycji, więcej niż 4096.</translation>
    </message>
    <message>
        <source>its directory ends before its %1 entries do.</source>
        <translation>jego katalog kończy się przed końcem swoich %1 pozycji.</translation>
    </message>
    <message>
        <source>entry %1 has no proper name.</source>
        <translation>pozycja %1 nie ma poprawnej nazwy.</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; lies past the end of the file.</source>
        <translation>pozycja „%1” wykracza poza koniec pliku.</translation>
    </message>
    <message>
        <source>car.fce is not a mesh of this game.</source>
        <translation>car.fce nie jest siatką z tej gry.</translation>
    </message>
    <message>
        <source>car.fce counts %1 triangles and %2 vertices, more than 100,000 together.</source>
        <translation>car.fce liczy %1 trójkątów i %2 wierzchołków, razem ponad 100 000.</translation>
    </message>
    <message>
        <source>car.fce counts more than 64 parts.</source>
        <translation>car.fce liczy ponad 64 części.</translation>
    </message>
    <message>
        <source>car.fce&apos;s vertex table lies past its end.</source>
        <translation>tablica wierzchołków car.fce wykracza poza koniec pliku.</translation>
    </message>
    <message>
        <source>car.fce&apos;s triangle table lies past its end.</source>
        <translation>tablica trójkątów car.fce wykracza poza koniec pliku.</translation>
    </message>
    <message>
        <source>part %1 (%2)</source>
        <translation>część %1 (%2)</translation>
    </message>
    <message>
        <source>car.fce&apos;s %1 points past its vertices.</source>
        <translation>%1 pliku car.fce wskazuje poza swoje wierzchołki.</translation>
    </message>
    <message>
        <source>car.fce&apos;s %1 points past its triangles.</source>
        <translation>%1 pliku car.fce wskazuje poza swoje trójkąty.</translation>
    </message>
    <message>
        <source>car.fce&apos;s %1 and %2 share vertices.</source>
        <translation>%1 i %2 pliku car.fce mają wspólne wierzchołki.</translation>
    </message>
    <message>
        <source>car.fce&apos;s %1 and %2 share triangles.</source>
        <translation>%1 i %2 pliku car.fce mają wspólne trójkąty.</translation>
    </message>
    <message>
        <source>a triangle of car.fce&apos;s %1 points past the part&apos;s vertices.</source>
        <translation>trójkąt z %1 pliku car.fce wskazuje poza wierzchołki tej części.</translation>
    </message>
    <message>
        <source>The car file cannot be read.</source>
        <translation>Nie można odczytać pliku samochodu.</translation>
    </message>
    <message>
        <source>The car&apos;s mesh cannot be read: %1</source>
        <translation>Nie można odczytać siatki samochodu: %1</translation>
    </message>
    <message>
        <source>car00.tga is not a TGA picture.</source>
        <translation>car00.tga nie jest obrazem TGA.</translation>
    </message>
    <message>
        <source>car00.tga is not a TGA picture of a kind read here.</source>
        <translation>car00.tga jest obrazem TGA nieobsługiwanego rodzaju.</translation>
    </message>
    <message>
        <source>car00.tga has no size, or one over 4096 pixels.</source>
        <translation>car00.tga nie ma rozmiaru lub ma rozmiar ponad 4096 pikseli.</translation>
    </message>
    <message>
        <source>car00.tga has pixels of a depth not read here.</source>
        <translation>car00.tga ma nieobsługiwaną głębię kolorów.</translation>
    </message>
    <message>
        <source>car00.tga is cut short.</source>
        <translation>car00.tga jest ucięty.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Line %1 of %2 is not the name of a folder in Data: a group&apos;s folder is one name, without \ / : * ? &quot; &lt; &gt; |, control characters or a dot or space at its end, and no device name such as CON. Correct that line.</source>
        <translation>Wiersz %1 pliku %2 nie jest nazwą folderu w Data: folder grupy to pojedyncza nazwa bez znaków \ / : * ? &quot; &lt; &gt; |, bez znaków sterujących i bez kropki lub spacji na końcu, niebędąca nazwą urządzenia, taką jak CON. Popraw ten wiersz.</translation>
    </message>
</context>
<context>
    <name>install</name>
    <message>
        <source>there is no temporary folder to unpack the package in; set TEMP to a folder you can write to</source>
        <translation>brak folderu tymczasowego do rozpakowania paczki; ustaw TEMP na folder, do którego możesz zapisywać</translation>
    </message>
    <message>
        <source>no folder can be made in %1 to unpack the package in; check the free space there and TEMP</source>
        <translation>nie można utworzyć w %1 folderu do rozpakowania paczki; sprawdź wolne miejsce i zmienną TEMP</translation>
    </message>
    <message>
        <source>the package is larger than %1</source>
        <translation>paczka jest większa niż %1</translation>
    </message>
    <message>
        <source>the archiver %1 cannot be copied to %2; check that it is there</source>
        <translation>nie można skopiować archiwizatora %1 do %2; sprawdź, czy istnieje</translation>
    </message>
    <message>
        <source>the extraction script cannot be written in %1 (%2)</source>
        <translation>nie można zapisać skryptu rozpakowującego w %1 (%2)</translation>
    </message>
    <message>
        <source>the extraction script in %1 cannot be started</source>
        <translation>nie można uruchomić skryptu rozpakowującego w %1</translation>
    </message>
</context>
<context>
    <name>install::Installation</name>
    <message>
        <source>the package file cannot be written: %1</source>
        <translation>nie można zapisać pliku paczki: %1</translation>
    </message>
    <message>
        <source>the package could not be saved in %1</source>
        <translation>nie można zapisać paczki w %1</translation>
    </message>
</context>
<context>
    <name>messages</name>
    <message>
        <source>NFS:HS is not installed on your computer.</source>
        <translation>Gra NFS:HS nie jest zainstalowana na tym komputerze.</translation>
    </message>
    <message>
        <source>Searched %1; name the game&apos;s Wine prefix with --prefix.</source>
        <translation>Przeszukano: %1. Wskaż prefiks Wine gry za pomocą --prefix.</translation>
    </message>
    <message>
        <source>NFS:HS was not found in a Wine prefix. Searched %1.

Choose the folder of the Wine prefix the game is installed in? Pitwright remembers it for the next start.</source>
        <translation>Nie znaleziono NFS:HS w żadnym prefiksie Wine. Przeszukano: %1.

Czy chcesz wybrać folder prefiksu Wine, w którym zainstalowano grę? Pitwright zapamięta go na następne uruchomienie.</translation>
    </message>
    <message>
        <source>%1 is not a Wine prefix that NFS:HS is installed in: its system.reg holds no key of the game.

Choose the folder of the Wine prefix the game is installed in, the one holding system.reg and drive_c.</source>
        <translation>%1 nie jest prefiksem Wine z zainstalowaną grą NFS:HS: jego plik system.reg nie zawiera żadnego klucza gry.

Wybierz folder prefiksu Wine, w którym zainstalowano grę – ten, który zawiera system.reg i drive_c.</translation>
    </message>
    <message>
        <source>Unable to read %1: %2.
A Wine prefix&apos;s registry is read only from a regular file of at most 256 MB; name the game&apos;s prefix with --prefix.</source>
        <translation>Nie można odczytać %1: %2.
Rejestr prefiksu Wine jest odczytywany tylko ze zwykłego pliku o rozmiarze do 256 MB; wskaż prefiks gry za pomocą --prefix.</translation>
    </message>
    <message>
        <source>Unable to read %1: %2.

Choose the folder of the Wine prefix the game is installed in, the one holding system.reg and drive_c.</source>
        <translation>Nie można odczytać %1: %2.

Wybierz folder prefiksu Wine, w którym zainstalowano grę – ten, który zawiera system.reg i drive_c.</translation>
    </message>
    <message>
        <source>The remembered Wine prefix was passed over: unable to read %1: %2.</source>
        <translation>Pominięto zapamiętany prefiks Wine: nie można odczytać %1: %2.</translation>
    </message>
    <message>
        <source>Unable to read the settings file %1: %2.
Pitwright goes on without the settings it holds; make it a text file of a few lines key=value.</source>
        <translation>Nie można odczytać pliku ustawień %1: %2.
Pitwright działa dalej bez zapisanych w nim ustawień; zrób z niego plik tekstowy z kilkoma wierszami klucz=wartość.</translation>
    </message>
    <message>
        <source>Unable to load NFS:HS.</source>
        <translation>Nie można uruchomić NFS:HS.</translation>
    </message>
    <message>
        <source>The game&apos;s program %1 was not found.</source>
        <translation>Nie znaleziono programu gry %1.</translation>
    </message>
    <message>
        <source>The Wine program &quot;%1&quot; was not found. Name the one to use with wine= in %2, or with the PITWRIGHT_WINE environment variable.</source>
        <translation>Nie znaleziono programu Wine „%1”. Wskaż właściwy program wpisem wine= w %2 lub zmienną środowiskową PITWRIGHT_WINE.</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>Nie można uruchomić %1.</translation>
    </message>
    <message>
        <source>%1 ended at once with exit status %2.</source>
        <translation>Program %1 zakończył działanie od razu z kodem wyjścia %2.</translation>
    </message>
    <message>
        <source>%1 was ended at once by signal %2.</source>
        <translation>Program %1 został od razu zakończony sygnałem %2.</translation>
    </message>
    <message>
        <source>The last lines of its error output:</source>
        <translation>Ostatnie wiersze jego wyjścia błędów:</translation>
    </message>
    <message>
        <source>NFS:HS is running already.</source>
        <translation>NFS:HS już działa.</translation>
    </message>
    <message>
        <source>NFS:HS is running. Quit the game first: its cars and groups cannot change while it runs.</source>
        <translation>NFS:HS działa. Najpierw zamknij grę: jej samochodów i grup nie można zmieniać, gdy jest uruchomiona.</translation>
    </message>
    <message>
        <source>You already have the maximum amount of cars allowed by NFS:HS. Please remove some cars before adding any more.</source>
        <translation>Masz już maksymalną liczbę samochodów dozwoloną przez NFS:HS. Usuń kilka samochodów, zanim dodasz kolejne.</translation>
    </message>
    <message>
        <source>Unable to add car. Make sure the information given is correct.</source>
        <translation>Nie można dodać samochodu. Sprawdź, czy podane informacje są poprawne.</translation>
    </message>
    <message>
        <source>The code name must be exactly 4 characters long.</source>
        <translation>Nazwa kodowa musi mieć dokładnie 4 znaki.</translation>
    </message>
    <message>
        <source>A code name cannot hold any of \ / : * ? &quot; &lt; &gt; | nor end in a dot or a space.</source>
        <translation>Nazwa kodowa nie może zawierać znaków \ / : * ? &quot; &lt; &gt; | ani kończyć się kropką lub spacją.</translation>
    </message>
    <message>
        <source>The code name %1 is already in use.</source>
        <translation>Nazwa kodowa %1 jest już używana.</translation>
    </message>
    <message>
        <source>No VIV file was chosen.</source>
        <translation>Nie wybrano pliku VIV.</translation>
    </message>
    <message>
        <source>The VIV file %1 cannot be found.</source>
        <translation>Nie można znaleźć pliku VIV %1.</translation>
    </message>
    <message>
        <source>The car folder %1 could not be created: %2.</source>
        <translation>Nie można utworzyć folderu samochodu %1: %2.</translation>
    </message>
    <message>
        <source>The VIV file %1 could not be copied: %2.</source>
        <translation>Nie można skopiować pliku VIV %1: %2.</translation>
    </message>
    <message>
        <source>The Vidwall picture %1 could not be copied: %2.</source>
        <translation>Nie można skopiować obrazu Vidwall %1: %2.</translation>
    </message>
    <message>
        <source>The car&apos;s name could not be written to %1.</source>
        <translation>Nie można zapisać nazwy samochodu w %1.</translation>
    </message>
    <message>
        <source>The car&apos;s 3D model could not be read: %1

Install it anyway?</source>
        <translation>Nie można odczytać modelu 3D samochodu: %1

Zainstalować go mimo to?</translation>
    </message>
    <message>
        <source>No cars to remove.</source>
        <translation>Brak samochodów do usunięcia.</translation>
    </message>
    <message>
        <source>Unable to remove car.</source>
        <translation>Nie można usunąć samochodu.</translation>
    </message>
    <message>
        <source>This car will be moved to the trash. Are you sure you want to remove it :</source>
        <translation>Ten samochód zostanie przeniesiony do kosza. Czy na pewno chcesz go usunąć:</translation>
    </message>
    <message>
        <source>The trash cannot take the car %1.
This action cannot be undone. Are you sure you want to remove this car?</source>
        <translation>Nie można przenieść samochodu %1 do kosza.
Tej operacji nie można cofnąć. Czy na pewno chcesz usunąć ten samochód?</translation>
    </message>
    <message>
        <source>The trash cannot take the car %1. This action cannot be undone: give --delete to remove it for good.</source>
        <translation>Nie można przenieść samochodu %1 do kosza. Tej operacji nie można cofnąć: podaj --delete, aby usunąć go na stałe.</translation>
    </message>
    <message>
        <source>There is no car %1; &quot;pitwright list&quot; lists the installed cars.</source>
        <translation>Nie ma samochodu %1; „pitwright list” wyświetla zainstalowane samochody.</translation>
    </message>
    <message>
        <source>There is no group named &quot;%1&quot;; &quot;pitwright groups&quot; lists them.</source>
        <translation>Nie ma grupy o nazwie „%1”; „pitwright groups” wyświetla listę grup.</translation>
    </message>
    <message>
        <source>This group has no Traffic folder; the game will not start with it. Switch to it in the window to do it anyway.</source>
        <translation>Ta grupa nie ma folderu Traffic; gra się z nią nie uruchomi. Aby mimo to ją uaktywnić, zrób to w oknie programu.</translation>
    </message>
    <message>
        <source>NFS:HS is installed in more than one Wine prefix. Name one with --prefix:</source>
        <translation>NFS:HS jest zainstalowana w więcej niż jednym prefiksie Wine. Wskaż jeden za pomocą --prefix:</translation>
    </message>
    <message>
        <source>Part of the car %1 is in the trash and part is still in the game folder. Restore it from the trash, then try again.</source>
        <translation>Część samochodu %1 jest w koszu, a część nadal w folderze gry. Przywróć go z kosza i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Unable to get list of car groups.</source>
        <translation>Nie można pobrać listy grup samochodów.</translation>
    </message>
    <message>
        <source>Unable to set active group.</source>
        <translation>Nie można ustawić aktywnej grupy.</translation>
    </message>
    <message>
        <source>Unable to add group.</source>
        <translation>Nie można dodać grupy.</translation>
    </message>
    <message>
        <source>There is a group named &quot;%1&quot; already; choose another name.</source>
        <translation>Grupa o nazwie „%1” już istnieje; wybierz inną nazwę.</translation>
    </message>
    <message>
        <source>The groups file, groups.txt in the game&apos;s Data folder, could not be read or written.</source>
        <translation>Nie można odczytać lub zapisać pliku grup groups.txt w folderze Data gry.</translation>
    </message>
    <message>
        <source>The folders of Data\Cars that are not cars, such as Traffic, could not be copied into it, so it was taken back.</source>
        <translation>Nie można było skopiować do niej folderów z Data\Cars, które nie są samochodami (np. Traffic), więc jej dodanie zostało wycofane.</translation>
    </message>
    <message>
        <source>It was taken back, but groups.txt in the game&apos;s Data folder could not be set back: it still lists &quot;%1&quot;, without a folder, and making that group active will fail. Check that groups.txt may be written.</source>
        <translation>Dodanie grupy wycofano, ale nie można było przywrócić pliku groups.txt w folderze Data gry: nadal figuruje w nim „%1” bez folderu, a uaktywnienie tej grupy się nie powiedzie. Sprawdź, czy do groups.txt można zapisywać.</translation>
    </message>
    <message>
        <source>Copying the folders the game needs, such as Traffic, from Data\Cars into the new group...</source>
        <translation>Kopiowanie folderów potrzebnych grze (np. Traffic) z Data\Cars do nowej grupy...</translation>
    </message>
    <message>
        <source>This group has no Traffic folder; the game will not start with it. Switch anyway?</source>
        <translation>Ta grupa nie ma folderu Traffic; gra się z nią nie uruchomi. Przełączyć mimo to?</translation>
    </message>
    <message>
        <source>Windows does not let Pitwright change %1: a game installed under Program Files can be changed only by an administrator.

Start Pitwright again as administrator, to make the change?</source>
        <translation>System Windows nie pozwala programowi Pitwright zmienić %1: grę zainstalowaną w folderze Program Files może zmieniać tylko administrator.

Uruchomić Pitwright ponownie jako administrator, aby wprowadzić zmianę?</translation>
    </message>
    <message>
        <source>Windows does not let Pitwright change %1. Make sure it is not read-only and that your account may change it.</source>
        <translation>System Windows nie pozwala programowi Pitwright zmienić %1. Sprawdź, czy nie jest tylko do odczytu i czy Twoje konto może to zmieniać.</translation>
    </message>
    <message>
        <source>Pitwright may not change %1: it is read-only for you. Make it writable (for example with chmod u+w), then try again.</source>
        <translation>Pitwright nie może zmienić %1: masz do tego tylko prawo odczytu. Nadaj prawo zapisu (na przykład poleceniem chmod u+w) i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Drop one car file (.viv) or one car package (.zip) at a time, from a folder of this computer.</source>
        <translation>Upuszczaj naraz jeden plik samochodu (.viv) lub jedną paczkę samochodu (.zip), z folderu na tym komputerze.</translation>
    </message>
    <message>
        <source>%1 is a folder. Drop a car file (.viv) or a car package (.zip) to install a car.</source>
        <translation>%1 to folder. Aby zainstalować samochód, upuść plik samochodu (.viv) lub paczkę samochodu (.zip).</translation>
    </message>
    <message>
        <source>%1 is neither a car file (.viv) nor a car package (.zip), so no car can be installed from it.</source>
        <translation>%1 nie jest ani plikiem samochodu (.viv), ani paczką samochodu (.zip), więc nie można z niego zainstalować samochodu.</translation>
    </message>
    <message>
        <source>%1 cannot be found. Check its name, and that it is still there.</source>
        <translation>Nie można znaleźć %1. Sprawdź nazwę i to, czy plik nadal tam jest.</translation>
    </message>
    <message>
        <source>The car package %1 cannot be read. Check that it is still there and that you may read it.</source>
        <translation>Nie można odczytać paczki samochodu %1. Sprawdź, czy nadal tam jest i czy masz prawo do jej odczytu.</translation>
    </message>
    <message>
        <source>The car package %1 cannot be unpacked: %2.</source>
        <translation>Nie można rozpakować paczki samochodu %1: %2.</translation>
    </message>
    <message>
        <source>The car package %1 holds no car.viv, so there is no car to install. Check that it is a car package for NFS:HS, or unpack it yourself and drop its .viv file.</source>
        <translation>Paczka samochodu %1 nie zawiera pliku car.viv, więc nie ma czego zainstalować. Sprawdź, czy to paczka samochodu do NFS:HS, albo rozpakuj ją samodzielnie i upuść jej plik .viv.</translation>
    </message>
    <message>
        <source>This address could not be opened: %2.

%1

Copy it from here to open it yourself.</source>
        <translation>Nie można otworzyć tego adresu: %2.

%1

Skopiuj go stąd i otwórz samodzielnie.</translation>
    </message>
    <message>
        <source>Windows has no program set to open such addresses</source>
        <translation>w systemie Windows nie ustawiono programu do otwierania takich adresów</translation>
    </message>
    <message>
        <source>Windows could not open it (error %1)</source>
        <translation>system Windows nie mógł go otworzyć (błąd %1)</translation>
    </message>
    <message>
        <source>xdg-open, which opens addresses on Linux, was not found; install it (Debian: xdg-utils)</source>
        <translation>nie znaleziono programu xdg-open, który otwiera adresy w systemie Linux; zainstaluj go (Debian: xdg-utils)</translation>
    </message>
    <message>
        <source>xdg-open could not be started</source>
        <translation>nie można uruchomić programu xdg-open</translation>
    </message>
    <message>
        <source>xdg-open found no web browser or mail program for it</source>
        <translation>xdg-open nie znalazł dla niego przeglądarki internetowej ani programu pocztowego</translation>
    </message>
    <message>
        <source>xdg-open could not open it (exit status %1)</source>
        <translation>xdg-open nie mógł go otworzyć (kod wyjścia %1)</translation>
    </message>
    <message>
        <source>Unable to connect to server. Please make sure you are connected to the internet.</source>
        <translation>Nie można połączyć się z serwerem. Sprawdź, czy masz połączenie z Internetem.</translation>
    </message>
    <message>
        <source>This server has not been set up properly for Pitwright yet! Please contact the admin of the server.</source>
        <translation>Ten serwer nie został jeszcze poprawnie przygotowany dla programu Pitwright! Skontaktuj się z administratorem serwera.</translation>
    </message>
    <message>
        <source>404 Not Found</source>
        <translation>404 – nie znaleziono</translation>
    </message>
    <message>
        <source>Request Timed Out</source>
        <translation>Upłynął limit czasu żądania</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a web address (http:// or https://).</source>
        <translation>„%1” nie jest adresem internetowym (http:// lub https://).</translation>
    </message>
    <message>
        <source>The site&apos;s list of cars ends inside a line (each of its lines ends with CR LF), so it cannot be read whole.</source>
        <translation>Lista samochodów serwera urywa się w środku wiersza (każdy jej wiersz kończy się znakami CR LF), więc nie można jej odczytać w całości.</translation>
    </message>
    <message>
        <source>The site&apos;s list of cars holds no car.</source>
        <translation>Lista samochodów serwera nie zawiera żadnego samochodu.</translation>
    </message>
    <message>
        <source>The site&apos;s list of cars gives this car no screenshot address.</source>
        <translation>Lista samochodów serwera nie podaje adresu zrzutu ekranu tego samochodu.</translation>
    </message>
    <message>
        <source>The server sent a web page, not a picture.</source>
        <translation>Serwer wysłał stronę internetową, a nie obraz.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is not a picture.</source>
        <translation>Odpowiedź serwera nie jest obrazem.</translation>
    </message>
    <message>
        <source>The screenshot could not be saved as %1 in the temporary folder.</source>
        <translation>Nie można zapisać zrzutu ekranu jako %1 w folderze tymczasowym.</translation>
    </message>
    <message>
        <source>Error while downloading  -- </source>
        <translation>Błąd podczas pobierania  -- </translation>
    </message>
    <message>
        <source>Still downloading, are you sure you want to cancel?</source>
        <translation>Pobieranie trwa. Czy na pewno chcesz je anulować?</translation>
    </message>
    <message>
        <source>Still unpacking the car, are you sure you want to cancel its installation?

If not, this window closes once the car is unpacked, and Add Car opens with it the next time you choose it.</source>
        <translation>Samochód jest jeszcze rozpakowywany. Czy na pewno chcesz anulować jego instalację?

Jeśli nie, to okno zamknie się po rozpakowaniu samochodu, a okno Dodaj samochód otworzy się z nim, gdy następnym razem je wybierzesz.</translation>
    </message>
    <message>
        <source>the package could not be unpacked in time</source>
        <translation>nie udało się rozpakować paczki w wyznaczonym czasie</translation>
    </message>
    <message>
        <source>the package holds no car.viv</source>
        <translation>paczka nie zawiera pliku car.viv</translation>
    </message>
    <message>
        <source>The settings could not be saved in the registry. If the game or another program of its Wine prefix is running, close it and press OK again.</source>
        <translation>Nie można zapisać ustawień w rejestrze. Jeśli gra lub inny program z jej prefiksu Wine jest uruchomiony, zamknij go i ponownie naciśnij OK.</translation>
    </message>
    <message>
        <source>The time-outs are seconds from 5 to 3600.</source>
        <translation>Limity czasu to liczba sekund od 5 do 3600.</translation>
    </message>
    <message>
        <source>Type the proxy server&apos;s address: a host name or an IP address.</source>
        <translation>Wpisz adres serwera proxy: nazwę hosta lub adres IP.</translation>
    </message>
    <message>
        <source>Type the proxy server&apos;s port: a number from 1 to 65535.</source>
        <translation>Wpisz port serwera proxy: liczbę od 1 do 65535.</translation>
    </message>
</context>
<context>
    <name>net::HttpTransfer</name>
    <message>
        <source>1 second</source>
        <translation>1 s</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>The server&apos;s answer is larger than %1.</source>
        <translation>Odpowiedź serwera jest większa niż %1.</translation>
    </message>
    <message>
        <source>The answer could not be written: %1.</source>
        <translation>Nie można zapisać odpowiedzi: %1.</translation>
    </message>
    <message>
        <source>The server at %1 sent its answer too slowly: less than %2 in %3.</source>
        <translation>Serwer %1 wysyłał odpowiedź zbyt wolno: mniej niż %2 w ciągu %3.</translation>
    </message>
    <message>
        <source>The server at %1 sent nothing for %2.</source>
        <translation>Serwer %1 nic nie wysłał przez %2.</translation>
    </message>
    <message>
        <source>The server at %1 refused the connection: no web server is running there.</source>
        <translation>Serwer %1 odrzucił połączenie: nie działa tam serwer WWW.</translation>
    </message>
    <message>
        <source>No server named %1 was found. Check the address, and that this computer is connected to the internet.</source>
        <translation>Nie znaleziono serwera o nazwie %1. Sprawdź adres i to, czy komputer ma połączenie z Internetem.</translation>
    </message>
    <message>
        <source>The server at %1 closed the connection before its answer was complete.</source>
        <translation>Serwer %1 zamknął połączenie, zanim wysłał całą odpowiedź.</translation>
    </message>
    <message>
        <source>The proxy server could not be used: %1. Check the proxy in Tools &gt; Options.</source>
        <translation>Nie można użyć serwera proxy: %1. Sprawdź ustawienia proxy w menu Narzędzia &gt; Opcje.</translation>
    </message>
    <message>
        <source>The secure connection to %1 failed: %2.</source>
        <translation>Bezpieczne połączenie z %1 nie powiodło się: %2.</translation>
    </message>
    <message>
        <source>The answer of the server at %1 could not be read: %2.</source>
        <translation>Nie można odczytać odpowiedzi serwera %1: %2.</translation>
    </message>
    <message>
        <source>The server at %1 answered %2.</source>
        <translation>Serwer %1 odpowiedział: %2.</translation>
    </message>
</context>
<context>
    <name>ui::AboutDialog</name>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>(c) 2000 Hollowfen. All rights reserved.</source>
        <translation>(c) 2000 Hollowfen. Prawa zastrzeżone.</translation>
    </message>
    <message>
        <source>Written by Hollowfen</source>
        <translation>Autor: Hollowfen</translation>
    </message>
    <message>
        <source>Thanks to Dan Fowler and
www.hscentral.net</source>
        <translation>Podziękowania dla Dana Fowlera i
www.hscentral.net</translation>
    </message>
    <message>
        <source>Need for Speed is a trademark of
Electronic Arts. www.ea.com</source>
        <translation>Need for Speed to znak towarowy
Electronic Arts. www.ea.com</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>HI</source>
        <translation>CZEŚĆ</translation>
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
        <translation>Aktywna grupa</translation>
    </message>
    <message>
        <source>&amp;GROUPS :</source>
        <translation>&amp;GRUPY:</translation>
    </message>
    <message>
        <source>ACTIVE GROUP :</source>
        <translation>AKTYWNA GRUPA:</translation>
    </message>
    <message>
        <source>GROUPS :</source>
        <translation>GRUPY:</translation>
    </message>
    <message>
        <source>Only the cars of the active group are in the game. Help &gt; Groups tells more.</source>
        <translation>W grze są tylko samochody z aktywnej grupy. Więcej w menu Pomoc &gt; Grupy.</translation>
    </message>
    <message>
        <source>&amp;Set Active Group</source>
        <translation>&amp;Ustaw aktywną</translation>
    </message>
</context>
<context>
    <name>ui::AddCarDialog</name>
    <message>
        <source>Add Car</source>
        <translation>Dodaj samochód</translation>
    </message>
    <message>
        <source>&amp;Full Name : </source>
        <translation>&amp;Pełna nazwa: </translation>
    </message>
    <message>
        <source>&amp;Unique Code Name (4) :</source>
        <translation>Nazwa &amp;kodowa (4):</translation>
    </message>
    <message>
        <source>&amp;VIV File :</source>
        <translation>Plik &amp;VIV:</translation>
    </message>
    <message>
        <source>Vi&amp;dwall :</source>
        <translation>V&amp;idwall:</translation>
    </message>
    <message>
        <source>Other File : </source>
        <translation>Inny plik: </translation>
    </message>
    <message>
        <source>Choose the VIV file</source>
        <translation>Wybierz plik VIV</translation>
    </message>
    <message>
        <source>Choose the Vidwall picture</source>
        <translation>Wybierz obraz Vidwall</translation>
    </message>
    <message>
        <source>Choose the other file</source>
        <translation>Wybierz inny plik</translation>
    </message>
    <message>
        <source>&amp;Add Car</source>
        <translation>&amp;Dodaj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Select VIV File</source>
        <translation>Wybierz plik VIV</translation>
    </message>
    <message>
        <source>Select Vidwall File</source>
        <translation>Wybierz plik Vidwall</translation>
    </message>
    <message>
        <source>Select Other File 2</source>
        <translation>Wybierz inny plik 2</translation>
    </message>
</context>
<context>
    <name>ui::AddGroupDialog</name>
    <message>
        <source>Add Group</source>
        <translation>Dodaj grupę</translation>
    </message>
    <message>
        <source>&amp;Group Name : </source>
        <translation>&amp;Nazwa grupy: </translation>
    </message>
    <message>
        <source>&amp;Add Group</source>
        <translation>&amp;Dodaj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>ui::ButtonDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>ui::CarMeshPreview</name>
    <message>
        <source>Car Mesh Preview - %1</source>
        <translation>Podgląd siatki samochodu - %1</translation>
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
        <translation>Pobierz samochody - Pitwright</translation>
    </message>
    <message>
        <source>Site URL :</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>Cars available at site for download :</source>
        <translation>Samochody do pobrania z serwera:</translation>
    </message>
    <message>
        <source>Screen Shot :</source>
        <translation>Zrzut ekranu:</translation>
    </message>
    <message>
        <source>Downloading in Progress</source>
        <translation>Trwa pobieranie</translation>
    </message>
    <message>
        <source>%1/%2 Completed</source>
        <translation>Ukończono %1/%2</translation>
    </message>
    <message>
        <source>Progress unknown! You will be informed when the download completes.</source>
        <translation>Postęp nieznany! Otrzymasz powiadomienie po zakończeniu pobierania.</translation>
    </message>
    <message>
        <source>Download and Install Car</source>
        <translation>Pobierz i zainstaluj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Contacting site...</source>
        <translation>Wyszukiwanie serwera...</translation>
    </message>
    <message>
        <source>Connecting to site...</source>
        <translation>Łączenie z serwerem...</translation>
    </message>
    <message>
        <source>Requesting data...</source>
        <translation>Wysyłanie żądania...</translation>
    </message>
    <message>
        <source>Retrieving response...</source>
        <translation>Odbieranie odpowiedzi...</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Rozłączanie...</translation>
    </message>
    <message>
        <source>the car has no package address</source>
        <translation>samochód nie ma adresu paczki</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no web address a package can be fetched from</source>
        <translation>„%1” nie jest adresem internetowym, z którego można pobrać paczkę</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Pobieranie...</translation>
    </message>
    <message>
        <source>%1/s, %2 left</source>
        <translation>%1/s, pozostało %2</translation>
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
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Whoops... An error has occurred.</source>
        <translation>Ups... Wystąpił błąd.</translation>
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
        <translation>zwykle &lt;b&gt;&quot;C:\PROGRAM FILES\ELECTRONIC ARTS\NEED FOR SPEED HIGH STAKES&quot;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>HELP - Pitwright</source>
        <translation>POMOC - Pitwright</translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation>Temat pomocy</translation>
    </message>
    <message>
        <source>Downloading Cars</source>
        <translation>Pobieranie samochodów</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupy</translation>
    </message>
</context>
<context>
    <name>ui::MainWindow</name>
    <message>
        <source>Windows keeps this car for the game in your VirtualStore folder, %1</source>
        <translation>Windows przechowuje ten samochód dla gry w Twoim folderze VirtualStore, %1</translation>
    </message>
    <message>
        <source>INSTALLED CARS :</source>
        <translation>SAMOCHODY:</translation>
    </message>
    <message>
        <source>CAR NAME :</source>
        <translation>SAMOCHÓD:</translation>
    </message>
    <message>
        <source>Add Car</source>
        <translation>Dodaj samochód</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Dodaj grupę</translation>
    </message>
    <message>
        <source>Remove Car</source>
        <translation>Usuń samochód</translation>
    </message>
    <message>
        <source>Active Group</source>
        <translation>Aktywna grupa</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Add Car</source>
        <translation>&amp;Dodaj samochód</translation>
    </message>
    <message>
        <source>&amp;Remove Car</source>
        <translation>&amp;Usuń samochód</translation>
    </message>
    <message>
        <source>A&amp;dd Group</source>
        <translation>Dodaj &amp;grupę</translation>
    </message>
    <message>
        <source>A&amp;ctive Group</source>
        <translation>&amp;Aktywna grupa</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>Car &amp;Mesh Preview</source>
        <translation>Podgląd &amp;siatki samochodu</translation>
    </message>
    <message>
        <source>&amp;Advertisements</source>
        <translation>&amp;Reklamy</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Narzędzia</translation>
    </message>
    <message>
        <source>&amp;Download Cars</source>
        <translation>&amp;Pobierz samochody</translation>
    </message>
    <message>
        <source>&amp;Other</source>
        <translation>&amp;Inny</translation>
    </message>
    <message>
        <source>Check for &amp;Update</source>
        <translation>Sprawdź &amp;aktualizacje</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>&amp;Links</source>
        <translation>&amp;Linki</translation>
    </message>
    <message>
        <source>NFS HS &amp;Tool Store</source>
        <translation>&amp;Sklep z narzędziami NFS HS</translation>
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
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Downloading Cars</source>
        <translation>&amp;Pobieranie samochodów</translation>
    </message>
    <message>
        <source>&amp;Groups</source>
        <translation>&amp;Grupy</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>NFS:HS Running</source>
        <translation>NFS:HS działa</translation>
    </message>
    <message>
        <source>Load NFS:HS</source>
        <translation>Uruchom NFS:HS</translation>
    </message>
    <message>
        <source>&amp;Load NFS:HS</source>
        <translation>U&amp;ruchom NFS:HS</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Język</translation>
    </message>
    <message>
        <source>GROUP : %1</source>
        <translation>GRUPA: %1</translation>
    </message>
    <message>
        <source>%1 (VirtualStore)</source>
        <translation>%1 (VirtualStore)</translation>
    </message>
    <message>
        <source>Enter URL of site : </source>
        <translation>Wpisz adres URL serwera: </translation>
    </message>
</context>
<context>
    <name>ui::OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>WARNING : These settings are for advanced users only!</source>
        <translation>UWAGA: te ustawienia są tylko dla zaawansowanych!</translation>
    </message>
    <message>
        <source>Proxy Server</source>
        <translation>Serwer proxy</translation>
    </message>
    <message>
        <source>&amp;Use settings from Microsoft Internet Explorer</source>
        <translation>&amp;Użyj ustawień z Microsoft Internet Explorer</translation>
    </message>
    <message>
        <source>&amp;Use the system&apos;s proxy settings</source>
        <translation>&amp;Użyj systemowych ustawień proxy</translation>
    </message>
    <message>
        <source>&amp;Direct Connection to the Internet</source>
        <translation>&amp;Bezpośrednie połączenie z Internetem</translation>
    </message>
    <message>
        <source>Use &amp;Proxy Server</source>
        <translation>Użyj serwera &amp;proxy</translation>
    </message>
    <message>
        <source>Server &amp;Address :</source>
        <translation>&amp;Adres serwera:</translation>
    </message>
    <message>
        <source>P&amp;ort :</source>
        <translation>P&amp;ort:</translation>
    </message>
    <message>
        <source>Request Timeout</source>
        <translation>Limit czasu żądania</translation>
    </message>
    <message>
        <source>&amp;Screen Shot : </source>
        <translation>&amp;Zrzut ekranu: </translation>
    </message>
    <message>
        <source>Do&amp;wnloading Cars : </source>
        <translation>Pobie&amp;ranie: </translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekund</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>ui::PrefixChooser</name>
    <message>
        <source>Choose Wine Prefix</source>
        <translation>Wybierz prefiks Wine</translation>
    </message>
    <message>
        <source>NFS:HS is installed in more than one Wine prefix. Choose the one to work on :</source>
        <translation>NFS:HS jest zainstalowana w więcej niż jednym prefiksie Wine. Wybierz ten, z którym chcesz pracować:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Choose Folder...</source>
        <translation>Wybierz folder...</translation>
    </message>
    <message>
        <source>Choose the Wine Prefix of NFS:HS</source>
        <translation>Wybierz prefiks Wine z NFS:HS</translation>
    </message>
</context>
<context>
    <name>ui::RemoveCarDialog</name>
    <message>
        <source>Remove Car</source>
        <translation>Usuń samochód</translation>
    </message>
    <message>
        <source>&amp;Remove Car</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
</TS>
