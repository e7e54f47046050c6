// The search for the game's Wine prefix in a home folder holding 20 prefixes whose system.reg is
// the real hive of a 64-bit prefix grown to 2 MB: all of them with the game (the search reads
// every one), or none (it looks in both registry views of every one and finds nothing).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "platform/prefixsearch.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPrefixes = 20;
constexpr size_t kHiveSize = 2 * 1024 * 1024;

std::string realHive() {
  std::ifstream in(fs::path(PITWRIGHT_FIXTURES) / "wine8-prefix" / "system.reg", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// More keys of other programs, as a prefix with a few more installed has.
std::string grown(std::string hive) {
  for (int key = 0; hive.size() < kHiveSize; ++key) {
    hive += "\n[Software\\\\Wow6432Node\\\\Vendor" + std::to_string(key % 50) + "\\\\Program" + std::to_string(key) +
            "\\\\Settings] 1797108135\n#time=1dd8a79459c5a5e\n\"InstallDir\"=\"C:\\\\Program Files (x86)\\\\Program" +
            std::to_string(key) + "\"\n\"Version\"=dword:00000001\n\"Data\"=hex:00,01,02,03,04,05,06,07,08,09,0a,0b,0c,"
            "0d,0e,0f,10,11,12,13,14,15,\\\n  16,17,18,19,1a,1b,1c,1d,1e,1f\n";
  }
  return hive;
}

class FakeHome {
 public:
  explicit FakeHome(bool withGame)
      : path_(fs::temp_directory_path() / ("pitwright-bench-" + std::to_string(std::random_device{}()))) {
    std::string hive = grown(realHive());
    if (!withGame) {
      const std::string key = "Need For Speed High Stakes]";
      hive.replace(hive.find(key), key.size(), "Need For Speed Porsche]");
    }
    // Spread over the places, so that the search looks in each of them.
    const char* places[] = {"Games/game", ".local/share/bottles/bottles/bottle", ".PlayOnLinux/wineprefix/prefix",
                            ".steam/steam/steamapps/compatdata/"};
    for (int i = 0; i < kPrefixes; ++i) {
      const fs::path prefix = path_ / (places[withGame ? 0 : i % 4] + std::to_string(i)) / (!withGame && i % 4 == 3 ? "pfx" : "");
      fs::create_directories(prefix);
      std::ofstream(prefix / "system.reg", std::ios::binary) << hive;
    }
    setenv("HOME", path_.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_DATA_HOME");
  }
  ~FakeHome() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }

 private:
  fs::path path_;
};

void SearchTwentyPrefixesWithTheGame(benchmark::State& state) {
  FakeHome home(true);
  if (platform::findGamePrefixes().size() != kPrefixes) {
    state.SkipWithError("the prefixes were not all found");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(platform::findGamePrefixes());
}
BENCHMARK(SearchTwentyPrefixesWithTheGame)->Unit(benchmark::kMillisecond);

void SearchTwentyPrefixesWithoutTheGame(benchmark::State& state) {
  FakeHome home(false);
  for (auto _ : state) benchmark::DoNotOptimize(platform::findGamePrefixes());
}
BENCHMARK(SearchTwentyPrefixesWithoutTheGame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
