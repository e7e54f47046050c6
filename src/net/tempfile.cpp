#include "net/tempfile.h"

#include "platform/environment.h"
#include "platform/filesystem.h"

namespace net {

std::optional<std::string> writeTempFile(const std::string& name, std::string_view bytes) {
  const std::string folder = platform::tempFolder();
  if (folder.empty()) return std::nullopt;
  const std::string path = folder + "\\" + name;
  platform::fs::deleteFile(path);  // missing is fine; a file that stays makes the write fail
  std::error_code error;
  if (!platform::fs::createFile(path, bytes, error)) return std::nullopt;
  return path;
}

}  // namespace net
