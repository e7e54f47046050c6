#include "platform/registry.h"

namespace platform {

std::string GetNFSHSDir() {
  static constexpr char kGameKey[] = "Software\\Electronic Arts\\Need For Speed High Stakes\\";
  std::string path = ReadRegValue(HKEY_LOCAL_MACHINE_ROOT, kGameKey, "InstallPath", RegView::Wow32);
  if (path.empty()) path = ReadRegValue(HKEY_LOCAL_MACHINE_ROOT, kGameKey, "InstallPath", RegView::Native);
  return path;
}

}  // namespace platform
