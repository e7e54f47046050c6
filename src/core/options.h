#pragma once
// The connection settings of the Options dialog, as stored in the current user's registry.
#include <cstdint>
#include <string>

namespace core {

inline constexpr const char* kOptionsKey = "Software\\Hollowfen\\Pitwright";

// Stores the five values under HKEY_CURRENT_USER\Software\Hollowfen\Pitwright, in this order:
// "xproxy" (the mode as number text), "xproxyurl" and "xproxyport" as typed, "xscreen" and
// "xdlcars" read as numbers and written back as number text. Each write stands alone: one that
// fails does not stop the rest. False when any of them failed (on Wine: a running wine server,
// a read-only user.reg).
bool saveOptions(std::int16_t mode, const std::string& proxyAddress, const std::string& proxyPort,
                 const std::string& screenTimeout, const std::string& downloadTimeout);

// The settings as the program uses them.
struct Options {
  enum Mode : std::int16_t { System = 1, Direct = 2, Proxy = 3 };
  std::int16_t mode = System;
  std::string proxyAddress;
  std::string proxyPort;
  // Seconds.
  int screenTimeout = 60;
  int downloadTimeout = 120;
};

inline constexpr int kShortestTimeout = 5;
inline constexpr int kLongestTimeout = 3600;

// The stored values read back, each one that is missing or unusable replaced by its default.
// The address and port come without the spaces that stand for empty text.
Options loadOptions();

// What OK refuses before storing anything.
enum class OptionsFault {
  None,
  NotANumber,    // a time-out box that does not hold a number
  TimeoutRange,  // a time-out outside 5..3600 seconds
  ProxyAddress,  // with a proxy server: no host name or IP address
  ProxyPort,     // with a proxy server: no port from 1 to 65535
};
OptionsFault checkOptions(std::int16_t mode, const std::string& proxyAddress, const std::string& proxyPort,
                          const std::string& screenTimeout, const std::string& downloadTimeout);

// A host name (letters, digits, hyphens in dot-separated labels) or an IPv4/IPv6 address.
bool isHostAddress(const std::string& text);

}  // namespace core
