#include "core/cars.h"

#include "core/text.h"
#include "platform/filesystem.h"

namespace core {

namespace fs = platform::fs;

std::string carsFolder(const std::string& gameDir) { return gameDir + "Data\\Cars\\"; }

std::vector<std::string> installedCars(const std::string& gameDir) {
  std::vector<std::string> cars;
  const auto names = fs::listFolder(carsFolder(gameDir) + "*.*", fs::Directory);
  if (!names) return cars;
  for (const auto& name : *names) {
    if (textLength(name) == kCodeNameLength) cars.push_back(name);
  }
  return cars;
}

std::string carFullName(const std::string& gameDir, const std::string& codeName) {
  const auto line = fs::readFirstLine(carsFolder(gameDir) + codeName + "\\id.txt");
  return line ? *line : codeName;
}

}  // namespace core
