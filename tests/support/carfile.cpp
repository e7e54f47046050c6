/*
 * Builds car files as byte strings for tests. makeBigf packs named blobs into a BIGF archive with
 * big-endian header fields. makeFce fills a zeroed, fixed-size little-endian header and appends
 * vertex, normal and triangle tables, and cubePart supplies a ready-made part for it. makeCarFile
 * wraps one cube mesh, a TGA texture and a text file into one archive. The local helpers either
 * append a 32-bit value or overwrite one in place at a byte offset, and they write floats through
 * their bit pattern.
 */
#include "support/carfile.h"

#include <bit>
#include <cstring>

namespace testsupport {

namespace {

void putBig(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

// Overwrites four bytes that already exist, least significant first, so `at + 3` must lie inside
// `out`.
void setLittle(std::string& out, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}
void setFloat(std::string& out, std::size_t at, float value) { setLittle(out, at, std::bit_cast<std::uint32_t>(value)); }
void putLittle(std::string& out, std::uint32_t value) {
  out.append(4, '\0');
  setLittle(out, out.size() - 4, value);
}
void putFloat(std::string& out, float value) { putLittle(out, std::bit_cast<std::uint32_t>(value)); }

constexpr std::size_t kFceHeader = 0x2038;

}  // namespace

// The header is 16 fixed bytes plus, per entry, offset and size (8 bytes) and the NUL-terminated
// name. For car.fce, car00.tga and carp.txt that is 16 + 16 + 18 + 17 = 67, so the first data
// starts at 67 and each later offset is the previous one plus its size.
std::string makeBigf(const std::vector<BigfEntry>& entries) {
  std::size_t header = 16;
  for (const auto& entry : entries) header += 8 + entry.name.size() + 1;
  std::string out = "BIGF";
  std::size_t total = header;
  for (const auto& entry : entries) total += entry.data.size();
  putBig(out, static_cast<std::uint32_t>(total));
  putBig(out, static_cast<std::uint32_t>(entries.size()));
  putBig(out, static_cast<std::uint32_t>(header));
  std::size_t offset = header;
  for (const auto& entry : entries) {
    putBig(out, static_cast<std::uint32_t>(offset));
    putBig(out, static_cast<std::uint32_t>(entry.data.size()));
    out += entry.name;
    out += '\0';
    offset += entry.data.size();
  }
  for (const auto& entry : entries) out += entry.data;
  return out;
}

// Table offsets count from the end of the header because the tables string is appended after it,
// so the vertex table is at 0.
std::string makeFce(const std::vector<FcePart>& parts, std::array<float, 3> halfSize) {
  std::string out(kFceHeader, '\0');
  std::uint32_t vertices = 0;
  std::uint32_t triangles = 0;
  for (std::size_t p = 0; p < parts.size(); ++p) {
    const FcePart& part = parts[p];
    for (int axis = 0; axis < 3; ++axis) setFloat(out, 0x120 + p * 12 + axis * 4, part.position[axis]);
    // Each part stores the running totals before it as its first vertex and first triangle, then
    // its own counts. A second cube after a first starts at 24 vertices and 12 triangles.
    setLittle(out, 0x420 + p * 4, vertices);
    setLittle(out, 0x520 + p * 4, static_cast<std::uint32_t>(part.vertices.size()));
    setLittle(out, 0x620 + p * 4, triangles);
    setLittle(out, 0x720 + p * 4, static_cast<std::uint32_t>(part.triangles.size()));
    // Longer names are cut to 63 bytes, so at least one zero byte stays in each 64-byte slot.
    std::memcpy(out.data() + 0xE28 + p * 64, part.name.data(), std::min<std::size_t>(part.name.size(), 63));
    vertices += static_cast<std::uint32_t>(part.vertices.size());
    triangles += static_cast<std::uint32_t>(part.triangles.size());
  }
  setLittle(out, 0x00, 0x00101014);
  setLittle(out, 0x08, triangles);
  setLittle(out, 0x0C, vertices);
  setLittle(out, 0x11C, static_cast<std::uint32_t>(parts.size()));
  for (int axis = 0; axis < 3; ++axis) setFloat(out, 0x4C + axis * 4, halfSize[axis]);

  std::string tables;
  const std::uint32_t vertexTable = 0;
  for (const auto& part : parts) {
    for (const auto& vertex : part.vertices) {
      for (float value : vertex) putFloat(tables, value);
    }
  }
  // Normals: the vertices again; nothing reads them.
  const auto normalTable = static_cast<std::uint32_t>(tables.size());
  for (const auto& part : parts) {
    for (const auto& vertex : part.vertices) {
      for (float value : vertex) putFloat(tables, value);
    }
  }
  // A triangle record is 56 bytes: a zero word, three corners, 12 zero bytes, the flags, then
  // three u and three v floats. One cube gives 288 bytes of vertices, normals at 288 and triangles
  // at 576.
  const auto triangleTable = static_cast<std::uint32_t>(tables.size());
  for (const auto& part : parts) {
    for (const auto& triangle : part.triangles) {
      putLittle(tables, 0);
      for (std::uint32_t corner : triangle.corners) putLittle(tables, corner);
      tables.append(12, '\0');
      putLittle(tables, triangle.flags);
      for (float u : triangle.u) putFloat(tables, u);
      for (float v : triangle.v) putFloat(tables, v);
    }
  }
  setLittle(out, 0x14, vertexTable);
  setLittle(out, 0x18, normalTable);
  setLittle(out, 0x1C, triangleTable);
  return out + tables;
}

FcePart cubePart(const std::string& name, std::array<float, 3> centre, float halfSide) {
  FcePart part{name, centre, {}, {}};
  // Each face: its four corners from the outside, top left, top right, bottom right, bottom left.
  const float h = halfSide;
  const std::array<std::array<std::array<float, 3>, 4>, 6> faces{{
      {{{-h, h, -h}, {h, h, -h}, {h, -h, -h}, {-h, -h, -h}}},  // front, facing -z (the viewer)
      {{{h, h, h}, {-h, h, h}, {-h, -h, h}, {h, -h, h}}},      // back
      {{{-h, h, h}, {-h, h, -h}, {-h, -h, -h}, {-h, -h, h}}},  // left, facing -x
      {{{h, h, -h}, {h, h, h}, {h, -h, h}, {h, -h, -h}}},      // right
      {{{-h, h, h}, {h, h, h}, {h, h, -h}, {-h, h, -h}}},      // top
      {{{-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}}},  // bottom
  }};
  // Each face adds four vertices and the triangles (0,1,2) and (0,2,3) from its first one, giving
  // 24 vertices and 12 triangles. Top left is (u 0, v 1) and bottom right is (1, 0).
  for (const auto& face : faces) {
    const auto first = static_cast<std::uint32_t>(part.vertices.size());
    for (const auto& corner : face) part.vertices.push_back(corner);
    // Clockwise as seen from outside, with y up and z into the screen.
    part.triangles.push_back({{first, first + 1, first + 2}, {0, 1, 1}, {1, 1, 0}, 0});
    part.triangles.push_back({{first, first + 2, first + 3}, {0, 1, 0}, {1, 0, 0}, 0});
  }
  return part;
}

std::string makeCarFile(const std::string& tag) {
  // The left four columns get one colour and the right four another, so the two halves tell left
  // from right.
  const std::string texture = makeTga(8, 8, [](int x, int) { return x < 4 ? 0xC01010u : 0xF0F0F0u; });
  return makeBigf({{"car.fce", makeFce({cubePart(":HB")})}, {"car00.tga", texture}, {"carp.txt", tag + "\r\n"}});
}

}  // namespace testsupport
