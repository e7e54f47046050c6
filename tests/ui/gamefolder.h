#pragma once
// A game folder of its own for a dialog that is given its data: no Wine prefix and no main
// window. It holds Data\Cars and the groups file the program writes at its first start.
#include <filesystem>
#include <string>

#include "core/groups.h"
#include "support/gamefolder.h"
#include "support/tempdir.h"

namespace uitest {

struct GameFolder {
  GameFolder() {
    std::filesystem::create_directories(game / "Data" / "Cars");
    core::createGroups(text());
  }
  // The game folder as the program gives it to a dialog: a path text ending in a backslash.
  std::string text() const { return testsupport::gameDirText(game); }

  testsupport::TempDir dir;
  std::filesystem::path game = dir.path();
};

}  // namespace uitest
