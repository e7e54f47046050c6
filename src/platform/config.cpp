#include "platform/config.h"

#include <cstdlib>
#include <fstream>
#include <map>

#include "platform/environment.h"

namespace platform {

namespace {
std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}
}  // namespace

Config loadConfig(const std::string& path) {
  Config config;
  const std::map<std::string, std::string Config::*> keys = {
      {"carsite1", &Config::carsite1},         {"carsite1name", &Config::carsite1name},
      {"carsite2", &Config::carsite2},         {"carsite3", &Config::carsite3},
      {"carsite3name", &Config::carsite3name}, {"carsite4", &Config::carsite4},
      {"gamesite", &Config::gamesite},         {"gamesitename", &Config::gamesitename},
      {"racingsite", &Config::racingsite},     {"localserver", &Config::localserver},
      {"localservername", &Config::localservername},
      {"adaddress", &Config::adaddress},       {"authormail", &Config::authormail},
      {"wine", &Config::wine},
  };
  std::ifstream in(path, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    line = trimmed(line);
    if (line.empty() || line[0] == ';' || line[0] == '#' || line[0] == '[') continue;
    const auto equals = line.find('=');
    if (equals == std::string::npos) continue;
    const auto key = keys.find(trimmed(line.substr(0, equals)));
    if (key != keys.end()) config.*(key->second) = trimmed(line.substr(equals + 1));
  }
  return config;
}

const Config& config() {
  static const Config loaded = [] {
    if (const char* named = std::getenv("PITWRIGHT_CONFIG"); named && *named) return loadConfig(named);
    return loadConfig(programFolder() + "/pitwright.ini");
  }();
  return loaded;
}

}  // namespace platform
