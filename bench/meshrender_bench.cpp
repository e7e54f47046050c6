// One frame of the Car Mesh Preview: a 10,000-triangle textured mesh drawn at 480 x 360 with its
// depth buffer, on one core. At 64 frames a second a frame has 15.6 ms; the goal is half of it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "core/carfile.h"
#include "support/carfile.h"
#include "ui/meshrender.h"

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
  QImage texture(256, 256, QImage::Format_RGB32);
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 256; ++x) texture.setPixel(x, y, qRgb(x, y, (x ^ y) & 0xFF));
  }
  ui::MeshRenderer renderer(sphere(), texture);
  QImage frame(480, 360, QImage::Format_RGB32);
  ui::MeshView view;
  for (auto _ : state) {
    view.yaw += 20.0f / 64;
    renderer.draw(frame, view);
    benchmark::ClobberMemory();
  }
  state.counters["triangles"] = static_cast<double>(renderer.triangleCount());
}
BENCHMARK(BM_DrawFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
