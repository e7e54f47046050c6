#pragma once
// Whether the wine server of a prefix is running. Wine keeps the registry in memory while it
// runs and writes it back when it ends, so a hive written under a running server is lost.
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// Where the wine server of `prefix` may listen. Wine names the server's folder by the device and
// inode of the prefix folder, and puts it under /tmp/.wine-<uid>; Debian's Wine puts it under
// /run/user/<uid>/wine when that exists, else in a folder of random name under $TMPDIR or /tmp
// that the file <prefix>/wineserver names. Empty when the prefix cannot be examined.
std::vector<std::filesystem::path> wineServerSocketPaths(const std::filesystem::path& prefix);

// Someone answers on one of those sockets, or one is there and cannot be tried: the hive must
// not be written then. A socket file left by a dead server does not count.
bool wineServerRunning(const std::filesystem::path& prefix);

// Whether the wine server of `prefix` runs a Windows program of the file name `program` (without
// regard to case): a process of this user that Wine named so, whose WINEPREFIX is that prefix
// (~/.wine where it has none).
bool wineRunsProgram(const std::filesystem::path& prefix, const std::string& program);

}  // namespace platform
