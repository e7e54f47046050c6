// A car's mesh and texture as anything may have written them: every part, vertex and triangle
// the reader gives back must point inside what it read, and a picture holds all its pixels.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/carfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (const auto picture = core::readTga(bytes)) {
    if (picture.value->pixels.size() != static_cast<std::size_t>(picture.value->width) * picture.value->height) std::abort();
  }
  const auto mesh = core::readMesh(bytes);
  if (!mesh) return 0;
  const core::Mesh& m = *mesh.value;
  for (const auto& part : m.parts) {
    if (part.firstVertex + static_cast<std::uint64_t>(part.vertexCount) > m.vertices.size()) std::abort();
    if (part.firstTriangle + static_cast<std::uint64_t>(part.triangleCount) > m.triangles.size()) std::abort();
    for (std::uint32_t t = part.firstTriangle; t < part.firstTriangle + part.triangleCount; ++t) {
      for (std::uint32_t corner : m.triangles[t].corners) {
        if (corner < part.firstVertex || corner >= part.firstVertex + part.vertexCount) std::abort();
      }
    }
  }
  (void)core::isVariantPart(m.parts.empty() ? std::string_view() : m.parts.front().name);
  return 0;
}
