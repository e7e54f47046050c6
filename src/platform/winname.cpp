/*
 * Checks single names against Windows rules: keepsAsName looks at every byte of the name, while
 * namesDevice compares the reserved device names with the part before the first dot, case-folded
 * and with trailing spaces stripped.
 */
#include "platform/winname.h"

#include <algorithm>
#include <string>

#include "platform/ascii.h"

namespace platform {

bool keepsAsName(std::string_view name) {
  constexpr std::string_view kRefused = "\\/:*?\"<>|";
  if (name.empty() || name.back() == '.' || name.back() == ' ') return false;
  for (const unsigned char c : name) {
    if (c < 0x20 || c == 0x7f || kRefused.find(static_cast<char>(c)) != std::string_view::npos) return false;
  }
  return true;
}

bool namesDevice(std::string_view name) {
  std::string base(name.substr(0, name.find('.')));
  for (char& c : base) c = ascii::foldCase(c);
  while (!base.empty() && base.back() == ' ') base.pop_back();
  for (const char* device : {"con", "prn", "aux", "nul", "conin$", "conout$"}) {
    if (base == device) return true;
  }
  const bool numbered = base.starts_with("com") || base.starts_with("lpt");
  if (numbered && base.size() == 4 && base[3] >= '1' && base[3] <= '9') return true;
  // The superscript digits ¹ ² ³ count as well.
  const std::string_view digit = std::string_view(base).substr(std::min<std::size_t>(3, base.size()));
  // For example, "COM¹.txt" leaves base "com" followed by the two UTF-8 bytes of "¹", so digit is
  // that pair and the name counts as a device; "com10" fails both checks.
  return numbered && (digit == "\xc2\xb9" || digit == "\xc2\xb2" || digit == "\xc2\xb3");
}

}  // namespace platform
