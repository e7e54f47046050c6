#pragma once
// The logo's movement inside the main window's picture area, apart from the widgets so that
// each tick can be followed by number. Positions and sizes are in twips.
#include <cstdint>
#include <string>

namespace ui {

inline constexpr std::int16_t kBounceStep = 30;

// One tick: moves (x, y) one step in the direction `dir` ("SE", "SW", "NE" or "NW": vertical
// letter first), then turns a letter round where the new place reaches an edge. The right and
// bottom limits are the area's size less the sign's; the tests include the limits, so the sign
// overshoots them by what the step does not divide. Any other `dir` changes nothing.
void bounceStep(std::string& dir, std::int16_t& x, std::int16_t& y, float areaWidth, float areaHeight,
                float signWidth, float signHeight);

// Which of the five pictures comes next: the generator is reseeded with the time of day
// (seconds since midnight) before its one draw, so a given time always picks the same one.
int pickSign(float secondsSinceMidnight);

}  // namespace ui
