#pragma once
// Reading the freedesktop trash a test's home folder holds: what was moved there, and from where.
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace testsupport {

// The trash of a home folder whose XDG_DATA_HOME is left unset.
inline std::filesystem::path homeTrash(const std::filesystem::path& home) { return home / ".local/share/Trash"; }
// The folder the trash is made in, as every desktop home has it: the trash itself is made on first use.
inline void makeDataFolder(const std::filesystem::path& home) { std::filesystem::create_directories(home / ".local/share"); }

// The path the trash's info file records the entry `name` was moved from; nothing when there is
// no such info file or it names no path. The path is stored percent-encoded.
inline std::optional<std::filesystem::path> trashedFrom(const std::filesystem::path& trash, const std::string& name) {
  std::ifstream info(trash / "info" / (name + ".trashinfo"));
  std::string line;
  if (!std::getline(info, line) || line != "[Trash Info]") return std::nullopt;
  while (std::getline(info, line)) {
    if (line.rfind("Path=", 0) != 0) continue;
    std::string path;
    for (std::size_t i = 5; i < line.size(); ++i) {
      if (line[i] == '%' && i + 2 < line.size()) {
        path += static_cast<char>(std::stoi(line.substr(i + 1, 2), nullptr, 16));
        i += 2;
      } else {
        path += line[i];
      }
    }
    return std::filesystem::path(path);
  }
  return std::nullopt;
}

}  // namespace testsupport
