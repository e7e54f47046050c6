/*
 * Writes Wine registry hives as text and lays out prefixes that hold them. The hive builders
 * return system.reg contents, and makePrefixAt adds drive_c, a c: link to it and a small user.reg.
 */
#include "support/gamefolder.h"

namespace testsupport {

namespace fs = std::filesystem;

std::string gameDirText(const fs::path& folder) {
  std::string text = fs::absolute(folder).string();
  if (text.empty() || text.back() != '\\') text += '\\';
  return text;
}

namespace {
std::string escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    // Hive strings put a backslash before each backslash and double quote, so C:\Games is written
    // C:\\Games.
    if (c == '\\' || c == '"') out += '\\';
    out += c;
  }
  return out;
}
}  // namespace

std::string hiveWithGameKey(const std::string& installPath, bool wow64) {
  std::string hive =
      "WINE REGISTRY Version 2\n"
      ";; All keys relative to \\\\Machine\n"
      "\n"
      "#arch=win64\n"
      "\n"
      "[Software\\\\Classes] 1700000000\n"
      "#time=1da0000000000000\n"
      "@=\"\"\n";
  if (!installPath.empty()) {
    hive += "\n[Software\\\\";
    hive += wow64 ? "Wow6432Node\\\\" : "";
    hive +=
        "Electronic Arts\\\\Need For Speed High Stakes] 1700000000\n"
        "#time=1da0000000000000\n"
        "\"InstallPath\"=\"" + escaped(installPath) + "\"\n";
  }
  return hive;
}

std::string hiveWithCodePage(const std::string& acp) {
  std::string hive =
      "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win64\n\n"
      "[System\\\\CurrentControlSet\\\\Control\\\\Nls\\\\Codepage] 1700000000\n#time=1da0000000000000\n"
      "\"OEMCP\"=\"437\"\n";
  // Unlike installPath, `acp` is written without escaping.
  if (!acp.empty()) hive += "\"ACP\"=\"" + acp + "\"\n";
  return hive;
}

fs::path makePrefix(const fs::path& root, const std::string& systemReg) {
  return makePrefixAt(root / "prefix", systemReg);
}

fs::path makePrefixAt(const fs::path& prefix, const std::string& systemReg) {
  fs::create_directories(prefix / "drive_c");
  fs::create_directories(prefix / "dosdevices");
  // The relative target keeps the link valid if the prefix moves. std::filesystem throws if
  // dosdevices/c: already exists, so each prefix folder can be made only once.
  fs::create_directory_symlink("../drive_c", prefix / "dosdevices" / "c:");
  writeFile(prefix / "system.reg", systemReg);
  writeFile(prefix / "user.reg", "WINE REGISTRY Version 2\n;; All keys relative to \\\\User\\\\S-1-5-21-0-0-0-1000\n\n#arch=win64\n");
  return prefix;
}

}  // namespace testsupport
