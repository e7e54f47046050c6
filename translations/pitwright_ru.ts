<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>core</name>
    <message>
        <source>The car file is damaged: %1</source>
        <translation>Файл машины повреждён: %1</translation>
    </message>
    <message>
        <source>it holds no car.fce.</source>
        <translation>в нём нет car.fce.</translation>
    </message>
    <message>
        <source>it is not a BIGF archive.</source>
        <translation>это не архив BIGF.</translation>
    </message>
    <message>
        <source>it is larger than 64 MiB.</source>
        <translation>он больше 64 МиБ.</translation>
    </message>
    <message>
        <source>its directory counts %1 entries, more than 4096.</source>
        <translation>в его оглавлении %1 записей, больше 4096.</translation>
    </message>
    <message>
        <source>its directory ends before its %1 entries do.</source>
        <translation>его оглавление обрывается раньше, чем заканчиваются его %1 записей.</translation>
    </message>
    <message>
        <source>entry %1 has no proper name.</source>
        <translation>у записи %1 нет правильного имени.</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; lies past the end of the file.</source>
        <translation>запись «%1» выходит за конец файла.</translation>
    </message>
    <message>
        <source>car.fce is not a mesh of this game.</source>
        <translation>car.fce — не модель этой игры.</translation>
    </message>
    <message>
        <source>car.fce counts %1 triangles and %2 vertices, more than 100,000 together.</source>
        <translation>в car.fce %1 треугольников и %2 вершин, вместе больше 100 000.</translation>
    </message>
    <message>
        <source>car.fce counts more than 64 parts.</source>
        <translation>в car.fce больше 64 частей.</translation>
    </message>
    <message>
        <source>car.fce&apos;s vertex table lies past its end.</source>
        <translation>таблица вершин car.fce выходит за конец файла.</translation>
    </message>
    <message>
        <source>car.fce&apos;s triangle table lies past its end.</source>
        <translation>таблица треугольников car.fce выходит за конец файла.</translation>
    </message>
    <message>
        <source>part %1 (%2)</source>
        <translation>часть %1 (%2)</translation>
    </message>
    <message>
        <source>car.fce&apos;s %1 points past its vertices.</source>
        <translation>в car.fce %1 ссылается за пределы своих вершин.</translation>
    </message>
    <message>
        <source>car.fce&apos;s %1 points past its triangles.</source>
        <translation>в car.fce %1 ссылается за пределы своих треугольников.</translation>
    </message>
    <message>
        <source>car.fce&apos;s %1 and %2 share vertices.</source>
        <translation>в car.fce у %1 и %2 общие вершины.</translation>
    </message>
    <message>
        <source>car.fce&apos;s %1 and %2 share triangles.</source>
        <translation>в car.fce у %1 и %2 общие треугольники.</translation>
    </message>
    <message>
        <source>a triangle of car.fce&apos;s %1 points past the part&apos;s vertices.</source>
        <translation>треугольник из %1 в car.fce ссылается за пределы вершин этой части.</translation>
    </message>
    <message>
        <source>The car file cannot be read.</source>
        <translation>Не удаётся прочитать файл машины.</translation>
    </message>
    <message>
        <source>The car&apos;s mesh cannot be read: %1</source>
        <translation>Не удаётся прочитать модель машины: %1</translation>
    </message>
    <message>
        <source>car00.tga is not a TGA picture.</source>
        <translation>car00.tga — не картинка TGA.</translation>
    </message>
    <message>
        <source>car00.tga is not a TGA picture of a kind read here.</source>
        <translation>car00.tga — картинка TGA неподдерживаемого вида.</translation>
    </message>
    <message>
        <source>car00.tga has no size, or one over 4096 pixels.</source>
        <translation>у car00.tga нет размера или он больше 4096 пикселей.</translation>
    </message>
    <message>
        <source>car00.tga has pixels of a depth not read here.</source>
        <translation>у car00.tga неподдерживаемая глубина цвета.</translation>
    </message>
    <message>
        <source>car00.tga is cut short.</source>
        <translation>car00.tga обрезан.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Line %1 of %2 is not the name of a folder in Data: a group&apos;s folder is one name, without \ / : * ? &quot; &lt; &gt; |, control characters or a dot or space at its end, and no device name such as CON. Correct that line.</source>
        <translation>Строка %1 файла %2 не является именем папки в Data: папка группы — это одно имя без символов \ / : * ? &quot; &lt; &gt; |, без управляющих символов, без точки или пробела в конце и не имя устройства, такое как CON. Исправьте эту строку.</translation>
    </message>
</context>
<context>
    <name>install</name>
    <message>
        <source>there is no temporary folder to unpack the package in; set TEMP to a folder you can write to</source>
        <translation>нет временной папки для распаковки пакета; укажите в TEMP папку, в которую вы можете записывать</translation>
    </message>
    <message>
        <source>no folder can be made in %1 to unpack the package in; check the free space there and TEMP</source>
        <translation>не удаётся создать в %1 папку для распаковки пакета; проверьте свободное место там и переменную TEMP</translation>
    </message>
    <message>
        <source>the package is larger than %1</source>
        <translation>пакет больше %1</translation>
    </message>
    <message>
        <source>the archiver %1 cannot be copied to %2; check that it is there</source>
        <translation>не удаётся скопировать архиватор %1 в %2; проверьте, что он на месте</translation>
    </message>
    <message>
        <source>the extraction script cannot be written in %1 (%2)</source>
        <translation>не удаётся записать сценарий распаковки в %1 (%2)</translation>
    </message>
    <message>
        <source>the extraction script in %1 cannot be started</source>
        <translation>не удаётся запустить сценарий распаковки в %1</translation>
    </message>
</context>
<context>
    <name>install::Installation</name>
    <message>
        <source>the package file cannot be written: %1</source>
        <translation>не удаётся записать файл пакета: %1</translation>
    </message>
    <message>
        <source>the package could not be saved in %1</source>
        <translation>не удалось сохранить пакет в %1</translation>
    </message>
</context>
<context>
    <name>messages</name>
    <message>
        <source>NFS:HS is not installed on your computer.</source>
        <translation>Игра NFS:HS не установлена на этом компьютере.</translation>
    </message>
    <message>
        <source>Searched %1; name the game&apos;s Wine prefix with --prefix.</source>
        <translation>Поиск выполнен в: %1. Укажите префикс Wine с игрой с помощью --prefix.</translation>
    </message>
    <message>
        <source>NFS:HS was not found in a Wine prefix. Searched %1.

Choose the folder of the Wine prefix the game is installed in? Pitwright remembers it for the next start.</source>
        <translation>NFS:HS не найдена ни в одном префиксе Wine. Поиск выполнен в: %1.

Выбрать папку префикса Wine, в который установлена игра? Pitwright запомнит её для следующего запуска.</translation>
    </message>
    <message>
        <source>%1 is not a Wine prefix that NFS:HS is installed in: its system.reg holds no key of the game.

Choose the folder of the Wine prefix the game is installed in, the one holding system.reg and drive_c.</source>
        <translation>%1 — не префикс Wine с установленной NFS:HS: в его файле system.reg нет ни одного ключа игры.

Выберите папку префикса Wine, в который установлена игра, — ту, в которой находятся system.reg и drive_c.</translation>
    </message>
    <message>
        <source>Unable to read %1: %2.
A Wine prefix&apos;s registry is read only from a regular file of at most 256 MB; name the game&apos;s prefix with --prefix.</source>
        <translation>Не удалось прочитать %1: %2.
Реестр префикса Wine читается только из обычного файла размером не более 256 МБ; укажите префикс игры с помощью --prefix.</translation>
    </message>
    <message>
        <source>Unable to read %1: %2.

Choose the folder of the Wine prefix the game is installed in, the one holding system.reg and drive_c.</source>
        <translation>Не удалось прочитать %1: %2.

Выберите папку префикса Wine, в который установлена игра, — ту, в которой находятся system.reg и drive_c.</translation>
    </message>
    <message>
        <source>The remembered Wine prefix was passed over: unable to read %1: %2.</source>
        <translation>Запомненный префикс Wine пропущен: не удалось прочитать %1: %2.</translation>
    </message>
    <message>
        <source>Unable to read the settings file %1: %2.
Pitwright goes on without the settings it holds; make it a text file of a few lines key=value.</source>
        <translation>Не удалось прочитать файл настроек %1: %2.
Pitwright продолжит работу без его настроек; сделайте его текстовым файлом из нескольких строк вида ключ=значение.</translation>
    </message>
    <message>
        <source>Unable to load NFS:HS.</source>
        <translation>Не удалось запустить NFS:HS.</translation>
    </message>
    <message>
        <source>The game&apos;s program %1 was not found.</source>
        <translation>Программа игры %1 не найдена.</translation>
    </message>
    <message>
        <source>The Wine program &quot;%1&quot; was not found. Name the one to use with wine= in %2, or with the PITWRIGHT_WINE environment variable.</source>
        <translation>Программа Wine «%1» не найдена. Укажите нужную строкой wine= в %2 или переменной среды PITWRIGHT_WINE.</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>Не удалось запустить %1.</translation>
    </message>
    <message>
        <source>%1 ended at once with exit status %2.</source>
        <translation>Программа %1 сразу завершилась с кодом выхода %2.</translation>
    </message>
    <message>
        <source>%1 was ended at once by signal %2.</source>
        <translation>Программа %1 сразу завершена сигналом %2.</translation>
    </message>
    <message>
        <source>The last lines of its error output:</source>
        <translation>Последние строки её вывода ошибок:</translation>
    </message>
    <message>
        <source>NFS:HS is running already.</source>
        <translation>NFS:HS уже запущена.</translation>
    </message>
    <message>
        <source>NFS:HS is running. Quit the game first: its cars and groups cannot change while it runs.</source>
        <translation>NFS:HS запущена. Сначала закройте игру: пока она работает, её машины и группы нельзя изменять.</translation>
    </message>
    <message>
        <source>You already have the maximum amount of cars allowed by NFS:HS. Please remove some cars before adding any more.</source>
        <translation>У вас уже установлено максимальное число машин, допустимое в NFS:HS. Удалите несколько машин, прежде чем добавлять новые.</translation>
    </message>
    <message>
        <source>Unable to add car. Make sure the information given is correct.</source>
        <translation>Не удалось добавить машину. Проверьте правильность введённых данных.</translation>
    </message>
    <message>
        <source>The code name must be exactly 4 characters long.</source>
        <translation>Кодовое имя должно состоять ровно из 4 символов.</translation>
    </message>
    <message>
        <source>A code name cannot hold any of \ / : * ? &quot; &lt; &gt; | nor end in a dot or a space.</source>
        <translation>Кодовое имя не может содержать символы \ / : * ? &quot; &lt; &gt; | и оканчиваться точкой или пробелом.</translation>
    </message>
    <message>
        <source>The code name %1 is already in use.</source>
        <translation>Кодовое имя %1 уже занято.</translation>
    </message>
    <message>
        <source>No VIV file was chosen.</source>
        <translation>Файл VIV не выбран.</translation>
    </message>
    <message>
        <source>The VIV file %1 cannot be found.</source>
        <translation>Не удаётся найти файл VIV %1.</translation>
    </message>
    <message>
        <source>The car folder %1 could not be created: %2.</source>
        <translation>Не удалось создать папку машины %1: %2.</translation>
    </message>
    <message>
        <source>The VIV file %1 could not be copied: %2.</source>
        <translation>Не удалось скопировать файл VIV %1: %2.</translation>
    </message>
    <message>
        <source>The Vidwall picture %1 could not be copied: %2.</source>
        <translation>Не удалось скопировать картинку Vidwall %1: %2.</translation>
    </message>
    <message>
        <source>The car&apos;s name could not be written to %1.</source>
        <translation>Не удалось записать название машины в %1.</translation>
    </message>
    <message>
        <source>The car&apos;s 3D model could not be read: %1

Install it anyway?</source>
        <translation>Не удалось прочитать 3D-модель машины: %1

Всё равно установить её?</translation>
    </message>
    <message>
        <source>No cars to remove.</source>
        <translation>Нет машин для удаления.</translation>
    </message>
    <message>
        <source>Unable to remove car.</source>
        <translation>Не удалось удалить машину.</translation>
    </message>
    <message>
        <source>This car will be moved to the trash. Are you sure you want to remove it :</source>
        <translation>Эта машина будет перемещена в корзину. Вы действительно хотите её удалить:</translation>
    </message>
    <message>
        <source>The trash cannot take the car %1.
This action cannot be undone. Are you sure you want to remove this car?</source>
        <translation>Машину %1 нельзя поместить в корзину.
Это действие нельзя отменить. Вы действительно хотите удалить эту машину?</translation>
    </message>
    <message>
        <source>The trash cannot take the car %1. This action cannot be undone: give --delete to remove it for good.</source>
        <translation>Машину %1 нельзя поместить в корзину. Это действие нельзя отменить: укажите --delete, чтобы удалить её окончательно.</translation>
    </message>
    <message>
        <source>There is no car %1; &quot;pitwright list&quot; lists the installed cars.</source>
        <translation>Машины %1 нет; «pitwright list» выводит список установленных машин.</translation>
    </message>
    <message>
        <source>There is no group named &quot;%1&quot;; &quot;pitwright groups&quot; lists them.</source>
        <translation>Группы с названием «%1» нет; «pitwright groups» выводит их список.</translation>
    </message>
    <message>
        <source>This group has no Traffic folder; the game will not start with it. Switch to it in the window to do it anyway.</source>
        <translation>В этой группе нет папки Traffic; с ней игра не запустится. Чтобы всё равно переключиться на неё, сделайте это в окне программы.</translation>
    </message>
    <message>
        <source>NFS:HS is installed in more than one Wine prefix. Name one with --prefix:</source>
        <translation>NFS:HS установлена в нескольких префиксах Wine. Укажите один из них с помощью --prefix:</translation>
    </message>
    <message>
        <source>Part of the car %1 is in the trash and part is still in the game folder. Restore it from the trash, then try again.</source>
        <translation>Часть машины %1 находится в корзине, а часть — всё ещё в папке игры. Восстановите её из корзины и повторите попытку.</translation>
    </message>
    <message>
        <source>Unable to get list of car groups.</source>
        <translation>Не удалось получить список групп машин.</translation>
    </message>
    <message>
        <source>Unable to set active group.</source>
        <translation>Не удалось сделать группу активной.</translation>
    </message>
    <message>
        <source>Unable to add group.</source>
        <translation>Не удалось добавить группу.</translation>
    </message>
    <message>
        <source>There is a group named &quot;%1&quot; already; choose another name.</source>
        <translation>Группа с названием «%1» уже есть; выберите другое название.</translation>
    </message>
    <message>
        <source>The groups file, groups.txt in the game&apos;s Data folder, could not be read or written.</source>
        <translation>Не удалось прочитать или записать файл групп groups.txt в папке Data игры.</translation>
    </message>
    <message>
        <source>The folders of Data\Cars that are not cars, such as Traffic, could not be copied into it, so it was taken back.</source>
        <translation>Не удалось скопировать в неё папки из Data\Cars, которые не являются машинами (например, Traffic), поэтому её добавление отменено.</translation>
    </message>
    <message>
        <source>It was taken back, but groups.txt in the game&apos;s Data folder could not be set back: it still lists &quot;%1&quot;, without a folder, and making that group active will fail. Check that groups.txt may be written.</source>
        <translation>Добавление отменено, но файл groups.txt в папке Data игры восстановить не удалось: в нём по-прежнему указана группа «%1» без папки, и сделать её активной не получится. Проверьте, разрешена ли запись в groups.txt.</translation>
    </message>
    <message>
        <source>Copying the folders the game needs, such as Traffic, from Data\Cars into the new group...</source>
        <translation>Копирование нужных игре папок, например Traffic, из Data\Cars в новую группу...</translation>
    </message>
    <message>
        <source>This group has no Traffic folder; the game will not start with it. Switch anyway?</source>
        <translation>В этой группе нет папки Traffic; с ней игра не запустится. Всё равно переключиться?</translation>
    </message>
    <message>
        <source>Windows does not let Pitwright change %1: a game installed under Program Files can be changed only by an administrator.

Start Pitwright again as administrator, to make the change?</source>
        <translation>Windows не разрешает Pitwright изменить %1: игру, установленную в Program Files, может изменять только администратор.

Перезапустить Pitwright от имени администратора, чтобы внести изменение?</translation>
    </message>
    <message>
        <source>Windows does not let Pitwright change %1. Make sure it is not read-only and that your account may change it.</source>
        <translation>Windows не разрешает Pitwright изменить %1. Убедитесь, что объект не только для чтения и что ваша учётная запись имеет право изменять его.</translation>
    </message>
    <message>
        <source>Pitwright may not change %1: it is read-only for you. Make it writable (for example with chmod u+w), then try again.</source>
        <translation>Pitwright не может изменить %1: у вас есть права только на чтение. Разрешите запись (например, командой chmod u+w) и повторите попытку.</translation>
    </message>
    <message>
        <source>Drop one car file (.viv) or one car package (.zip) at a time, from a folder of this computer.</source>
        <translation>Перетаскивайте по одному файлу машины (.viv) или пакету машины (.zip) за раз из папки на этом компьютере.</translation>
    </message>
    <message>
        <source>%1 is a folder. Drop a car file (.viv) or a car package (.zip) to install a car.</source>
        <translation>%1 — это папка. Чтобы установить машину, перетащите файл машины (.viv) или пакет машины (.zip).</translation>
    </message>
    <message>
        <source>%1 is neither a car file (.viv) nor a car package (.zip), so no car can be installed from it.</source>
        <translation>%1 — не файл машины (.viv) и не пакет машины (.zip), поэтому установить из него машину нельзя.</translation>
    </message>
    <message>
        <source>%1 cannot be found. Check its name, and that it is still there.</source>
        <translation>Не удаётся найти %1. Проверьте имя и то, что файл всё ещё на месте.</translation>
    </message>
    <message>
        <source>The car package %1 cannot be read. Check that it is still there and that you may read it.</source>
        <translation>Не удаётся прочитать пакет машины %1. Проверьте, что он всё ещё на месте и у вас есть право на его чтение.</translation>
    </message>
    <message>
        <source>The car package %1 cannot be unpacked: %2.</source>
        <translation>Не удаётся распаковать пакет машины %1: %2.</translation>
    </message>
    <message>
        <source>The car package %1 holds no car.viv, so there is no car to install. Check that it is a car package for NFS:HS, or unpack it yourself and drop its .viv file.</source>
        <translation>В пакете машины %1 нет файла car.viv, поэтому устанавливать нечего. Проверьте, что это пакет машины для NFS:HS, или распакуйте его сами и перетащите его файл .viv.</translation>
    </message>
    <message>
        <source>This address could not be opened: %2.

%1

Copy it from here to open it yourself.</source>
        <translation>Не удалось открыть этот адрес: %2.

%1

Скопируйте его отсюда и откройте сами.</translation>
    </message>
    <message>
        <source>Windows has no program set to open such addresses</source>
        <translation>в Windows не назначена программа для открытия таких адресов</translation>
    </message>
    <message>
        <source>Windows could not open it (error %1)</source>
        <translation>Windows не удалось его открыть (ошибка %1)</translation>
    </message>
    <message>
        <source>xdg-open, which opens addresses on Linux, was not found; install it (Debian: xdg-utils)</source>
        <translation>не найдена программа xdg-open, которая открывает адреса в Linux; установите её (Debian: xdg-utils)</translation>
    </message>
    <message>
        <source>xdg-open could not be started</source>
        <translation>не удалось запустить xdg-open</translation>
    </message>
    <message>
        <source>xdg-open found no web browser or mail program for it</source>
        <translation>программа xdg-open не нашла для него ни браузера, ни почтовой программы</translation>
    </message>
    <message>
        <source>xdg-open could not open it (exit status %1)</source>
        <translation>программе xdg-open не удалось его открыть (код выхода %1)</translation>
    </message>
    <message>
        <source>Unable to connect to server. Please make sure you are connected to the internet.</source>
        <translation>Не удалось подключиться к серверу. Убедитесь, что есть подключение к Интернету.</translation>
    </message>
    <message>
        <source>This server has not been set up properly for Pitwright yet! Please contact the admin of the server.</source>
        <translation>Этот сервер ещё не настроен должным образом для Pitwright! Свяжитесь с администратором сервера.</translation>
    </message>
    <message>
        <source>404 Not Found</source>
        <translation>404 Не найдено</translation>
    </message>
    <message>
        <source>Request Timed Out</source>
        <translation>Время ожидания запроса истекло</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a web address (http:// or https://).</source>
        <translation>«%1» — не веб-адрес (http:// или https://).</translation>
    </message>
    <message>
        <source>The site&apos;s list of cars ends inside a line (each of its lines ends with CR LF), so it cannot be read whole.</source>
        <translation>Список машин сайта обрывается посреди строки (каждая его строка оканчивается на CR LF), поэтому его нельзя прочитать целиком.</translation>
    </message>
    <message>
        <source>The site&apos;s list of cars holds no car.</source>
        <translation>В списке машин сайта нет ни одной машины.</translation>
    </message>
    <message>
        <source>The site&apos;s list of cars gives this car no screenshot address.</source>
        <translation>В списке машин сайта для этой машины не указан адрес скриншота.</translation>
    </message>
    <message>
        <source>The server sent a web page, not a picture.</source>
        <translation>Сервер прислал веб-страницу, а не картинку.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is not a picture.</source>
        <translation>Ответ сервера — не картинка.</translation>
    </message>
    <message>
        <source>The screenshot could not be saved as %1 in the temporary folder.</source>
        <translation>Не удалось сохранить скриншот как %1 во временной папке.</translation>
    </message>
    <message>
        <source>Error while downloading  -- </source>
        <translation>Ошибка при скачивании  -- </translation>
    </message>
    <message>
        <source>Still downloading, are you sure you want to cancel?</source>
        <translation>Скачивание ещё идёт. Вы действительно хотите его отменить?</translation>
    </message>
    <message>
        <source>Still unpacking the car, are you sure you want to cancel its installation?

If not, this window closes once the car is unpacked, and Add Car opens with it the next time you choose it.</source>
        <translation>Машина ещё распаковывается. Вы действительно хотите отменить её установку?

Если нет, это окно закроется, когда машина будет распакована, а окно «Добавить машину» откроется с ней, когда вы в следующий раз его выберете.</translation>
    </message>
    <message>
        <source>the package could not be unpacked in time</source>
        <translation>пакет не удалось распаковать за отведённое время</translation>
    </message>
    <message>
        <source>the package holds no car.viv</source>
        <translation>в пакете нет файла car.viv</translation>
    </message>
    <message>
        <source>The settings could not be saved in the registry. If the game or another program of its Wine prefix is running, close it and press OK again.</source>
        <translation>Не удалось сохранить настройки в реестре. Если запущена игра или другая программа из её префикса Wine, закройте её и снова нажмите ОК.</translation>
    </message>
    <message>
        <source>The time-outs are seconds from 5 to 3600.</source>
        <translation>Время ожидания задаётся в секундах, от 5 до 3600.</translation>
    </message>
    <message>
        <source>Type the proxy server&apos;s address: a host name or an IP address.</source>
        <translation>Введите адрес прокси-сервера: имя узла или IP-адрес.</translation>
    </message>
    <message>
        <source>Type the proxy server&apos;s port: a number from 1 to 65535.</source>
        <translation>Введите порт прокси-сервера: число от 1 до 65535.</translation>
    </message>
</context>
<context>
    <name>net::HttpTransfer</name>
    <message>
        <source>1 second</source>
        <translation>1 с</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 байт</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>The server&apos;s answer is larger than %1.</source>
        <translation>Ответ сервера больше %1.</translation>
    </message>
    <message>
        <source>The answer could not be written: %1.</source>
        <translation>Не удалось записать ответ: %1.</translation>
    </message>
    <message>
        <source>The server at %1 sent its answer too slowly: less than %2 in %3.</source>
        <translation>Сервер %1 передавал ответ слишком медленно: меньше %2 за %3.</translation>
    </message>
    <message>
        <source>The server at %1 sent nothing for %2.</source>
        <translation>Сервер %1 ничего не передавал в течение %2.</translation>
    </message>
    <message>
        <source>The server at %1 refused the connection: no web server is running there.</source>
        <translation>Сервер %1 отклонил подключение: веб-сервер там не запущен.</translation>
    </message>
    <message>
        <source>No server named %1 was found. Check the address, and that this computer is connected to the internet.</source>
        <translation>Сервер с именем %1 не найден. Проверьте адрес и подключение компьютера к Интернету.</translation>
    </message>
    <message>
        <source>The server at %1 closed the connection before its answer was complete.</source>
        <translation>Сервер %1 закрыл подключение, не передав ответ полностью.</translation>
    </message>
    <message>
        <source>The proxy server could not be used: %1. Check the proxy in Tools &gt; Options.</source>
        <translation>Не удалось использовать прокси-сервер: %1. Проверьте прокси в меню Сервис &gt; Параметры.</translation>
    </message>
    <message>
        <source>The secure connection to %1 failed: %2.</source>
        <translation>Не удалось установить защищённое подключение к %1: %2.</translation>
    </message>
    <message>
        <source>The answer of the server at %1 could not be read: %2.</source>
        <translation>Не удалось прочитать ответ сервера %1: %2.</translation>
    </message>
    <message>
        <source>The server at %1 answered %2.</source>
        <translation>Сервер %1 ответил: %2.</translation>
    </message>
</context>
<context>
    <name>ui::AboutDialog</name>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>(c) 2000 Hollowfen. All rights reserved.</source>
        <translation>(c) 2000 Hollowfen. Все права защищены.</translation>
    </message>
    <message>
        <source>Written by Hollowfen</source>
        <translation>Автор: Hollowfen</translation>
    </message>
    <message>
        <source>Thanks to Dan Fowler and
www.hscentral.net</source>
        <translation>Спасибо Дэну Фаулеру и
www.hscentral.net</translation>
    </message>
    <message>
        <source>Need for Speed is a trademark of
Electronic Arts. www.ea.com</source>
        <translation>Need for Speed — товарный знак
Electronic Arts. www.ea.com</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>HI</source>
        <translation>ПРИВЕТ</translation>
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
        <translation>Активная группа</translation>
    </message>
    <message>
        <source>&amp;GROUPS :</source>
        <translation>&amp;ГРУППЫ:</translation>
    </message>
    <message>
        <source>ACTIVE GROUP :</source>
        <translation>АКТИВНАЯ ГРУППА:</translation>
    </message>
    <message>
        <source>GROUPS :</source>
        <translation>ГРУППЫ:</translation>
    </message>
    <message>
        <source>Only the cars of the active group are in the game. Help &gt; Groups tells more.</source>
        <translation>В игре есть только машины активной группы. Подробнее: Справка &gt; Группы.</translation>
    </message>
    <message>
        <source>&amp;Set Active Group</source>
        <translation>&amp;Активировать</translation>
    </message>
</context>
<context>
    <name>ui::AddCarDialog</name>
    <message>
        <source>Add Car</source>
        <translation>Добавить машину</translation>
    </message>
    <message>
        <source>&amp;Full Name : </source>
        <translation>&amp;Полное название: </translation>
    </message>
    <message>
        <source>&amp;Unique Code Name (4) :</source>
        <translation>Кодовое &amp;имя (4):</translation>
    </message>
    <message>
        <source>&amp;VIV File :</source>
        <translation>Файл &amp;VIV:</translation>
    </message>
    <message>
        <source>Vi&amp;dwall :</source>
        <translation>Vi&amp;dwall:</translation>
    </message>
    <message>
        <source>Other File : </source>
        <translation>Другой файл: </translation>
    </message>
    <message>
        <source>Choose the VIV file</source>
        <translation>Выбрать файл VIV</translation>
    </message>
    <message>
        <source>Choose the Vidwall picture</source>
        <translation>Выбрать картинку Vidwall</translation>
    </message>
    <message>
        <source>Choose the other file</source>
        <translation>Выбрать другой файл</translation>
    </message>
    <message>
        <source>&amp;Add Car</source>
        <translation>&amp;Добавить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Select VIV File</source>
        <translation>Выбор файла VIV</translation>
    </message>
    <message>
        <source>Select Vidwall File</source>
        <translation>Выбор файла Vidwall</translation>
    </message>
    <message>
        <source>Select Other File 2</source>
        <translation>Выбор другого файла 2</translation>
    </message>
</context>
<context>
    <name>ui::AddGroupDialog</name>
    <message>
        <source>Add Group</source>
        <translation>Добавить группу</translation>
    </message>
    <message>
        <source>&amp;Group Name : </source>
        <translation>&amp;Имя группы: </translation>
    </message>
    <message>
        <source>&amp;Add Group</source>
        <translation>&amp;Добавить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ui::ButtonDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ui::CarMeshPreview</name>
    <message>
        <source>Car Mesh Preview - %1</source>
        <translation>Просмотр модели машины - %1</translation>
    </message>
</context>
<context>
    <name>ui::DownloadWindow</name>
    <message>
        <source>%1 KB</source>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>Download Cars - Pitwright</source>
        <translation>Скачать машины - Pitwright</translation>
    </message>
    <message>
        <source>Site URL :</source>
        <translation>Сайт:</translation>
    </message>
    <message>
        <source>Cars available at site for download :</source>
        <translation>Машины, доступные на сайте:</translation>
    </message>
    <message>
        <source>Screen Shot :</source>
        <translation>Скриншот:</translation>
    </message>
    <message>
        <source>Downloading in Progress</source>
        <translation>Идёт скачивание</translation>
    </message>
    <message>
        <source>%1/%2 Completed</source>
        <translation>Готово %1/%2</translation>
    </message>
    <message>
        <source>Progress unknown! You will be informed when the download completes.</source>
        <translation>Ход скачивания неизвестен! Вы получите сообщение, когда оно завершится.</translation>
    </message>
    <message>
        <source>Download and Install Car</source>
        <translation>Скачать и установить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Contacting site...</source>
        <translation>Поиск сайта...</translation>
    </message>
    <message>
        <source>Connecting to site...</source>
        <translation>Подключение к сайту...</translation>
    </message>
    <message>
        <source>Requesting data...</source>
        <translation>Запрос данных...</translation>
    </message>
    <message>
        <source>Retrieving response...</source>
        <translation>Получение ответа...</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Отключение...</translation>
    </message>
    <message>
        <source>the car has no package address</source>
        <translation>у машины нет адреса пакета</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no web address a package can be fetched from</source>
        <translation>«%1» — не веб-адрес, с которого можно скачать пакет</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Скачивание...</translation>
    </message>
    <message>
        <source>%1/s, %2 left</source>
        <translation>%1/с, осталось %2</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/с</translation>
    </message>
</context>
<context>
    <name>ui::ErrorWindow</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Whoops... An error has occurred.</source>
        <translation>Упс... Произошла ошибка.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>ui::HelpWindow</name>
    <message>
        <source>usually &lt;b&gt;&quot;C:\PROGRAM FILES\ELECTRONIC ARTS\NEED FOR SPEED HIGH STAKES&quot;&lt;/b&gt;</source>
        <translation>обычно &lt;b&gt;&quot;C:\PROGRAM FILES\ELECTRONIC ARTS\NEED FOR SPEED HIGH STAKES&quot;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>HELP - Pitwright</source>
        <translation>СПРАВКА - Pitwright</translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation>Раздел справки</translation>
    </message>
    <message>
        <source>Downloading Cars</source>
        <translation>Скачивание машин</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Группы</translation>
    </message>
</context>
<context>
    <name>ui::MainWindow</name>
    <message>
        <source>Windows keeps this car for the game in your VirtualStore folder, %1</source>
        <translation>Windows хранит эту машину для игры в вашей папке VirtualStore, %1</translation>
    </message>
    <message>
        <source>INSTALLED CARS :</source>
        <translation>МАШИНЫ:</translation>
    </message>
    <message>
        <source>CAR NAME :</source>
        <translation>МАШИНА:</translation>
    </message>
    <message>
        <source>Add Car</source>
        <translation>Добавить авто</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Добавить группу</translation>
    </message>
    <message>
        <source>Remove Car</source>
        <translation>Удалить машину</translation>
    </message>
    <message>
        <source>Active Group</source>
        <translation>Активная группа</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Add Car</source>
        <translation>&amp;Добавить машину</translation>
    </message>
    <message>
        <source>&amp;Remove Car</source>
        <translation>&amp;Удалить машину</translation>
    </message>
    <message>
        <source>A&amp;dd Group</source>
        <translation>Добавить &amp;группу</translation>
    </message>
    <message>
        <source>A&amp;ctive Group</source>
        <translation>&amp;Активная группа</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>Car &amp;Mesh Preview</source>
        <translation>&amp;Просмотр модели машины</translation>
    </message>
    <message>
        <source>&amp;Advertisements</source>
        <translation>&amp;Реклама</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>С&amp;ервис</translation>
    </message>
    <message>
        <source>&amp;Download Cars</source>
        <translation>&amp;Скачать машины</translation>
    </message>
    <message>
        <source>&amp;Other</source>
        <translation>&amp;Другой</translation>
    </message>
    <message>
        <source>Check for &amp;Update</source>
        <translation>Проверить &amp;обновления</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>&amp;Links</source>
        <translation>Сс&amp;ылки</translation>
    </message>
    <message>
        <source>NFS HS &amp;Tool Store</source>
        <translation>&amp;Магазин утилит NFS HS</translation>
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
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Downloading Cars</source>
        <translation>&amp;Скачивание машин</translation>
    </message>
    <message>
        <source>&amp;Groups</source>
        <translation>&amp;Группы</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>NFS:HS Running</source>
        <translation>NFS:HS работает</translation>
    </message>
    <message>
        <source>Load NFS:HS</source>
        <translation>Запуск NFS:HS</translation>
    </message>
    <message>
        <source>&amp;Load NFS:HS</source>
        <translation>&amp;Запуск NFS:HS</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>GROUP : %1</source>
        <translation>ГРУППА: %1</translation>
    </message>
    <message>
        <source>%1 (VirtualStore)</source>
        <translation>%1 (VirtualStore)</translation>
    </message>
    <message>
        <source>Enter URL of site : </source>
        <translation>Введите адрес сайта: </translation>
    </message>
</context>
<context>
    <name>ui::OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>WARNING : These settings are for advanced users only!</source>
        <translation>ВНИМАНИЕ: эти настройки только для опытных пользователей!</translation>
    </message>
    <message>
        <source>Proxy Server</source>
        <translation>Прокси-сервер</translation>
    </message>
    <message>
        <source>&amp;Use settings from Microsoft Internet Explorer</source>
        <translation>&amp;Настройки из Microsoft Internet Explorer</translation>
    </message>
    <message>
        <source>&amp;Use the system&apos;s proxy settings</source>
        <translation>&amp;Системные настройки прокси</translation>
    </message>
    <message>
        <source>&amp;Direct Connection to the Internet</source>
        <translation>&amp;Прямое подключение к Интернету</translation>
    </message>
    <message>
        <source>Use &amp;Proxy Server</source>
        <translation>Через п&amp;рокси-сервер</translation>
    </message>
    <message>
        <source>Server &amp;Address :</source>
        <translation>&amp;Адрес сервера:</translation>
    </message>
    <message>
        <source>P&amp;ort :</source>
        <translation>П&amp;орт:</translation>
    </message>
    <message>
        <source>Request Timeout</source>
        <translation>Время ожидания запроса</translation>
    </message>
    <message>
        <source>&amp;Screen Shot : </source>
        <translation>С&amp;криншот: </translation>
    </message>
    <message>
        <source>Do&amp;wnloading Cars : </source>
        <translation>Скачивание &amp;машин: </translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>секунд</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ui::PrefixChooser</name>
    <message>
        <source>Choose Wine Prefix</source>
        <translation>Выбор префикса Wine</translation>
    </message>
    <message>
        <source>NFS:HS is installed in more than one Wine prefix. Choose the one to work on :</source>
        <translation>NFS:HS установлена в нескольких префиксах Wine. Выберите, с каким работать:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Choose Folder...</source>
        <translation>Выбрать папку...</translation>
    </message>
    <message>
        <source>Choose the Wine Prefix of NFS:HS</source>
        <translation>Выберите префикс Wine с NFS:HS</translation>
    </message>
</context>
<context>
    <name>ui::RemoveCarDialog</name>
    <message>
        <source>Remove Car</source>
        <translation>Удалить машину</translation>
    </message>
    <message>
        <source>&amp;Remove Car</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
</TS>
