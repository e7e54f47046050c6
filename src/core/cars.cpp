#include "core/cars.h"

#include <string_view>

#include "core/carfile.h"
#include "core/text.h"
#include "platform/ansi.h"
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
  return readCarName(carsFolder(gameDir) + codeName + "\\id.txt").value_or(codeName);
}

std::optional<std::string> readCarName(const std::string& idFile) {
  const auto line = fs::readFirstLine(idFile);
  if (!line) return std::nullopt;
  return platform::ansiToUtf8(*line);
}

bool isUsableCodeName(const std::string& codeName) {
  if (textLength(codeName) != kCodeNameLength) return false;
  constexpr std::string_view kRefused = "\\/:*?\"<>|";
  for (unsigned char c : codeName) {
    if (c < 0x20 || kRefused.find(static_cast<char>(c)) != std::string_view::npos) return false;
  }
  return codeName.back() != '.' && codeName.back() != ' ';
}

std::string pictureName(const std::string& picturePath) {
  const auto last = picturePath.rfind('\\');
  return last == std::string::npos ? picturePath : picturePath.substr(last + 1);
}

namespace {

// Deletes a car folder's plain files, then the folder. A folder that cannot go as a whole (it
// holds a subfolder or a read-only file) is left as it was: half removed, it would still list as
// a car that the game cannot load.
bool removeCarFolder(const std::string& folder) {
  const unsigned plainFiles = fs::ReadOnly | fs::Hidden | fs::System | fs::Archive;
  const auto names = fs::listFolder(folder + "\\*.*", plainFiles);
  const auto entries = fs::listFolder(folder + "\\*.*", plainFiles | fs::Directory);
  if (names && entries) {
    if (entries->size() != names->size()) return false;
    for (const auto& name : *names) {
      if (fs::isReadOnly(folder + "\\" + name)) return false;
    }
    for (const auto& name : *names) {
      if (!fs::deleteFile(folder + "\\" + name)) break;
    }
  }
  return fs::removeFolder(folder);
}

// A path ending in a backslash names no file; copying to the bare folder name must not happen.
bool copyPicture(const std::string& gameDir, const std::string& picturePath) {
  const std::string name = pictureName(picturePath);
  return !name.empty() && fs::copyFile(picturePath, gameDir + "Data\\FeArt\\VidWall\\" + name);
}

}  // namespace

bool addCar(const std::string& gameDir, const CarToAdd& car) {
  if (!isUsableCodeName(car.codeName) || car.vivFile.empty()) return false;
  // A damaged car file crashes the game only once it is raced; it never gets in.
  if (checkCarFile(car.vivFile)) return false;
  const std::string folder = carsFolder(gameDir) + car.codeName;
  if (!fs::createFolder(folder)) return false;
  const bool added = fs::copyFile(car.vivFile, folder + "\\car.viv") &&
                     (car.vidwallFile.empty() || copyPicture(gameDir, car.vidwallFile)) &&
                     fs::writeLines(folder + "\\id.txt", {platform::utf8ToAnsi(car.fullName)});
  // A folder without its car file would list as a car that the game cannot load.
  if (!added) removeCarFolder(folder);
  return added;
}

bool removeCar(const std::string& gameDir, const std::string& codeName) {
  // The name comes from a listing, so it is one entry; refusing separators keeps it from
  // reaching "Data\Cars" itself or anything outside it.
  if (!isUsableCodeName(codeName)) return false;
  const std::string folder = carsFolder(gameDir) + codeName;
  // A car folder shared from elsewhere by a link: the link goes, the files it points to stay.
  if (fs::isLink(folder)) return fs::removeLink(folder);
  return removeCarFolder(folder);
}

}  // namespace core
