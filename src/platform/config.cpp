#include "platform/config.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <vector>

#include "platform/ascii.h"
#include "platform/environment.h"
#include "platform/filesystem.h"

namespace platform {

namespace {

// Blanks around keys and values, and the CR of a Windows line end.
constexpr std::string_view kBlanks = " \t\r\n";

const std::map<std::string, std::string Config::*>& keys() {
  static const std::map<std::string, std::string Config::*> known = {
      {"carsite1", &Config::carsite1},         {"carsite1name", &Config::carsite1name},
      {"carsite2", &Config::carsite2},         {"carsite3", &Config::carsite3},
      {"carsite3name", &Config::carsite3name}, {"carsite4", &Config::carsite4},
      {"gamesite", &Config::gamesite},         {"gamesitename", &Config::gamesitename},
      {"racingsite", &Config::racingsite},     {"localserver", &Config::localserver},
      {"localservername", &Config::localservername},
      {"adaddress", &Config::adaddress},       {"authormail", &Config::authormail},
      {"wine", &Config::wine},                 {"prefix", &Config::prefix},
      {"ads", &Config::ads},                   {"language", &Config::language},
  };
  return known;
}

// The key a line sets, or empty for comments, sections and malformed lines.
std::string keyOf(const std::string& rawLine) {
  const std::string_view line = ascii::trimmed(rawLine, kBlanks);
  if (line.empty() || line[0] == ';' || line[0] == '#' || line[0] == '[') return {};
  const auto equals = line.find('=');
  return equals == std::string::npos ? std::string() : std::string(ascii::trimmed(line.substr(0, equals), kBlanks));
}

// The file's lines as they stand, a CR before the LF kept; none when it cannot be read, and
// `failure` says why.
std::vector<std::string> linesOf(const std::filesystem::path& file, fs::ReadFailure& failure) {
  const fs::FileRead read = fs::readFile(file, kMostSettingsBytes);
  failure = read.failure;
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < read.bytes.size()) {
    const std::size_t end = std::min(read.bytes.find('\n', start), read.bytes.size());
    lines.push_back(read.bytes.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

Config& inForce() {
  static Config loaded = [] {
    const char* named = std::getenv("PITWRIGHT_CONFIG");
    Config program = loadConfig(named && *named ? std::string(named) : programFolder() + "/pitwright.ini");
    const std::string user = userConfigPath();
    return user.empty() ? program : loadConfig(user, program);
  }();
  return loaded;
}

}  // namespace

Config loadConfig(const std::string& path, Config config) {
  fs::ReadFailure failure;
  for (const std::string& line : linesOf(std::filesystem::path(path), failure)) {
    // A value no setting needs, such as a caption of megabytes, is passed over whole.
    if (line.size() > kMostSettingLine) continue;
    const auto key = keys().find(keyOf(line));
    if (key != keys().end()) config.*(key->second) = ascii::trimmed(line.substr(line.find('=') + 1), kBlanks);
  }
  // A file that is not there is no fault: every setting has its default.
  if (failure != fs::ReadFailure::None && failure != fs::ReadFailure::Missing) {
    config.unread.push_back({path, fs::whyNotRead(failure, kMostSettingsBytes)});
  }
  return config;
}

const Config& config() { return inForce(); }

std::string userConfigPath() {
  // A demo or a test names its own file, so that what it sets never reaches the player's.
  if (const char* named = std::getenv("PITWRIGHT_USER_CONFIG"); named && *named) return named;
#ifdef _WIN32
  const char* appData = std::getenv("APPDATA");
  if (!appData || !*appData) return {};
  return (std::filesystem::path(appData) / "Pitwright" / "pitwright.ini").string();
#else
  std::filesystem::path base;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/') {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home == '/') {
    base = std::filesystem::path(home) / ".config";
  } else {
    return {};
  }
  return (base / "pitwright" / "pitwright.ini").string();
#endif
}

bool writeUserSetting(const std::string& key, const std::string& value) {
  const auto member = keys().find(key);
  const std::string path = userConfigPath();
  if (member == keys().end() || path.empty() || value.find_first_of("\r\n") != std::string::npos) return false;
  const std::filesystem::path file(path);
  fs::ReadFailure failure;
  const std::vector<std::string> lines = linesOf(file, failure);
  // The player's other settings must not go with a file that could not be read.
  if (failure != fs::ReadFailure::None && failure != fs::ReadFailure::Missing) return false;
  // The first line of the key takes the value; later ones would override it, so they go.
  bool set = false;
  std::string text;
  for (const std::string& line : lines) {
    if (keyOf(line) != key) {
      text += line + "\n";
    } else if (!set) {
      text += key + "=" + value + "\n";
      set = true;
    }
  }
  if (!set) text += key + "=" + value + "\n";
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (!fs::writeAtomically(file, text)) return false;
  inForce().*(member->second) = value;
  return true;
}

}  // namespace platform
