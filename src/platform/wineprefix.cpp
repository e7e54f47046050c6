#include "platform/wineprefix.h"

#include <cstdlib>
#include <optional>

namespace platform {

namespace {
std::optional<std::filesystem::path>& chosenPrefix() {
  static std::optional<std::filesystem::path> prefix;
  return prefix;
}
}  // namespace

std::filesystem::path winePrefix() {
  if (chosenPrefix()) return *chosenPrefix();
  if (const char* env = std::getenv("WINEPREFIX"); env && *env) return env;
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : "") / ".wine";
}

void setWinePrefix(const std::filesystem::path& prefix) { chosenPrefix() = prefix; }

}  // namespace platform
