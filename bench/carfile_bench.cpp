// Car files as Add Car meets them (the check) and as the preview opens them (the whole model),
// at the size of a real car: about 1 MB, most of it sound.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "core/carfile.h"
#include "support/carfile.h"

namespace {

namespace fs = std::filesystem;

// A car file of 1 MB: a 500-triangle body, a 256 x 256 texture, carp.txt and sound filler.
std::string oneMegabyteCar() {
  testsupport::FcePart body = testsupport::cubePart(":HB");
  for (int i = 0; i < 40; ++i) {
    const auto more = testsupport::cubePart("", {static_cast<float>(i % 7), 0, static_cast<float>(i / 7)}, 0.4f);
    const auto first = static_cast<std::uint32_t>(body.vertices.size());
    body.vertices.insert(body.vertices.end(), more.vertices.begin(), more.vertices.end());
    for (auto triangle : more.triangles) {
      for (auto& corner : triangle.corners) corner += first;
      body.triangles.push_back(triangle);
    }
  }
  const std::string texture = testsupport::makeTga(256, 256, [](int x, int y) { return static_cast<std::uint32_t>(x * 0x10101 ^ y); });
  std::string sound(1024 * 1024, '\0');
  std::minstd_rand noise(25);
  for (auto& byte : sound) byte = static_cast<char>(noise());
  std::vector<testsupport::BigfEntry> entries{{"car.fce", testsupport::makeFce({body})}, {"car00.tga", texture}, {"carp.txt", "x\r\n"}};
  std::size_t used = 0;
  for (const auto& entry : entries) used += entry.data.size() + 64;
  sound.resize(1024 * 1024 - used);
  entries.push_back({"engine.bnk", sound});
  return testsupport::makeBigf(entries);
}

class CarOnDisk {
 public:
  CarOnDisk() : path_(fs::temp_directory_path() / ("pitwright-bench-car-" + std::to_string(std::random_device{}()) + ".viv")) {
    const std::string bytes = oneMegabyteCar();
    std::ofstream(path_, std::ios::binary) << bytes;
    size_ = bytes.size();
  }
  ~CarOnDisk() { fs::remove(path_); }
  std::string path() const { return path_.string(); }
  std::size_t size() const { return size_; }

 private:
  fs::path path_;
  std::size_t size_ = 0;
};

// Add Car's check: the directory read from the file, each entry judged by its real length.
void BM_CheckCarFile(benchmark::State& state) {
  CarOnDisk car;
  for (auto _ : state) benchmark::DoNotOptimize(core::checkCarFile(car.path()));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * car.size()));
}
BENCHMARK(BM_CheckCarFile)->Unit(benchmark::kMicrosecond);

// The preview's reading: the whole file, its directory, its mesh and its texture's bytes.
void BM_ReadCarModel(benchmark::State& state) {
  CarOnDisk car;
  for (auto _ : state) benchmark::DoNotOptimize(core::readCarModel(car.path()));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * car.size()));
}
BENCHMARK(BM_ReadCarModel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
