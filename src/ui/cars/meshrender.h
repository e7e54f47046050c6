#pragma once
// A car's mesh drawn in software into a picture with a depth buffer: the same pixels on every
// platform, the offscreen one of the tests included, and no graphics driver to go wrong on a
// player's machine for a window this small. It knows no Qt, so that a fuzzer drives it alone.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/carfile.h"

namespace ui {

// How the model is looked at: turned about its vertical axis, tilted towards the viewer, and
// enlarged by `zoom`.
struct MeshView {
  float yaw = 0;    // degrees; positive turns the model's front to the viewer's left
  float pitch = 0;  // degrees; positive shows more of its top
  float zoom = 1;
  bool operator==(const MeshView&) const = default;
};

// Pixels drawn into: 0xFFRRGGBB, rows from the top, `stride` pixels from one row to the next.
struct Canvas {
  std::uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  std::ptrdiff_t stride = 0;
};

// The background, from the top of the picture to its bottom: dark enough above for a light car,
// light enough below for a dark one.
inline constexpr std::uint32_t kBackgroundTop = 0xFF2A3440;
inline constexpr std::uint32_t kBackgroundBottom = 0xFF9AA4B0;

// Draws the parts a player sees (no damaged or hidden variants), textured, lit by one light
// from above the viewer's left shoulder, each triangle's back face culled where it asks for it.
// The model stands centred, its farthest vertex at 45% of the picture's shorter side when the
// zoom is 1.
class MeshRenderer {
 public:
  // An empty texture draws the body a plain light grey.
  MeshRenderer(const core::Mesh& mesh, core::Picture texture);

  // Fills `target` with the background and draws the model into it. A frame tests at most
  // kWorkPerPixel pixels for each of the picture's: the triangles past that are left out, so that
  // no mesh holds the drawing for long.
  void draw(const Canvas& target, const MeshView& view);
  static constexpr std::size_t kWorkPerPixel = 16;

  std::size_t triangleCount() const { return triangles.size(); }

 private:
  struct Triangle {
    std::array<std::uint32_t, 3> corners;
    std::array<float, 3> u;
    std::array<float, 3> v;  // already turned into the picture's rows: 1 - v
    bool culled;
  };
  struct Projected {
    float x, y;        // pixels
    float w;           // 1 / depth
    float vx, vy, vz;  // in the viewer's space
    bool visible;
  };

  // Draws the triangle when it tests no more pixels than are left in `budget`, and takes them
  // from it; false when it would test more.
  bool drawTriangle(const Canvas& target, const Triangle& triangle, std::size_t& budget);

  std::vector<core::Vec3> vertices;  // centred on the model's middle
  std::vector<Triangle> triangles;
  float radius = 1;
  core::Picture texture;
  std::vector<float> depth;
  std::vector<Projected> projected;
};

}  // namespace ui
