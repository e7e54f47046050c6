#include "ui/cars/meshrender.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace ui {

namespace {

constexpr std::uint32_t kPlainBody = 0xFFC0C0C0;
constexpr float kAmbient = 0.3f;
constexpr float kDiffuse = 0.7f;

// Towards the light, in the viewer's space (x right, y up, z away from the viewer).
struct Light {
  float x, y, z;
};
constexpr Light light() {
  // (-0.4, 0.6, -1), made unit length.
  constexpr float length = 1.2328828f;
  return {-0.4f / length, 0.6f / length, -1.0f / length};
}

float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

// A float as an index from 0 to `last`, whatever the float holds: NaN gives 0, and the index is
// clamped after the conversion as well as before it.
int toIndex(float value, int last) {
  if (!(value > 0)) return 0;
  if (!(value < static_cast<float>(last))) return last;
  return std::clamp(static_cast<int>(value), 0, last);
}

std::uint32_t channel(std::uint32_t colour, int shift) { return (colour >> shift) & 0xFF; }

std::uint32_t lit(std::uint32_t texel, float intensity) {
  const auto scaled = [&](int shift) {
    return static_cast<std::uint32_t>(toIndex(static_cast<float>(channel(texel, shift)) * intensity + 0.5f, 255)) << shift;
  };
  return 0xFF000000u | scaled(16) | scaled(8) | scaled(0);
}

// The background's colour `at` of the way from its top (0) to its bottom (1).
std::uint32_t background(float at) {
  const auto mixed = [&](int shift) {
    const float top = static_cast<float>(channel(kBackgroundTop, shift));
    const float bottom = static_cast<float>(channel(kBackgroundBottom, shift));
    return static_cast<std::uint32_t>(toIndex(top + (bottom - top) * at + 0.5f, 255)) << shift;
  };
  return 0xFF000000u | mixed(16) | mixed(8) | mixed(0);
}

}  // namespace

MeshRenderer::MeshRenderer(const core::Mesh& mesh, core::Picture picture) {
  const bool whole = picture.width > 0 && picture.height > 0 &&
                     picture.pixels.size() == static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height);
  if (whole) texture = std::move(picture);
  std::vector<bool> used(mesh.vertices.size(), false);
  for (const auto& part : mesh.parts) {
    if (core::isVariantPart(part.name)) continue;
    // The reader gives nothing else; a mesh from elsewhere is checked all the same.
    if (std::uint64_t{part.firstTriangle} + part.triangleCount > mesh.triangles.size()) continue;
    for (std::uint32_t t = part.firstTriangle; t < part.firstTriangle + part.triangleCount; ++t) {
      const core::MeshTriangle& from = mesh.triangles[t];
      if (std::ranges::any_of(from.corners, [&](std::uint32_t corner) { return corner >= mesh.vertices.size(); })) continue;
      Triangle triangle{from.corners, from.u, {1 - from.v[0], 1 - from.v[1], 1 - from.v[2]}, from.culled()};
      for (std::uint32_t corner : from.corners) used[corner] = true;
      triangles.push_back(triangle);
    }
  }
  // Centre on the middle of what is drawn, so that the model turns about its own axis.
  float low[3] = {INFINITY, INFINITY, INFINITY};
  float high[3] = {-INFINITY, -INFINITY, -INFINITY};
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    if (!used[i]) continue;
    const float at[3] = {mesh.vertices[i].x, mesh.vertices[i].y, mesh.vertices[i].z};
    for (int axis = 0; axis < 3; ++axis) {
      low[axis] = std::min(low[axis], at[axis]);
      high[axis] = std::max(high[axis], at[axis]);
    }
  }
  const bool any = low[0] <= high[0];
  const core::Vec3 middle = any ? core::Vec3{(low[0] + high[0]) / 2, (low[1] + high[1]) / 2, (low[2] + high[2]) / 2}
                                : core::Vec3{};
  vertices.reserve(mesh.vertices.size());
  float farthest = 0;
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    const core::Vec3 v{mesh.vertices[i].x - middle.x, mesh.vertices[i].y - middle.y, mesh.vertices[i].z - middle.z};
    vertices.push_back(v);
    if (used[i]) farthest = std::max(farthest, std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z));
  }
  // A file's numbers may be anything: a model of no size, or one too large for floats, still draws.
  radius = std::isfinite(farthest) && farthest > 1e-6f ? farthest : 1.0f;
}

void MeshRenderer::draw(const Canvas& target, const MeshView& view) {
  const int width = target.width;
  const int height = target.height;
  if (width <= 0 || height <= 0 || !target.pixels) return;
  for (int y = 0; y < height; ++y) {
    std::uint32_t* row = target.pixels + y * target.stride;
    std::fill(row, row + width, background(height > 1 ? static_cast<float>(y) / static_cast<float>(height - 1) : 0.5f));
  }
  depth.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0.0f);

  const float cy = std::cos(radians(view.yaw)), sy = std::sin(radians(view.yaw));
  const float cp = std::cos(radians(view.pitch)), sp = std::sin(radians(view.pitch));
  const float distance = 3 * radius;
  const float focal = 0.45f * static_cast<float>(std::min(width, height)) * view.zoom * distance / radius;
  const float near = 0.1f * radius;
  projected.resize(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const core::Vec3& v = vertices[i];
    const float x = cy * v.x + sy * v.z;
    const float z1 = -sy * v.x + cy * v.z;
    const float y = cp * v.y + sp * z1;
    const float z = -sp * v.y + cp * z1 + distance;
    Projected& p = projected[i];
    p.vx = x;
    p.vy = y;
    p.vz = z;
    p.visible = z > near && std::isfinite(z);
    p.w = p.visible ? 1 / z : 0;
    p.x = static_cast<float>(width) / 2 + focal * x * p.w;
    p.y = static_cast<float>(height) / 2 - focal * y * p.w;
  }
  std::size_t budget = kWorkPerPixel * static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  for (const Triangle& triangle : triangles) {
    if (!drawTriangle(target, triangle, budget)) break;
  }
}

bool MeshRenderer::drawTriangle(const Canvas& target, const Triangle& triangle, std::size_t& budget) {
  const Projected* p[3] = {&projected[triangle.corners[0]], &projected[triangle.corners[1]], &projected[triangle.corners[2]]};
  if (!p[0]->visible || !p[1]->visible || !p[2]->visible) return true;
  float area = (p[1]->x - p[0]->x) * (p[2]->y - p[0]->y) - (p[1]->y - p[0]->y) * (p[2]->x - p[0]->x);
  if (!std::isfinite(area) || area == 0) return true;
  // Clockwise on the screen is the front; a back face is drawn only where the triangle asks.
  if (area < 0 && triangle.culled) return true;

  const int width = target.width;
  const int height = target.height;
  const float lowX = std::min({p[0]->x, p[1]->x, p[2]->x}), highX = std::max({p[0]->x, p[1]->x, p[2]->x});
  const float lowY = std::min({p[0]->y, p[1]->y, p[2]->y}), highY = std::max({p[0]->y, p[1]->y, p[2]->y});
  const int left = toIndex(std::floor(lowX), width);
  const int right = toIndex(std::ceil(highX), width);
  const int top = toIndex(std::floor(lowY), height);
  const int bottom = toIndex(std::ceil(highY), height);
  if (left >= right || top >= bottom) return true;
  const std::size_t work = static_cast<std::size_t>(right - left) * static_cast<std::size_t>(bottom - top);
  if (work > budget) return false;
  budget -= work;

  // Lit by its face's normal, turned towards the viewer.
  const float ax = p[1]->vx - p[0]->vx, ay = p[1]->vy - p[0]->vy, az = p[1]->vz - p[0]->vz;
  const float bx = p[2]->vx - p[0]->vx, by = p[2]->vy - p[0]->vy, bz = p[2]->vz - p[0]->vz;
  float nx = ay * bz - az * by, ny = az * bx - ax * bz, nz = ax * by - ay * bx;
  const float length = std::sqrt(nx * nx + ny * ny + nz * nz);
  float intensity = kAmbient;
  if (length > 0 && std::isfinite(length)) {
    nx /= length, ny /= length, nz /= length;
    // The viewer looks along +z from the origin: a face seen from the front points back at it.
    const float towardsViewer = -(nx * p[0]->vx + ny * p[0]->vy + nz * p[0]->vz);
    if (towardsViewer < 0) nx = -nx, ny = -ny, nz = -nz;
    constexpr Light l = light();
    intensity += kDiffuse * std::clamp(nx * l.x + ny * l.y + nz * l.z, 0.0f, 1.0f);
  }

  int order[3] = {0, 1, 2};
  if (area < 0) {
    std::swap(order[1], order[2]);
    area = -area;
  }
  const Projected& a = *p[order[0]];
  const Projected& b = *p[order[1]];
  const Projected& c = *p[order[2]];
  const float ua = triangle.u[order[0]] * a.w, ub = triangle.u[order[1]] * b.w, uc = triangle.u[order[2]] * c.w;
  const float va = triangle.v[order[0]] * a.w, vb = triangle.v[order[1]] * b.w, vc = triangle.v[order[2]] * c.w;

  const bool textured = !texture.pixels.empty();
  const int tw = textured ? texture.width : 1;
  const int th = textured ? texture.height : 1;
  const float inverseArea = 1 / area;
  // Edge functions stepped across each row: each is the (doubled) area opposite one corner.
  const float e0dx = -(c.y - b.y), e1dx = -(a.y - c.y), e2dx = -(b.y - a.y);
  for (int y = top; y < bottom; ++y) {
    const float py = static_cast<float>(y) + 0.5f;
    const float px = static_cast<float>(left) + 0.5f;
    float e0 = (c.x - b.x) * (py - b.y) - (c.y - b.y) * (px - b.x);
    float e1 = (a.x - c.x) * (py - c.y) - (a.y - c.y) * (px - c.x);
    float e2 = (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
    std::uint32_t* row = target.pixels + y * target.stride;
    float* depthRow = depth.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    for (int x = left; x < right; ++x, e0 += e0dx, e1 += e1dx, e2 += e2dx) {
      if (e0 < 0 || e1 < 0 || e2 < 0) continue;
      const float l0 = e0 * inverseArea, l1 = e1 * inverseArea, l2 = e2 * inverseArea;
      const float w = l0 * a.w + l1 * b.w + l2 * c.w;
      // Written so that a NaN, which a sliver of a triangle can give, is never nearer.
      if (!(w > depthRow[x])) continue;
      depthRow[x] = w;
      std::uint32_t texel = kPlainBody;
      if (textured) {
        const float u = (l0 * ua + l1 * ub + l2 * uc) / w;
        const float v = (l0 * va + l1 * vb + l2 * vc) / w;
        const int tx = toIndex(u * static_cast<float>(tw), tw - 1);
        const int ty = toIndex(v * static_cast<float>(th), th - 1);
        texel = texture.pixels[static_cast<std::size_t>(ty) * static_cast<std::size_t>(tw) + static_cast<std::size_t>(tx)];
      }
      row[x] = lit(texel, intensity);
    }
  }
  return true;
}

}  // namespace ui
