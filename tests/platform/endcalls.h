#pragma once
// Counts the calls of an end callback, and lets a test wait for the first one: the wait's bound
// only keeps a broken run from hanging.
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>

#include <gtest/gtest.h>

#include "platform/process.h"

namespace platformtest {

class EndCalls {
 public:
  std::function<void()> callback() {
    return [this] {
      std::lock_guard lock(mutex_);
      ++count_;
      changed_.notify_all();
    };
  }
  bool awaitFirst() {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(30), [this] { return count_ > 0; });
  }
  int count() {
    std::lock_guard lock(mutex_);
    return count_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int count_ = 0;
};

// Follows a script run from its start to its end, brought by stopping it or by making `release`,
// which its program waits for: the end is told once, to the callback set last, never to one
// cancelled, and a callback set after it is made at once.
inline void expectEndToldOnce(const platform::ScriptRun& run, bool stop, const std::filesystem::path& release) {
  EndCalls cancelled, told, late;
  run.whenEnded(cancelled.callback());
  run.whenEnded({});
  run.whenEnded(told.callback());
  EXPECT_FALSE(run.finished());
  EXPECT_EQ(told.count(), 0);
  if (stop) {
    run.stop();
  } else {
    std::ofstream{release};
  }
  ASSERT_TRUE(told.awaitFirst()) << "the end was not told";
  EXPECT_TRUE(run.finished());
  run.whenEnded(late.callback());
  EXPECT_EQ(late.count(), 1);
  EXPECT_EQ(told.count(), 1);
  EXPECT_EQ(cancelled.count(), 0);
}

}  // namespace platformtest
