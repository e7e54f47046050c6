#include "core/options.h"

#include <utility>

#include "core/text.h"
#include "platform/registry.h"

namespace core {

bool SaveOptions(std::int16_t mode, const std::string& proxyAddress, const std::string& proxyPort,
                 const std::string& screenTimeout, const std::string& downloadTimeout) {
  const std::pair<const char*, std::string> values[] = {
      {"xproxy", numberText(mode)},
      {"xproxyurl", proxyAddress},
      {"xproxyport", proxyPort},
      {"xscreen", numberText(readNumber(screenTimeout))},
      {"xdlcars", numberText(readNumber(downloadTimeout))},
  };
  bool saved = true;
  for (const auto& [name, text] : values) {
    saved = platform::WriteRegValue(platform::HKEY_CURRENT_USER_ROOT, kOptionsKey, name, text) && saved;
  }
  return saved;
}

}  // namespace core
