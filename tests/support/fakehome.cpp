/*
 * Gives a test its own home. The constructor points HOME at a temporary folder and clears the XDG
 * and WINEPREFIX variables, and the prefix helpers build Wine prefixes below it from a fixture
 * hive, either as is or with the game's key renamed.
 */
#include "support/fakehome.h"

#include "support/gamefolder.h"

namespace testsupport {

namespace fs = std::filesystem;

namespace {

const std::string& realHive() {
  // The fixture is read once per process and shared.
  static const std::string text = readFile(fs::path(PITWRIGHT_FIXTURES) / "wine8-prefix" / "system.reg");
  return text;
}

std::string realHiveWithoutGame() {
  std::string text = realHive();
  const std::string key = "Electronic Arts\\\\Need For Speed High Stakes]";
  const size_t at = text.find(key);
  // Renaming the key rather than deleting it keeps every other key, and a hive without the key
  // comes back unchanged.
  if (at != std::string::npos) text.replace(at, key.size(), "Electronic Arts\\\\Need For Speed Porsche]");
  return text;
}

}  // namespace

// home_ can read dir_'s path only because dir_ is declared first and so is built first.
FakeHome::FakeHome()
    : home_("HOME", dir_.path().string()),
      config_("XDG_CONFIG_HOME", std::nullopt),
      data_("XDG_DATA_HOME", std::nullopt),
      winePrefix_("WINEPREFIX", std::nullopt) {}

fs::path FakeHome::gamePrefix(const fs::path& folder) const { return makePrefixAt(path() / folder, realHive()); }

fs::path FakeHome::otherPrefix(const fs::path& folder) const {
  return makePrefixAt(path() / folder, realHiveWithoutGame());
}

void FakeHome::write(const fs::path& file, const std::string& content) const {
  fs::create_directories((path() / file).parent_path());
  writeFile(path() / file, content);
}

}  // namespace testsupport
