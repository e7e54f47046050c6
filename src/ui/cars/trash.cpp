#include "ui/cars/trash.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>

#include <filesystem>
#include <system_error>

#include "core/cars.h"
#include "platform/filesystem.h"

namespace ui {

namespace {

bool present(const std::filesystem::path& native) {
  std::error_code error;
  const auto status = std::filesystem::symlink_status(native, error);
  // Unknown counts as present: only what is surely gone may be reported as moved.
  return error ? error != std::errc::no_such_file_or_directory : std::filesystem::exists(status);
}

#ifndef _WIN32
// Qt falls back to the home trash for any file it cannot trash where the file is; when that
// cannot be made either, Qt 6.4 moves the file into "files" below the current folder instead of
// failing. Only a home trash that is there, or can be made in a folder that is there, is trusted.
bool homeTrashUsable() {
  const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (data.isEmpty() || !QFileInfo(data).isDir()) return false;
  const QFileInfo trash(data + "/Trash");
  if (trash.isSymLink() && !trash.exists()) return false;  // a link to nothing cannot be made
  return !trash.exists() || trash.isDir();
}
#endif

}  // namespace

Trashed moveToTrash(const std::string& path) {
  std::filesystem::path native = platform::fs::nativePath(path);
  if (!present(native)) return Trashed::Missing;
  // The trash records the path it came from: the folders as the player finds them, not through
  // Wine's drive links. The entry itself stays as it is, a link going as the link.
  std::error_code error;
  if (auto folder = std::filesystem::canonical(native.parent_path(), error); !error) native = folder / native.filename();
#ifndef _WIN32
  if (!homeTrashUsable()) return Trashed::Refused;
#endif
  QFile file(QString::fromStdU16String(native.u16string()));
  // Both trashes move a folder in one step on one file system and refuse across them, so a
  // refusal leaves everything in place.
  if (!file.moveToTrash()) return present(native) ? Trashed::Refused : Trashed::Partly;
  return present(native) ? Trashed::Partly : Trashed::Moved;
}

Trashed moveCarToTrash(const std::string& gameDir, const std::string& codeName) {
  // The name must stay one entry of "Data\Cars": never the folder itself nor anything beyond it.
  if (!core::isUsableCodeName(codeName)) return Trashed::Refused;
  // Where the car is: the game folder, or the VirtualStore that Windows keeps for the game.
  return moveToTrash(core::carFolder(gameDir, codeName));
}

std::function<void(const std::string& path)> setAsidePicture(const std::string& source) {
  return [source](const std::string& path) {
    std::error_code error;
    if (std::filesystem::equivalent(platform::fs::nativePath(source), platform::fs::nativePath(path), error)) return;
    moveToTrash(path);
  };
}

}  // namespace ui
