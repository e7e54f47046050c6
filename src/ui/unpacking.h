#pragma once
// The unpacking of a car package saved in the temporary folder, for every window that installs
// one: the download window and the main window's drop.
#include <string>

namespace ui {

// Puts the archiver and the extraction script beside the package in `temp` and starts the script
// (net::startUnpacking), then waits for the archiver: at most a minute, in a nested event loop,
// so that windows keep painting and transfers go on. Returns once the car file is complete, the
// script could not be started, or the minute is up.
void unpackPackage(const std::string& temp);

}  // namespace ui
