#pragma once
// Every text the program shows to report a failure, in one place.

namespace ui::messages {

inline constexpr const char* kNotInstalled = "NFS:HS is not installed on your computer.";
// Its second line on Linux, after a search for the game's Wine prefix (%1: the places searched).
inline constexpr const char* kNotInstalledSearched = "Searched %1; name the game's Wine prefix with --prefix.";
inline constexpr const char* kGameNotStarted = "Unable to load NFS:HS.";
// The second line under kGameNotStarted, by what went wrong; %1 is the program concerned.
inline constexpr const char* kGameMissing = "The game's program %1 was not found.";
inline constexpr const char* kWineMissing =
    "The Wine program \"%1\" was not found. Name the one to use with wine= in pitwright.ini, "
    "or with the PITWRIGHT_WINE environment variable.";
inline constexpr const char* kGameStartFailed = "%1 could not be started.";
inline constexpr const char* kMaxCars =
    "You already have the maximum amount of cars allowed by NFS:HS. Please remove some cars before adding any more.";
inline constexpr const char* kAddCarFailed = "Unable to add car. Make sure the infomation given is correct.";
inline constexpr const char* kNoCarsToRemove = "No cars to remove.";
inline constexpr const char* kRemoveCarFailed = "Unable to remove car.";
inline constexpr const char* kGroupListFailed = "Unable to get list of car groups.";
inline constexpr const char* kSetGroupFailed = "Unable to set active group.";
inline constexpr const char* kAddGroupFailed = "Unable to add group.";

// Car sites.
inline constexpr const char* kNoConnection =
    "Unable to connect to server. Please make sure you are connected to the internet.";
inline constexpr const char* kSiteNotSetUp =
    "This server has not been set up properly for Pitwright yet! Please contact the admin of the server.";
// Followed by the failure's number, ":" and its text.
inline constexpr const char* kTransferError = "Error  --  ";
inline constexpr const char* kScreenshotMissing = "404 Not Found";
inline constexpr const char* kScreenshotFailed = "Request Timed Out";
inline constexpr const char* kStillDownloading = "Still downloading, are you sure you want to cancel?";

}  // namespace ui::messages
