#pragma once
// How fast a download comes in and how long it still needs. Kept out of the window, so that a
// test gives it times and byte counts of its own and checks the figures.
#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>

namespace ui {

class TransferRate {
 public:
  // The speed is taken over this much of the latest transfer, so that it follows a change.
  static constexpr std::chrono::milliseconds kWindow{5000};
  // Less than this tells nothing yet.
  static constexpr std::chrono::milliseconds kLeast{500};

  // `received` bytes were in `elapsed` after the transfer started.
  void add(std::chrono::milliseconds elapsed, std::int64_t received);

  // Bytes a second over the last kWindow; nothing until kLeast has passed since the first bytes.
  std::optional<double> bytesPerSecond() const;
  // Whole seconds (rounded up) until `total` bytes are in; nothing without a speed or a total.
  std::optional<std::int64_t> secondsLeft(std::int64_t total) const;

 private:
  struct Sample {
    std::chrono::milliseconds at;
    std::int64_t received;
  };
  std::deque<Sample> samples;
};

}  // namespace ui
