#pragma once
// A car's mesh drawn in software into an image with a depth buffer: the same pixels on every
// platform, the offscreen one of the tests included, and no graphics driver to go wrong on a
// player's machine for a window this small.
#include <QImage>

#include <array>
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
};

// Draws the parts a player sees (no damaged or hidden variants), textured, lit by one light
// from above the viewer's left shoulder, each triangle's back face culled where it asks for it.
// The model stands centred, its farthest vertex at 45% of the picture's shorter side when the
// zoom is 1.
class MeshRenderer {
 public:
  // A null texture draws the body a plain light grey.
  MeshRenderer(const core::Mesh& mesh, const QImage& texture);

  // Clears `target` (any size, Format_RGB32) to black and draws the model into it.
  void draw(QImage& target, const MeshView& view);

  std::size_t triangleCount() const { return triangles.size(); }

 private:
  struct Triangle {
    std::array<std::uint32_t, 3> corners;
    std::array<float, 3> u;
    std::array<float, 3> v;  // already turned into the picture's rows: 1 - v
    bool culled;
  };
  struct Projected {
    float x, y;    // pixels
    float w;       // 1 / depth
    float vx, vy, vz;  // in the viewer's space
    bool visible;
  };

  void drawTriangle(QImage& target, const Triangle& triangle);

  std::vector<core::Vec3> vertices;  // centred on the model's middle
  std::vector<Triangle> triangles;
  float radius = 1;
  QImage texture;  // Format_RGB32
  std::vector<float> depth;
  std::vector<Projected> projected;
};

}  // namespace ui
