<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>core</name>
    <message>
        <source>The car file is damaged: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds no car.fce.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a BIGF archive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than 64 MiB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its directory counts %1 entries, more than 4096.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its directory ends before its %1 entries do.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entry %1 has no proper name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; lies past the end of the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>car.fce is not a mesh of this game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>car.fce counts %1 triangles and %2 vertices, more than 100,000 together.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>car.fce counts more than 64 parts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>car.fce&apos;s vertex table lies past its end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>car.fce&apos;s triangle table lies past its end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>part %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>car.fce&apos;s %1 points past its vertices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>car.fce&apos;s %1 points past its triangles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>car.fce&apos;s %1 and %2 share vertices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>car.fce&apos;s %1 and %2 share triangles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a triangle of car.fce&apos;s %1 points past the part&apos;s vertices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The car file cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The car&apos;s mesh cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>car00.tga is not a TGA picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>car00.tga is not a TGA picture of a kind read here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>car00.tga has no size, or one over 4096 pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>car00.tga has pixels of a depth not read here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>car00.tga is cut short.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 of %2 is not the name of a folder in Data: a group&apos;s folder is one name, without \ / : * ? &quot; &lt; &gt; |, control characters or a dot or space at its end, and no device name such as CON. Correct that line.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>install</name>
    <message>
        <source>there is no temporary folder to unpack the package in; set TEMP to a folder you can write to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no folder can be made in %1 to unpack the package in; check the free space there and TEMP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the package is larger than %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the archiver %1 cannot be copied to %2; check that it is there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the extraction script cannot be written in %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the extraction script in %1 cannot be started</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>install::Installation</name>
    <message>
        <source>the package file cannot be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the package could not be saved in %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>messages</name>
    <message>
        <source>NFS:HS is not installed on your computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searched %1; name the game&apos;s Wine prefix with --prefix.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NFS:HS was not found in a Wine prefix. Searched %1.

Choose the folder of the Wine prefix the game is installed in? Pitwright remembers it for the next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a Wine prefix that NFS:HS is installed in: its system.reg holds no key of the game.

Choose the folder of the Wine prefix the game is installed in, the one holding system.reg and drive_c.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to read %1: %2.
A Wine prefix&apos;s registry is read only from a regular file of at most 256 MB; name the game&apos;s prefix with --prefix.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to read %1: %2.

Choose the folder of the Wine prefix the game is installed in, the one holding system.reg and drive_c.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The remembered Wine prefix was passed over: unable to read %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to read the settings file %1: %2.
Pitwright goes on without the settings it holds; make it a text file of a few lines key=value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to load NFS:HS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game&apos;s program %1 was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Wine program &quot;%1&quot; was not found. Name the one to use with wine= in %2, or with the PITWRIGHT_WINE environment variable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ended at once with exit status %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was ended at once by signal %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last lines of its error output:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NFS:HS is running already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NFS:HS is running. Quit the game first: its cars and groups cannot change while it runs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You already have the maximum amount of cars allowed by NFS:HS. Please remove some cars before adding any more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to add car. Make sure the information given is correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The code name must be exactly 4 characters long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A code name cannot hold any of \ / : * ? &quot; &lt; &gt; | nor end in a dot or a space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The code name %1 is already in use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No VIV file was chosen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The VIV file %1 cannot be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The car folder %1 could not be created: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The VIV file %1 could not be copied: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Vidwall picture %1 could not be copied: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The car&apos;s name could not be written to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The car&apos;s 3D model could not be read: %1

Install it anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No cars to remove.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to remove car.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This car will be moved to the trash. Are you sure you want to remove it :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The trash cannot take the car %1.
This action cannot be undone. Are you sure you want to remove this car?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The trash cannot take the car %1. This action cannot be undone: give --delete to remove it for good.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no car %1; &quot;pitwright list&quot; lists the installed cars.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no group named &quot;%1&quot;; &quot;pitwright groups&quot; lists them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This group has no Traffic folder; the game will not start with it. Switch to it in the window to do it anyway.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NFS:HS is installed in more than one Wine prefix. Name one with --prefix:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part of the car %1 is in the trash and part is still in the game folder. Restore it from the trash, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to get list of car groups.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to set active group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to add group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is a group named &quot;%1&quot; already; choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The groups file, groups.txt in the game&apos;s Data folder, could not be read or written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folders of Data\Cars that are not cars, such as Traffic, could not be copied into it, so it was taken back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It was taken back, but groups.txt in the game&apos;s Data folder could not be set back: it still lists &quot;%1&quot;, without a folder, and making that group active will fail. Check that groups.txt may be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying the folders the game needs, such as Traffic, from Data\Cars into the new group...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This group has no Traffic folder; the game will not start with it. Switch anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows does not let Pitwright change %1: a game installed under Program Files can be changed only by an administrator.

Start Pitwright again as administrator, to make the change?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows does not let Pitwright change %1. Make sure it is not read-only and that your account may change it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitwright may not change %1: it is read-only for you. Make it writable (for example with chmod u+w), then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop one car file (.viv) or one car package (.zip) at a time, from a folder of this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder. Drop a car file (.viv) or a car package (.zip) to install a car.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is neither a car file (.viv) nor a car package (.zip), so no car can be installed from it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be found. Check its name, and that it is still there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The car package %1 cannot be read. Check that it is still there and that you may read it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The car package %1 cannot be unpacked: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The car package %1 holds no car.viv, so there is no car to install. Check that it is a car package for NFS:HS, or unpack it yourself and drop its .viv file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This address could not be opened: %2.

%1

Copy it from here to open it yourself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows has no program set to open such addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows could not open it (error %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>xdg-open, which opens addresses on Linux, was not found; install it (Debian: xdg-utils)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>xdg-open could not be started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>xdg-open found no web browser or mail program for it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>xdg-open could not open it (exit status %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to connect to server. Please make sure you are connected to the internet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This server has not been set up properly for Pitwright yet! Please contact the admin of the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>404 Not Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request Timed Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a web address (http:// or https://).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The site&apos;s list of cars ends inside a line (each of its lines ends with CR LF), so it cannot be read whole.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The site&apos;s list of cars holds no car.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The site&apos;s list of cars gives this car no screenshot address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server sent a web page, not a picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s answer is not a picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The screenshot could not be saved as %1 in the temporary folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while downloading  -- </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Still downloading, are you sure you want to cancel?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Still unpacking the car, are you sure you want to cancel its installation?

If not, this window closes once the car is unpacked, and Add Car opens with it the next time you choose it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the package could not be unpacked in time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the package holds no car.viv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be saved in the registry. If the game or another program of its Wine prefix is running, close it and press OK again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time-outs are seconds from 5 to 3600.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the proxy server&apos;s address: a host name or an IP address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the proxy server&apos;s port: a number from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>net::HttpTransfer</name>
    <message>
        <source>1 second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s answer is larger than %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answer could not be written: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server at %1 sent its answer too slowly: less than %2 in %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server at %1 sent nothing for %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server at %1 refused the connection: no web server is running there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No server named %1 was found. Check the address, and that this computer is connected to the internet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server at %1 closed the connection before its answer was complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The proxy server could not be used: %1. Check the proxy in Tools &gt; Options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The secure connection to %1 failed: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answer of the server at %1 could not be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server at %1 answered %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::AboutDialog</name>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(c) 2000 Hollowfen. All rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written by Hollowfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thanks to Dan Fowler and
www.hscentral.net</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Need for Speed is a trademark of
Electronic Arts. www.ea.com</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[WEBSITE]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[EMAIL]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::ActiveGroupDialog</name>
    <message>
        <source>Active Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;GROUPS :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACTIVE GROUP :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GROUPS :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the cars of the active group are in the game. Help &gt; Groups tells more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Set Active Group</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::AddCarDialog</name>
    <message>
        <source>Add Car</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Full Name : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Unique Code Name (4) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;VIV File :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vi&amp;dwall :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other File : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the VIV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the Vidwall picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the other file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Car</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select VIV File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Vidwall File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Other File 2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::AddGroupDialog</name>
    <message>
        <source>Add Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Group Name : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::CarMeshPreview</name>
    <message>
        <source>Car Mesh Preview - %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::DownloadWindow</name>
    <message>
        <source>%1 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Cars - Pitwright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Site URL :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cars available at site for download :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Shot :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading in Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/%2 Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress unknown! You will be informed when the download completes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download and Install Car</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contacting site...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting to site...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requesting data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retrieving response...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the car has no package address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no web address a package can be fetched from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/s, %2 left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::ErrorWindow</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whoops... An error has occurred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::HelpWindow</name>
    <message>
        <source>usually &lt;b&gt;&quot;C:\PROGRAM FILES\ELECTRONIC ARTS\NEED FOR SPEED HIGH STAKES&quot;&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HELP - Pitwright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading Cars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groups</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::MainWindow</name>
    <message>
        <source>Windows keeps this car for the game in your VirtualStore folder, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INSTALLED CARS :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAR NAME :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Car</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Car</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Car</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove Car</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;dd Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;ctive Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Car &amp;Mesh Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Advertisements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Download Cars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for &amp;Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NFS HS &amp;Tool Store</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EA &amp;Racing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Electronic Arts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Downloading Cars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NFS:HS Running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load NFS:HS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load NFS:HS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GROUP : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (VirtualStore)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter URL of site : </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING : These settings are for advanced users only!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Use settings from Microsoft Internet Explorer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Use the system&apos;s proxy settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Direct Connection to the Internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use &amp;Proxy Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server &amp;Address :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;ort :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request Timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Screen Shot : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do&amp;wnloading Cars : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::PrefixChooser</name>
    <message>
        <source>Choose Wine Prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NFS:HS is installed in more than one Wine prefix. Choose the one to work on :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the Wine Prefix of NFS:HS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::RemoveCarDialog</name>
    <message>
        <source>Remove Car</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove Car</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
