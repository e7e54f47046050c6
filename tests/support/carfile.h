#pragma once
// Car files built for tests from the published layout of the game's BIGF archive and FCE mesh:
// no real car file is at hand, so every reader is tried on these.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct BigfEntry {
  std::string name;
  std::string data;
};
// A BIGF archive holding `entries` in order, every offset and size field as a careful tool
// writes them.
std::string makeBigf(const std::vector<BigfEntry>& entries);

struct FceTriangle {
  std::array<std::uint32_t, 3> corners{};  // counted from the part's first vertex
  std::array<float, 3> u{};
  std::array<float, 3> v{};
  std::uint32_t flags = 0;  // bit 2 clear: the back face is culled
};
struct FcePart {
  std::string name;
  std::array<float, 3> position{};
  std::vector<std::array<float, 3>> vertices;  // relative to `position`
  std::vector<FceTriangle> triangles;
};
// An FCE mesh of the parts, their vertices and triangles in tables after the header in order.
std::string makeFce(const std::vector<FcePart>& parts, std::array<float, 3> halfSize = {1, 1, 1});

// A cube of side 2 about `centre`, its outside faces front-facing (culled from behind). Each
// face's texture coordinates span the whole texture: u from 0 to 1 left to right, v from 1 at
// the top to 0 at the bottom, as the face is seen from outside with +y up (the top and bottom
// faces as seen from the front, z up the picture).
FcePart cubePart(const std::string& name, std::array<float, 3> centre = {0, 0, 0}, float halfSide = 1);

// An uncompressed 24-bit TGA, rows stored from the bottom up as the game's files are; `pixel`
// gives 0xRRGGBB for x from the left and y from the top.
template <class Pixel>
std::string makeTga(int width, int height, Pixel pixel) {
  std::string tga(18, '\0');
  tga[2] = 2;  // uncompressed true colour
  tga[12] = static_cast<char>(width & 0xFF);
  tga[13] = static_cast<char>(width >> 8);
  tga[14] = static_cast<char>(height & 0xFF);
  tga[15] = static_cast<char>(height >> 8);
  tga[16] = 24;
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      const std::uint32_t rgb = pixel(x, y);
      tga += static_cast<char>(rgb & 0xFF);
      tga += static_cast<char>((rgb >> 8) & 0xFF);
      tga += static_cast<char>((rgb >> 16) & 0xFF);
    }
  }
  return tga;
}

// A sound car file: a cube body as car.fce, a small texture as car00.tga, and carp.txt holding
// `tag`, so that two cars' files differ.
std::string makeCarFile(const std::string& tag = "test car");

}  // namespace testsupport
