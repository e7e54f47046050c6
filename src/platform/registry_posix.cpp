// The registry of the Wine prefix the game lives in: HKEY_LOCAL_MACHINE is its system.reg,
// HKEY_CURRENT_USER its user.reg. Results are what advapi32 gives a program for the same data.
#include <cstdlib>

#include "platform/filesystem.h"
#include "platform/registry.h"
#include "platform/utf.h"
#include "platform/winehive.h"
#include "platform/wineprefix.h"
#include "platform/wineserver.h"

namespace platform {

namespace {

namespace stdfs = std::filesystem;

// The program reads every value into a zeroed buffer of this size.
constexpr size_t kBufferSize = 1024;

std::optional<stdfs::path> hiveFile(const stdfs::path& prefix, std::uint32_t root) {
  if (root == HKEY_LOCAL_MACHINE_ROOT) return prefix / "system.reg";
  if (root == HKEY_CURRENT_USER_ROOT) return prefix / "user.reg";
  return std::nullopt;
}

std::optional<winehive::KeyPath> keyPath(const std::string& subkey) {
  auto path = utf16FromUtf8(subkey);
  if (!path) return std::nullopt;
  return winehive::splitKeyPath(*path);
}

// A 32-bit program's HKLM\Software\X is Software\Wow6432Node\X in a 64-bit prefix.
void redirectToWow32(winehive::KeyPath& path) {
  if (path.empty() || !winehive::sameName(path[0], u"Software")) return;
  if (path.size() > 1 && winehive::sameName(path[1], u"Wow6432Node")) return;
  path.insert(path.begin() + 1, u"Wow6432Node");
}

// What RegQueryValueExA leaves in the buffer, as text. The ANSI code page has one byte per
// UTF-16 unit, so a string needs one byte per unit and its NUL must fit too.
std::string bufferText(const winehive::Value& value) {
  switch (value.type) {
    case winehive::kRegSz:
    case winehive::kRegExpandSz: {
      const std::u16string units = utf16leUnits(value.data);
      const size_t nul = units.find(u'\0');
      if (units.size() > kBufferSize || (nul == std::u16string::npos && units.size() == kBufferSize)) return {};
      return utf8FromUtf16(std::u16string_view(units).substr(0, nul));
    }
    case winehive::kRegDword: {
      if (value.data.size() > kBufferSize) return {};
      std::uint32_t number = 0;
      for (size_t i = 0; i < 4 && i < value.data.size(); ++i) number |= std::uint32_t{value.data[i]} << (8 * i);
      return std::to_string(number);
    }
    default:
      return {};
  }
}

// readRegValue on the text of a hive.
std::string readValue(const std::string& hive, std::uint32_t root, const std::string& subkey,
                      const std::string& valueName, RegView view) {
  auto path = keyPath(subkey);
  const auto name = utf16FromUtf8(valueName);
  if (!path || !name) return {};
  if (view == RegView::Wow32 && root == HKEY_LOCAL_MACHINE_ROOT && winehive::isWin64(hive)) redirectToWow32(*path);
  const auto value = winehive::findValue(hive, *path, *name);
  return value ? bufferText(*value) : std::string();
}

}  // namespace

std::string readRegValue(std::uint32_t root, const std::string& subkey, const std::string& valueName,
                         RegView view) {
  try {
    const auto file = hiveFile(winePrefix(), root);
    if (!file) return {};
    const auto hive = fs::readFile(*file, winehive::kMostHiveBytes);
    return hive ? readValue(hive.bytes, root, subkey, valueName, view) : std::string();
  } catch (...) {
    return {};
  }
}

std::string gameInstallPath() { return gameInstallPath(winePrefix()); }

GameLookup lookUpGame(const stdfs::path& prefix) {
  const stdfs::path file = *hiveFile(prefix, HKEY_LOCAL_MACHINE_ROOT);
  try {
    const auto hive = fs::readFile(file, winehive::kMostHiveBytes);
    if (!hive) {
      if (hive.failure == fs::ReadFailure::Missing) return {};
      return {{}, fs::UnreadFile{file.string(), fs::whyNotRead(hive.failure, winehive::kMostHiveBytes)}};
    }
    return {gameInstallPath([&hive](const std::string& subkey, const std::string& valueName, RegView view) {
              return readValue(hive.bytes, HKEY_LOCAL_MACHINE_ROOT, subkey, valueName, view);
            }),
            std::nullopt};
  } catch (...) {
    return {};
  }
}

std::string gameInstallPath(const stdfs::path& prefix) { return lookUpGame(prefix).installPath; }

bool writeRegValue(std::uint32_t root, const std::string& subkey, const std::string& valueName,
                   const std::string& value) {
  try {
    const auto file = hiveFile(winePrefix(), root);
    const auto path = keyPath(subkey);
    const auto name = utf16FromUtf8(valueName);
    const auto text = utf16FromUtf8(value.empty() ? " " : value);
    if (!file || !path || !name || !text) return false;
    // The server holds the hive in memory and saves it over ours.
    if (wineServerRunning(winePrefix())) return false;
    // The program passes the ANSI bytes without their NUL: REG_SZ data with no terminator.
    const winehive::Value stored{winehive::kRegSz, utf16leBytes(*text)};
    return winehive::saveHive(*file, [&](const std::string& hive) {
      return winehive::setValue(hive, *path, *name, stored, std::chrono::system_clock::now());
    });
  } catch (...) {
    return false;
  }
}

}  // namespace platform
