/*
 * Toggles the immutable attribute through the file-system flag ioctls, and makes a path unwritable
 * by that attribute for root or by stripping write permissions for anyone else. Each destructor
 * restores the saved state.
 */
#include "support/readonly.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace testsupport {

namespace fs = std::filesystem;

Immutable::Immutable(const fs::path& path) : path_(path) { ok_ = set(true); }

Immutable::~Immutable() {
  if (ok_) set(false);
}

// Changes only the immutable bit of the flags just read, so other attributes survive; returns
// false if the open or either ioctl fails.
bool Immutable::set(bool on) {
  const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK);
  if (fd < 0) return false;
  int flags = 0;
  bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
  done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  ::close(fd);
  return done;
}

Unwritable::Unwritable(const fs::path& path) : path_(path) {
  if (::geteuid() == 0) {
    immutable_ = std::make_unique<Immutable>(path);
    return;
  }
  before_ = fs::status(path).permissions();
  fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
}

Unwritable::~Unwritable() {
  if (!immutable_) fs::permissions(path_, before_);
}

bool Unwritable::ok() const { return !immutable_ || immutable_->ok(); }

}  // namespace testsupport
