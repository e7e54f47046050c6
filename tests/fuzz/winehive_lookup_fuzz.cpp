// Value lookups with names from outside: the first line of the input is a key path, the second
// a value name (both UTF-8), the rest a hive.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/utf.h"
#include "platform/winehive.h"

using namespace platform::winehive;
using platform::utf16FromUtf8;
using platform::utf16leUnits;
using platform::utf8FromUtf16;

namespace {
std::string_view takeLine(std::string_view& text) {
  const std::size_t end = text.find('\n');
  const std::string_view line = text.substr(0, end);
  text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  return line;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const auto keyText = utf16FromUtf8(takeLine(input));
  const auto valueName = utf16FromUtf8(takeLine(input));
  if (!keyText || !valueName) return 0;
  utf8FromUtf16(*keyText);
  const auto key = splitKeyPath(*keyText);
  if (!key) return 0;
  const auto found = findValue(input, *key, *valueName);
  if (found) utf16leUnits(found->data);
  formatValue(*valueName, found.value_or(Value{kRegDword, {1, 0, 0, 0}}));
  return 0;
}
