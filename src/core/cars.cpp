#include "core/cars.h"

#include <string_view>
#include <system_error>
#include <utility>

#include "core/carfile.h"
#include "core/text.h"
#include "platform/ansi.h"
#include "platform/ascii.h"
#include "platform/environment.h"
#include "platform/filesystem.h"
#include "platform/winname.h"

namespace core {

namespace fs = platform::fs;

std::string carsFolder(const std::string& gameDir) { return gameDir + "Data\\Cars\\"; }

std::string carFile(const std::string& gameDir, const std::string& codeName) {
  return carFolder(gameDir, codeName) + "\\car.viv";
}

std::vector<std::string> installedCars(const std::string& gameDir) {
  std::vector<std::string> cars;
  const auto names = fs::listFolder(carsFolder(gameDir) + "*.*", fs::Directory);
  if (!names) return cars;
  for (const auto& name : *names) {
    if (textLength(name) == kCodeNameLength) cars.push_back(name);
  }
  return cars;
}

namespace {

// Whether the listing of `folder` (ending in a backslash) holds `name`, compared as Windows
// compares names.
bool lists(const std::string& folder, const std::string& name) {
  const auto names = fs::listFolder(folder + "*.*", fs::Directory);
  if (!names) return false;
  for (const auto& listed : *names) {
    if (platform::ascii::equalIgnoringCase(listed, name)) return true;
  }
  return false;
}

}  // namespace

std::string storedCarsFolder(const std::string& gameDir) {
  const std::string folder = carsFolder(gameDir);
  const std::string store = platform::virtualStoreFolder(folder.substr(0, folder.size() - 1));
  return store.empty() ? store : store + "\\";
}

std::vector<ListedCar> gameCars(const std::string& gameDir, const std::string& storeFolder) {
  std::vector<ListedCar> cars;
  for (auto& name : installedCars(gameDir)) cars.push_back({std::move(name), false});
  if (storeFolder.empty()) return cars;
  const std::size_t installed = cars.size();
  const auto stored = fs::listFolder(storeFolder + "*.*", fs::Directory);
  if (!stored) return cars;
  for (const auto& name : *stored) {
    if (textLength(name) != kCodeNameLength) continue;
    // Where both hold a car of one name, the game folder's is the one listed.
    bool shadowed = false;
    for (std::size_t i = 0; i < installed && !shadowed; ++i) {
      shadowed = platform::ascii::equalIgnoringCase(cars[i].codeName, name);
    }
    if (!shadowed) cars.push_back({name, true});
  }
  return cars;
}

std::vector<ListedCar> gameCars(const std::string& gameDir) { return gameCars(gameDir, storedCarsFolder(gameDir)); }

std::string carFolder(const std::string& gameDir, const std::string& codeName, const std::string& storeFolder) {
  const std::string cars = carsFolder(gameDir);
  const bool stored = !storeFolder.empty() && !lists(cars, codeName) && lists(storeFolder, codeName);
  return (stored ? storeFolder : cars) + codeName;
}

std::string carFolder(const std::string& gameDir, const std::string& codeName) {
  return carFolder(gameDir, codeName, storedCarsFolder(gameDir));
}

std::string carFullName(const std::string& gameDir, const std::string& codeName) {
  return readCarName(carFolder(gameDir, codeName) + "\\id.txt").value_or(codeName);
}

std::optional<std::string> readCarName(const std::string& idFile) {
  const auto line = fs::readFirstLine(idFile);
  if (!line) return std::nullopt;
  return platform::ansiToUtf8(*line);
}

bool isUsableCodeName(const std::string& codeName) {
  return textLength(codeName) == kCodeNameLength && platform::keepsAsName(codeName);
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

AddCarResult failure(AddCarCause cause, std::string path = {}, const std::error_code& error = {}) {
  return {cause, std::move(path), error ? error.message() : std::string(), {}, {}};
}

AddCarResult fillCarFolder(const std::string& gameDir, const std::string& folder, const CarToAdd& car) {
  std::error_code error;
  if (!fs::copyFile(car.vivFile, folder + "\\car.viv", error)) {
    const bool missing = error == std::errc::no_such_file_or_directory;
    return failure(missing ? AddCarCause::CarFileMissing : AddCarCause::CarFileNotCopied, car.vivFile,
                   missing ? std::error_code() : error);
  }
  if (!car.vidwallFile.empty()) {
    // A path ending in a backslash names no file; copying to the bare folder name must not happen.
    const std::string name = pictureName(car.vidwallFile);
    if (name.empty()) error = std::make_error_code(std::errc::is_a_directory);
    const std::string picture = gameDir + "Data\\FeArt\\VidWall\\" + name;
    // Outside Windows a slash in the name would reach beyond "VidWall": nothing is set aside there.
    if (!name.empty() && name.find('/') == std::string::npos && car.setAside) car.setAside(picture);
    if (name.empty() || !fs::copyFile(car.vidwallFile, picture, error)) {
      return failure(AddCarCause::PictureNotCopied, car.vidwallFile, error);
    }
  }
  const std::string idFile = folder + "\\id.txt";
  if (!fs::writeLines(idFile, {platform::utf8ToAnsi(car.fullName)})) return failure(AddCarCause::NameNotWritten, idFile);
  return {};
}

}  // namespace

AddCarResult addCar(const std::string& gameDir, const CarToAdd& car) {
  return addCar(gameDir, car, storedCarsFolder(gameDir));
}

AddCarResult addCar(const std::string& gameDir, const CarToAdd& car, const std::string& storeFolder) {
  if (textLength(car.codeName) != kCodeNameLength) return failure(AddCarCause::CodeNameLength);
  if (!isUsableCodeName(car.codeName)) return failure(AddCarCause::CodeNameCharacters);
  if (car.vivFile.empty()) return failure(AddCarCause::NoCarFile);
  // A damaged car file crashes the game only once it is raced; it never gets in.
  if (auto damaged = checkCarFile(car.vivFile)) {
    return {AddCarCause::CarFileDamaged, car.vivFile, {}, {}, std::move(*damaged)};
  }
  if (!storeFolder.empty() && lists(storeFolder, car.codeName)) return failure(AddCarCause::CodeNameTaken);
  // Our reading of the mesh has never met every real car: the player decides.
  if (!car.unreadableMeshAccepted) {
    if (auto cause = checkCarMesh(car.vivFile)) return {AddCarCause::MeshUnreadable, car.vivFile, {}, {}, std::move(*cause)};
  }
  const std::string folder = carsFolder(gameDir) + car.codeName;
  std::error_code error;
  if (!fs::createFolder(folder, error)) {
    if (error == std::errc::file_exists) return failure(AddCarCause::CodeNameTaken);
    AddCarResult failed = failure(AddCarCause::FolderNotCreated, folder, error);
    failed.refused = refusedPlace({carsFolder(gameDir)});
    return failed;
  }
  AddCarResult added = fillCarFolder(gameDir, folder, car);
  if (added) return added;
  const std::string vidwall = gameDir + "Data\\FeArt\\VidWall\\";
  added.refused = added.cause == AddCarCause::PictureNotCopied
                      ? refusedPlace({vidwall, vidwall + pictureName(car.vidwallFile)})
                      : refusedPlace({folder});
  // A folder without its car file would list as a car that the game cannot load.
  removeCarFolder(folder);
  return added;
}

Change removeCar(const std::string& gameDir, const std::string& codeName) {
  return removeCar(gameDir, codeName, storedCarsFolder(gameDir));
}

Change removeCar(const std::string& gameDir, const std::string& codeName, const std::string& storeFolder) {
  // The name comes from a listing, so it is one entry; refusing separators keeps it from
  // reaching "Data\Cars" itself or anything outside it.
  if (!isUsableCodeName(codeName)) return {};
  const std::string folder = carFolder(gameDir, codeName, storeFolder);
  // A folder that could not go at the end would be left without its files.
  const std::string cars = folder.substr(0, folder.rfind('\\'));
  if (fs::refusesChanges(cars)) return {false, cars};
  // A car folder shared from elsewhere by a link: the link goes, the files it points to stay.
  const bool removed = fs::isLink(folder) ? fs::removeLink(folder) : removeCarFolder(folder);
  if (removed) return {true, {}};
  return {false, refusedPlace({folder})};
}

}  // namespace core
