#pragma once
// A game folder named by the game's registry key, for window tests: on POSIX systems a Wine
// prefix whose hive names a folder below its drive_c, with a user.reg of no settings; on Windows
// the real registry naming a folder of the test program's own below TEMP, with the program's
// settings removed (one test program at a time changes the registry: CTest locks it).
#include <filesystem>
#include <string>

#include "platform/wineprefix.h"
#include "support/gamefolder.h"
#ifdef _WIN32
#include <memory>

#include "support/winregistry.h"
#include "support/tempdir.h"
#endif

namespace uitest {

#ifdef _WIN32
std::string ownGameFolder();
inline const std::string kInstallPathText = ownGameFolder();
inline const char* const kInstallPath = kInstallPathText.c_str();

inline std::string ownGameFolder() {
  static testsupport::TempDir games;
  return (games.path() / "Need For Speed High Stakes").string();
}

struct GamePrefix {
  // The hive text is the POSIX build's; here the key names kInstallPath.
  explicit GamePrefix(const std::string& = {}) : key(std::make_unique<testsupport::GameKey>(kInstallPath)) {
    testsupport::removeProgramSettings();
    std::filesystem::remove_all(game);
    std::filesystem::create_directories(game / "Data" / "Cars");
  }
  ~GamePrefix() {
    std::filesystem::remove_all(game);
    testsupport::removeProgramSettings();
  }
  testsupport::TempDir dir;
  std::filesystem::path prefix = dir.path();
  std::filesystem::path game = kInstallPath;
  std::unique_ptr<testsupport::GameKey> key;
};
#else
inline const char* const kInstallPath = "C:\\Games\\Need For Speed High Stakes";

struct GamePrefix {
  explicit GamePrefix(const std::string& systemReg = testsupport::hiveWithGameKey(kInstallPath)) {
    prefix = testsupport::makePrefix(dir.path(), systemReg);
    game = prefix / "drive_c" / "Games" / "Need For Speed High Stakes";
    std::filesystem::create_directories(game / "Data" / "Cars");
    platform::setWinePrefix(prefix);
  }
  testsupport::TempDir dir;
  std::filesystem::path prefix;
  std::filesystem::path game;
};
#endif

// A path of the prefix's drive C as a player types it, given as "C:\...": on POSIX systems that
// same text, which the program finds through the prefix; on Windows, which has no prefix, the
// folder standing for the drive, below the test's own. Any other text stays as it is.
inline std::string typedPath([[maybe_unused]] const GamePrefix& game, const std::string& onDriveC) {
#ifdef _WIN32
  if (onDriveC.rfind("C:\\", 0) == 0) return (game.prefix / "drive_c").string() + onDriveC.substr(2);
#endif
  return onDriveC;
}

}  // namespace uitest
