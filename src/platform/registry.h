#pragma once
// Registry access in the program's own terms: predefined root handles as 32-bit numbers,
// texts in and out, every failure as empty text (read) or false (write).
// On Windows this is advapi32; elsewhere the hive files of the Wine prefix (see wineprefix.h).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/filesystem.h"

namespace platform {

constexpr std::uint32_t HKEY_CURRENT_USER_ROOT = 0x80000001;
constexpr std::uint32_t HKEY_LOCAL_MACHINE_ROOT = 0x80000002;

enum class RegView { Native, Wow32 };

// The value as text, or empty text on any failure: REG_SZ and REG_EXPAND_SZ (unexpanded) as stored,
// REG_DWORD as decimal text, every other type, a missing key or value, and data that does not fit
// 1024 bytes give empty text. Opens the key with read rights only.
std::string readRegValue(std::uint32_t root, const std::string& subkey, const std::string& valueName,
                         RegView view = RegView::Native);

// Creates the key when missing and stores `value` as REG_SZ without a terminating zero
// (an empty text is stored as one space). True only when the value was stored.
bool writeRegValue(std::uint32_t root, const std::string& subkey, const std::string& valueName,
                   const std::string& value);

// The game's install path as stored, or empty text. The game is a 32-bit program, so its key is
// looked up in the 32-bit view first, then in the native one.
std::string gameInstallPath();

// The same through `read`, which gives a value of HKEY_LOCAL_MACHINE as readRegValue does.
using HklmReader = std::function<std::string(const std::string& subkey, const std::string& valueName, RegView view)>;
std::string gameInstallPath(const HklmReader& read);

#ifndef _WIN32
// The game's install path in the Wine prefix `prefix`, reading its system.reg once, and the
// hive named with why when it is there but was not read (a FIFO, a link to a device, a file
// larger than winehive::kMostHiveBytes).
struct GameLookup {
  std::string installPath;
  std::optional<fs::UnreadFile> unread;
};
GameLookup lookUpGame(const std::filesystem::path& prefix);
// The same in the Wine prefix `prefix` rather than in winePrefix(), reading its hive once.
std::string gameInstallPath(const std::filesystem::path& prefix);
#endif

}  // namespace platform
