// The groups file as another tool may have left it, read from a real game folder.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "core/groups.h"

namespace fs = std::filesystem;

namespace {
// One game folder for the whole run: the file is rewritten for each input. In memory where the
// system offers it: a disk that frees blocks for each rewrite runs a hundred times slower.
const fs::path& gameFolder() {
  static const fs::path folder = [] {
    std::error_code error;
    const fs::path base = fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
    fs::path path = base / ("pitwright-groups-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(path / "Data");
    std::atexit([] { fs::remove_all(gameFolder()); });
    return path;
  }();
  return folder;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path folder = gameFolder();
  {
    std::ofstream file(folder / "Data" / "groups.txt", std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  const auto list = core::readGroups(folder.string() + "\\");
  // One record for each whole group the count names, or no list at all.
  if (list && list->records.size() != (list->groupCount >= 1 ? std::floor(list->groupCount) : 0)) std::abort();
  return 0;
}
