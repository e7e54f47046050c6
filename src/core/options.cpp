/*
 * Checks, stores and loads the Options dialog's connection settings in the current user's registry
 * under kOptionsKey. checkOptions validates the typed text in a fixed order and returns the first
 * fault it finds. saveOptions writes the five named values as text. loadOptions reads them back,
 * replacing anything missing or out of range with the Options defaults.
 */
#include "core/options.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

#include "core/text.h"
#include "platform/ascii.h"
#include "platform/registry.h"

namespace core {

bool saveOptions(std::int16_t mode, const std::string& proxyAddress, const std::string& proxyPort,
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
    // The write comes before `&& saved`, so a failed earlier write does not skip the later ones.
    saved = platform::writeRegValue(platform::HKEY_CURRENT_USER_ROOT, kOptionsKey, name, text) && saved;
  }
  return saved;
}

}  // namespace core

namespace core {

namespace {

// A typed value without the spaces around it.
std::string trimmed(const std::string& text) { return std::string(platform::ascii::trimmed(text, " ")); }

bool allOf(const std::string& text, bool (*accepted)(unsigned char)) {
  for (unsigned char c : text) {
    if (!accepted(c)) return false;
  }
  return true;
}

bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool isHexOrColon(unsigned char c) { return std::isxdigit(c) || c == ':' || c == '.'; }
bool isLabelChar(unsigned char c) { return std::isalnum(c) || c == '-'; }

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string::size_type from = 0;
  // Every separator starts a new part, so "a..b" gives "a", "" and "b". A trailing dot gives an
  // empty last part, which the label rules then reject.
  for (auto at = text.find(separator); at != std::string::npos; at = text.find(separator, from)) {
    parts.push_back(text.substr(from, at - from));
    from = at + 1;
  }
  parts.push_back(text.substr(from));
  return parts;
}

bool inTimeoutRange(double seconds) { return seconds >= kShortestTimeout && seconds <= kLongestTimeout; }

int storedTimeout(const std::string& text, int fallback) {
  if (!isNumber(text)) return fallback;
  const double seconds = readNumber(text);
  // The range is tested before rounding: 7.5 becomes 8, while 4.6 lies outside 5..3600 and gives
  // the fallback.
  return inTimeoutRange(seconds) ? static_cast<int>(seconds + 0.5) : fallback;
}

}  // namespace

bool isHostAddress(const std::string& text) {
  if (text.empty() || text.size() > 253) return false;
  std::string address = text;
  // Brackets are only removed as a pair around the whole text.
  if (address.front() == '[' && address.back() == ']') address = address.substr(1, address.size() - 2);
  if (address.find(':') != std::string::npos) {
    // Needs at least two colons, only characters that isHexOrColon accepts, and never three colons
    // in a row: "::1" passes.
    return std::count(address.begin(), address.end(), ':') >= 2 && allOf(address, isHexOrColon) &&
           address.find(":::") == std::string::npos;
  }
  const auto labels = split(address, '.');
  const bool numeric = std::all_of(labels.begin(), labels.end(),
                                   [](const std::string& label) { return !label.empty() && allOf(label, isDigit); });
  // Text made only of digit labels is judged as IPv4 alone: "10.0.0" fails and is not tried again
  // as a host name.
  if (numeric) {
    return labels.size() == 4 && std::all_of(labels.begin(), labels.end(), [](const std::string& label) {
             // Three digits at most keeps stoi in range, and 256 fails.
             return label.size() <= 3 && std::stoi(label) <= 255;
           });
  }
  return std::all_of(labels.begin(), labels.end(), [](const std::string& label) {
    return !label.empty() && label.size() <= 63 && allOf(label, isLabelChar) && label.front() != '-' &&
           label.back() != '-';
  });
}

OptionsFault checkOptions(std::int16_t mode, const std::string& proxyAddress, const std::string& proxyPort,
                          const std::string& screenTimeout, const std::string& downloadTimeout) {
  // Both are tested, as the program always did.
  const bool screenIsNumber = isNumber(screenTimeout);
  const bool downloadIsNumber = isNumber(downloadTimeout);
  if (!screenIsNumber || !downloadIsNumber) return OptionsFault::NotANumber;
  if (!inTimeoutRange(readNumber(screenTimeout)) || !inTimeoutRange(readNumber(downloadTimeout)))
    return OptionsFault::TimeoutRange;
  // Address and port are only checked when a proxy server is chosen.
  if (mode != Options::Proxy) return OptionsFault::None;
  if (!isHostAddress(trimmed(proxyAddress))) return OptionsFault::ProxyAddress;
  const std::string port = trimmed(proxyPort);
  // Five digits at most keeps stoi in range; "00080" reads as 80 and passes, while "0" fails
  // below.
  if (port.empty() || port.size() > 5 || !allOf(port, isDigit)) return OptionsFault::ProxyPort;
  const int number = std::stoi(port);
  if (number < 1 || number > 65535) return OptionsFault::ProxyPort;
  return OptionsFault::None;
}

Options loadOptions() {
  auto read = [](const char* name) {
    return platform::readRegValue(platform::HKEY_CURRENT_USER_ROOT, kOptionsKey, name);
  };
  Options options;
  const std::string mode = read("xproxy");
  if (isNumber(mode)) {
    const double number = readNumber(mode);
    // Only exactly 1, 2 or 3 is taken; anything else leaves the mode at System.
    if (number == Options::System || number == Options::Direct || number == Options::Proxy)
      options.mode = static_cast<std::int16_t>(number);
  }
  // An empty text was stored as one space.
  options.proxyAddress = read("xproxyurl");
  if (options.proxyAddress == " ") options.proxyAddress.clear();
  options.proxyPort = read("xproxyport");
  if (options.proxyPort == " ") options.proxyPort.clear();
  options.screenTimeout = storedTimeout(read("xscreen"), options.screenTimeout);
  options.downloadTimeout = storedTimeout(read("xdlcars"), options.downloadTimeout);
  return options;
}

}  // namespace core
