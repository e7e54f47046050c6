#pragma once
// A Wine prefix whose registry names a game folder below its drive_c, for window tests.
#include <filesystem>
#include <string>

#include "platform/wineprefix.h"
#include "support/gamefolder.h"

namespace uitest {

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

}  // namespace uitest
