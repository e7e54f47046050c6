// Prints registry values as ReadRegValue gives them, one line each, so that the Windows build
// (advapi32, under Wine) and the POSIX build (the prefix's hive files) can be compared.
//   regread HKLM|HKCU SUBKEY native:NAME|wow32:NAME|GetNFSHSDir ...
// Bytes outside printable ASCII come out as \xNN, so that any difference shows.
#include <cstdio>
#include <string>

#include "platform/registry.h"

namespace {
std::string visible(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    if (c >= 0x20 && c < 0x7f) {
      out += static_cast<char>(c);
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02x", c);
      out += escape;
    }
  }
  return out;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: regread HKLM|HKCU SUBKEY native:NAME|wow32:NAME|GetNFSHSDir ...\n");
    return 2;
  }
  const std::string rootName = argv[1];
  const std::uint32_t root = rootName == "HKCU" ? platform::HKEY_CURRENT_USER_ROOT : platform::HKEY_LOCAL_MACHINE_ROOT;
  for (int i = 3; i < argc; ++i) {
    const std::string query = argv[i];
    std::string text;
    if (query == "GetNFSHSDir") {
      text = platform::GetNFSHSDir();
    } else if (query.starts_with("native:")) {
      text = platform::ReadRegValue(root, argv[2], query.substr(7), platform::RegView::Native);
    } else if (query.starts_with("wow32:")) {
      text = platform::ReadRegValue(root, argv[2], query.substr(6), platform::RegView::Wow32);
    } else {
      std::fprintf(stderr, "regread: unknown query %s\n", query.c_str());
      return 2;
    }
    std::printf("%s=%s\n", query.c_str(), visible(text).c_str());
  }
  return 0;
}
