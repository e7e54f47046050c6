#pragma once
// The one call made when something followed has ended, shared by the platforms' runs.
#include <functional>
#include <mutex>
#include <utility>

namespace platform {

class EndNotice {
 public:
  // Sets the call; made at once when the end has come already. The call runs under the lock,
  // so that once a later set() returns, an earlier call is neither running nor to come.
  void set(std::function<void()> callback) {
    std::lock_guard lock(mutex_);
    if (ended_) {
      if (callback) callback();
      return;
    }
    callback_ = std::move(callback);
  }
  // The end: the call, if any, is made, once.
  void end() {
    std::lock_guard lock(mutex_);
    if (ended_) return;
    ended_ = true;
    auto callback = std::exchange(callback_, nullptr);
    if (callback) callback();
  }

 private:
  std::mutex mutex_;
  std::function<void()> callback_;
  bool ended_ = false;
};

}  // namespace platform
