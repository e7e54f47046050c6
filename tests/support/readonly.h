#pragma once
// Folders and files the program may not change, for the tests of what it then does.
#include <filesystem>
#include <memory>

namespace testsupport {

// The immutable attribute: what stops root from changing a file or a folder's entries. Taken off
// again at the end.
class Immutable {
 public:
  explicit Immutable(const std::filesystem::path& path);
  ~Immutable();
  Immutable(const Immutable&) = delete;
  Immutable& operator=(const Immutable&) = delete;
  bool ok() const { return ok_; }

 private:
  bool set(bool on);
  std::filesystem::path path_;
  bool ok_ = false;
};

// A file or folder that whoever runs the tests may not change: its write permissions taken away,
// or for root, whom they do not stop, the immutable attribute. Given back at the end. ok() is
// false where neither can be had (a file system without the attribute).
class Unwritable {
 public:
  explicit Unwritable(const std::filesystem::path& path);
  ~Unwritable();
  Unwritable(const Unwritable&) = delete;
  Unwritable& operator=(const Unwritable&) = delete;
  bool ok() const;

 private:
  std::filesystem::path path_;
  std::filesystem::perms before_{};
  std::unique_ptr<Immutable> immutable_;  // for root
};

#ifdef _WIN32
// A file another program holds open sharing nothing, as Windows lets it: no one else may read,
// change or delete it until it is let go at the end.
class InUse {
 public:
  explicit InUse(const std::filesystem::path& file);
  ~InUse();
  InUse(const InUse&) = delete;
  InUse& operator=(const InUse&) = delete;
  bool ok() const;

 private:
  void* handle_;
};
#endif

}  // namespace testsupport
