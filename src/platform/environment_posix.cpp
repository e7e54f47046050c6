// The program's surroundings on POSIX systems.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/environment.h"
#include "platform/filesystem.h"

namespace platform {

namespace {

// The program writes and runs fixed names in the temporary folder: a folder that someone else
// owns or may write to (a shared, sticky /tmp included) could hold their files under those names.
// `refused`: the rights nobody else may have there.
bool isOwnFolder(const std::string& folder, mode_t refused) {
  struct stat info;
  return ::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() &&
         (info.st_mode & refused) == 0;
}

// A folder the program made for itself is closed to everyone else; TEMP may be readable.
constexpr mode_t kOthersWrite = S_IWGRP | S_IWOTH;
constexpr mode_t kOthersAny = S_IRWXG | S_IRWXO;

}  // namespace

std::string tempFolder() {
  for (const char* variable : {"TEMP", "TMP"}) {
    if (const char* temp = std::getenv(variable); temp && *temp) {
      if (isOwnFolder(fs::nativePath(temp).string(), kOthersWrite)) return temp;
    }
  }
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const std::string folder = runtime && *runtime ? std::string(runtime) + "/pitwright"
                                                 : "/tmp/pitwright-" + std::to_string(::geteuid());
  // A failed mkdir is fine: the check below decides.
  ::mkdir(folder.c_str(), 0700);
  return isOwnFolder(folder, kOthersAny) ? folder : std::string();
}

std::string makePrivateFolder(const std::string& parent) {
  if (parent.empty()) return {};
  std::string folder = fs::nativePath(parent).string() + "/pitwright-XXXXXX";
  // mkdtemp makes the folder new, 0700, under a name nobody chose before.
  if (!::mkdtemp(folder.data())) return {};
  if (!isOwnFolder(folder, kOthersAny)) {
    ::rmdir(folder.c_str());
    return {};
  }
  return parent + "\\" + folder.substr(folder.rfind('/') + 1);
}

std::string programFile() {
  std::error_code error;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : program.string();
}

std::string programFolder() {
  const std::string program = programFile();
  return program.empty() ? std::string() : std::filesystem::path(program).parent_path().string();
}

Version programVersion() { return {PITWRIGHT_VERSION_MAJOR, PITWRIGHT_VERSION_MINOR, PITWRIGHT_VERSION_PATCH}; }

// Wine has no UAC: nothing is kept aside, and no one is asked for more rights.
std::string virtualStoreFolder(const std::string&) { return {}; }

bool mayRunAsAdministrator() { return false; }

}  // namespace platform
