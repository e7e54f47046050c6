#include "platform/registry.h"

#include "platform/wineprefix.h"

namespace platform {

namespace {

constexpr char kGameKey[] = "Software\\Electronic Arts\\Need For Speed High Stakes\\";
constexpr char kGameValue[] = "InstallPath";

// The 32-bit view first: the game is a 32-bit program.
template <class Read>
std::string installPath(Read read) {
  std::string path = read(RegView::Wow32);
  return path.empty() ? read(RegView::Native) : path;
}

}  // namespace

#ifdef _WIN32
std::string GetNFSHSDir() {
  return installPath([](RegView view) { return ReadRegValue(HKEY_LOCAL_MACHINE_ROOT, kGameKey, kGameValue, view); });
}
#else
std::string GetNFSHSDir() { return GetNFSHSDir(winePrefix()); }

std::string GetNFSHSDir(const std::filesystem::path& prefix) {
  return installPath(
      [&prefix](RegView view) { return ReadRegValue(prefix, HKEY_LOCAL_MACHINE_ROOT, kGameKey, kGameValue, view); });
}
#endif

}  // namespace platform
