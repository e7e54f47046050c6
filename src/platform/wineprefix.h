#pragma once
// Where a Wine prefix stands on POSIX systems. The registry and file-system units read it;
// on Windows it is not used.
#include <filesystem>

namespace platform {

// `--prefix DIR` sets it; otherwise $WINEPREFIX, otherwise ~/.wine.
std::filesystem::path winePrefix();
// An empty path forgets the prefix set before.
void setWinePrefix(const std::filesystem::path& prefix);

// The prefix was named: set, or given in $WINEPREFIX. Otherwise the game's prefix is searched for.
bool winePrefixGiven();

}  // namespace platform
