// The game key's lookup in the real HKEY_LOCAL_MACHINE hive of a 64-bit Wine prefix (1.7 MB),
// the way the program does it at every start.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "platform/registry.h"
#include "platform/wineprefix.h"

namespace {

namespace fs = std::filesystem;

class ScratchPrefix {
 public:
  ScratchPrefix() : path_(fs::temp_directory_path() / ("pitwright-bench-" + std::to_string(std::random_device{}()))) {
    fs::create_directories(path_);
    fs::copy_file(fs::path(PITWRIGHT_FIXTURES) / "wine8-prefix" / "system.reg", path_ / "system.reg");
    fs::copy_file(fs::path(PITWRIGHT_FIXTURES) / "wine8-prefix" / "user.reg", path_ / "user.reg");
  }
  ~ScratchPrefix() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

void GameKeyLookup(benchmark::State& state) {
  ScratchPrefix prefix;
  platform::setWinePrefix(prefix.path());
  if (platform::gameInstallPath().empty()) {
    state.SkipWithError("the game key was not found");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(platform::gameInstallPath());
}
BENCHMARK(GameKeyLookup)->Unit(benchmark::kMillisecond);

// The native-view fallback: a prefix without the 32-bit key reads the hive twice.
void MissingKeyLookup(benchmark::State& state) {
  ScratchPrefix prefix;
  platform::setWinePrefix(prefix.path());
  for (auto _ : state)
    benchmark::DoNotOptimize(platform::readRegValue(platform::HKEY_LOCAL_MACHINE_ROOT,
                                                    "Software\\Pitwright\\Missing", "InstallPath",
                                                    platform::RegView::Native));
}
BENCHMARK(MissingKeyLookup)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
