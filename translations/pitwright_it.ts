<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>core</name>
    <message>
        <source>The car file is damaged: %1</source>
        <translation>Il file dell&apos;auto è danneggiato: %1</translation>
    </message>
    <message>
        <source>it holds no car.fce.</source>
        <translation>non contiene nessun car.fce.</translation>
    </message>
    <message>
        <source>it is not a BIGF archive.</source>
        <translation>non è un archivio BIGF.</translation>
    </message>
    <message>
        <source>it is larger than 64 MiB.</source>
        <translation>è più grande di 64 MiB.</translation>
    </message>
    <message>
        <source>its directory counts %1 entries, more than 4096.</source>
        <translation>la sua directory conta %1 voci, più di 4096.</translation>
    </message>
    <message>
        <source>its directory ends before its %1 entries do.</source>
        <translation>la sua directory finisce prima delle sue %1 voci.</translation>
    </message>
    <message>
        <source>entry %1 has no proper name.</source>
        <translation>la voce %1 non ha un nome valido.</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; lies past the end of the file.</source>
        <translation>la voce &quot;%1&quot; si trova oltre la fine del file.</translation>
    </message>
    <message>
        <source>car.fce is not a mesh of this game.</source>
        <translation>car.fce non è un modello 3D di questo gioco.</translation>
    </message>
    <message>
        <source>car.fce counts %1 triangles and %2 vertices, more than 100,000 together.</source>
        <translation>car.fce conta %1 triangoli e %2 vertici, più di 100.000 in tutto.</translation>
    </message>
    <message>
        <source>car.fce counts more than 64 parts.</source>
        <translation>car.fce conta più di 64 parti.</translation>
    </message>
    <message>
        <source>car.fce&apos;s vertex table lies past its end.</source>
        <translation>la tabella dei vertici di car.fce va oltre la fine del file.</translation>
    </message>
    <message>
        <source>car.fce&apos;s triangle table lies past its end.</source>
        <translation>la tabella dei triangoli di car.fce va oltre la fine del file.</translation>
    </message>
    <message>
        <source>part %1 (%2)</source>
        <translation>parte %1 (%2)</translation>
    </message>
    <message>
        <source>car.fce&apos;s %1 points past its vertices.</source>
        <translation>in car.fce, la %1 punta oltre i suoi vertici.</translation>
    </message>
    <message>
        <source>car.fce&apos;s %1 points past its triangles.</source>
        <translation>in car.fce, la %1 punta oltre i suoi triangoli.</translation>
    </message>
    <message>
        <source>car.fce&apos;s %1 and %2 share vertices.</source>
        <translation>in car.fce, la %1 e la %2 condividono dei vertici.</translation>
    </message>
    <message>
        <source>car.fce&apos;s %1 and %2 share triangles.</source>
        <translation>in car.fce, la %1 e la %2 condividono dei triangoli.</translation>
    </message>
    <message>
        <source>a triangle of car.fce&apos;s %1 points past the part&apos;s vertices.</source>
        <translation>un triangolo della %1 di car.fce punta oltre i vertici della parte.</translation>
    </message>
    <message>
        <source>The car file cannot be read.</source>
        <translation>Impossibile leggere il file dell&apos;auto.</translation>
    </message>
    <message>
        <source>The car&apos;s mesh cannot be read: %1</source>
        <translation>Impossibile leggere il modello 3D dell&apos;auto: %1</translation>
    </message>
    <message>
        <source>car00.tga is not a TGA picture.</source>
        <translation>car00.tga non è un&apos;immagine TGA.</translation>
    </message>
    <message>
        <source>car00.tga is not a TGA picture of a kind read here.</source>
        <translation>car00.tga non è un&apos;immagine TGA di un tipo leggibile qui.</translation>
    </message>
    <message>
        <source>car00.tga has no size, or one over 4096 pixels.</source>
        <translation>car00.tga non ha dimensioni, o ne ha oltre 4096 pixel.</translation>
    </message>
    <message>
        <source>car00.tga has pixels of a depth not read here.</source>
        <translation>car00.tga ha pixel di una profondità non leggibile qui.</translation>
    </message>
    <message>
        <source>car00.tga is cut short.</source>
        <translation>car00.tga è troncato.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Line %1 of %2 is not the name of a folder in Data: a group&apos;s folder is one name, without \ / : * ? &quot; &lt; &gt; |, control characters or a dot or space at its end, and no device name such as CON. Correct that line.</source>
        <translation>La riga %1 di %2 non è il nome di una cartella in Data: la cartella di un gruppo è un solo nome, senza \ / : * ? &quot; &lt; &gt; |, caratteri di controllo o un punto o spazio finale, e non può essere un nome di dispositivo come CON. Correggi quella riga.</translation>
    </message>
</context>
<context>
    <name>install</name>
    <message>
        <source>there is no temporary folder to unpack the package in; set TEMP to a folder you can write to</source>
        <translation>non c&apos;è nessuna cartella temporanea in cui estrarre il pacchetto; imposta TEMP su una cartella in cui puoi scrivere</translation>
    </message>
    <message>
        <source>no folder can be made in %1 to unpack the package in; check the free space there and TEMP</source>
        <translation>impossibile creare una cartella in %1 in cui estrarre il pacchetto; controlla lo spazio libero e TEMP</translation>
    </message>
    <message>
        <source>the package is larger than %1</source>
        <translation>il pacchetto è più grande di %1</translation>
    </message>
    <message>
        <source>the archiver %1 cannot be copied to %2; check that it is there</source>
        <translation>impossibile copiare il programma di compressione %1 in %2; controlla che sia presente</translation>
    </message>
    <message>
        <source>the extraction script cannot be written in %1 (%2)</source>
        <translation>impossibile scrivere lo script di estrazione in %1 (%2)</translation>
    </message>
    <message>
        <source>the extraction script in %1 cannot be started</source>
        <translation>impossibile avviare lo script di estrazione in %1</translation>
    </message>
</context>
<context>
    <name>install::Installation</name>
    <message>
        <source>the package file cannot be written: %1</source>
        <translation>impossibile scrivere il file del pacchetto: %1</translation>
    </message>
    <message>
        <source>the package could not be saved in %1</source>
        <translation>non è stato possibile salvare il pacchetto in %1</translation>
    </message>
</context>
<context>
    <name>messages</name>
    <message>
        <source>NFS:HS is not installed on your computer.</source>
        <translation>NFS:HS non è installato sul tuo computer.</translation>
    </message>
    <message>
        <source>Searched %1; name the game&apos;s Wine prefix with --prefix.</source>
        <translation>Cercato in %1; indica il prefisso Wine del gioco con --prefix.</translation>
    </message>
    <message>
        <source>NFS:HS was not found in a Wine prefix. Searched %1.

Choose the folder of the Wine prefix the game is installed in? Pitwright remembers it for the next start.</source>
        <translation>NFS:HS non è stato trovato in nessun prefisso Wine. Cercato in %1.

Scegliere la cartella del prefisso Wine in cui è installato il gioco? Pitwright la ricorderà al prossimo avvio.</translation>
    </message>
    <message>
        <source>%1 is not a Wine prefix that NFS:HS is installed in: its system.reg holds no key of the game.

Choose the folder of the Wine prefix the game is installed in, the one holding system.reg and drive_c.</source>
        <translation>%1 non è un prefisso Wine in cui è installato NFS:HS: il suo system.reg non contiene nessuna chiave del gioco.

Scegli la cartella del prefisso Wine in cui è installato il gioco, quella che contiene system.reg e drive_c.</translation>
    </message>
    <message>
        <source>Unable to read %1: %2.
A Wine prefix&apos;s registry is read only from a regular file of at most 256 MB; name the game&apos;s prefix with --prefix.</source>
        <translation>Impossibile leggere %1: %2.
Il registro di un prefisso Wine viene letto solo da un file normale di al massimo 256 MB; indica il prefisso del gioco con --prefix.</translation>
    </message>
    <message>
        <source>Unable to read %1: %2.

Choose the folder of the Wine prefix the game is installed in, the one holding system.reg and drive_c.</source>
        <translation>Impossibile leggere %1: %2.

Scegli la cartella del prefisso Wine in cui è installato il gioco, quella che contiene system.reg e drive_c.</translation>
    </message>
    <message>
        <source>The remembered Wine prefix was passed over: unable to read %1: %2.</source>
        <translation>Il prefisso Wine memorizzato è stato ignorato: impossibile leggere %1: %2.</translation>
    </message>
    <message>
        <source>Unable to read the settings file %1: %2.
Pitwright goes on without the settings it holds; make it a text file of a few lines key=value.</source>
        <translation>Impossibile leggere il file delle impostazioni %1: %2.
Pitwright continua senza le impostazioni che contiene; trasformalo in un file di testo di poche righe chiave=valore.</translation>
    </message>
    <message>
        <source>Unable to load NFS:HS.</source>
        <translation>Impossibile avviare NFS:HS.</translation>
    </message>
    <message>
        <source>The game&apos;s program %1 was not found.</source>
        <translation>Il programma del gioco %1 non è stato trovato.</translation>
    </message>
    <message>
        <source>The Wine program &quot;%1&quot; was not found. Name the one to use with wine= in %2, or with the PITWRIGHT_WINE environment variable.</source>
        <translation>Il programma Wine &quot;%1&quot; non è stato trovato. Indica quello da usare con wine= in %2, oppure con la variabile d&apos;ambiente PITWRIGHT_WINE.</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>Impossibile avviare %1.</translation>
    </message>
    <message>
        <source>%1 ended at once with exit status %2.</source>
        <translation>%1 è terminato subito con codice di uscita %2.</translation>
    </message>
    <message>
        <source>%1 was ended at once by signal %2.</source>
        <translation>%1 è stato terminato subito dal segnale %2.</translation>
    </message>
    <message>
        <source>The last lines of its error output:</source>
        <translation>Le ultime righe del suo output di errore:</translation>
    </message>
    <message>
        <source>NFS:HS is running already.</source>
        <translation>NFS:HS è già in esecuzione.</translation>
    </message>
    <message>
        <source>NFS:HS is running. Quit the game first: its cars and groups cannot change while it runs.</source>
        <translation>NFS:HS è in esecuzione. Esci prima dal gioco: le sue auto e i suoi gruppi non possono cambiare mentre è in esecuzione.</translation>
    </message>
    <message>
        <source>You already have the maximum amount of cars allowed by NFS:HS. Please remove some cars before adding any more.</source>
        <translation>Hai già il numero massimo di auto consentito da NFS:HS. Rimuovi qualche auto prima di aggiungerne altre.</translation>
    </message>
    <message>
        <source>Unable to add car. Make sure the information given is correct.</source>
        <translation>Impossibile aggiungere l&apos;auto. Controlla che le informazioni inserite siano corrette.</translation>
    </message>
    <message>
        <source>The code name must be exactly 4 characters long.</source>
        <translation>Il nome identificativo deve essere lungo esattamente 4 caratteri.</translation>
    </message>
    <message>
        <source>A code name cannot hold any of \ / : * ? &quot; &lt; &gt; | nor end in a dot or a space.</source>
        <translation>Un nome identificativo non può contenere nessuno dei caratteri \ / : * ? &quot; &lt; &gt; | né terminare con un punto o uno spazio.</translation>
    </message>
    <message>
        <source>The code name %1 is already in use.</source>
        <translation>Il nome identificativo %1 è già in uso.</translation>
    </message>
    <message>
        <source>No VIV file was chosen.</source>
        <translation>Non è stato scelto nessun file VIV.</translation>
    </message>
    <message>
        <source>The VIV file %1 cannot be found.</source>
        <translation>Il file VIV %1 non è stato trovato.</translation>
    </message>
    <message>
        <source>The car folder %1 could not be created: %2.</source>
        <translation>Impossibile creare la cartella dell&apos;auto %1: %2.</translation>
    </message>
    <message>
        <source>The VIV file %1 could not be copied: %2.</source>
        <translation>Impossibile copiare il file VIV %1: %2.</translation>
    </message>
    <message>
        <source>The Vidwall picture %1 could not be copied: %2.</source>
        <translation>Impossibile copiare l&apos;immagine Vidwall %1: %2.</translation>
    </message>
    <message>
        <source>The car&apos;s name could not be written to %1.</source>
        <translation>Impossibile scrivere il nome dell&apos;auto in %1.</translation>
    </message>
    <message>
        <source>The car&apos;s 3D model could not be read: %1

Install it anyway?</source>
        <translation>Impossibile leggere il modello 3D dell&apos;auto: %1

Installarla comunque?</translation>
    </message>
    <message>
        <source>No cars to remove.</source>
        <translation>Nessuna auto da rimuovere.</translation>
    </message>
    <message>
        <source>Unable to remove car.</source>
        <translation>Impossibile rimuovere l&apos;auto.</translation>
    </message>
    <message>
        <source>This car will be moved to the trash. Are you sure you want to remove it :</source>
        <translation>Questa auto verrà spostata nel Cestino. Vuoi davvero rimuoverla?</translation>
    </message>
    <message>
        <source>The trash cannot take the car %1.
This action cannot be undone. Are you sure you want to remove this car?</source>
        <translation>Il Cestino non può accogliere l&apos;auto %1.
Questa operazione non può essere annullata. Vuoi davvero rimuovere questa auto?</translation>
    </message>
    <message>
        <source>The trash cannot take the car %1. This action cannot be undone: give --delete to remove it for good.</source>
        <translation>Il cestino non può accogliere l&apos;auto %1. L&apos;operazione non si può annullare: usa --delete per eliminarla definitivamente.</translation>
    </message>
    <message>
        <source>There is no car %1; &quot;pitwright list&quot; lists the installed cars.</source>
        <translation>Non esiste l&apos;auto %1; &quot;pitwright list&quot; elenca le auto installate.</translation>
    </message>
    <message>
        <source>There is no group named &quot;%1&quot;; &quot;pitwright groups&quot; lists them.</source>
        <translation>Non esiste un gruppo chiamato &quot;%1&quot;; &quot;pitwright groups&quot; li elenca.</translation>
    </message>
    <message>
        <source>This group has no Traffic folder; the game will not start with it. Switch to it in the window to do it anyway.</source>
        <translation>Questo gruppo non ha la cartella Traffic; il gioco non si avvierà. Per attivarlo comunque, fallo nella finestra.</translation>
    </message>
    <message>
        <source>NFS:HS is installed in more than one Wine prefix. Name one with --prefix:</source>
        <translation>NFS:HS è installato in più di un prefisso Wine. Indicane uno con --prefix:</translation>
    </message>
    <message>
        <source>Part of the car %1 is in the trash and part is still in the game folder. Restore it from the trash, then try again.</source>
        <translation>Una parte dell&apos;auto %1 è nel Cestino e una parte è ancora nella cartella del gioco. Ripristinala dal Cestino, poi riprova.</translation>
    </message>
    <message>
        <source>Unable to get list of car groups.</source>
        <translation>Impossibile ottenere l&apos;elenco dei gruppi di auto.</translation>
    </message>
    <message>
        <source>Unable to set active group.</source>
        <translation>Impossibile impostare il gruppo attivo.</translation>
    </message>
    <message>
        <source>Unable to add group.</source>
        <translation>Impossibile aggiungere il gruppo.</translation>
    </message>
    <message>
        <source>There is a group named &quot;%1&quot; already; choose another name.</source>
        <translation>Esiste già un gruppo di nome &quot;%1&quot;; scegli un altro nome.</translation>
    </message>
    <message>
        <source>The groups file, groups.txt in the game&apos;s Data folder, could not be read or written.</source>
        <translation>Il file dei gruppi, groups.txt nella cartella Data del gioco, non può essere letto o scritto.</translation>
    </message>
    <message>
        <source>The folders of Data\Cars that are not cars, such as Traffic, could not be copied into it, so it was taken back.</source>
        <translation>Non è stato possibile copiarvi le cartelle di Data\Cars che non sono auto, come Traffic, quindi il gruppo è stato annullato.</translation>
    </message>
    <message>
        <source>It was taken back, but groups.txt in the game&apos;s Data folder could not be set back: it still lists &quot;%1&quot;, without a folder, and making that group active will fail. Check that groups.txt may be written.</source>
        <translation>Il gruppo è stato annullato, ma non è stato possibile ripristinare groups.txt nella cartella Data del gioco: elenca ancora &quot;%1&quot;, senza cartella, e attivare quel gruppo non riuscirà. Controlla che groups.txt sia scrivibile.</translation>
    </message>
    <message>
        <source>Copying the folders the game needs, such as Traffic, from Data\Cars into the new group...</source>
        <translation>Copia delle cartelle necessarie al gioco, come Traffic, da Data\Cars nel nuovo gruppo...</translation>
    </message>
    <message>
        <source>This group has no Traffic folder; the game will not start with it. Switch anyway?</source>
        <translation>Questo gruppo non ha la cartella Traffic; il gioco non si avvierà con esso. Passare comunque a questo gruppo?</translation>
    </message>
    <message>
        <source>Windows does not let Pitwright change %1: a game installed under Program Files can be changed only by an administrator.

Start Pitwright again as administrator, to make the change?</source>
        <translation>Windows non permette a Pitwright di modificare %1: un gioco installato in Programmi può essere modificato solo da un amministratore.

Riavviare Pitwright come amministratore per effettuare la modifica?</translation>
    </message>
    <message>
        <source>Windows does not let Pitwright change %1. Make sure it is not read-only and that your account may change it.</source>
        <translation>Windows non permette a Pitwright di modificare %1. Assicurati che non sia di sola lettura e che il tuo account possa modificarlo.</translation>
    </message>
    <message>
        <source>Pitwright may not change %1: it is read-only for you. Make it writable (for example with chmod u+w), then try again.</source>
        <translation>Pitwright non può modificare %1: per te è di sola lettura. Rendilo scrivibile (ad esempio con chmod u+w), poi riprova.</translation>
    </message>
    <message>
        <source>Drop one car file (.viv) or one car package (.zip) at a time, from a folder of this computer.</source>
        <translation>Trascina un solo file di auto (.viv) o un solo pacchetto di auto (.zip) alla volta, da una cartella di questo computer.</translation>
    </message>
    <message>
        <source>%1 is a folder. Drop a car file (.viv) or a car package (.zip) to install a car.</source>
        <translation>%1 è una cartella. Trascina un file di auto (.viv) o un pacchetto di auto (.zip) per installare un&apos;auto.</translation>
    </message>
    <message>
        <source>%1 is neither a car file (.viv) nor a car package (.zip), so no car can be installed from it.</source>
        <translation>%1 non è né un file di auto (.viv) né un pacchetto di auto (.zip), quindi non è possibile installarne un&apos;auto.</translation>
    </message>
    <message>
        <source>%1 cannot be found. Check its name, and that it is still there.</source>
        <translation>%1 non è stato trovato. Controlla il nome, e che sia ancora lì.</translation>
    </message>
    <message>
        <source>The car package %1 cannot be read. Check that it is still there and that you may read it.</source>
        <translation>Impossibile leggere il pacchetto di auto %1. Controlla che sia ancora lì e di avere il permesso di leggerlo.</translation>
    </message>
    <message>
        <source>The car package %1 cannot be unpacked: %2.</source>
        <translation>Impossibile estrarre il pacchetto di auto %1: %2.</translation>
    </message>
    <message>
        <source>The car package %1 holds no car.viv, so there is no car to install. Check that it is a car package for NFS:HS, or unpack it yourself and drop its .viv file.</source>
        <translation>Il pacchetto di auto %1 non contiene nessun car.viv, quindi non c&apos;è nessuna auto da installare. Controlla che sia un pacchetto di auto per NFS:HS, oppure estrailo tu stesso e trascina il suo file .viv.</translation>
    </message>
    <message>
        <source>This address could not be opened: %2.

%1

Copy it from here to open it yourself.</source>
        <translation>Impossibile aprire questo indirizzo: %2.

%1

Copialo da qui per aprirlo tu stesso.</translation>
    </message>
    <message>
        <source>Windows has no program set to open such addresses</source>
        <translation>Windows non ha nessun programma impostato per aprire indirizzi di questo tipo</translation>
    </message>
    <message>
        <source>Windows could not open it (error %1)</source>
        <translation>Windows non è riuscito ad aprirlo (errore %1)</translation>
    </message>
    <message>
        <source>xdg-open, which opens addresses on Linux, was not found; install it (Debian: xdg-utils)</source>
        <translation>xdg-open, che apre gli indirizzi su Linux, non è stato trovato; installalo (Debian: xdg-utils)</translation>
    </message>
    <message>
        <source>xdg-open could not be started</source>
        <translation>impossibile avviare xdg-open</translation>
    </message>
    <message>
        <source>xdg-open found no web browser or mail program for it</source>
        <translation>xdg-open non ha trovato nessun browser web né programma di posta per aprirlo</translation>
    </message>
    <message>
        <source>xdg-open could not open it (exit status %1)</source>
        <translation>xdg-open non è riuscito ad aprirlo (codice di uscita %1)</translation>
    </message>
    <message>
        <source>Unable to connect to server. Please make sure you are connected to the internet.</source>
        <translation>Impossibile connettersi al server. Assicurati di essere connesso a Internet.</translation>
    </message>
    <message>
        <source>This server has not been set up properly for Pitwright yet! Please contact the admin of the server.</source>
        <translation>Questo server non è ancora configurato correttamente per Pitwright! Contatta l&apos;amministratore del server.</translation>
    </message>
    <message>
        <source>404 Not Found</source>
        <translation>404 Non trovato</translation>
    </message>
    <message>
        <source>Request Timed Out</source>
        <translation>Timeout della richiesta</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a web address (http:// or https://).</source>
        <translation>&quot;%1&quot; non è un indirizzo web (http:// o https://).</translation>
    </message>
    <message>
        <source>The site&apos;s list of cars ends inside a line (each of its lines ends with CR LF), so it cannot be read whole.</source>
        <translation>L&apos;elenco delle auto del sito termina a metà di una riga (ognuna delle sue righe termina con CR LF), quindi non può essere letto per intero.</translation>
    </message>
    <message>
        <source>The site&apos;s list of cars holds no car.</source>
        <translation>L&apos;elenco delle auto del sito non contiene nessuna auto.</translation>
    </message>
    <message>
        <source>The site&apos;s list of cars gives this car no screenshot address.</source>
        <translation>L&apos;elenco delle auto del sito non indica nessun indirizzo di screenshot per questa auto.</translation>
    </message>
    <message>
        <source>The server sent a web page, not a picture.</source>
        <translation>Il server ha inviato una pagina web, non un&apos;immagine.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is not a picture.</source>
        <translation>La risposta del server non è un&apos;immagine.</translation>
    </message>
    <message>
        <source>The screenshot could not be saved as %1 in the temporary folder.</source>
        <translation>Impossibile salvare lo screenshot come %1 nella cartella temporanea.</translation>
    </message>
    <message>
        <source>Error while downloading  -- </source>
        <translation>Errore durante il download  -- </translation>
    </message>
    <message>
        <source>Still downloading, are you sure you want to cancel?</source>
        <translation>Download ancora in corso, vuoi davvero annullarlo?</translation>
    </message>
    <message>
        <source>Still unpacking the car, are you sure you want to cancel its installation?

If not, this window closes once the car is unpacked, and Add Car opens with it the next time you choose it.</source>
        <translation>Estrazione dell&apos;auto ancora in corso, vuoi davvero annullarne l&apos;installazione?

In caso contrario, questa finestra si chiuderà quando l&apos;auto sarà estratta, e Aggiungi auto si aprirà con essa la prossima volta che lo sceglierai.</translation>
    </message>
    <message>
        <source>the package could not be unpacked in time</source>
        <translation>non è stato possibile estrarre il pacchetto in tempo</translation>
    </message>
    <message>
        <source>the package holds no car.viv</source>
        <translation>il pacchetto non contiene nessun car.viv</translation>
    </message>
    <message>
        <source>The settings could not be saved in the registry. If the game or another program of its Wine prefix is running, close it and press OK again.</source>
        <translation>Impossibile salvare le impostazioni nel registro. Se il gioco o un altro programma del suo prefisso Wine è in esecuzione, chiudilo e premi di nuovo OK.</translation>
    </message>
    <message>
        <source>The time-outs are seconds from 5 to 3600.</source>
        <translation>I timeout sono in secondi, da 5 a 3600.</translation>
    </message>
    <message>
        <source>Type the proxy server&apos;s address: a host name or an IP address.</source>
        <translation>Inserisci l&apos;indirizzo del server proxy: un nome host o un indirizzo IP.</translation>
    </message>
    <message>
        <source>Type the proxy server&apos;s port: a number from 1 to 65535.</source>
        <translation>Inserisci la porta del server proxy: un numero da 1 a 65535.</translation>
    </message>
</context>
<context>
    <name>net::HttpTransfer</name>
    <message>
        <source>1 second</source>
        <translation>1 secondo</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondi</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>The server&apos;s answer is larger than %1.</source>
        <translation>La risposta del server è più grande di %1.</translation>
    </message>
    <message>
        <source>The answer could not be written: %1.</source>
        <translation>Impossibile scrivere la risposta: %1.</translation>
    </message>
    <message>
        <source>The server at %1 sent its answer too slowly: less than %2 in %3.</source>
        <translation>Il server %1 ha inviato la risposta troppo lentamente: meno di %2 in %3.</translation>
    </message>
    <message>
        <source>The server at %1 sent nothing for %2.</source>
        <translation>Il server %1 non ha inviato nulla per %2.</translation>
    </message>
    <message>
        <source>The server at %1 refused the connection: no web server is running there.</source>
        <translation>Il server %1 ha rifiutato la connessione: lì non è in esecuzione nessun server web.</translation>
    </message>
    <message>
        <source>No server named %1 was found. Check the address, and that this computer is connected to the internet.</source>
        <translation>Nessun server di nome %1 è stato trovato. Controlla l&apos;indirizzo, e che questo computer sia connesso a Internet.</translation>
    </message>
    <message>
        <source>The server at %1 closed the connection before its answer was complete.</source>
        <translation>Il server %1 ha chiuso la connessione prima di completare la risposta.</translation>
    </message>
    <message>
        <source>The proxy server could not be used: %1. Check the proxy in Tools &gt; Options.</source>
        <translation>Impossibile usare il server proxy: %1. Controlla il proxy in Strumenti &gt; Opzioni.</translation>
    </message>
    <message>
        <source>The secure connection to %1 failed: %2.</source>
        <translation>La connessione sicura a %1 non è riuscita: %2.</translation>
    </message>
    <message>
        <source>The answer of the server at %1 could not be read: %2.</source>
        <translation>Impossibile leggere la risposta del server %1: %2.</translation>
    </message>
    <message>
        <source>The server at %1 answered %2.</source>
        <translation>Il server %1 ha risposto %2.</translation>
    </message>
</context>
<context>
    <name>ui::AboutDialog</name>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>(c) 2000 Hollowfen. All rights reserved.</source>
        <translation>(c) 2000 Hollowfen. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>Written by Hollowfen</source>
        <translation>Scritto da Hollowfen</translation>
    </message>
    <message>
        <source>Thanks to Dan Fowler and
www.hscentral.net</source>
        <translation>Grazie a Dan Fowler e a
www.hscentral.net</translation>
    </message>
    <message>
        <source>Need for Speed is a trademark of
Electronic Arts. www.ea.com</source>
        <translation>Need for Speed è un marchio di
Electronic Arts. www.ea.com</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>HI</source>
        <translation>CIAO</translation>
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
        <translation>Gruppo attivo</translation>
    </message>
    <message>
        <source>&amp;GROUPS :</source>
        <translation>&amp;GRUPPI:</translation>
    </message>
    <message>
        <source>ACTIVE GROUP :</source>
        <translation>GRUPPO ATTIVO:</translation>
    </message>
    <message>
        <source>GROUPS :</source>
        <translation>GRUPPI:</translation>
    </message>
    <message>
        <source>Only the cars of the active group are in the game. Help &gt; Groups tells more.</source>
        <translation>Solo le auto del gruppo attivo sono nel gioco. Per saperne di più: Guida &gt; Gruppi.</translation>
    </message>
    <message>
        <source>&amp;Set Active Group</source>
        <translation>&amp;Attiva</translation>
    </message>
</context>
<context>
    <name>ui::AddCarDialog</name>
    <message>
        <source>Add Car</source>
        <translation>Aggiungi auto</translation>
    </message>
    <message>
        <source>&amp;Full Name : </source>
        <translation>&amp;Nome completo: </translation>
    </message>
    <message>
        <source>&amp;Unique Code Name (4) :</source>
        <translation>&amp;Identificativo (4):</translation>
    </message>
    <message>
        <source>&amp;VIV File :</source>
        <translation>File &amp;VIV:</translation>
    </message>
    <message>
        <source>Vi&amp;dwall :</source>
        <translation>Vi&amp;dwall:</translation>
    </message>
    <message>
        <source>Other File : </source>
        <translation>Altro file: </translation>
    </message>
    <message>
        <source>Choose the VIV file</source>
        <translation>Scegli il file VIV</translation>
    </message>
    <message>
        <source>Choose the Vidwall picture</source>
        <translation>Scegli l&apos;immagine Vidwall</translation>
    </message>
    <message>
        <source>Choose the other file</source>
        <translation>Scegli l&apos;altro file</translation>
    </message>
    <message>
        <source>&amp;Add Car</source>
        <translation>&amp;Aggiungi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Select VIV File</source>
        <translation>Seleziona file VIV</translation>
    </message>
    <message>
        <source>Select Vidwall File</source>
        <translation>Seleziona file Vidwall</translation>
    </message>
    <message>
        <source>Select Other File 2</source>
        <translation>Seleziona altro file 2</translation>
    </message>
</context>
<context>
    <name>ui::AddGroupDialog</name>
    <message>
        <source>Add Group</source>
        <translation>Aggiungi gruppo</translation>
    </message>
    <message>
        <source>&amp;Group Name : </source>
        <translation>&amp;Nome: </translation>
    </message>
    <message>
        <source>&amp;Add Group</source>
        <translation>&amp;Aggiungi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ui::ButtonDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ui::CarMeshPreview</name>
    <message>
        <source>Car Mesh Preview - %1</source>
        <translation>Anteprima modello 3D - %1</translation>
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
        <translation>Scarica auto - Pitwright</translation>
    </message>
    <message>
        <source>Site URL :</source>
        <translation>Sito:</translation>
    </message>
    <message>
        <source>Cars available at site for download :</source>
        <translation>Auto disponibili sul sito:</translation>
    </message>
    <message>
        <source>Screen Shot :</source>
        <translation>Screenshot:</translation>
    </message>
    <message>
        <source>Downloading in Progress</source>
        <translation>Download in corso</translation>
    </message>
    <message>
        <source>%1/%2 Completed</source>
        <translation>%1/%2 ricevuti</translation>
    </message>
    <message>
        <source>Progress unknown! You will be informed when the download completes.</source>
        <translation>Avanzamento sconosciuto! Verrai avvisato al termine del download.</translation>
    </message>
    <message>
        <source>Download and Install Car</source>
        <translation>Scarica e installa auto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Contacting site...</source>
        <translation>Ricerca del sito...</translation>
    </message>
    <message>
        <source>Connecting to site...</source>
        <translation>Connessione al sito...</translation>
    </message>
    <message>
        <source>Requesting data...</source>
        <translation>Invio della richiesta...</translation>
    </message>
    <message>
        <source>Retrieving response...</source>
        <translation>Ricezione della risposta...</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Disconnessione...</translation>
    </message>
    <message>
        <source>the car has no package address</source>
        <translation>l&apos;auto non ha un indirizzo del pacchetto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no web address a package can be fetched from</source>
        <translation>&quot;%1&quot; non è un indirizzo web da cui scaricare un pacchetto</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Download in corso...</translation>
    </message>
    <message>
        <source>%1/s, %2 left</source>
        <translation>%1/s, mancano %2</translation>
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
        <translation>Errore</translation>
    </message>
    <message>
        <source>Whoops... An error has occurred.</source>
        <translation>Ops... Si è verificato un errore.</translation>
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
        <translation>di solito &lt;b&gt;&quot;C:\PROGRAMMI\ELECTRONIC ARTS\NEED FOR SPEED HIGH STAKES&quot;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>HELP - Pitwright</source>
        <translation>GUIDA - Pitwright</translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation>Argomento della guida</translation>
    </message>
    <message>
        <source>Downloading Cars</source>
        <translation>Scarica auto</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppi</translation>
    </message>
</context>
<context>
    <name>ui::MainWindow</name>
    <message>
        <source>Windows keeps this car for the game in your VirtualStore folder, %1</source>
        <translation>Windows conserva questa auto per il gioco nella tua cartella VirtualStore, %1</translation>
    </message>
    <message>
        <source>INSTALLED CARS :</source>
        <translation>AUTO:</translation>
    </message>
    <message>
        <source>CAR NAME :</source>
        <translation>NOME:</translation>
    </message>
    <message>
        <source>Add Car</source>
        <translation>Aggiungi auto</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Aggiungi gruppo</translation>
    </message>
    <message>
        <source>Remove Car</source>
        <translation>Rimuovi auto</translation>
    </message>
    <message>
        <source>Active Group</source>
        <translation>Gruppo attivo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Add Car</source>
        <translation>&amp;Aggiungi auto</translation>
    </message>
    <message>
        <source>&amp;Remove Car</source>
        <translation>&amp;Rimuovi auto</translation>
    </message>
    <message>
        <source>A&amp;dd Group</source>
        <translation>Aggiungi &amp;gruppo</translation>
    </message>
    <message>
        <source>A&amp;ctive Group</source>
        <translation>Gruppo a&amp;ttivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>Car &amp;Mesh Preview</source>
        <translation>&amp;Anteprima modello 3D</translation>
    </message>
    <message>
        <source>&amp;Advertisements</source>
        <translation>&amp;Pubblicità</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Strumenti</translation>
    </message>
    <message>
        <source>&amp;Download Cars</source>
        <translation>&amp;Scarica auto</translation>
    </message>
    <message>
        <source>&amp;Other</source>
        <translation>&amp;Altro</translation>
    </message>
    <message>
        <source>Check for &amp;Update</source>
        <translation>Cerca &amp;aggiornamenti</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Links</source>
        <translation>&amp;Collegamenti</translation>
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
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>&amp;Downloading Cars</source>
        <translation>&amp;Scarica auto</translation>
    </message>
    <message>
        <source>&amp;Groups</source>
        <translation>&amp;Gruppi</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>NFS:HS Running</source>
        <translation>NFS:HS avviato</translation>
    </message>
    <message>
        <source>Load NFS:HS</source>
        <translation>Avvia NFS:HS</translation>
    </message>
    <message>
        <source>&amp;Load NFS:HS</source>
        <translation>A&amp;vvia NFS:HS</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>GROUP : %1</source>
        <translation>GRUPPO: %1</translation>
    </message>
    <message>
        <source>%1 (VirtualStore)</source>
        <translation>%1 (VirtualStore)</translation>
    </message>
    <message>
        <source>Enter URL of site : </source>
        <translation>Inserisci l&apos;URL del sito: </translation>
    </message>
</context>
<context>
    <name>ui::OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>WARNING : These settings are for advanced users only!</source>
        <translation>ATTENZIONE: queste impostazioni sono solo per utenti esperti!</translation>
    </message>
    <message>
        <source>Proxy Server</source>
        <translation>Server proxy</translation>
    </message>
    <message>
        <source>&amp;Use settings from Microsoft Internet Explorer</source>
        <translation>&amp;Impostazioni di Microsoft Internet Explorer</translation>
    </message>
    <message>
        <source>&amp;Use the system&apos;s proxy settings</source>
        <translation>&amp;Impostazioni proxy del sistema</translation>
    </message>
    <message>
        <source>&amp;Direct Connection to the Internet</source>
        <translation>Connessione &amp;diretta a Internet</translation>
    </message>
    <message>
        <source>Use &amp;Proxy Server</source>
        <translation>&amp;Usa server proxy</translation>
    </message>
    <message>
        <source>Server &amp;Address :</source>
        <translation>Indiri&amp;zzo:</translation>
    </message>
    <message>
        <source>P&amp;ort :</source>
        <translation>P&amp;orta:</translation>
    </message>
    <message>
        <source>Request Timeout</source>
        <translation>Timeout richieste</translation>
    </message>
    <message>
        <source>&amp;Screen Shot : </source>
        <translation>&amp;Screenshot: </translation>
    </message>
    <message>
        <source>Do&amp;wnloading Cars : </source>
        <translation>Do&amp;wnload auto: </translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ui::PrefixChooser</name>
    <message>
        <source>Choose Wine Prefix</source>
        <translation>Scegli prefisso Wine</translation>
    </message>
    <message>
        <source>NFS:HS is installed in more than one Wine prefix. Choose the one to work on :</source>
        <translation>NFS:HS è installato in più di un prefisso Wine. Scegli quello su cui lavorare:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Choose Folder...</source>
        <translation>Scegli cartella...</translation>
    </message>
    <message>
        <source>Choose the Wine Prefix of NFS:HS</source>
        <translation>Scegli il prefisso Wine di NFS:HS</translation>
    </message>
</context>
<context>
    <name>ui::RemoveCarDialog</name>
    <message>
        <source>Remove Car</source>
        <translation>Rimuovi auto</translation>
    </message>
    <message>
        <source>&amp;Remove Car</source>
        <translation>&amp;Rimuovi auto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
</TS>
