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
bool SaveOptions(std::int16_t mode, const std::string& proxyAddress, const std::string& proxyPort,
                 const std::string& screenTimeout, const std::string& downloadTimeout);

}  // namespace core
