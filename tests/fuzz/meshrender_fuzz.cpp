// A car's mesh as anything may have written it, drawn into a small picture as the preview draws
// it: whatever the mesh and the view, every pixel drawn is the background of its row or a lit
// texel, and nothing is read or written outside the picture, the texture or the depth buffer
// (the sanitizers watch those).
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "core/carfile.h"
#include "ui/cars/meshrender.h"

namespace {

// The view and the picture's size from the input's first bytes: any floats, NaN included.
struct Setup {
  ui::MeshView view;
  int width = 1;
  int height = 1;
};
constexpr std::size_t kSetupBytes = 14;

Setup setup(const std::uint8_t* data) {
  Setup s;
  std::memcpy(&s.view.yaw, data, 4);
  std::memcpy(&s.view.pitch, data + 4, 4);
  std::memcpy(&s.view.zoom, data + 8, 4);
  s.width = 1 + data[12] % 48;
  s.height = 1 + data[13] % 36;
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < kSetupBytes) return 0;
  const Setup s = setup(data);
  const auto mesh = core::readMesh(std::string_view(reinterpret_cast<const char*>(data + kSetupBytes), size - kSetupBytes));
  if (!mesh) return 0;
  // Two texels: the drawing may sample only these.
  constexpr std::uint32_t kTexels[2] = {0xFFFF0000, 0xFF0000FF};
  ui::MeshRenderer renderer(*mesh.value, core::Picture{2, 1, {kTexels[0], kTexels[1]}});
  // A margin round the picture, which nothing may touch.
  constexpr std::uint32_t kMargin = 0x12345678;
  const std::ptrdiff_t stride = s.width + 2;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(stride) * (s.height + 2), kMargin);
  renderer.draw({pixels.data() + stride + 1, s.width, s.height, stride}, s.view);
  std::vector<std::uint32_t> background(static_cast<std::size_t>(s.height));
  {
    // The background of each row, as an empty mesh draws it.
    std::vector<std::uint32_t> empty(static_cast<std::size_t>(s.width) * s.height);
    ui::MeshRenderer(core::Mesh{}, core::Picture{}).draw({empty.data(), s.width, s.height, s.width}, {});
    for (int y = 0; y < s.height; ++y) background[y] = empty[static_cast<std::size_t>(y) * s.width];
  }
  for (int y = -1; y <= s.height; ++y) {
    for (int x = -1; x <= s.width; ++x) {
      const std::uint32_t seen = pixels[static_cast<std::size_t>((y + 1) * stride + x + 1)];
      const bool inside = x >= 0 && y >= 0 && x < s.width && y < s.height;
      if (!inside) {
        if (seen != kMargin) std::abort();
        continue;
      }
      if (seen == background[y]) continue;
      // A red or blue texel, lit: one channel alone, and opaque.
      const std::uint32_t red = (seen >> 16) & 0xFF, green = (seen >> 8) & 0xFF, blue = seen & 0xFF;
      if ((seen >> 24) != 0xFF || green != 0 || (red != 0 && blue != 0)) std::abort();
    }
  }
  return 0;
}
