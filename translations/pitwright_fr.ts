<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>core</name>
    <message>
        <source>The car file is damaged: %1</source>
        <translation>Le fichier de la voiture est endommagé&#xa0;: %1</translation>
    </message>
    <message>
        <source>it holds no car.fce.</source>
        <translation>il ne contient pas de car.fce.</translation>
    </message>
    <message>
        <source>it is not a BIGF archive.</source>
        <translation>ce n&apos;est pas une archive BIGF.</translation>
    </message>
    <message>
        <source>it is larger than 64 MiB.</source>
        <translation>il dépasse 64 Mio.</translation>
    </message>
    <message>
        <source>its directory counts %1 entries, more than 4096.</source>
        <translation>son répertoire compte %1 entrées, plus de 4096.</translation>
    </message>
    <message>
        <source>its directory ends before its %1 entries do.</source>
        <translation>son répertoire s&apos;arrête avant la fin de ses %1 entrées.</translation>
    </message>
    <message>
        <source>entry %1 has no proper name.</source>
        <translation>l&apos;entrée %1 n&apos;a pas de nom valide.</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; lies past the end of the file.</source>
        <translation>l&apos;entrée &quot;%1&quot; se situe au-delà de la fin du fichier.</translation>
    </message>
    <message>
        <source>car.fce is not a mesh of this game.</source>
        <translation>car.fce n&apos;est pas un modèle 3D de ce jeu.</translation>
    </message>
    <message>
        <source>car.fce counts %1 triangles and %2 vertices, more than 100,000 together.</source>
        <translation>car.fce compte %1 triangles et %2 sommets, plus de 100&#xa0;000 au total.</translation>
    </message>
    <message>
        <source>car.fce counts more than 64 parts.</source>
        <translation>car.fce compte plus de 64 parties.</translation>
    </message>
    <message>
        <source>car.fce&apos;s vertex table lies past its end.</source>
        <translation>la table des sommets de car.fce dépasse la fin du fichier.</translation>
    </message>
    <message>
        <source>car.fce&apos;s triangle table lies past its end.</source>
        <translation>la table des triangles de car.fce dépasse la fin du fichier.</translation>
    </message>
    <message>
        <source>part %1 (%2)</source>
        <translation>partie %1 (%2)</translation>
    </message>
    <message>
        <source>car.fce&apos;s %1 points past its vertices.</source>
        <translation>la %1 de car.fce pointe au-delà de ses sommets.</translation>
    </message>
    <message>
        <source>car.fce&apos;s %1 points past its triangles.</source>
        <translation>la %1 de car.fce pointe au-delà de ses triangles.</translation>
    </message>
    <message>
        <source>car.fce&apos;s %1 and %2 share vertices.</source>
        <translation>la %1 et la %2 de car.fce partagent des sommets.</translation>
    </message>
    <message>
        <source>car.fce&apos;s %1 and %2 share triangles.</source>
        <translation>la %1 et la %2 de car.fce partagent des triangles.</translation>
    </message>
    <message>
        <source>a triangle of car.fce&apos;s %1 points past the part&apos;s vertices.</source>
        <translation>un triangle de la %1 de car.fce pointe au-delà des sommets de la partie.</translation>
    </message>
    <message>
        <source>The car file cannot be read.</source>
        <translation>Impossible de lire le fichier de la voiture.</translation>
    </message>
    <message>
        <source>The car&apos;s mesh cannot be read: %1</source>
        <translation>Impossible de lire le modèle 3D de la voiture&#xa0;: %1</translation>
    </message>
    <message>
        <source>car00.tga is not a TGA picture.</source>
        <translation>car00.tga n&apos;est pas une image TGA.</translation>
    </message>
    <message>
        <source>car00.tga is not a TGA picture of a kind read here.</source>
        <translation>car00.tga n&apos;est pas une image TGA d&apos;un type lisible ici.</translation>
    </message>
    <message>
        <source>car00.tga has no size, or one over 4096 pixels.</source>
        <translation>car00.tga n&apos;a pas de taille, ou une taille de plus de 4096 pixels.</translation>
    </message>
    <message>
        <source>car00.tga has pixels of a depth not read here.</source>
        <translation>car00.tga a des pixels d&apos;une profondeur non lisible ici.</translation>
    </message>
    <message>
        <source>car00.tga is cut short.</source>
        <translation>car00.tga est tronqué.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Line %1 of %2 is not the name of a folder in Data: a group&apos;s folder is one name, without \ / : * ? &quot; &lt; &gt; |, control characters or a dot or space at its end, and no device name such as CON. Correct that line.</source>
        <translation>La ligne %1 de %2 n&apos;est pas le nom d&apos;un dossier de Data&#xa0;: le dossier d&apos;un groupe porte un seul nom, sans \ /&#xa0;: *&#xa0;? &quot; &lt; &gt; |, sans caractères de contrôle, sans point ni espace à la fin, et ce ne peut pas être un nom de périphérique comme CON. Corrigez cette ligne.</translation>
    </message>
</context>
<context>
    <name>install</name>
    <message>
        <source>there is no temporary folder to unpack the package in; set TEMP to a folder you can write to</source>
        <translation>il n&apos;y a pas de dossier temporaire où décompresser l&apos;archive&#xa0;; définissez TEMP sur un dossier où vous pouvez écrire</translation>
    </message>
    <message>
        <source>no folder can be made in %1 to unpack the package in; check the free space there and TEMP</source>
        <translation>impossible de créer un dossier dans %1 pour y décompresser l&apos;archive&#xa0;; vérifiez l&apos;espace libre et TEMP</translation>
    </message>
    <message>
        <source>the package is larger than %1</source>
        <translation>l&apos;archive dépasse %1</translation>
    </message>
    <message>
        <source>the archiver %1 cannot be copied to %2; check that it is there</source>
        <translation>l&apos;archiveur %1 ne peut pas être copié dans %2&#xa0;; vérifiez qu&apos;il est bien présent</translation>
    </message>
    <message>
        <source>the extraction script cannot be written in %1 (%2)</source>
        <translation>le script d&apos;extraction ne peut pas être écrit dans %1 (%2)</translation>
    </message>
    <message>
        <source>the extraction script in %1 cannot be started</source>
        <translation>le script d&apos;extraction dans %1 ne peut pas être démarré</translation>
    </message>
</context>
<context>
    <name>install::Installation</name>
    <message>
        <source>the package file cannot be written: %1</source>
        <translation>le fichier de l&apos;archive ne peut pas être écrit&#xa0;: %1</translation>
    </message>
    <message>
        <source>the package could not be saved in %1</source>
        <translation>l&apos;archive n&apos;a pas pu être enregistrée dans %1</translation>
    </message>
</context>
<context>
    <name>messages</name>
    <message>
        <source>NFS:HS is not installed on your computer.</source>
        <translation>NFS:HS n&apos;est pas installé sur votre ordinateur.</translation>
    </message>
    <message>
        <source>Searched %1; name the game&apos;s Wine prefix with --prefix.</source>
        <translation>Emplacements examinés&#xa0;: %1&#xa0;; indiquez le préfixe Wine du jeu avec --prefix.</translation>
    </message>
    <message>
        <source>NFS:HS was not found in a Wine prefix. Searched %1.

Choose the folder of the Wine prefix the game is installed in? Pitwright remembers it for the next start.</source>
        <translation>NFS:HS est introuvable dans les préfixes Wine. Emplacements examinés&#xa0;: %1.

Choisir le dossier du préfixe Wine où le jeu est installé&#xa0;? Pitwright s&apos;en souviendra au prochain démarrage.</translation>
    </message>
    <message>
        <source>%1 is not a Wine prefix that NFS:HS is installed in: its system.reg holds no key of the game.

Choose the folder of the Wine prefix the game is installed in, the one holding system.reg and drive_c.</source>
        <translation>%1 n&apos;est pas un préfixe Wine où NFS:HS est installé&#xa0;: son fichier system.reg ne contient aucune clé du jeu.

Choisissez le dossier du préfixe Wine où le jeu est installé, celui qui contient system.reg et drive_c.</translation>
    </message>
    <message>
        <source>Unable to read %1: %2.
A Wine prefix&apos;s registry is read only from a regular file of at most 256 MB; name the game&apos;s prefix with --prefix.</source>
        <translation>Impossible de lire %1&#xa0;: %2.
Le registre d&apos;un préfixe Wine n&apos;est lu que depuis un fichier ordinaire de 256 Mo au plus&#xa0;; indiquez le préfixe du jeu avec --prefix.</translation>
    </message>
    <message>
        <source>Unable to read %1: %2.

Choose the folder of the Wine prefix the game is installed in, the one holding system.reg and drive_c.</source>
        <translation>Impossible de lire %1&#xa0;: %2.

Choisissez le dossier du préfixe Wine où le jeu est installé, celui qui contient system.reg et drive_c.</translation>
    </message>
    <message>
        <source>The remembered Wine prefix was passed over: unable to read %1: %2.</source>
        <translation>Le préfixe Wine mémorisé a été ignoré&#xa0;: impossible de lire %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Unable to read the settings file %1: %2.
Pitwright goes on without the settings it holds; make it a text file of a few lines key=value.</source>
        <translation>Impossible de lire le fichier de paramètres %1&#xa0;: %2.
Pitwright continue sans les paramètres qu&apos;il contient&#xa0;; faites-en un fichier texte de quelques lignes clé=valeur.</translation>
    </message>
    <message>
        <source>Unable to load NFS:HS.</source>
        <translation>Impossible de lancer NFS:HS.</translation>
    </message>
    <message>
        <source>The game&apos;s program %1 was not found.</source>
        <translation>Le programme du jeu %1 est introuvable.</translation>
    </message>
    <message>
        <source>The Wine program &quot;%1&quot; was not found. Name the one to use with wine= in %2, or with the PITWRIGHT_WINE environment variable.</source>
        <translation>Le programme Wine &quot;%1&quot; est introuvable. Indiquez celui à utiliser avec wine= dans %2, ou avec la variable d&apos;environnement PITWRIGHT_WINE.</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>Impossible de démarrer %1.</translation>
    </message>
    <message>
        <source>%1 ended at once with exit status %2.</source>
        <translation>%1 s&apos;est arrêté aussitôt avec le code de sortie %2.</translation>
    </message>
    <message>
        <source>%1 was ended at once by signal %2.</source>
        <translation>%1 a été arrêté aussitôt par le signal %2.</translation>
    </message>
    <message>
        <source>The last lines of its error output:</source>
        <translation>Dernières lignes de sa sortie d&apos;erreur&#xa0;:</translation>
    </message>
    <message>
        <source>NFS:HS is running already.</source>
        <translation>NFS:HS est déjà en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>NFS:HS is running. Quit the game first: its cars and groups cannot change while it runs.</source>
        <translation>NFS:HS est en cours d&apos;exécution. Quittez d&apos;abord le jeu&#xa0;: ses voitures et ses groupes ne peuvent pas changer pendant qu&apos;il tourne.</translation>
    </message>
    <message>
        <source>You already have the maximum amount of cars allowed by NFS:HS. Please remove some cars before adding any more.</source>
        <translation>Vous avez déjà le nombre maximal de voitures autorisé par NFS:HS. Veuillez supprimer des voitures avant d&apos;en ajouter d&apos;autres.</translation>
    </message>
    <message>
        <source>Unable to add car. Make sure the information given is correct.</source>
        <translation>Impossible d&apos;ajouter la voiture. Vérifiez que les informations fournies sont correctes.</translation>
    </message>
    <message>
        <source>The code name must be exactly 4 characters long.</source>
        <translation>Le nom d&apos;identification doit compter exactement 4 caractères.</translation>
    </message>
    <message>
        <source>A code name cannot hold any of \ / : * ? &quot; &lt; &gt; | nor end in a dot or a space.</source>
        <translation>Un nom d&apos;identification ne peut contenir aucun des caractères \ /&#xa0;: *&#xa0;? &quot; &lt; &gt; | ni se terminer par un point ou une espace.</translation>
    </message>
    <message>
        <source>The code name %1 is already in use.</source>
        <translation>Le nom d&apos;identification %1 est déjà utilisé.</translation>
    </message>
    <message>
        <source>No VIV file was chosen.</source>
        <translation>Aucun fichier VIV n&apos;a été choisi.</translation>
    </message>
    <message>
        <source>The VIV file %1 cannot be found.</source>
        <translation>Le fichier VIV %1 est introuvable.</translation>
    </message>
    <message>
        <source>The car folder %1 could not be created: %2.</source>
        <translation>Impossible de créer le dossier de la voiture %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The VIV file %1 could not be copied: %2.</source>
        <translation>Impossible de copier le fichier VIV %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The Vidwall picture %1 could not be copied: %2.</source>
        <translation>Impossible de copier l&apos;image Vidwall %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The car&apos;s name could not be written to %1.</source>
        <translation>Impossible d&apos;écrire le nom de la voiture dans %1.</translation>
    </message>
    <message>
        <source>The car&apos;s 3D model could not be read: %1

Install it anyway?</source>
        <translation>Impossible de lire le modèle 3D de la voiture&#xa0;: %1

L&apos;installer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>No cars to remove.</source>
        <translation>Aucune voiture à supprimer.</translation>
    </message>
    <message>
        <source>Unable to remove car.</source>
        <translation>Impossible de supprimer la voiture.</translation>
    </message>
    <message>
        <source>This car will be moved to the trash. Are you sure you want to remove it :</source>
        <translation>Cette voiture va être placée dans la Corbeille. Voulez-vous vraiment la supprimer&#xa0;?</translation>
    </message>
    <message>
        <source>The trash cannot take the car %1.
This action cannot be undone. Are you sure you want to remove this car?</source>
        <translation>La Corbeille ne peut pas accueillir la voiture %1.
Cette action est irréversible. Voulez-vous vraiment supprimer cette voiture&#xa0;?</translation>
    </message>
    <message>
        <source>The trash cannot take the car %1. This action cannot be undone: give --delete to remove it for good.</source>
        <translation>La corbeille ne peut pas recevoir la voiture %1. Cette action est irréversible&#xa0;: ajoutez --delete pour la supprimer définitivement.</translation>
    </message>
    <message>
        <source>There is no car %1; &quot;pitwright list&quot; lists the installed cars.</source>
        <translation>Il n&apos;y a pas de voiture %1&#xa0;; &quot;pitwright list&quot; affiche les voitures installées.</translation>
    </message>
    <message>
        <source>There is no group named &quot;%1&quot;; &quot;pitwright groups&quot; lists them.</source>
        <translation>Il n&apos;y a pas de groupe nommé &quot;%1&quot;&#xa0;; &quot;pitwright groups&quot; les affiche.</translation>
    </message>
    <message>
        <source>This group has no Traffic folder; the game will not start with it. Switch to it in the window to do it anyway.</source>
        <translation>Ce groupe n&apos;a pas de dossier Traffic&#xa0;; le jeu ne démarrera pas avec lui. Pour l&apos;activer quand même, faites-le dans la fenêtre.</translation>
    </message>
    <message>
        <source>NFS:HS is installed in more than one Wine prefix. Name one with --prefix:</source>
        <translation>NFS:HS est installé dans plus d&apos;un préfixe Wine. Indiquez-en un avec --prefix&#xa0;:</translation>
    </message>
    <message>
        <source>Part of the car %1 is in the trash and part is still in the game folder. Restore it from the trash, then try again.</source>
        <translation>Une partie de la voiture %1 est dans la Corbeille et une partie encore dans le dossier du jeu. Restaurez-la depuis la Corbeille, puis réessayez.</translation>
    </message>
    <message>
        <source>Unable to get list of car groups.</source>
        <translation>Impossible d&apos;obtenir la liste des groupes de voitures.</translation>
    </message>
    <message>
        <source>Unable to set active group.</source>
        <translation>Impossible de définir le groupe actif.</translation>
    </message>
    <message>
        <source>Unable to add group.</source>
        <translation>Impossible d&apos;ajouter le groupe.</translation>
    </message>
    <message>
        <source>There is a group named &quot;%1&quot; already; choose another name.</source>
        <translation>Un groupe nommé &quot;%1&quot; existe déjà&#xa0;; choisissez un autre nom.</translation>
    </message>
    <message>
        <source>The groups file, groups.txt in the game&apos;s Data folder, could not be read or written.</source>
        <translation>Le fichier des groupes, groups.txt dans le dossier Data du jeu, n&apos;a pas pu être lu ou écrit.</translation>
    </message>
    <message>
        <source>The folders of Data\Cars that are not cars, such as Traffic, could not be copied into it, so it was taken back.</source>
        <translation>Les dossiers de Data\Cars qui ne sont pas des voitures, comme Traffic, n&apos;ont pas pu y être copiés&#xa0;; le groupe a donc été retiré.</translation>
    </message>
    <message>
        <source>It was taken back, but groups.txt in the game&apos;s Data folder could not be set back: it still lists &quot;%1&quot;, without a folder, and making that group active will fail. Check that groups.txt may be written.</source>
        <translation>Le groupe a été retiré, mais groups.txt dans le dossier Data du jeu n&apos;a pas pu être rétabli&#xa0;: il mentionne toujours &quot;%1&quot;, sans dossier, et l&apos;activation de ce groupe échouera. Vérifiez que groups.txt peut être modifié.</translation>
    </message>
    <message>
        <source>Copying the folders the game needs, such as Traffic, from Data\Cars into the new group...</source>
        <translation>Copie des dossiers dont le jeu a besoin, comme Traffic, de Data\Cars vers le nouveau groupe...</translation>
    </message>
    <message>
        <source>This group has no Traffic folder; the game will not start with it. Switch anyway?</source>
        <translation>Ce groupe n&apos;a pas de dossier Traffic&#xa0;; le jeu ne démarrera pas avec lui. Changer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Windows does not let Pitwright change %1: a game installed under Program Files can be changed only by an administrator.

Start Pitwright again as administrator, to make the change?</source>
        <translation>Windows ne permet pas à Pitwright de modifier %1&#xa0;: un jeu installé dans Program Files ne peut être modifié que par un administrateur.

Redémarrer Pitwright en tant qu&apos;administrateur pour effectuer la modification&#xa0;?</translation>
    </message>
    <message>
        <source>Windows does not let Pitwright change %1. Make sure it is not read-only and that your account may change it.</source>
        <translation>Windows ne permet pas à Pitwright de modifier %1. Vérifiez qu&apos;il n&apos;est pas en lecture seule et que votre compte peut le modifier.</translation>
    </message>
    <message>
        <source>Pitwright may not change %1: it is read-only for you. Make it writable (for example with chmod u+w), then try again.</source>
        <translation>Pitwright ne peut pas modifier %1&#xa0;: il est en lecture seule pour vous. Rendez-le modifiable (par exemple avec chmod u+w), puis réessayez.</translation>
    </message>
    <message>
        <source>Drop one car file (.viv) or one car package (.zip) at a time, from a folder of this computer.</source>
        <translation>Déposez un seul fichier de voiture (.viv) ou une seule archive de voiture (.zip) à la fois, depuis un dossier de cet ordinateur.</translation>
    </message>
    <message>
        <source>%1 is a folder. Drop a car file (.viv) or a car package (.zip) to install a car.</source>
        <translation>%1 est un dossier. Déposez un fichier de voiture (.viv) ou une archive de voiture (.zip) pour installer une voiture.</translation>
    </message>
    <message>
        <source>%1 is neither a car file (.viv) nor a car package (.zip), so no car can be installed from it.</source>
        <translation>%1 n&apos;est ni un fichier de voiture (.viv) ni une archive de voiture (.zip)&#xa0;; aucune voiture ne peut donc être installée à partir de lui.</translation>
    </message>
    <message>
        <source>%1 cannot be found. Check its name, and that it is still there.</source>
        <translation>%1 est introuvable. Vérifiez son nom, et qu&apos;il est toujours là.</translation>
    </message>
    <message>
        <source>The car package %1 cannot be read. Check that it is still there and that you may read it.</source>
        <translation>Impossible de lire l&apos;archive de voiture %1. Vérifiez qu&apos;elle est toujours là et que vous avez le droit de la lire.</translation>
    </message>
    <message>
        <source>The car package %1 cannot be unpacked: %2.</source>
        <translation>Impossible de décompresser l&apos;archive de voiture %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The car package %1 holds no car.viv, so there is no car to install. Check that it is a car package for NFS:HS, or unpack it yourself and drop its .viv file.</source>
        <translation>L&apos;archive de voiture %1 ne contient pas de car.viv&#xa0;: il n&apos;y a donc aucune voiture à installer. Vérifiez qu&apos;il s&apos;agit bien d&apos;une archive de voiture pour NFS:HS, ou décompressez-la vous-même et déposez son fichier .viv.</translation>
    </message>
    <message>
        <source>This address could not be opened: %2.

%1

Copy it from here to open it yourself.</source>
        <translation>Impossible d&apos;ouvrir cette adresse&#xa0;: %2.

%1

Copiez-la d&apos;ici pour l&apos;ouvrir vous-même.</translation>
    </message>
    <message>
        <source>Windows has no program set to open such addresses</source>
        <translation>Windows n&apos;a aucun programme défini pour ouvrir ce type d&apos;adresse</translation>
    </message>
    <message>
        <source>Windows could not open it (error %1)</source>
        <translation>Windows n&apos;a pas pu l&apos;ouvrir (erreur %1)</translation>
    </message>
    <message>
        <source>xdg-open, which opens addresses on Linux, was not found; install it (Debian: xdg-utils)</source>
        <translation>xdg-open, qui ouvre les adresses sous Linux, est introuvable&#xa0;; installez-le (Debian&#xa0;: xdg-utils)</translation>
    </message>
    <message>
        <source>xdg-open could not be started</source>
        <translation>xdg-open n&apos;a pas pu être démarré</translation>
    </message>
    <message>
        <source>xdg-open found no web browser or mail program for it</source>
        <translation>xdg-open n&apos;a trouvé aucun navigateur web ni programme de messagerie pour l&apos;ouvrir</translation>
    </message>
    <message>
        <source>xdg-open could not open it (exit status %1)</source>
        <translation>xdg-open n&apos;a pas pu l&apos;ouvrir (code de sortie %1)</translation>
    </message>
    <message>
        <source>Unable to connect to server. Please make sure you are connected to the internet.</source>
        <translation>Impossible de se connecter au serveur. Vérifiez que vous êtes bien connecté à Internet.</translation>
    </message>
    <message>
        <source>This server has not been set up properly for Pitwright yet! Please contact the admin of the server.</source>
        <translation>Ce serveur n&apos;est pas encore correctement configuré pour Pitwright&#xa0;! Veuillez contacter l&apos;administrateur du serveur.</translation>
    </message>
    <message>
        <source>404 Not Found</source>
        <translation>404 Introuvable</translation>
    </message>
    <message>
        <source>Request Timed Out</source>
        <translation>Délai de la requête dépassé</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a web address (http:// or https://).</source>
        <translation>&quot;%1&quot; n&apos;est pas une adresse web (http:// ou https://).</translation>
    </message>
    <message>
        <source>The site&apos;s list of cars ends inside a line (each of its lines ends with CR LF), so it cannot be read whole.</source>
        <translation>La liste des voitures du site s&apos;arrête au milieu d&apos;une ligne (chacune de ses lignes se termine par CR LF)&#xa0;: elle ne peut donc pas être lue en entier.</translation>
    </message>
    <message>
        <source>The site&apos;s list of cars holds no car.</source>
        <translation>La liste des voitures du site ne contient aucune voiture.</translation>
    </message>
    <message>
        <source>The site&apos;s list of cars gives this car no screenshot address.</source>
        <translation>La liste des voitures du site ne donne pas d&apos;adresse de capture d&apos;écran pour cette voiture.</translation>
    </message>
    <message>
        <source>The server sent a web page, not a picture.</source>
        <translation>Le serveur a envoyé une page web, et non une image.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is not a picture.</source>
        <translation>La réponse du serveur n&apos;est pas une image.</translation>
    </message>
    <message>
        <source>The screenshot could not be saved as %1 in the temporary folder.</source>
        <translation>Impossible d&apos;enregistrer la capture d&apos;écran sous %1 dans le dossier temporaire.</translation>
    </message>
    <message>
        <source>Error while downloading  -- </source>
        <translation>Erreur lors du téléchargement  -- </translation>
    </message>
    <message>
        <source>Still downloading, are you sure you want to cancel?</source>
        <translation>Téléchargement en cours, voulez-vous vraiment annuler&#xa0;?</translation>
    </message>
    <message>
        <source>Still unpacking the car, are you sure you want to cancel its installation?

If not, this window closes once the car is unpacked, and Add Car opens with it the next time you choose it.</source>
        <translation>Décompression de la voiture en cours, voulez-vous vraiment annuler son installation&#xa0;?

Sinon, cette fenêtre se fermera une fois la voiture décompressée, et la fenêtre Ajouter une voiture s&apos;ouvrira avec elle la prochaine fois que vous la choisirez.</translation>
    </message>
    <message>
        <source>the package could not be unpacked in time</source>
        <translation>l&apos;archive n&apos;a pas pu être décompressée à temps</translation>
    </message>
    <message>
        <source>the package holds no car.viv</source>
        <translation>l&apos;archive ne contient pas de car.viv</translation>
    </message>
    <message>
        <source>The settings could not be saved in the registry. If the game or another program of its Wine prefix is running, close it and press OK again.</source>
        <translation>Impossible d&apos;enregistrer les paramètres dans le registre. Si le jeu ou un autre programme de son préfixe Wine est en cours d&apos;exécution, fermez-le et cliquez à nouveau sur OK.</translation>
    </message>
    <message>
        <source>The time-outs are seconds from 5 to 3600.</source>
        <translation>Les délais d&apos;attente sont en secondes, de 5 à 3600.</translation>
    </message>
    <message>
        <source>Type the proxy server&apos;s address: a host name or an IP address.</source>
        <translation>Saisissez l&apos;adresse du serveur proxy&#xa0;: un nom d&apos;hôte ou une adresse IP.</translation>
    </message>
    <message>
        <source>Type the proxy server&apos;s port: a number from 1 to 65535.</source>
        <translation>Saisissez le port du serveur proxy&#xa0;: un nombre de 1 à 65535.</translation>
    </message>
</context>
<context>
    <name>net::HttpTransfer</name>
    <message>
        <source>1 second</source>
        <translation>1 seconde</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>The server&apos;s answer is larger than %1.</source>
        <translation>La réponse du serveur dépasse %1.</translation>
    </message>
    <message>
        <source>The answer could not be written: %1.</source>
        <translation>Impossible d&apos;écrire la réponse&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The server at %1 sent its answer too slowly: less than %2 in %3.</source>
        <translation>Le serveur %1 a envoyé sa réponse trop lentement&#xa0;: moins de %2 en %3.</translation>
    </message>
    <message>
        <source>The server at %1 sent nothing for %2.</source>
        <translation>Le serveur %1 n&apos;a rien envoyé pendant %2.</translation>
    </message>
    <message>
        <source>The server at %1 refused the connection: no web server is running there.</source>
        <translation>Le serveur %1 a refusé la connexion&#xa0;: aucun serveur web n&apos;y fonctionne.</translation>
    </message>
    <message>
        <source>No server named %1 was found. Check the address, and that this computer is connected to the internet.</source>
        <translation>Aucun serveur nommé %1 n&apos;a été trouvé. Vérifiez l&apos;adresse, et que cet ordinateur est connecté à Internet.</translation>
    </message>
    <message>
        <source>The server at %1 closed the connection before its answer was complete.</source>
        <translation>Le serveur %1 a fermé la connexion avant la fin de sa réponse.</translation>
    </message>
    <message>
        <source>The proxy server could not be used: %1. Check the proxy in Tools &gt; Options.</source>
        <translation>Impossible d&apos;utiliser le serveur proxy&#xa0;: %1. Vérifiez le proxy dans Outils &gt; Options.</translation>
    </message>
    <message>
        <source>The secure connection to %1 failed: %2.</source>
        <translation>La connexion sécurisée à %1 a échoué&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The answer of the server at %1 could not be read: %2.</source>
        <translation>Impossible de lire la réponse du serveur %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The server at %1 answered %2.</source>
        <translation>Le serveur %1 a répondu %2.</translation>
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
        <translation>(c) 2000 Hollowfen. Tous droits réservés.</translation>
    </message>
    <message>
        <source>Written by Hollowfen</source>
        <translation>Écrit par Hollowfen</translation>
    </message>
    <message>
        <source>Thanks to Dan Fowler and
www.hscentral.net</source>
        <translation>Merci à Dan Fowler et à
www.hscentral.net</translation>
    </message>
    <message>
        <source>Need for Speed is a trademark of
Electronic Arts. www.ea.com</source>
        <translation>Need for Speed est une marque
d&apos;Electronic Arts. www.ea.com</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>HI</source>
        <translation>SALUT</translation>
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
        <translation>Groupe actif</translation>
    </message>
    <message>
        <source>&amp;GROUPS :</source>
        <translation>&amp;GROUPES&#xa0;:</translation>
    </message>
    <message>
        <source>ACTIVE GROUP :</source>
        <translation>GROUPE ACTIF&#xa0;:</translation>
    </message>
    <message>
        <source>GROUPS :</source>
        <translation>GROUPES&#xa0;:</translation>
    </message>
    <message>
        <source>Only the cars of the active group are in the game. Help &gt; Groups tells more.</source>
        <translation>Seules les voitures du groupe actif sont dans le jeu. Pour en savoir plus&#xa0;: Aide &gt; Groupes.</translation>
    </message>
    <message>
        <source>&amp;Set Active Group</source>
        <translation>&amp;Activer</translation>
    </message>
</context>
<context>
    <name>ui::AddCarDialog</name>
    <message>
        <source>Add Car</source>
        <translation>Ajouter voiture</translation>
    </message>
    <message>
        <source>&amp;Full Name : </source>
        <translation>&amp;Nom complet&#xa0;: </translation>
    </message>
    <message>
        <source>&amp;Unique Code Name (4) :</source>
        <translation>&amp;Identifiant (4)&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;VIV File :</source>
        <translation>Fichier &amp;VIV&#xa0;:</translation>
    </message>
    <message>
        <source>Vi&amp;dwall :</source>
        <translation>Vi&amp;dwall&#xa0;:</translation>
    </message>
    <message>
        <source>Other File : </source>
        <translation>Autre fichier&#xa0;: </translation>
    </message>
    <message>
        <source>Choose the VIV file</source>
        <translation>Choisir le fichier VIV</translation>
    </message>
    <message>
        <source>Choose the Vidwall picture</source>
        <translation>Choisir l&apos;image Vidwall</translation>
    </message>
    <message>
        <source>Choose the other file</source>
        <translation>Choisir l&apos;autre fichier</translation>
    </message>
    <message>
        <source>&amp;Add Car</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Select VIV File</source>
        <translation>Sélectionner le fichier VIV</translation>
    </message>
    <message>
        <source>Select Vidwall File</source>
        <translation>Sélectionner le fichier Vidwall</translation>
    </message>
    <message>
        <source>Select Other File 2</source>
        <translation>Sélectionner l&apos;autre fichier 2</translation>
    </message>
</context>
<context>
    <name>ui::AddGroupDialog</name>
    <message>
        <source>Add Group</source>
        <translation>Ajouter groupe</translation>
    </message>
    <message>
        <source>&amp;Group Name : </source>
        <translation>&amp;Nom&#xa0;: </translation>
    </message>
    <message>
        <source>&amp;Add Group</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ui::ButtonDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ui::CarMeshPreview</name>
    <message>
        <source>Car Mesh Preview - %1</source>
        <translation>Aperçu du modèle 3D - %1</translation>
    </message>
</context>
<context>
    <name>ui::DownloadWindow</name>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>Download Cars - Pitwright</source>
        <translation>Télécharger des voitures - Pitwright</translation>
    </message>
    <message>
        <source>Site URL :</source>
        <translation>Adresse&#xa0;:</translation>
    </message>
    <message>
        <source>Cars available at site for download :</source>
        <translation>Voitures à télécharger sur ce site&#xa0;:</translation>
    </message>
    <message>
        <source>Screen Shot :</source>
        <translation>Capture d&apos;écran&#xa0;:</translation>
    </message>
    <message>
        <source>Downloading in Progress</source>
        <translation>Téléchargement en cours</translation>
    </message>
    <message>
        <source>%1/%2 Completed</source>
        <translation>%1/%2 reçus</translation>
    </message>
    <message>
        <source>Progress unknown! You will be informed when the download completes.</source>
        <translation>Progression inconnue&#xa0;! Vous serez averti à la fin du téléchargement.</translation>
    </message>
    <message>
        <source>Download and Install Car</source>
        <translation>Télécharger et installer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Contacting site...</source>
        <translation>Recherche du site...</translation>
    </message>
    <message>
        <source>Connecting to site...</source>
        <translation>Connexion au site...</translation>
    </message>
    <message>
        <source>Requesting data...</source>
        <translation>Envoi de la requête...</translation>
    </message>
    <message>
        <source>Retrieving response...</source>
        <translation>Réception de la réponse...</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Déconnexion...</translation>
    </message>
    <message>
        <source>the car has no package address</source>
        <translation>la voiture n&apos;a pas d&apos;adresse d&apos;archive</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no web address a package can be fetched from</source>
        <translation>&quot;%1&quot; n&apos;est pas une adresse web d&apos;où une archive peut être téléchargée</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Téléchargement...</translation>
    </message>
    <message>
        <source>%1/s, %2 left</source>
        <translation>%1/s, reste %2</translation>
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
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Whoops... An error has occurred.</source>
        <translation>Oups... Une erreur s&apos;est produite.</translation>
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
        <translation>généralement &lt;b&gt;&quot;C:\PROGRAM FILES\ELECTRONIC ARTS\NEED FOR SPEED HIGH STAKES&quot;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>HELP - Pitwright</source>
        <translation>AIDE - Pitwright</translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation>Rubrique d&apos;aide</translation>
    </message>
    <message>
        <source>Downloading Cars</source>
        <translation>Télécharger des voitures</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
</context>
<context>
    <name>ui::MainWindow</name>
    <message>
        <source>Windows keeps this car for the game in your VirtualStore folder, %1</source>
        <translation>Windows conserve cette voiture pour le jeu dans votre dossier VirtualStore, %1</translation>
    </message>
    <message>
        <source>INSTALLED CARS :</source>
        <translation>VOITURES&#xa0;:</translation>
    </message>
    <message>
        <source>CAR NAME :</source>
        <translation>NOM&#xa0;:</translation>
    </message>
    <message>
        <source>Add Car</source>
        <translation>Ajouter voiture</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Ajouter groupe</translation>
    </message>
    <message>
        <source>Remove Car</source>
        <translation>Supprimer voiture</translation>
    </message>
    <message>
        <source>Active Group</source>
        <translation>Groupe actif</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Add Car</source>
        <translation>&amp;Ajouter une voiture</translation>
    </message>
    <message>
        <source>&amp;Remove Car</source>
        <translation>&amp;Supprimer une voiture</translation>
    </message>
    <message>
        <source>A&amp;dd Group</source>
        <translation>Ajouter un &amp;groupe</translation>
    </message>
    <message>
        <source>A&amp;ctive Group</source>
        <translation>Groupe a&amp;ctif</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>Car &amp;Mesh Preview</source>
        <translation>Aperçu du &amp;modèle 3D</translation>
    </message>
    <message>
        <source>&amp;Advertisements</source>
        <translation>&amp;Publicités</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Download Cars</source>
        <translation>&amp;Télécharger des voitures</translation>
    </message>
    <message>
        <source>&amp;Other</source>
        <translation>&amp;Autre</translation>
    </message>
    <message>
        <source>Check for &amp;Update</source>
        <translation>Rechercher une &amp;mise à jour</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Links</source>
        <translation>&amp;Liens</translation>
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
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Downloading Cars</source>
        <translation>&amp;Télécharger des voitures</translation>
    </message>
    <message>
        <source>&amp;Groups</source>
        <translation>&amp;Groupes</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>NFS:HS Running</source>
        <translation>NFS:HS lancé</translation>
    </message>
    <message>
        <source>Load NFS:HS</source>
        <translation>Lancer NFS:HS</translation>
    </message>
    <message>
        <source>&amp;Load NFS:HS</source>
        <translation>&amp;Lancer NFS:HS</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>GROUP : %1</source>
        <translation>GROUPE&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 (VirtualStore)</source>
        <translation>%1 (VirtualStore)</translation>
    </message>
    <message>
        <source>Enter URL of site : </source>
        <translation>Entrez l&apos;URL du site&#xa0;: </translation>
    </message>
</context>
<context>
    <name>ui::OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>WARNING : These settings are for advanced users only!</source>
        <translation>AVERTISSEMENT&#xa0;: ces paramètres sont réservés aux utilisateurs avertis&#xa0;!</translation>
    </message>
    <message>
        <source>Proxy Server</source>
        <translation>Serveur proxy</translation>
    </message>
    <message>
        <source>&amp;Use settings from Microsoft Internet Explorer</source>
        <translation>&amp;Paramètres de Microsoft Internet Explorer</translation>
    </message>
    <message>
        <source>&amp;Use the system&apos;s proxy settings</source>
        <translation>&amp;Paramètres proxy du système</translation>
    </message>
    <message>
        <source>&amp;Direct Connection to the Internet</source>
        <translation>Connexion &amp;directe à Internet</translation>
    </message>
    <message>
        <source>Use &amp;Proxy Server</source>
        <translation>&amp;Utiliser un serveur proxy</translation>
    </message>
    <message>
        <source>Server &amp;Address :</source>
        <translation>&amp;Adresse&#xa0;:</translation>
    </message>
    <message>
        <source>P&amp;ort :</source>
        <translation>P&amp;ort&#xa0;:</translation>
    </message>
    <message>
        <source>Request Timeout</source>
        <translation>Délai d&apos;attente</translation>
    </message>
    <message>
        <source>&amp;Screen Shot : </source>
        <translation>&amp;Capture d&apos;écran&#xa0;: </translation>
    </message>
    <message>
        <source>Do&amp;wnloading Cars : </source>
        <translation>&amp;Téléchargement&#xa0;: </translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ui::PrefixChooser</name>
    <message>
        <source>Choose Wine Prefix</source>
        <translation>Choisir le préfixe Wine</translation>
    </message>
    <message>
        <source>NFS:HS is installed in more than one Wine prefix. Choose the one to work on :</source>
        <translation>NFS:HS est installé dans plusieurs préfixes Wine. Choisissez celui à utiliser&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Choose Folder...</source>
        <translation>Choisir un dossier...</translation>
    </message>
    <message>
        <source>Choose the Wine Prefix of NFS:HS</source>
        <translation>Choisir le préfixe Wine de NFS:HS</translation>
    </message>
</context>
<context>
    <name>ui::RemoveCarDialog</name>
    <message>
        <source>Remove Car</source>
        <translation>Supprimer voiture</translation>
    </message>
    <message>
        <source>&amp;Remove Car</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
</TS>
