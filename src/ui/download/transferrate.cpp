/*
 * Estimates a download's speed and time left from readings of elapsed time and bytes received,
 * kept over roughly the last kWindow.
 */
#include "ui/download/transferrate.h"

#include <cmath>

namespace ui {

void TransferRate::add(std::chrono::milliseconds elapsed, std::int64_t received) {
  samples.push_back({elapsed, received});
  // One sample older than the window stays, so that the window is covered whole.
  while (samples.size() > 2 && elapsed - samples[1].at >= kWindow) samples.pop_front();
}

std::optional<double> TransferRate::bytesPerSecond() const {
  if (samples.size() < 2) return std::nullopt;
  const auto span = samples.back().at - samples.front().at;
  if (span < kLeast) return std::nullopt;
  const auto bytes = samples.back().received - samples.front().received;
  // Bytes per millisecond scaled to seconds: 250000 bytes over 1000 ms gives 250000 * 1000 / 1000
  // = 250000 a second.
  return static_cast<double>(bytes) * 1000.0 / static_cast<double>(span.count());
}

std::optional<std::int64_t> TransferRate::secondsLeft(std::int64_t total) const {
  const auto speed = bytesPerSecond();
  if (!speed || *speed <= 0 || total <= 0 || samples.empty()) return std::nullopt;
  // Once received passes total, the rest is zero, so no negative time comes out.
  const std::int64_t rest = total > samples.back().received ? total - samples.back().received : 0;
  // Rounded up: 1000000 bytes left at 300000 a second is 3.33, given as 4.
  return static_cast<std::int64_t>(std::ceil(static_cast<double>(rest) / *speed));
}

}  // namespace ui
