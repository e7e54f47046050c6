#pragma once
// A home folder of a test's own, for finding the game's Wine prefix as on a player's machine.
#include <filesystem>
#include <string>

#include "platform/scopedenv.h"
#include "support/tempdir.h"

namespace testsupport {

// The game folder the real hive of tests/fixtures/wine8-prefix names.
inline const std::string kFixtureInstallPath = "C:\\Program Files (x86)\\EA GAMES\\Need For Speed High Stakes";

// HOME points at a fresh temporary folder; XDG_CONFIG_HOME, XDG_DATA_HOME and WINEPREFIX are
// unset, so everything defaults to places below it. All put back at the end.
class FakeHome {
 public:
  FakeHome();
  const std::filesystem::path& path() const { return dir_.path(); }

  // A Wine prefix at `folder` (below the home folder unless absolute) whose system.reg is the
  // real hive of a 64-bit prefix holding the game's key.
  std::filesystem::path gamePrefix(const std::filesystem::path& folder) const;
  // The same hive without the game's key: a prefix of other programs.
  std::filesystem::path otherPrefix(const std::filesystem::path& folder) const;
  // A file below the home folder (parents created).
  void write(const std::filesystem::path& file, const std::string& content) const;

 private:
  TempDir dir_;
  platformtest::ScopedEnv home_;
  platformtest::ScopedEnv config_;
  platformtest::ScopedEnv data_;
  platformtest::ScopedEnv winePrefix_;
};

}  // namespace testsupport
