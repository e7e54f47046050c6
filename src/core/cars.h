#pragma once
// Installed cars: each is a folder "Data\Cars\<code>" with a four-character code name,
// holding "car.viv" and "id.txt" (the full name on its first line).
#include <string>
#include <vector>

namespace core {

constexpr std::size_t kCodeNameLength = 4;

std::string carsFolder(const std::string& gameDir);  // ends in a backslash

// The four-character names in "Data\Cars", folders and plain files alike, hidden and system
// entries left out, in the order the file system gives them. Empty when the folder is missing.
std::vector<std::string> installedCars(const std::string& gameDir);

// The first line of the car's "id.txt"; the code name itself when there is no line to read.
std::string carFullName(const std::string& gameDir, const std::string& codeName);

}  // namespace core
