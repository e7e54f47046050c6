#pragma once
// Every text the program shows to report a failure, in one place. Written in English, as the
// command line prints them; the windows show them through text(), in the player's language.
#include <QCoreApplication>
#include <QString>

#include <string>
#include <vector>

#include "core/said.h"

namespace ui::messages {

// `message` (one of those below) in the player's language.
inline QString text(const char* message) { return QCoreApplication::translate("messages", message); }
// A text made without Qt, its words and its values' in the player's language.
inline QString text(const core::Text& said) {
  if (!said.words) return QString::fromStdString(said.plain);
  std::vector<std::string> values;
  for (const core::Text& value : said.values) values.push_back(text(value).toStdString());
  return QString::fromStdString(core::fill(QCoreApplication::translate("core", said.words).toStdString(), values));
}

inline constexpr const char* kNotInstalled = QT_TRANSLATE_NOOP("messages", "NFS:HS is not installed on your computer.");
// Its second line on Linux, after a search for the game's Wine prefix (%1: the places searched).
inline constexpr const char* kNotInstalledSearched = QT_TRANSLATE_NOOP("messages", "Searched %1; name the game's Wine prefix with --prefix.");
// When no prefix holds the game (%1: the places searched); the player may choose its folder.
inline constexpr const char* kNoPrefixFound =
    QT_TRANSLATE_NOOP("messages", "NFS:HS was not found in a Wine prefix. Searched %1.\n\n"
    "Choose the folder of the Wine prefix the game is installed in? Pitwright remembers it for the next start.");
// A chosen folder without the game (%1: the folder).
inline constexpr const char* kNotAGamePrefix =
    QT_TRANSLATE_NOOP("messages", "%1 is not a Wine prefix that NFS:HS is installed in: its system.reg holds no key of the game.\n\n"
    "Choose the folder of the Wine prefix the game is installed in, the one holding system.reg and drive_c.");
// A prefix's registry file that is there but was not read (%1: the file, %2: why, such as "it is
// not a regular file" or "it is larger than 256 MB").
inline constexpr const char* kHiveNotRead =
    QT_TRANSLATE_NOOP("messages", "Unable to read %1: %2.\nA Wine prefix's registry is read only from a regular file of at most 256 MB; "
    "name the game's prefix with --prefix.");
// The same for a folder the player chose, asking again.
inline constexpr const char* kChosenHiveNotRead =
    QT_TRANSLATE_NOOP("messages", "Unable to read %1: %2.\n\n"
    "Choose the folder of the Wine prefix the game is installed in, the one holding system.reg and drive_c.");
// Before kNoPrefixFound, when the prefix remembered in the settings has a registry file that
// was not read (%1: the file, %2: why).
inline constexpr const char* kRememberedHiveNotRead = QT_TRANSLATE_NOOP("messages", "The remembered Wine prefix was passed over: unable to read %1: %2.");
// A settings file that is there but was not read (%1: the file, %2: why).
inline constexpr const char* kSettingsNotRead =
    QT_TRANSLATE_NOOP("messages", "Unable to read the settings file %1: %2.\nPitwright goes on without the settings it holds; "
    "make it a text file of a few lines key=value.");
inline constexpr const char* kGameNotStarted = QT_TRANSLATE_NOOP("messages", "Unable to load NFS:HS.");
// The second line under kGameNotStarted, by what went wrong; %1 is the program concerned.
inline constexpr const char* kGameMissing = QT_TRANSLATE_NOOP("messages", "The game's program %1 was not found.");
inline constexpr const char* kWineMissing =
    QT_TRANSLATE_NOOP("messages", "The Wine program \"%1\" was not found. Name the one to use with wine= in %2, "
    "or with the PITWRIGHT_WINE environment variable.");
inline constexpr const char* kGameStartFailed = QT_TRANSLATE_NOOP("messages", "%1 could not be started.");
// The game ended as soon as it had started (%1: the program that ran it, %2: its exit status or
// signal); followed by the last lines it wrote to its error output, if any.
inline constexpr const char* kGameEndedAtOnce = QT_TRANSLATE_NOOP("messages", "%1 ended at once with exit status %2.");
inline constexpr const char* kGameKilledAtOnce = QT_TRANSLATE_NOOP("messages", "%1 was ended at once by signal %2.");
inline constexpr const char* kGameLastWords = QT_TRANSLATE_NOOP("messages", "The last lines of its error output:");
// While the game runs (started here or elsewhere).
inline constexpr const char* kGameRunningAlready = QT_TRANSLATE_NOOP("messages", "NFS:HS is running already.");
inline constexpr const char* kQuitGameFirst =
    QT_TRANSLATE_NOOP("messages", "NFS:HS is running. Quit the game first: its cars and groups cannot change while it runs.");
inline constexpr const char* kMaxCars =
    QT_TRANSLATE_NOOP("messages", "You already have the maximum amount of cars allowed by NFS:HS. Please remove some cars before adding any more.");
inline constexpr const char* kAddCarFailed = QT_TRANSLATE_NOOP("messages", "Unable to add car. Make sure the information given is correct.");
// The second line under kAddCarFailed, by its cause (%1: the file or folder, %2: the system's words).
inline constexpr const char* kCodeNameLength = QT_TRANSLATE_NOOP("messages", "The code name must be exactly 4 characters long.");
inline constexpr const char* kCodeNameCharacters =
    QT_TRANSLATE_NOOP("messages", "A code name cannot hold any of \\ / : * ? \" < > | nor end in a dot or a space.");
inline constexpr const char* kCodeNameTaken = QT_TRANSLATE_NOOP("messages", "The code name %1 is already in use.");
inline constexpr const char* kNoCarFile = QT_TRANSLATE_NOOP("messages", "No VIV file was chosen.");
inline constexpr const char* kCarFileGone = QT_TRANSLATE_NOOP("messages", "The VIV file %1 cannot be found.");
inline constexpr const char* kCarFolderNotCreated = QT_TRANSLATE_NOOP("messages", "The car folder %1 could not be created: %2.");
inline constexpr const char* kCarFileNotCopied = QT_TRANSLATE_NOOP("messages", "The VIV file %1 could not be copied: %2.");
inline constexpr const char* kPictureNotCopied = QT_TRANSLATE_NOOP("messages", "The Vidwall picture %1 could not be copied: %2.");
inline constexpr const char* kNameNotWritten = QT_TRANSLATE_NOOP("messages", "The car's name could not be written to %1.");
// Asked before installing a car whose mesh the program cannot read (%1: why); No is preset.
inline constexpr const char* kMeshUnreadable = QT_TRANSLATE_NOOP("messages", "The car's 3D model could not be read: %1\n\nInstall it anyway?");
inline constexpr const char* kNoCarsToRemove = QT_TRANSLATE_NOOP("messages", "No cars to remove.");
inline constexpr const char* kRemoveCarFailed = QT_TRANSLATE_NOOP("messages", "Unable to remove car.");
// Remove Car's question: the car goes to the desktop's trash, from where the player can restore it.
inline constexpr const char* kRemoveCarQuestion = QT_TRANSLATE_NOOP("messages", "This car will be moved to the trash. Are you sure you want to remove it :");
// Asked when the trash cannot take the car (%1: its code name): removing it then is for good.
inline constexpr const char* kTrashRefused =
    QT_TRANSLATE_NOOP("messages", "The trash cannot take the car %1.\nThis action cannot be undone. Are you sure you want to remove this car?");
// The command line's remove, where the trash cannot take the car (%1: its code name).
inline constexpr const char* kTrashRefusedGiveDelete =
    QT_TRANSLATE_NOOP("messages", "The trash cannot take the car %1. This action cannot be undone: give --delete to remove it for good.");
// Under kRemoveCarFailed, for a code name the command line was given (%1) that is no installed car.
inline constexpr const char* kNoSuchCar = QT_TRANSLATE_NOOP("messages", "There is no car %1; \"pitwright list\" lists the installed cars.");
// Under kSetGroupFailed, for a group name the command line was given (%1) that no group has.
inline constexpr const char* kNoSuchGroup = QT_TRANSLATE_NOOP("messages", "There is no group named \"%1\"; \"pitwright groups\" lists them.");
// Under kSetGroupFailed, where the window would ask kNoTrafficFolder.
inline constexpr const char* kNoTrafficFolderRefused =
    QT_TRANSLATE_NOOP("messages", "This group has no Traffic folder; the game will not start with it. Switch to it in the window to do it anyway.");
// The command line, finding the game in more than one prefix; the prefixes follow, one a line.
inline constexpr const char* kSeveralPrefixes = QT_TRANSLATE_NOOP("messages", "NFS:HS is installed in more than one Wine prefix. Name one with --prefix:");
// Under kRemoveCarFailed when the trash took only part of the car (%1: its code name).
inline constexpr const char* kTrashedPartly =
    QT_TRANSLATE_NOOP("messages", "Part of the car %1 is in the trash and part is still in the game folder. Restore it from the trash, then try again.");
inline constexpr const char* kGroupListFailed = QT_TRANSLATE_NOOP("messages", "Unable to get list of car groups.");
inline constexpr const char* kSetGroupFailed = QT_TRANSLATE_NOOP("messages", "Unable to set active group.");
inline constexpr const char* kAddGroupFailed = QT_TRANSLATE_NOOP("messages", "Unable to add group.");
// The second line under kAddGroupFailed when the name is in use already (%1: the name).
inline constexpr const char* kGroupNameTaken = QT_TRANSLATE_NOOP("messages", "There is a group named \"%1\" already; choose another name.");
// Second lines under kAddGroupFailed (%1: the name typed).
inline constexpr const char* kGroupsFileUnusable =
    QT_TRANSLATE_NOOP("messages", "The groups file, groups.txt in the game's Data folder, could not be read or written.");
inline constexpr const char* kGroupNotCopied =
    QT_TRANSLATE_NOOP("messages", "The folders of Data\\Cars that are not cars, such as Traffic, could not be copied into it, so it was taken back.");
inline constexpr const char* kGroupRecordKept =
    QT_TRANSLATE_NOOP("messages", "It was taken back, but groups.txt in the game's Data folder could not be set back: it still lists \"%1\", "
    "without a folder, and making that group active will fail. Check that groups.txt may be written.");
// Shown while Add Group copies the folders the game needs, when that takes more than a moment.
inline constexpr const char* kCopyingGameFolders =
    QT_TRANSLATE_NOOP("messages", "Copying the folders the game needs, such as Traffic, from Data\\Cars into the new group...");
// Asked before making active a group that lacks the folder of the traffic cars.
inline constexpr const char* kNoTrafficFolder =
    QT_TRANSLATE_NOOP("messages", "This group has no Traffic folder; the game will not start with it. Switch anyway?");

// The second line under a failed change when the system would not let the program change the
// game folder (%1: the folder or file). Asked where starting again as administrator may help:
inline constexpr const char* kChangeNeedsAdministrator =
    QT_TRANSLATE_NOOP("messages", "Windows does not let Pitwright change %1: a game installed under Program Files can be changed only "
    "by an administrator.\n\nStart Pitwright again as administrator, to make the change?");
// Where it would not help: on Windows, already running as administrator.
inline constexpr const char* kChangeRefusedWindows =
    QT_TRANSLATE_NOOP("messages", "Windows does not let Pitwright change %1. Make sure it is not read-only and that your account may change it.");
// On Linux, a folder or file the player may not write to.
inline constexpr const char* kChangeRefused =
    QT_TRANSLATE_NOOP("messages", "Pitwright may not change %1: it is read-only for you. Make it writable (for example with chmod u+w), "
    "then try again.");

// Installing a car from a dropped or opened file (%1: the file).
inline constexpr const char* kDropOneFile =
    QT_TRANSLATE_NOOP("messages", "Drop one car file (.viv) or one car package (.zip) at a time, from a folder of this computer.");
inline constexpr const char* kDroppedFolder =
    QT_TRANSLATE_NOOP("messages", "%1 is a folder. Drop a car file (.viv) or a car package (.zip) to install a car.");
inline constexpr const char* kNotACarFile =
    QT_TRANSLATE_NOOP("messages", "%1 is neither a car file (.viv) nor a car package (.zip), so no car can be installed from it.");
inline constexpr const char* kCarFileMissing = QT_TRANSLATE_NOOP("messages", "%1 cannot be found. Check its name, and that it is still there.");
inline constexpr const char* kPackageUnreadable =
    QT_TRANSLATE_NOOP("messages", "The car package %1 cannot be read. Check that it is still there and that you may read it.");
// %2: why the package could not be put into the temporary folder.
inline constexpr const char* kPackageNotSaved = QT_TRANSLATE_NOOP("messages", "The car package %1 cannot be unpacked: %2.");
inline constexpr const char* kPackageWithoutCar =
    QT_TRANSLATE_NOOP("messages", "The car package %1 holds no car.viv, so there is no car to install. Check that it is a car package for "
    "NFS:HS, or unpack it yourself and drop its .viv file.");

// A web or mail address nothing would open (%1: the address, %2: what failed).
inline constexpr const char* kLinkNotOpened =
    QT_TRANSLATE_NOOP("messages", "This address could not be opened: %2.\n\n%1\n\nCopy it from here to open it yourself.");
// What failed (%1: the opener's exit status or error number).
#ifdef _WIN32
inline constexpr const char* kNoProgramForLink = QT_TRANSLATE_NOOP("messages", "Windows has no program set to open such addresses");
inline constexpr const char* kLinkOpenerFailed = QT_TRANSLATE_NOOP("messages", "Windows could not open it (error %1)");
#else
inline constexpr const char* kLinkOpenerMissing =
    QT_TRANSLATE_NOOP("messages", "xdg-open, which opens addresses on Linux, was not found; install it (Debian: xdg-utils)");
inline constexpr const char* kLinkOpenerNotStarted = QT_TRANSLATE_NOOP("messages", "xdg-open could not be started");
inline constexpr const char* kNoProgramForLink = QT_TRANSLATE_NOOP("messages", "xdg-open found no web browser or mail program for it");
inline constexpr const char* kLinkOpenerFailed = QT_TRANSLATE_NOOP("messages", "xdg-open could not open it (exit status %1)");
#endif

// Car sites.
inline constexpr const char* kNoConnection =
    QT_TRANSLATE_NOOP("messages", "Unable to connect to server. Please make sure you are connected to the internet.");
inline constexpr const char* kSiteNotSetUp =
    QT_TRANSLATE_NOOP("messages", "This server has not been set up properly for Pitwright yet! Please contact the admin of the server.");
inline constexpr const char* kScreenshotMissing = QT_TRANSLATE_NOOP("messages", "404 Not Found");
inline constexpr const char* kScreenshotFailed = QT_TRANSLATE_NOOP("messages", "Request Timed Out");
// Second lines under kNoConnection and kScreenshotFailed, when the transfer itself went well.
inline constexpr const char* kNotAWebAddress = QT_TRANSLATE_NOOP("messages", "\"%1\" is not a web address (http:// or https://).");
inline constexpr const char* kIndexCutShort =
    QT_TRANSLATE_NOOP("messages", "The site's list of cars ends inside a line (each of its lines ends with CR LF), so it cannot be read whole.");
inline constexpr const char* kIndexEmpty = QT_TRANSLATE_NOOP("messages", "The site's list of cars holds no car.");
inline constexpr const char* kNoScreenshotAddress = QT_TRANSLATE_NOOP("messages", "The site's list of cars gives this car no screenshot address.");
inline constexpr const char* kScreenshotIsAPage = QT_TRANSLATE_NOOP("messages", "The server sent a web page, not a picture.");
inline constexpr const char* kScreenshotNoPicture = QT_TRANSLATE_NOOP("messages", "The server's answer is not a picture.");
inline constexpr const char* kScreenshotNotSaved = QT_TRANSLATE_NOOP("messages", "The screenshot could not be saved as %1 in the temporary folder.");
// Followed by what went wrong, or by why the package could not be saved.
inline constexpr const char* kDownloadError = QT_TRANSLATE_NOOP("messages", "Error while downloading  -- ");
inline constexpr const char* kStillDownloading = QT_TRANSLATE_NOOP("messages", "Still downloading, are you sure you want to cancel?");
// Close pressed while the package is unpacked.
inline constexpr const char* kStillUnpacking =
    QT_TRANSLATE_NOOP("messages", "Still unpacking the car, are you sure you want to cancel its installation?\n\n"
    "If not, this window closes once the car is unpacked, and Add Car opens with it the next time you choose it.");
// After kDownloadError: the archiver did not end in its time, or ended without a car file or a word.
inline constexpr const char* kUnpackingTimedOut = QT_TRANSLATE_NOOP("messages", "the package could not be unpacked in time");
inline constexpr const char* kPackageHoldsNoCar = QT_TRANSLATE_NOOP("messages", "the package holds no car.viv");

// The Options dialog's OK, when a setting could not be stored.
inline constexpr const char* kOptionsNotSaved =
    QT_TRANSLATE_NOOP("messages", "The settings could not be saved in the registry. If the game or another program of its Wine prefix is "
    "running, close it and press OK again.");

// The Options dialog's OK, when a value is refused; the dialog stays open with what was typed.
inline constexpr const char* kOptionsTimeoutRange = QT_TRANSLATE_NOOP("messages", "The time-outs are seconds from 5 to 3600.");
inline constexpr const char* kOptionsProxyAddress =
    QT_TRANSLATE_NOOP("messages", "Type the proxy server's address: a host name or an IP address.");
inline constexpr const char* kOptionsProxyPort = QT_TRANSLATE_NOOP("messages", "Type the proxy server's port: a number from 1 to 65535.");

}  // namespace ui::messages
