#pragma once
// The desktop's trash (the freedesktop trash on Linux, the Recycle Bin on Windows), where a
// removed car or a replaced picture goes so that the player can take it back. Needs no window.
#include <functional>
#include <string>

namespace ui {

enum class Trashed {
  Moved,    // in the trash, nothing of it left where it was
  Refused,  // the trash cannot take it: it stays where it was, whole
  Partly,   // the trash said yes but something stayed behind
  Missing,  // nothing there to move
};

// Moves the file or folder at the path text `path` to the trash; a link goes as the link.
Trashed moveToTrash(const std::string& path);

// Moves the installed car `codeName` of the game folder `gameDir` to the trash. Refused for a
// name that is not one entry of "Data\Cars".
Trashed moveCarToTrash(const std::string& gameDir, const std::string& codeName);

// For core::CarToAdd::setAside: the picture a new one replaces goes to the trash, unless it is
// `source` itself, which the copy still needs.
std::function<void(const std::string& path)> setAsidePicture(const std::string& source);

}  // namespace ui
