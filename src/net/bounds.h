#pragma once
// How much the program takes from outside, in one place: every body a transfer receives stops at
// its bound, and a transfer that stalls or only drips ends as a time-out. The README lists them.
#include <chrono>
#include <cstddef>
#include <cstdint>

namespace net::bounds {

inline constexpr std::int64_t kMiB = std::int64_t(1) << 20;

inline constexpr std::int64_t kSiteIndexBytes = 16 * kMiB;
inline constexpr std::int64_t kScreenshotBytes = 16 * kMiB;
inline constexpr std::int64_t kPackageBytes = 256 * kMiB;
inline constexpr std::int64_t kAdvertBytes = 1 * kMiB;
// A car's name in a site index, in characters (one byte each in the ANSI code page): more than a
// line of the car list shows. A longer one is cut there.
inline constexpr std::size_t kSiteNameBytes = 255;
// The banner's picture: at most so many frames of at most so many pixels a side.
inline constexpr int kAdvertFrames = 256;
inline constexpr int kAdvertSide = 1024;
// The decoded frames of an advertisement kept in memory, at the most (one byte a pixel where
// their colours allow); larger ones are decoded as they are shown.
inline constexpr std::int64_t kAdvertCachedBytes = 4 * kMiB;

// A body that brings less than this in a whole window, once it has started, has stalled.
inline constexpr std::int64_t kSlowestBytes = 1024;
inline constexpr std::chrono::milliseconds kSlowestWindow{30000};

}  // namespace net::bounds
