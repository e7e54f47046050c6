#pragma once
// Changes to the game folder that the system does not allow: a game under Program Files, which
// only an administrator may change, or a read-only folder.
#include <initializer_list>
#include <string>

namespace core {

// The first of `places` (path texts of folders and files) that the system does not let the
// program change, without a trailing backslash; empty text when it lets it change every one,
// so that a failure had another cause.
std::string refusedPlace(std::initializer_list<std::string> places);

// How a change to the game folder went. When it failed because the system would not let the
// program change a folder or file, `refused` names that place.
struct Change {
  bool done = false;
  std::string refused;
  explicit operator bool() const { return done; }
};

}  // namespace core
