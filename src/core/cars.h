#pragma once
// Installed cars: each is a folder "Data\Cars\<code>" with a four-character code name,
// holding "car.viv" and "id.txt" (the full name on its first line).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/refusal.h"
#include "core/said.h"

namespace core {

constexpr std::size_t kCodeNameLength = 4;
// The game loads no more cars than this.
constexpr int kMaxCars = 50;
// Whether `installed` cars leave no room for one more.
constexpr bool carLimitReached(int installed) { return installed >= kMaxCars; }

std::string carsFolder(const std::string& gameDir);  // ends in a backslash
// The car file of the installed car `codeName`, wherever carFolder finds it.
std::string carFile(const std::string& gameDir, const std::string& codeName);

// The four-character names in "Data\Cars", folders and plain files alike, hidden and system
// entries left out, in the order the file system gives them. Empty when the folder is missing.
std::vector<std::string> installedCars(const std::string& gameDir);

// Where Windows keeps for the game what it wrote to "Data\Cars" of a game under Program Files:
// the mirror of that folder in the player's VirtualStore, ending in a backslash. Empty text when
// there is none, as always elsewhere than on Windows.
std::string storedCarsFolder(const std::string& gameDir);

struct ListedCar {
  std::string codeName;
  bool stored = false;  // kept by Windows in the player's VirtualStore, not in the game folder
  bool operator==(const ListedCar&) const = default;
};
// The cars the game sees: installedCars, then the four-character names in `storeFolder` (as
// storedCarsFolder gives it; empty text for none) that "Data\Cars" lacks, marked as stored.
std::vector<ListedCar> gameCars(const std::string& gameDir, const std::string& storeFolder);
std::vector<ListedCar> gameCars(const std::string& gameDir);  // with storedCarsFolder

// The folder of a listed car, without a trailing backslash: in "Data\Cars", or in `storeFolder`
// when only that holds it.
std::string carFolder(const std::string& gameDir, const std::string& codeName, const std::string& storeFolder);
std::string carFolder(const std::string& gameDir, const std::string& codeName);  // with storedCarsFolder

// The first line of the car's "id.txt" (in the ANSI code page, as the game's tools write it),
// wherever carFolder finds it; the code name itself when there is no line to read.
std::string carFullName(const std::string& gameDir, const std::string& codeName);
// The full name an "id.txt" anywhere holds (its first line); nothing when there is no line to read.
std::optional<std::string> readCarName(const std::string& idFile);

// Four characters that stay the name of a folder directly in "Data\Cars": none that Windows
// refuses in a file name (which includes both path separators), and no dot or space at the
// end, which Windows drops.
bool isUsableCodeName(const std::string& codeName);

// The file name a video-wall picture is copied under: the text after the last backslash of
// its path, the whole text when it holds none, empty text when it ends in one.
std::string pictureName(const std::string& picturePath);

struct CarToAdd {
  std::string fullName;
  std::string codeName;
  std::string vivFile;
  std::string vidwallFile;  // empty: no video-wall picture
  // Install it even when its mesh cannot be read: the player was warned and said yes.
  bool unreadableMeshAccepted = false;
  // Given the path of the picture about to be replaced, before the copy, to keep the old one
  // (in the trash); the copy overwrites whatever is still there.
  std::function<void(const std::string& path)> setAside{};
};

// Why adding a car did not happen; Added when it did.
enum class AddCarCause {
  Added,
  CodeNameLength,      // not four characters
  CodeNameCharacters,  // four characters that cannot name a folder
  CodeNameTaken,       // "Data\Cars" or the VirtualStore's mirror already holds an entry of that name
  NoCarFile,           // no car file named
  CarFileDamaged,      // not a car file the game can load; `fault` says why
  MeshUnreadable,      // its mesh cannot be read (`fault`), and that was not accepted
  CarFileMissing,      // the car file named is not there
  FolderNotCreated,    // the car folder could not be made
  CarFileNotCopied,
  PictureNotCopied,
  NameNotWritten,      // id.txt
};

struct AddCarResult {
  AddCarCause cause = AddCarCause::Added;
  std::string path;    // the file or folder concerned, as a path text
  std::string reason;  // the system's words for a failed step, empty when it gave none
  std::string refused;  // the folder or file the system would not let the program change, if that is why
  Text fault;           // what is wrong with the car file
  explicit operator bool() const { return cause == AddCarCause::Added; }
};

// Creates the car's folder with "car.viv" and "id.txt", and copies the video-wall picture into
// "Data\FeArt\VidWall". Fails, with its cause, when the code name is not usable or taken, the
// car file is not named, not there or damaged, its mesh cannot be read and that was not
// accepted, or a step fails; the folder this attempt created is then
// removed again with what it put there (a picture already copied stays).
// A code name that the VirtualStore's mirror (`storeFolder`) holds is taken too: the game would
// see that car's files over the new one's.
AddCarResult addCar(const std::string& gameDir, const CarToAdd& car, const std::string& storeFolder);
AddCarResult addCar(const std::string& gameDir, const CarToAdd& car);  // with storedCarsFolder

// Deletes the plain files of the car's folder (as carFolder finds it; hidden and system ones too),
// stopping at the first that cannot be deleted, then removes the folder. Done when the folder is
// gone. A car folder that is a link is removed as a link: what it points to stays.
Change removeCar(const std::string& gameDir, const std::string& codeName, const std::string& storeFolder);
Change removeCar(const std::string& gameDir, const std::string& codeName);  // with storedCarsFolder

}  // namespace core
