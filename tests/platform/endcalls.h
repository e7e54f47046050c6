#pragma once
// Counts the calls of an end callback, and lets a test wait for the first one: the wait's bound
// only keeps a broken run from hanging.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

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

}  // namespace platformtest
