// The program's surroundings on POSIX systems.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string_view>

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

std::vector<std::string> systemLanguages() {
  std::string locale;
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value && *value) {
      locale = value;
      break;
    }
  }
  // Nothing set is the C locale too: that is what setlocale gives a program then.
  const std::string_view name = locale.empty() ? std::string_view("C") : std::string_view(locale);
  if (name == "C" || name == "POSIX" || name.starts_with("C.")) return {std::string(name)};
  std::vector<std::string> languages;
  if (const char* list = std::getenv("LANGUAGE")) {
    const std::string_view names(list);
    for (std::size_t start = 0; start <= names.size();) {
      const std::size_t end = std::min(names.find(':', start), names.size());
      if (end > start) languages.emplace_back(names.substr(start, end - start));
      start = end + 1;
    }
  }
  // gettext tries the locale only when LANGUAGE names nothing.
  if (languages.empty()) languages.push_back(locale);
  return languages;
}

}  // namespace platform
