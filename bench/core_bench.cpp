// The car list's folder scan and the groups file operations, on realistic sizes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "core/cars.h"
#include "core/groups.h"

namespace {

namespace fs = std::filesystem;

// A fresh game folder under the temporary directory, with Data/Cars already made; the random
// number in its name keeps runs apart, and the destructor removes the folder with all it holds.
class ScratchFolder {
 public:
  ScratchFolder() : path_(fs::temp_directory_path() / ("pitwright-bench-" + std::to_string(std::random_device{}()))) {
    fs::create_directories(path_ / "Data" / "Cars");
  }
  ~ScratchFolder() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }
  // The game directory as a string ending in a backslash, the form every core call below is given.
  std::string gameDir() const { return path_.string() + "\\"; }

 private:
  fs::path path_;
};

void write(const fs::path& file, const std::string& content) {
  std::ofstream(file, std::ios::binary) << content;
}

// 50 car folders and 500 other entries, as a well-used game folder holds.
void BM_CarFolderScan(benchmark::State& state) {
  ScratchFolder game;
  const fs::path cars = game.path() / "Data" / "Cars";
  // 50 car folders named C000 to C049 by the %03d, each with a car.viv holding only "BIGF" and an
  // id.txt.
  for (int i = 0; i < 50; ++i) {
    char code[8];
    std::snprintf(code, sizeof code, "C%03d", i);
    fs::create_directory(cars / code);
    write(cars / code / "car.viv", "BIGF");
    write(cars / code / "id.txt", "Car\r\n");
  }
  // The 500 other entries: 250 folders and 250 text files beside the car folders.
  for (int i = 0; i < 250; ++i) {
    fs::create_directory(cars / ("folder" + std::to_string(i)));
    write(cars / ("file" + std::to_string(i) + ".txt"), "x");
  }
  for (auto _ : state) benchmark::DoNotOptimize(core::installedCars(game.gameDir()));
}
BENCHMARK(BM_CarFolderScan)->Unit(benchmark::kMicrosecond);

std::string hundredGroups() {
  // Two header lines, then 100 groups of two CRLF lines each: Default with DEFAULT, then "Group i"
  // with CARi for i from 1 to 99.
  std::string content = " 1\r\n 100\r\nDefault\r\nDEFAULT\r\n";
  for (int i = 1; i < 100; ++i) content += "Group " + std::to_string(i) + "\r\nCAR" + std::to_string(i) + "\r\n";
  return content;
}

void BM_GroupsRead(benchmark::State& state) {
  ScratchFolder game;
  write(game.path() / "Data" / "groups.txt", hundredGroups());
  for (auto _ : state) benchmark::DoNotOptimize(core::readGroups(game.gameDir()));
}
BENCHMARK(BM_GroupsRead)->Unit(benchmark::kMicrosecond);

void BM_GroupsCreateOnExisting(benchmark::State& state) {
  ScratchFolder game;
  write(game.path() / "Data" / "groups.txt", hundredGroups());
  // The file already exists before the first call, so each iteration times createGroups on a
  // folder that already has its groups file.
  for (auto _ : state) core::createGroups(game.gameDir());
}
BENCHMARK(BM_GroupsCreateOnExisting)->Unit(benchmark::kMicrosecond);

void BM_GroupsSetActive(benchmark::State& state) {
  ScratchFolder game;
  write(game.path() / "Data" / "groups.txt", hundredGroups());
  long long n = 0;
  // n++ % 100 plus one cycles the index over 1 to 100; n = 99 gives 100 and n = 100 gives 1 again.
  for (auto _ : state) benchmark::DoNotOptimize(core::setActiveGroup(game.gameDir(), 1 + (n++ % 100)));
}
BENCHMARK(BM_GroupsSetActive)->Unit(benchmark::kMicrosecond);

void BM_GroupsAppend(benchmark::State& state) {
  ScratchFolder game;
  const fs::path file = game.path() / "Data" / "groups.txt";
  for (auto _ : state) {
    // The file is rewritten with the timer paused, so each append starts from the same 100 groups
    // rather than a file that grows every iteration.
    state.PauseTiming();
    write(file, hundredGroups());
    state.ResumeTiming();
    benchmark::DoNotOptimize(core::appendGroup(game.gameDir(), "New group"));
  }
}
BENCHMARK(BM_GroupsAppend)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
