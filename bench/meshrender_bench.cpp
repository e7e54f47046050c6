// One frame of the Car Mesh Preview: a 10,000-triangle textured mesh drawn at 480 x 360 with its
// depth buffer, on one core. At 64 frames a second a frame has 15.6 ms; the goal is half of it.
// And the worst a crafted car can ask of one frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "core/carfile.h"
#include "support/carfile.h"
#include "ui/cars/meshrender.h"

namespace {

// A closed sphere of 70 x 72 quads (10,080 triangles) in one part, mapped once round by the texture.
core::Mesh sphere() {
  testsupport::FcePart part{":HB", {0, 0, 0}, {}, {}};
  constexpr int rings = 70, sectors = 72;
  for (int r = 0; r <= rings; ++r) {
    const float theta = std::numbers::pi_v<float> * static_cast<float>(r) / rings;
    for (int s = 0; s <= sectors; ++s) {
      const float phi = 2 * std::numbers::pi_v<float> * static_cast<float>(s) / sectors;
      part.vertices.push_back({std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)});
    }
  }
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < sectors; ++s) {
      const auto a = static_cast<std::uint32_t>(r * (sectors + 1) + s);
      const std::uint32_t b = a + 1, c = a + sectors + 1, d = c + 1;
      const float u0 = static_cast<float>(s) / sectors, u1 = static_cast<float>(s + 1) / sectors;
      const float v0 = 1 - static_cast<float>(r) / rings, v1 = 1 - static_cast<float>(r + 1) / rings;
      part.triangles.push_back({{a, b, d}, {u0, u1, u1}, {v0, v0, v1}, 0});
      part.triangles.push_back({{a, d, c}, {u0, u1, u0}, {v0, v1, v1}, 0});
    }
  }
  return *core::readMesh(testsupport::makeFce({part})).value;
}

void BM_DrawFrame(benchmark::State& state) {
  core::Picture texture{256, 256, std::vector<std::uint32_t>(256 * 256)};
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 256; ++x) {
      texture.pixels[static_cast<std::size_t>(y) * 256 + x] =
          0xFF000000u | static_cast<std::uint32_t>(x) << 16 | static_cast<std::uint32_t>(y) << 8 | ((x ^ y) & 0xFF);
    }
  }
  ui::MeshRenderer renderer(sphere(), std::move(texture));
  std::vector<std::uint32_t> frame(480 * 360);
  ui::MeshView view;
  for (auto _ : state) {
    view.yaw += 20.0f / 64;
    renderer.draw({frame.data(), 480, 360, 480}, view);
    benchmark::ClobberMemory();
  }
  state.counters["triangles"] = static_cast<double>(renderer.triangleCount());
}
BENCHMARK(BM_DrawFrame)->Unit(benchmark::kMillisecond);

// A crafted car's worst: 10,000 triangles each larger than the picture, one nearer than the next.
// The frame's bound on its work leaves most of them out.
void BM_DrawFrameOfLargeTriangles(benchmark::State& state) {
  testsupport::FcePart part{":HB", {0, 0, 0}, {}, {}};
  for (std::uint32_t i = 0; i < 10000; ++i) {
    const float z = -0.0001f * static_cast<float>(i);
    part.vertices.push_back({-10, -10, z});
    part.vertices.push_back({30, -10, z});
    part.vertices.push_back({-10, 30, z});
    part.triangles.push_back({{3 * i, 3 * i + 1, 3 * i + 2}, {0, 1, 0}, {0, 0, 1}, 4});
  }
  const auto mesh = core::readMesh(testsupport::makeFce({part}));
  ui::MeshRenderer renderer(*mesh.value, core::Picture{});
  std::vector<std::uint32_t> frame(480 * 360);
  ui::MeshView view{0, 0, 4};
  for (auto _ : state) {
    view.yaw += 20.0f / 64;
    renderer.draw({frame.data(), 480, 360, 480}, view);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DrawFrameOfLargeTriangles)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
