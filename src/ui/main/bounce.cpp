#include "ui/main/bounce.h"

#include <bit>
#include <random>

namespace ui {

void bounceStep(std::string& dir, std::int16_t& x, std::int16_t& y, float areaWidth, float areaHeight,
                float signWidth, float signHeight) {
  const std::string was = dir;
  if (was.size() != 2) return;
  const char vertical = was[0];
  const char horizontal = was[1];
  if ((vertical != 'N' && vertical != 'S') || (horizontal != 'E' && horizontal != 'W')) return;

  // The sums wrap as 16-bit integers, the type the place is kept in.
  x = static_cast<std::int16_t>(horizontal == 'E' ? x + kBounceStep : x - kBounceStep);
  y = static_cast<std::int16_t>(vertical == 'S' ? y + kBounceStep : y - kBounceStep);
  const float rightLimit = areaWidth - signWidth;
  const float bottomLimit = areaHeight - signHeight;
  if (horizontal == 'E' ? static_cast<float>(x) >= rightLimit : x <= 0) dir[1] = horizontal == 'E' ? 'W' : 'E';
  if (vertical == 'S' ? static_cast<float>(y) >= bottomLimit : y <= 0) dir[0] = vertical == 'S' ? 'N' : 'S';
}

int pickSign(float secondsSinceMidnight) {
  std::mt19937 generator(std::bit_cast<std::uint32_t>(secondsSinceMidnight));
  // 24 random bits make a float-sized fraction that never reaches 1.
  const double r = static_cast<double>(generator() >> 8) / (1 << 24);
  return static_cast<int>(r * 5);
}

}  // namespace ui
