#pragma once
// The built-in web addresses, site names and the player's settings. A pitwright.ini beside the
// program (or the file named by PITWRIGHT_CONFIG) overrides any of them with lines `key=value`,
// and the player's own file (userConfigPath) overrides that one.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/filesystem.h"

namespace platform {

// A car site as the Download Cars and Links menus offer it.
struct CarSite {
  std::string address;
  std::string name;  // the menu caption
};

struct Config {
  std::string carsite1 = "http://cars.hollowfen.net";
  std::string carsite1name = "Hollowfen Cars";
  std::string carsite2 = "http://www.nfsworld.com";
  std::string carsite3 = "http://www.hscentral.net";
  std::string carsite3name = "HS Central";
  std::string carsite4 = "http://www.nfscheats.com";
  std::string gamesite = "http://www.needforspeed.com";
  std::string gamesitename = "Need For Speed";
  std::string racingsite = "http://www.earacing.com";
  std::string localserver = "http://127.0.0.1";
  std::string localservername = "Local Server";
  // Only the path and query shape is fixed; host and account word are ours to set.
  std::string adaddress = "http://ads.hollowfen.net/cgi-bin/ads.pl?member=pitwright+E+program+1";
  std::string authormail = "pitwright@hollowfen.net";
  // The Wine program that runs the game on Linux; PITWRIGHT_WINE overrides it.
  std::string wine = "wine";
  // The Wine prefix the player chose when none was found (Linux); --prefix and WINEPREFIX win.
  std::string prefix;
  // Whether the player wants the advertisement banner: "0" hides it (View > Advertisements).
  std::string ads = "1";
  // The language the player chose for the program ("de", "pt_BR"); empty follows the system's.
  std::string language;

  // Settings files that are there but were not read, each with why: their settings keep the
  // values before them.
  std::vector<fs::UnreadFile> unread;

  // The tool store is a page of car site 3.
  std::string toolstore() const { return carsite3 + "/toolstore"; }

  // Car sites 1 to 4 in menu order. Sites 2 and 4 keep the names they always had; the keys
  // above stay as they are, since players' files set them.
  std::array<CarSite, 4> carSites() const {
    return {{{carsite1, carsite1name}, {carsite2, "NFS World"}, {carsite3, carsite3name}, {carsite4, "NFS Cheats"}}};
  }
};

// The configuration in force, read once on first use: the program's file, then the player's.
const Config& config();

// A settings file is read when it holds at most this many bytes, each line when it holds at
// most this many; a longer line is passed over. No setting needs more.
inline constexpr std::size_t kMostSettingsBytes = 64 * 1024;
inline constexpr std::size_t kMostSettingLine = 4096;

// Reads `path` over `base`; unknown keys, malformed lines and lines past kMostSettingLine are
// passed over. A file that cannot be read is added to `unread`.
Config loadConfig(const std::string& path, Config base = {});

// The player's own settings file: $XDG_CONFIG_HOME/pitwright/pitwright.ini (~/.config when
// unset), %APPDATA%\Pitwright\pitwright.ini on Windows; the file PITWRIGHT_USER_CONFIG names
// when that is set (the demo's own). Empty when there is no home to put it in.
std::string userConfigPath();

// Sets `key` to `value` in the player's file, keeping every other line, and in the settings in
// force. False when the file could not be written.
bool writeUserSetting(const std::string& key, const std::string& value);

}  // namespace platform
