#pragma once
// The built-in web addresses and site names. A pitwright.ini beside the program, or the file
// named by PITWRIGHT_CONFIG, overrides any of them with lines `key=value`.
#include <string>

namespace platform {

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

  // The tool store is a page of car site 3.
  std::string toolstore() const { return carsite3 + "/toolstore"; }
};

// The configuration in force, read once on first use.
const Config& config();

// Reads `path` over the built-in values; unknown keys and malformed lines are passed over.
Config loadConfig(const std::string& path);

}  // namespace platform
