#pragma once
// Game folders and Wine prefixes for tests, laid out in temporary folders.
#include <filesystem>
#include <string>

#include "support/tempdir.h"

namespace testsupport {

// The text the program uses as its game folder for a native folder: on Windows the path itself,
// elsewhere its absolute POSIX path; always ending in a backslash.
std::string gameDirText(const std::filesystem::path& folder);

// A minimal HKEY_LOCAL_MACHINE hive in Wine's format. `installPath` empty: no game key at all.
// `wow64` puts the key where a 32-bit program's write lands in a 64-bit prefix.
std::string hiveWithGameKey(const std::string& installPath, bool wow64 = true);

// A minimal HKEY_LOCAL_MACHINE hive whose ANSI code page (the ACP value) is `acp`; empty: no
// ACP value at all.
std::string hiveWithCodePage(const std::string& acp);

// A Wine prefix below `root`: dosdevices/c: -> ../drive_c, a system.reg (given text) and an
// empty user.reg. Returns the prefix folder.
std::filesystem::path makePrefix(const std::filesystem::path& root, const std::string& systemReg);
// The same in the folder `prefix` itself.
std::filesystem::path makePrefixAt(const std::filesystem::path& prefix, const std::string& systemReg);

}  // namespace testsupport
