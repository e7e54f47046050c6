/*
 * Keeps the prefix chosen at run time in one function-local static, and resolves the prefix in
 * order: that choice, then a non-empty $WINEPREFIX, then .wine under $HOME.
 */
#include "platform/wineprefix.h"

#include <cstdlib>
#include <optional>

namespace platform {

namespace {
std::optional<std::filesystem::path>& chosenPrefix() {
  static std::optional<std::filesystem::path> prefix;
  return prefix;
}

const char* environmentPrefix() {
  const char* env = std::getenv("WINEPREFIX");
  return env && *env ? env : nullptr;
}
}  // namespace

std::filesystem::path winePrefix() {
  if (chosenPrefix()) return *chosenPrefix();
  if (const char* env = environmentPrefix()) return env;
  const char* home = std::getenv("HOME");
  // Without HOME, the result is the relative path .wine.
  return std::filesystem::path(home ? home : "") / ".wine";
}

void setWinePrefix(const std::filesystem::path& prefix) {
  if (prefix.empty()) {
    chosenPrefix().reset();
  } else {
    chosenPrefix() = prefix;
  }
}

bool winePrefixGiven() { return chosenPrefix() || environmentPrefix(); }

}  // namespace platform
