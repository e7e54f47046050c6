<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>core</name>
    <message>
        <source>The car file is damaged: %1</source>
        <translation>El archivo del coche está dañado: %1</translation>
    </message>
    <message>
        <source>it holds no car.fce.</source>
        <translation>no contiene ningún car.fce.</translation>
    </message>
    <message>
        <source>it is not a BIGF archive.</source>
        <translation>no es un archivo BIGF.</translation>
    </message>
    <message>
        <source>it is larger than 64 MiB.</source>
        <translation>ocupa más de 64 MiB.</translation>
    </message>
    <message>
        <source>its directory counts %1 entries, more than 4096.</source>
        <translation>su directorio tiene %1 entradas, más de 4096.</translation>
    </message>
    <message>
        <source>its directory ends before its %1 entries do.</source>
        <translation>su directorio termina antes que sus %1 entradas.</translation>
    </message>
    <message>
        <source>entry %1 has no proper name.</source>
        <translation>la entrada %1 no tiene un nombre válido.</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; lies past the end of the file.</source>
        <translation>la entrada &quot;%1&quot; está más allá del final del archivo.</translation>
    </message>
    <message>
        <source>car.fce is not a mesh of this game.</source>
        <translation>car.fce no es un modelo 3D de este juego.</translation>
    </message>
    <message>
        <source>car.fce counts %1 triangles and %2 vertices, more than 100,000 together.</source>
        <translation>car.fce tiene %1 triángulos y %2 vértices, más de 100.000 en total.</translation>
    </message>
    <message>
        <source>car.fce counts more than 64 parts.</source>
        <translation>car.fce tiene más de 64 partes.</translation>
    </message>
    <message>
        <source>car.fce&apos;s vertex table lies past its end.</source>
        <translation>la tabla de vértices de car.fce sobrepasa el final del archivo.</translation>
    </message>
    <message>
        <source>car.fce&apos;s triangle table lies past its end.</source>
        <translation>la tabla de triángulos de car.fce sobrepasa el final del archivo.</translation>
    </message>
    <message>
        <source>part %1 (%2)</source>
        <translation>parte %1 (%2)</translation>
    </message>
    <message>
        <source>car.fce&apos;s %1 points past its vertices.</source>
        <translation>la %1 de car.fce apunta más allá de sus vértices.</translation>
    </message>
    <message>
        <source>car.fce&apos;s %1 points past its triangles.</source>
        <translation>la %1 de car.fce apunta más allá de sus triángulos.</translation>
    </message>
    <message>
        <source>car.fce&apos;s %1 and %2 share vertices.</source>
        <translation>la %1 y la %2 de car.fce comparten vértices.</translation>
    </message>
    <message>
        <source>car.fce&apos;s %1 and %2 share triangles.</source>
        <translation>la %1 y la %2 de car.fce comparten triángulos.</translation>
    </message>
    <message>
        <source>a triangle of car.fce&apos;s %1 points past the part&apos;s vertices.</source>
        <translation>un triángulo de la %1 de car.fce apunta más allá de los vértices de la parte.</translation>
    </message>
    <message>
        <source>The car file cannot be read.</source>
        <translation>No se puede leer el archivo del coche.</translation>
    </message>
    <message>
        <source>The car&apos;s mesh cannot be read: %1</source>
        <translation>No se puede leer el modelo 3D del coche: %1</translation>
    </message>
    <message>
        <source>car00.tga is not a TGA picture.</source>
        <translation>car00.tga no es una imagen TGA.</translation>
    </message>
    <message>
        <source>car00.tga is not a TGA picture of a kind read here.</source>
        <translation>car00.tga no es una imagen TGA de un tipo que se pueda leer aquí.</translation>
    </message>
    <message>
        <source>car00.tga has no size, or one over 4096 pixels.</source>
        <translation>car00.tga no tiene tamaño, o lo tiene de más de 4096 píxeles.</translation>
    </message>
    <message>
        <source>car00.tga has pixels of a depth not read here.</source>
        <translation>car00.tga tiene píxeles de una profundidad que no se puede leer aquí.</translation>
    </message>
    <message>
        <source>car00.tga is cut short.</source>
        <translation>car00.tga está incompleto.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Line %1 of %2 is not the name of a folder in Data: a group&apos;s folder is one name, without \ / : * ? &quot; &lt; &gt; |, control characters or a dot or space at its end, and no device name such as CON. Correct that line.</source>
        <translation>La línea %1 de %2 no es el nombre de una carpeta de Data: la carpeta de un grupo es un solo nombre, sin \ / : * ? &quot; &lt; &gt; |, sin caracteres de control ni punto o espacio al final, y no puede ser un nombre de dispositivo como CON. Corrige esa línea.</translation>
    </message>
</context>
<context>
    <name>install</name>
    <message>
        <source>there is no temporary folder to unpack the package in; set TEMP to a folder you can write to</source>
        <translation>no hay ninguna carpeta temporal donde descomprimir el paquete; haz que TEMP apunte a una carpeta en la que puedas escribir</translation>
    </message>
    <message>
        <source>no folder can be made in %1 to unpack the package in; check the free space there and TEMP</source>
        <translation>no se puede crear ninguna carpeta en %1 para descomprimir el paquete; comprueba el espacio libre y TEMP</translation>
    </message>
    <message>
        <source>the package is larger than %1</source>
        <translation>el paquete ocupa más de %1</translation>
    </message>
    <message>
        <source>the archiver %1 cannot be copied to %2; check that it is there</source>
        <translation>no se puede copiar el compresor %1 a %2; comprueba que esté ahí</translation>
    </message>
    <message>
        <source>the extraction script cannot be written in %1 (%2)</source>
        <translation>no se puede escribir el script de extracción en %1 (%2)</translation>
    </message>
    <message>
        <source>the extraction script in %1 cannot be started</source>
        <translation>no se puede iniciar el script de extracción de %1</translation>
    </message>
</context>
<context>
    <name>install::Installation</name>
    <message>
        <source>the package file cannot be written: %1</source>
        <translation>no se puede escribir el archivo del paquete: %1</translation>
    </message>
    <message>
        <source>the package could not be saved in %1</source>
        <translation>no se ha podido guardar el paquete en %1</translation>
    </message>
</context>
<context>
    <name>messages</name>
    <message>
        <source>NFS:HS is not installed on your computer.</source>
        <translation>NFS:HS no está instalado en tu ordenador.</translation>
    </message>
    <message>
        <source>Searched %1; name the game&apos;s Wine prefix with --prefix.</source>
        <translation>Se ha buscado en %1; indica el prefijo de Wine del juego con --prefix.</translation>
    </message>
    <message>
        <source>NFS:HS was not found in a Wine prefix. Searched %1.

Choose the folder of the Wine prefix the game is installed in? Pitwright remembers it for the next start.</source>
        <translation>No se ha encontrado NFS:HS en ningún prefijo de Wine. Se ha buscado en %1.

¿Quieres elegir la carpeta del prefijo de Wine en el que está instalado el juego? Pitwright la recordará para la próxima vez.</translation>
    </message>
    <message>
        <source>%1 is not a Wine prefix that NFS:HS is installed in: its system.reg holds no key of the game.

Choose the folder of the Wine prefix the game is installed in, the one holding system.reg and drive_c.</source>
        <translation>%1 no es un prefijo de Wine con NFS:HS instalado: su system.reg no contiene ninguna clave del juego.

Elige la carpeta del prefijo de Wine en el que está instalado el juego, la que contiene system.reg y drive_c.</translation>
    </message>
    <message>
        <source>Unable to read %1: %2.
A Wine prefix&apos;s registry is read only from a regular file of at most 256 MB; name the game&apos;s prefix with --prefix.</source>
        <translation>No se puede leer %1: %2.
El registro de un prefijo de Wine solo se lee de un archivo normal de 256 MB como máximo; indica el prefijo del juego con --prefix.</translation>
    </message>
    <message>
        <source>Unable to read %1: %2.

Choose the folder of the Wine prefix the game is installed in, the one holding system.reg and drive_c.</source>
        <translation>No se puede leer %1: %2.

Elige la carpeta del prefijo de Wine en el que está instalado el juego, la que contiene system.reg y drive_c.</translation>
    </message>
    <message>
        <source>The remembered Wine prefix was passed over: unable to read %1: %2.</source>
        <translation>Se ha omitido el prefijo de Wine recordado: no se puede leer %1: %2.</translation>
    </message>
    <message>
        <source>Unable to read the settings file %1: %2.
Pitwright goes on without the settings it holds; make it a text file of a few lines key=value.</source>
        <translation>No se puede leer el archivo de configuración %1: %2.
Pitwright continúa sin la configuración que contiene; conviértelo en un archivo de texto de unas pocas líneas clave=valor.</translation>
    </message>
    <message>
        <source>Unable to load NFS:HS.</source>
        <translation>No se puede iniciar NFS:HS.</translation>
    </message>
    <message>
        <source>The game&apos;s program %1 was not found.</source>
        <translation>No se ha encontrado el programa del juego %1.</translation>
    </message>
    <message>
        <source>The Wine program &quot;%1&quot; was not found. Name the one to use with wine= in %2, or with the PITWRIGHT_WINE environment variable.</source>
        <translation>No se ha encontrado el programa de Wine &quot;%1&quot;. Indica el que se debe usar con wine= en %2, o con la variable de entorno PITWRIGHT_WINE.</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>No se ha podido iniciar %1.</translation>
    </message>
    <message>
        <source>%1 ended at once with exit status %2.</source>
        <translation>%1 terminó enseguida con el código de salida %2.</translation>
    </message>
    <message>
        <source>%1 was ended at once by signal %2.</source>
        <translation>%1 fue terminado enseguida por la señal %2.</translation>
    </message>
    <message>
        <source>The last lines of its error output:</source>
        <translation>Las últimas líneas de su salida de errores:</translation>
    </message>
    <message>
        <source>NFS:HS is running already.</source>
        <translation>NFS:HS ya se está ejecutando.</translation>
    </message>
    <message>
        <source>NFS:HS is running. Quit the game first: its cars and groups cannot change while it runs.</source>
        <translation>NFS:HS se está ejecutando. Cierra primero el juego: sus coches y grupos no pueden cambiar mientras se ejecuta.</translation>
    </message>
    <message>
        <source>You already have the maximum amount of cars allowed by NFS:HS. Please remove some cars before adding any more.</source>
        <translation>Ya tienes el número máximo de coches que permite NFS:HS. Quita algunos coches antes de añadir más.</translation>
    </message>
    <message>
        <source>Unable to add car. Make sure the information given is correct.</source>
        <translation>No se puede añadir el coche. Comprueba que los datos introducidos son correctos.</translation>
    </message>
    <message>
        <source>The code name must be exactly 4 characters long.</source>
        <translation>El nombre de identificación debe tener exactamente 4 caracteres.</translation>
    </message>
    <message>
        <source>A code name cannot hold any of \ / : * ? &quot; &lt; &gt; | nor end in a dot or a space.</source>
        <translation>Un nombre de identificación no puede contener ninguno de los caracteres \ / : * ? &quot; &lt; &gt; | ni terminar en punto o espacio.</translation>
    </message>
    <message>
        <source>The code name %1 is already in use.</source>
        <translation>El nombre de identificación %1 ya está en uso.</translation>
    </message>
    <message>
        <source>No VIV file was chosen.</source>
        <translation>No se ha elegido ningún archivo VIV.</translation>
    </message>
    <message>
        <source>The VIV file %1 cannot be found.</source>
        <translation>No se encuentra el archivo VIV %1.</translation>
    </message>
    <message>
        <source>The car folder %1 could not be created: %2.</source>
        <translation>No se ha podido crear la carpeta del coche %1: %2.</translation>
    </message>
    <message>
        <source>The VIV file %1 could not be copied: %2.</source>
        <translation>No se ha podido copiar el archivo VIV %1: %2.</translation>
    </message>
    <message>
        <source>The Vidwall picture %1 could not be copied: %2.</source>
        <translation>No se ha podido copiar la imagen Vidwall %1: %2.</translation>
    </message>
    <message>
        <source>The car&apos;s name could not be written to %1.</source>
        <translation>No se ha podido escribir el nombre del coche en %1.</translation>
    </message>
    <message>
        <source>The car&apos;s 3D model could not be read: %1

Install it anyway?</source>
        <translation>No se ha podido leer el modelo 3D del coche: %1

¿Instalarlo de todos modos?</translation>
    </message>
    <message>
        <source>No cars to remove.</source>
        <translation>No hay coches que quitar.</translation>
    </message>
    <message>
        <source>Unable to remove car.</source>
        <translation>No se puede quitar el coche.</translation>
    </message>
    <message>
        <source>This car will be moved to the trash. Are you sure you want to remove it :</source>
        <translation>Este coche se moverá a la Papelera. ¿Seguro que quieres quitarlo?</translation>
    </message>
    <message>
        <source>The trash cannot take the car %1.
This action cannot be undone. Are you sure you want to remove this car?</source>
        <translation>La Papelera no puede recibir el coche %1.
Esta acción no se puede deshacer. ¿Seguro que quieres quitar este coche?</translation>
    </message>
    <message>
        <source>The trash cannot take the car %1. This action cannot be undone: give --delete to remove it for good.</source>
        <translation>La papelera no puede recibir el coche %1. Esta acción no se puede deshacer: usa --delete para eliminarlo definitivamente.</translation>
    </message>
    <message>
        <source>There is no car %1; &quot;pitwright list&quot; lists the installed cars.</source>
        <translation>No hay ningún coche %1; &quot;pitwright list&quot; muestra los coches instalados.</translation>
    </message>
    <message>
        <source>There is no group named &quot;%1&quot;; &quot;pitwright groups&quot; lists them.</source>
        <translation>No hay ningún grupo llamado &quot;%1&quot;; &quot;pitwright groups&quot; los muestra.</translation>
    </message>
    <message>
        <source>This group has no Traffic folder; the game will not start with it. Switch to it in the window to do it anyway.</source>
        <translation>Este grupo no tiene carpeta Traffic; el juego no arrancará con él. Para activarlo de todos modos, hazlo en la ventana.</translation>
    </message>
    <message>
        <source>NFS:HS is installed in more than one Wine prefix. Name one with --prefix:</source>
        <translation>NFS:HS está instalado en más de un prefijo de Wine. Indica uno con --prefix:</translation>
    </message>
    <message>
        <source>Part of the car %1 is in the trash and part is still in the game folder. Restore it from the trash, then try again.</source>
        <translation>Parte del coche %1 está en la Papelera y parte sigue en la carpeta del juego. Restáuralo desde la Papelera y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Unable to get list of car groups.</source>
        <translation>No se puede obtener la lista de grupos de coches.</translation>
    </message>
    <message>
        <source>Unable to set active group.</source>
        <translation>No se puede establecer el grupo activo.</translation>
    </message>
    <message>
        <source>Unable to add group.</source>
        <translation>No se puede añadir el grupo.</translation>
    </message>
    <message>
        <source>There is a group named &quot;%1&quot; already; choose another name.</source>
        <translation>Ya existe un grupo llamado &quot;%1&quot;; elige otro nombre.</translation>
    </message>
    <message>
        <source>The groups file, groups.txt in the game&apos;s Data folder, could not be read or written.</source>
        <translation>No se ha podido leer o escribir el archivo de grupos, groups.txt en la carpeta Data del juego.</translation>
    </message>
    <message>
        <source>The folders of Data\Cars that are not cars, such as Traffic, could not be copied into it, so it was taken back.</source>
        <translation>No se han podido copiar en él las carpetas de Data\Cars que no son coches, como Traffic, así que se ha deshecho.</translation>
    </message>
    <message>
        <source>It was taken back, but groups.txt in the game&apos;s Data folder could not be set back: it still lists &quot;%1&quot;, without a folder, and making that group active will fail. Check that groups.txt may be written.</source>
        <translation>Se ha deshecho, pero no se ha podido restaurar groups.txt en la carpeta Data del juego: todavía incluye &quot;%1&quot;, sin carpeta, y activar ese grupo fallará. Comprueba que se puede escribir en groups.txt.</translation>
    </message>
    <message>
        <source>Copying the folders the game needs, such as Traffic, from Data\Cars into the new group...</source>
        <translation>Copiando las carpetas que necesita el juego, como Traffic, de Data\Cars al nuevo grupo...</translation>
    </message>
    <message>
        <source>This group has no Traffic folder; the game will not start with it. Switch anyway?</source>
        <translation>Este grupo no tiene carpeta Traffic; el juego no arrancará con él. ¿Cambiar de todos modos?</translation>
    </message>
    <message>
        <source>Windows does not let Pitwright change %1: a game installed under Program Files can be changed only by an administrator.

Start Pitwright again as administrator, to make the change?</source>
        <translation>Windows no permite que Pitwright modifique %1: un juego instalado en Archivos de programa solo lo puede modificar un administrador.

¿Quieres volver a iniciar Pitwright como administrador para hacer el cambio?</translation>
    </message>
    <message>
        <source>Windows does not let Pitwright change %1. Make sure it is not read-only and that your account may change it.</source>
        <translation>Windows no permite que Pitwright modifique %1. Comprueba que no sea de solo lectura y que tu cuenta pueda modificarlo.</translation>
    </message>
    <message>
        <source>Pitwright may not change %1: it is read-only for you. Make it writable (for example with chmod u+w), then try again.</source>
        <translation>Pitwright no puede modificar %1: es de solo lectura para ti. Dale permiso de escritura (por ejemplo con chmod u+w) y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Drop one car file (.viv) or one car package (.zip) at a time, from a folder of this computer.</source>
        <translation>Suelta un solo archivo de coche (.viv) o un solo paquete de coche (.zip) cada vez, desde una carpeta de este ordenador.</translation>
    </message>
    <message>
        <source>%1 is a folder. Drop a car file (.viv) or a car package (.zip) to install a car.</source>
        <translation>%1 es una carpeta. Suelta un archivo de coche (.viv) o un paquete de coche (.zip) para instalar un coche.</translation>
    </message>
    <message>
        <source>%1 is neither a car file (.viv) nor a car package (.zip), so no car can be installed from it.</source>
        <translation>%1 no es un archivo de coche (.viv) ni un paquete de coche (.zip), así que no se puede instalar ningún coche desde él.</translation>
    </message>
    <message>
        <source>%1 cannot be found. Check its name, and that it is still there.</source>
        <translation>No se encuentra %1. Comprueba el nombre y que todavía exista.</translation>
    </message>
    <message>
        <source>The car package %1 cannot be read. Check that it is still there and that you may read it.</source>
        <translation>No se puede leer el paquete de coche %1. Comprueba que todavía exista y que tengas permiso para leerlo.</translation>
    </message>
    <message>
        <source>The car package %1 cannot be unpacked: %2.</source>
        <translation>No se puede descomprimir el paquete de coche %1: %2.</translation>
    </message>
    <message>
        <source>The car package %1 holds no car.viv, so there is no car to install. Check that it is a car package for NFS:HS, or unpack it yourself and drop its .viv file.</source>
        <translation>El paquete de coche %1 no contiene ningún car.viv, así que no hay ningún coche que instalar. Comprueba que sea un paquete de coche para NFS:HS, o descomprímelo tú mismo y suelta su archivo .viv.</translation>
    </message>
    <message>
        <source>This address could not be opened: %2.

%1

Copy it from here to open it yourself.</source>
        <translation>No se ha podido abrir esta dirección: %2.

%1

Cópiala desde aquí para abrirla tú mismo.</translation>
    </message>
    <message>
        <source>Windows has no program set to open such addresses</source>
        <translation>Windows no tiene ningún programa configurado para abrir este tipo de direcciones</translation>
    </message>
    <message>
        <source>Windows could not open it (error %1)</source>
        <translation>Windows no ha podido abrirla (error %1)</translation>
    </message>
    <message>
        <source>xdg-open, which opens addresses on Linux, was not found; install it (Debian: xdg-utils)</source>
        <translation>no se ha encontrado xdg-open, que abre direcciones en Linux; instálalo (Debian: xdg-utils)</translation>
    </message>
    <message>
        <source>xdg-open could not be started</source>
        <translation>no se ha podido iniciar xdg-open</translation>
    </message>
    <message>
        <source>xdg-open found no web browser or mail program for it</source>
        <translation>xdg-open no ha encontrado ningún navegador web ni programa de correo para abrirla</translation>
    </message>
    <message>
        <source>xdg-open could not open it (exit status %1)</source>
        <translation>xdg-open no ha podido abrirla (código de salida %1)</translation>
    </message>
    <message>
        <source>Unable to connect to server. Please make sure you are connected to the internet.</source>
        <translation>No se puede conectar con el servidor. Asegúrate de que estás conectado a Internet.</translation>
    </message>
    <message>
        <source>This server has not been set up properly for Pitwright yet! Please contact the admin of the server.</source>
        <translation>¡Este servidor todavía no está bien configurado para Pitwright! Ponte en contacto con el administrador del servidor.</translation>
    </message>
    <message>
        <source>404 Not Found</source>
        <translation>404 No encontrado</translation>
    </message>
    <message>
        <source>Request Timed Out</source>
        <translation>Tiempo de espera agotado</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a web address (http:// or https://).</source>
        <translation>&quot;%1&quot; no es una dirección web (http:// o https://).</translation>
    </message>
    <message>
        <source>The site&apos;s list of cars ends inside a line (each of its lines ends with CR LF), so it cannot be read whole.</source>
        <translation>La lista de coches del sitio termina en mitad de una línea (cada una de sus líneas termina en CR LF), así que no se puede leer entera.</translation>
    </message>
    <message>
        <source>The site&apos;s list of cars holds no car.</source>
        <translation>La lista de coches del sitio no contiene ningún coche.</translation>
    </message>
    <message>
        <source>The site&apos;s list of cars gives this car no screenshot address.</source>
        <translation>La lista de coches del sitio no da ninguna dirección de captura de pantalla para este coche.</translation>
    </message>
    <message>
        <source>The server sent a web page, not a picture.</source>
        <translation>El servidor ha enviado una página web, no una imagen.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is not a picture.</source>
        <translation>La respuesta del servidor no es una imagen.</translation>
    </message>
    <message>
        <source>The screenshot could not be saved as %1 in the temporary folder.</source>
        <translation>No se ha podido guardar la captura de pantalla como %1 en la carpeta temporal.</translation>
    </message>
    <message>
        <source>Error while downloading  -- </source>
        <translation>Error durante la descarga  -- </translation>
    </message>
    <message>
        <source>Still downloading, are you sure you want to cancel?</source>
        <translation>La descarga continúa, ¿seguro que quieres cancelarla?</translation>
    </message>
    <message>
        <source>Still unpacking the car, are you sure you want to cancel its installation?

If not, this window closes once the car is unpacked, and Add Car opens with it the next time you choose it.</source>
        <translation>Aún se está descomprimiendo el coche, ¿seguro que quieres cancelar su instalación?

Si no, esta ventana se cerrará cuando el coche esté descomprimido, y Añadir coche se abrirá con él la próxima vez que lo elijas.</translation>
    </message>
    <message>
        <source>the package could not be unpacked in time</source>
        <translation>no se ha podido descomprimir el paquete a tiempo</translation>
    </message>
    <message>
        <source>the package holds no car.viv</source>
        <translation>el paquete no contiene ningún car.viv</translation>
    </message>
    <message>
        <source>The settings could not be saved in the registry. If the game or another program of its Wine prefix is running, close it and press OK again.</source>
        <translation>No se ha podido guardar la configuración en el registro. Si el juego u otro programa de su prefijo de Wine se está ejecutando, ciérralo y vuelve a pulsar Aceptar.</translation>
    </message>
    <message>
        <source>The time-outs are seconds from 5 to 3600.</source>
        <translation>Los tiempos de espera son segundos, de 5 a 3600.</translation>
    </message>
    <message>
        <source>Type the proxy server&apos;s address: a host name or an IP address.</source>
        <translation>Escribe la dirección del servidor proxy: un nombre de host o una dirección IP.</translation>
    </message>
    <message>
        <source>Type the proxy server&apos;s port: a number from 1 to 65535.</source>
        <translation>Escribe el puerto del servidor proxy: un número de 1 a 65535.</translation>
    </message>
</context>
<context>
    <name>net::HttpTransfer</name>
    <message>
        <source>1 second</source>
        <translation>1 segundo</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>The server&apos;s answer is larger than %1.</source>
        <translation>La respuesta del servidor ocupa más de %1.</translation>
    </message>
    <message>
        <source>The answer could not be written: %1.</source>
        <translation>No se ha podido escribir la respuesta: %1.</translation>
    </message>
    <message>
        <source>The server at %1 sent its answer too slowly: less than %2 in %3.</source>
        <translation>El servidor %1 ha enviado su respuesta demasiado despacio: menos de %2 en %3.</translation>
    </message>
    <message>
        <source>The server at %1 sent nothing for %2.</source>
        <translation>El servidor %1 no ha enviado nada durante %2.</translation>
    </message>
    <message>
        <source>The server at %1 refused the connection: no web server is running there.</source>
        <translation>El servidor %1 ha rechazado la conexión: no hay ningún servidor web funcionando allí.</translation>
    </message>
    <message>
        <source>No server named %1 was found. Check the address, and that this computer is connected to the internet.</source>
        <translation>No se ha encontrado ningún servidor llamado %1. Comprueba la dirección y que este ordenador esté conectado a Internet.</translation>
    </message>
    <message>
        <source>The server at %1 closed the connection before its answer was complete.</source>
        <translation>El servidor %1 ha cerrado la conexión antes de completar su respuesta.</translation>
    </message>
    <message>
        <source>The proxy server could not be used: %1. Check the proxy in Tools &gt; Options.</source>
        <translation>No se ha podido usar el servidor proxy: %1. Comprueba el proxy en Herramientas &gt; Opciones.</translation>
    </message>
    <message>
        <source>The secure connection to %1 failed: %2.</source>
        <translation>La conexión segura con %1 ha fallado: %2.</translation>
    </message>
    <message>
        <source>The answer of the server at %1 could not be read: %2.</source>
        <translation>No se ha podido leer la respuesta del servidor %1: %2.</translation>
    </message>
    <message>
        <source>The server at %1 answered %2.</source>
        <translation>El servidor %1 ha respondido %2.</translation>
    </message>
</context>
<context>
    <name>ui::AboutDialog</name>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>(c) 2000 Hollowfen. All rights reserved.</source>
        <translation>(c) 2000 Hollowfen. Derechos reservados.</translation>
    </message>
    <message>
        <source>Written by Hollowfen</source>
        <translation>Escrito por Hollowfen</translation>
    </message>
    <message>
        <source>Thanks to Dan Fowler and
www.hscentral.net</source>
        <translation>Gracias a Dan Fowler y a
www.hscentral.net</translation>
    </message>
    <message>
        <source>Need for Speed is a trademark of
Electronic Arts. www.ea.com</source>
        <translation>Need for Speed es una marca de
Electronic Arts. www.ea.com</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>HI</source>
        <translation>HOLA</translation>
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
        <translation>Grupo activo</translation>
    </message>
    <message>
        <source>&amp;GROUPS :</source>
        <translation>&amp;GRUPOS:</translation>
    </message>
    <message>
        <source>ACTIVE GROUP :</source>
        <translation>GRUPO ACTIVO:</translation>
    </message>
    <message>
        <source>GROUPS :</source>
        <translation>GRUPOS:</translation>
    </message>
    <message>
        <source>Only the cars of the active group are in the game. Help &gt; Groups tells more.</source>
        <translation>Solo los coches del grupo activo están en el juego. Más información en Ayuda &gt; Grupos.</translation>
    </message>
    <message>
        <source>&amp;Set Active Group</source>
        <translation>&amp;Activar</translation>
    </message>
</context>
<context>
    <name>ui::AddCarDialog</name>
    <message>
        <source>Add Car</source>
        <translation>Añadir coche</translation>
    </message>
    <message>
        <source>&amp;Full Name : </source>
        <translation>&amp;Nombre completo: </translation>
    </message>
    <message>
        <source>&amp;Unique Code Name (4) :</source>
        <translation>&amp;Identificador (4):</translation>
    </message>
    <message>
        <source>&amp;VIV File :</source>
        <translation>Archivo &amp;VIV:</translation>
    </message>
    <message>
        <source>Vi&amp;dwall :</source>
        <translation>Vi&amp;dwall:</translation>
    </message>
    <message>
        <source>Other File : </source>
        <translation>Otro archivo: </translation>
    </message>
    <message>
        <source>Choose the VIV file</source>
        <translation>Elegir el archivo VIV</translation>
    </message>
    <message>
        <source>Choose the Vidwall picture</source>
        <translation>Elegir la imagen Vidwall</translation>
    </message>
    <message>
        <source>Choose the other file</source>
        <translation>Elegir el otro archivo</translation>
    </message>
    <message>
        <source>&amp;Add Car</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Select VIV File</source>
        <translation>Seleccionar archivo VIV</translation>
    </message>
    <message>
        <source>Select Vidwall File</source>
        <translation>Seleccionar archivo Vidwall</translation>
    </message>
    <message>
        <source>Select Other File 2</source>
        <translation>Seleccionar otro archivo 2</translation>
    </message>
</context>
<context>
    <name>ui::AddGroupDialog</name>
    <message>
        <source>Add Group</source>
        <translation>Añadir grupo</translation>
    </message>
    <message>
        <source>&amp;Group Name : </source>
        <translation>&amp;Nombre: </translation>
    </message>
    <message>
        <source>&amp;Add Group</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ui::ButtonDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ui::CarMeshPreview</name>
    <message>
        <source>Car Mesh Preview - %1</source>
        <translation>Vista previa del modelo 3D - %1</translation>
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
        <translation>Descargar coches - Pitwright</translation>
    </message>
    <message>
        <source>Site URL :</source>
        <translation>Sitio:</translation>
    </message>
    <message>
        <source>Cars available at site for download :</source>
        <translation>Coches disponibles en el sitio:</translation>
    </message>
    <message>
        <source>Screen Shot :</source>
        <translation>Captura de pantalla:</translation>
    </message>
    <message>
        <source>Downloading in Progress</source>
        <translation>Descarga en curso</translation>
    </message>
    <message>
        <source>%1/%2 Completed</source>
        <translation>%1/%2 completado</translation>
    </message>
    <message>
        <source>Progress unknown! You will be informed when the download completes.</source>
        <translation>¡Progreso desconocido! Se te avisará cuando termine la descarga.</translation>
    </message>
    <message>
        <source>Download and Install Car</source>
        <translation>Descargar e instalar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Contacting site...</source>
        <translation>Buscando el sitio...</translation>
    </message>
    <message>
        <source>Connecting to site...</source>
        <translation>Conectando con el sitio...</translation>
    </message>
    <message>
        <source>Requesting data...</source>
        <translation>Solicitando datos...</translation>
    </message>
    <message>
        <source>Retrieving response...</source>
        <translation>Recibiendo respuesta...</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Desconectando...</translation>
    </message>
    <message>
        <source>the car has no package address</source>
        <translation>el coche no tiene dirección de paquete</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no web address a package can be fetched from</source>
        <translation>&quot;%1&quot; no es una dirección web desde la que se pueda descargar un paquete</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Descargando...</translation>
    </message>
    <message>
        <source>%1/s, %2 left</source>
        <translation>%1/s, quedan %2</translation>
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
        <translation>Error</translation>
    </message>
    <message>
        <source>Whoops... An error has occurred.</source>
        <translation>¡Vaya! Se ha producido un error.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>ui::HelpWindow</name>
    <message>
        <source>usually &lt;b&gt;&quot;C:\PROGRAM FILES\ELECTRONIC ARTS\NEED FOR SPEED HIGH STAKES&quot;&lt;/b&gt;</source>
        <translation>normalmente &lt;b&gt;&quot;C:\ARCHIVOS DE PROGRAMA\ELECTRONIC ARTS\NEED FOR SPEED HIGH STAKES&quot;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>HELP - Pitwright</source>
        <translation>AYUDA - Pitwright</translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation>Tema de ayuda</translation>
    </message>
    <message>
        <source>Downloading Cars</source>
        <translation>Descargar coches</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
</context>
<context>
    <name>ui::MainWindow</name>
    <message>
        <source>Windows keeps this car for the game in your VirtualStore folder, %1</source>
        <translation>Windows guarda este coche para el juego en tu carpeta VirtualStore, %1</translation>
    </message>
    <message>
        <source>INSTALLED CARS :</source>
        <translation>COCHES:</translation>
    </message>
    <message>
        <source>CAR NAME :</source>
        <translation>NOMBRE:</translation>
    </message>
    <message>
        <source>Add Car</source>
        <translation>Añadir coche</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Añadir grupo</translation>
    </message>
    <message>
        <source>Remove Car</source>
        <translation>Quitar coche</translation>
    </message>
    <message>
        <source>Active Group</source>
        <translation>Grupo activo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Add Car</source>
        <translation>&amp;Añadir coche</translation>
    </message>
    <message>
        <source>&amp;Remove Car</source>
        <translation>&amp;Quitar coche</translation>
    </message>
    <message>
        <source>A&amp;dd Group</source>
        <translation>Añadir &amp;grupo</translation>
    </message>
    <message>
        <source>A&amp;ctive Group</source>
        <translation>Grupo a&amp;ctivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Car &amp;Mesh Preview</source>
        <translation>Vista previa del &amp;modelo 3D</translation>
    </message>
    <message>
        <source>&amp;Advertisements</source>
        <translation>&amp;Publicidad</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Download Cars</source>
        <translation>&amp;Descargar coches</translation>
    </message>
    <message>
        <source>&amp;Other</source>
        <translation>&amp;Otro</translation>
    </message>
    <message>
        <source>Check for &amp;Update</source>
        <translation>Buscar &amp;actualizaciones</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Links</source>
        <translation>&amp;Enlaces</translation>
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
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Downloading Cars</source>
        <translation>&amp;Descargar coches</translation>
    </message>
    <message>
        <source>&amp;Groups</source>
        <translation>&amp;Grupos</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>NFS:HS Running</source>
        <translation>NFS:HS activo</translation>
    </message>
    <message>
        <source>Load NFS:HS</source>
        <translation>Iniciar NFS:HS</translation>
    </message>
    <message>
        <source>&amp;Load NFS:HS</source>
        <translation>&amp;Iniciar NFS:HS</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>GROUP : %1</source>
        <translation>GRUPO: %1</translation>
    </message>
    <message>
        <source>%1 (VirtualStore)</source>
        <translation>%1 (VirtualStore)</translation>
    </message>
    <message>
        <source>Enter URL of site : </source>
        <translation>Escribe la URL del sitio: </translation>
    </message>
</context>
<context>
    <name>ui::OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>WARNING : These settings are for advanced users only!</source>
        <translation>ADVERTENCIA: ¡Esta configuración es solo para usuarios avanzados!</translation>
    </message>
    <message>
        <source>Proxy Server</source>
        <translation>Servidor proxy</translation>
    </message>
    <message>
        <source>&amp;Use settings from Microsoft Internet Explorer</source>
        <translation>&amp;Configuración de Microsoft Internet Explorer</translation>
    </message>
    <message>
        <source>&amp;Use the system&apos;s proxy settings</source>
        <translation>&amp;Configuración de proxy del sistema</translation>
    </message>
    <message>
        <source>&amp;Direct Connection to the Internet</source>
        <translation>Conexión &amp;directa a Internet</translation>
    </message>
    <message>
        <source>Use &amp;Proxy Server</source>
        <translation>&amp;Usar servidor proxy</translation>
    </message>
    <message>
        <source>Server &amp;Address :</source>
        <translation>Dir&amp;ección:</translation>
    </message>
    <message>
        <source>P&amp;ort :</source>
        <translation>Pue&amp;rto:</translation>
    </message>
    <message>
        <source>Request Timeout</source>
        <translation>Tiempo de espera</translation>
    </message>
    <message>
        <source>&amp;Screen Shot : </source>
        <translation>Cap&amp;tura de pantalla: </translation>
    </message>
    <message>
        <source>Do&amp;wnloading Cars : </source>
        <translation>Descarga de c&amp;oches: </translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ui::PrefixChooser</name>
    <message>
        <source>Choose Wine Prefix</source>
        <translation>Elegir prefijo de Wine</translation>
    </message>
    <message>
        <source>NFS:HS is installed in more than one Wine prefix. Choose the one to work on :</source>
        <translation>NFS:HS está instalado en más de un prefijo de Wine. Elige con cuál trabajar:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Choose Folder...</source>
        <translation>Elegir carpeta...</translation>
    </message>
    <message>
        <source>Choose the Wine Prefix of NFS:HS</source>
        <translation>Elegir el prefijo de Wine de NFS:HS</translation>
    </message>
</context>
<context>
    <name>ui::RemoveCarDialog</name>
    <message>
        <source>Remove Car</source>
        <translation>Quitar coche</translation>
    </message>
    <message>
        <source>&amp;Remove Car</source>
        <translation>&amp;Quitar coche</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
