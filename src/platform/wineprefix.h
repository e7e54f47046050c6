#pragma once
// Where a Wine prefix stands on POSIX systems. The registry and file-system units read it;
// on Windows it is not used.
#include <filesystem>

namespace platform {

// `--prefix DIR` sets it; otherwise $WINEPREFIX, otherwise ~/.wine.
std::filesystem::path winePrefix();
void setWinePrefix(const std::filesystem::path& prefix);

}  // namespace platform
