#include "ui/trash.h"

#include <QFile>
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

}  // namespace

Trashed moveToTrash(const std::string& path) {
  const std::filesystem::path native = platform::fs::nativePath(path);
  if (!present(native)) return Trashed::Missing;
  QFile file(QString::fromStdU16String(native.u16string()));
  // Both trashes move a folder in one step on one file system and refuse across them, so a
  // refusal leaves everything in place.
  if (!file.moveToTrash()) return present(native) ? Trashed::Refused : Trashed::Partly;
  return present(native) ? Trashed::Partly : Trashed::Moved;
}

Trashed moveCarToTrash(const std::string& gameDir, const std::string& codeName) {
  // The name must stay one entry of "Data\Cars": never the folder itself nor anything beyond it.
  if (!core::isUsableCodeName(codeName)) return Trashed::Refused;
  return moveToTrash(core::carsFolder(gameDir) + codeName);
}

std::function<void(const std::string& path)> setAsidePicture(const std::string& source) {
  return [source](const std::string& path) {
    std::error_code error;
    if (std::filesystem::equivalent(platform::fs::nativePath(source), platform::fs::nativePath(path), error)) return;
    moveToTrash(path);
  };
}

}  // namespace ui
