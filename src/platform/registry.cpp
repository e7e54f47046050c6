/*
 * Looks up the game's install path through any HKLM reader, so the same lookup serves live
 * advapi32 on Windows and a Wine hive's text elsewhere.
 */
#include "platform/registry.h"

namespace platform {

std::string gameInstallPath(const HklmReader& read) {
  static constexpr char kGameKey[] = "Software\\Electronic Arts\\Need For Speed High Stakes\\";
  std::string path = read(kGameKey, "InstallPath", RegView::Wow32);
  // Any empty result from the 32-bit view, missing or failed alike, falls to the native view.
  return path.empty() ? read(kGameKey, "InstallPath", RegView::Native) : path;
}

#ifdef _WIN32
std::string gameInstallPath() {
  return gameInstallPath([](const std::string& subkey, const std::string& valueName, RegView view) {
    return readRegValue(HKEY_LOCAL_MACHINE_ROOT, subkey, valueName, view);
  });
}
#endif

}  // namespace platform
