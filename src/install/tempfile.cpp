#include "install/tempfile.h"

#include "platform/environment.h"
#include "platform/filesystem.h"

namespace install {

std::string tempFilePath(const std::string& name) {
  const std::string folder = platform::tempFolder();
  return folder.empty() ? std::string() : folder + "\\" + name;
}

std::optional<std::string> writeTempFile(const std::string& name, std::string_view bytes) {
  const std::string path = tempFilePath(name);
  if (path.empty()) return std::nullopt;
  platform::fs::deleteFile(path);  // missing is fine; a file that stays makes the write fail
  std::error_code error;
  if (!platform::fs::createFile(path, bytes, error)) return std::nullopt;
  return path;
}

}  // namespace install
