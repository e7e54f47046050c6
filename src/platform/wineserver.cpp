#include "platform/wineserver.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/ascii.h"

#include "platform/filesystem.h"

namespace platform {

std::vector<std::filesystem::path> wineServerSocketPaths(const std::filesystem::path& prefix) {
  namespace fs = std::filesystem;
  struct stat info {};
  if (::stat(prefix.c_str(), &info) != 0) return {};
  char name[64];
  std::snprintf(name, sizeof name, "server-%llx-%llx", static_cast<unsigned long long>(info.st_dev),
                static_cast<unsigned long long>(info.st_ino));
  const std::string uid = std::to_string(::getuid());
  // Fixed places, whatever TMPDIR says.
  std::vector<fs::path> folders = {fs::path("/tmp") / (".wine-" + uid), fs::path("/run/user") / uid / "wine"};
  // Wine writes one short name there; more is not read, and a FIFO is not waited on.
  const std::string named = platform::fs::readFile(prefix / "wineserver", 256, platform::fs::Beyond::Cut).bytes;
  const std::string random = named.substr(0, named.find('\n'));
  if (!random.empty() &&
      random.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_") == std::string::npos) {
    const char* tmpdir = std::getenv("TMPDIR");
    if (tmpdir && *tmpdir) folders.push_back(fs::path(tmpdir) / random);
    folders.push_back(fs::path("/tmp") / random);
  }
  std::vector<fs::path> sockets;
  for (const fs::path& folder : folders) sockets.push_back(folder / name / "socket");
  return sockets;
}

namespace {

// Whether a server answers on the socket at `socketPath`: 1 yes, 0 no (no socket there, or one
// a dead server left), -1 when it cannot be told. The socket is reached through its open folder,
// so that the address stays short however long the folder's path is (a long TMPDIR).
int answers(const std::filesystem::path& socketPath) {
  const int folder = ::open(socketPath.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return errno == ENOENT || errno == ENOTDIR ? 0 : -1;
  const std::string name = socketPath.filename().string();
  struct stat info {};
  if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
    const int error = errno;
    ::close(folder);
    return error == ENOENT ? 0 : -1;
  }
  const std::string path = "/proc/self/fd/" + std::to_string(folder) + "/" + name;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  int result = -1;
  if (path.size() < sizeof address.sun_path) {
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0) {
      if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        result = 1;
      } else if (errno == ECONNREFUSED) {
        result = 0;
      }
      ::close(fd);
    }
  }
  ::close(folder);
  return result;
}

}  // namespace

bool wineServerRunning(const std::filesystem::path& prefix) {
  for (const std::filesystem::path& socketPath : wineServerSocketPaths(prefix)) {
    if (answers(socketPath) != 0) return true;
  }
  return false;
}

namespace {

// The start of a file of /proc, at most `most` bytes; empty when it cannot be read.
std::string readProcFile(const std::filesystem::path& path, std::size_t most) {
  std::ifstream in(path, std::ios::binary);
  std::string text(most, '\0');
  in.read(text.data(), static_cast<std::streamsize>(most));
  text.resize(static_cast<std::size_t>(in.gcount()));
  return text;
}

// Wine names a process by its Windows program: the command line's first word is the program's
// Windows path, and the process name its file name (when that is short enough).
bool namedAs(const std::string& commandLine, const std::string& program) {
  const std::string first = commandLine.substr(0, commandLine.find('\0'));
  const std::string name = first.substr(first.find_last_of("\\/") + 1);
  return ascii::equalIgnoringCase(name, program);
}

std::filesystem::path prefixOf(const std::string& environment) {
  std::string_view rest = environment;
  while (!rest.empty()) {
    const std::string_view variable = rest.substr(0, rest.find('\0'));
    if (variable.starts_with("WINEPREFIX=") && variable.size() > 11) return std::string(variable.substr(11));
    rest.remove_prefix(std::min(rest.size(), variable.size() + 1));
  }
  const char* home = std::getenv("HOME");
  return home ? std::filesystem::path(home) / ".wine" : std::filesystem::path();
}

}  // namespace

bool wineRunsProgram(const std::filesystem::path& prefix, const std::string& program) {
  namespace fs = std::filesystem;
  if (!wineServerRunning(prefix)) return false;
  std::error_code error;
  for (const fs::directory_entry& process : fs::directory_iterator("/proc", error)) {
    const std::string pid = process.path().filename().string();
    if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
    struct stat owner {};
    if (::stat(process.path().c_str(), &owner) != 0 || owner.st_uid != ::getuid()) continue;
    const std::string comm = readProcFile(process.path() / "comm", 64);
    if (!namedAs(readProcFile(process.path() / "cmdline", 4096), program) &&
        !ascii::equalIgnoringCase(ascii::trimmed(comm, "\n"), program)) {
      continue;
    }
    const fs::path itsPrefix = prefixOf(readProcFile(process.path() / "environ", 1 << 20));
    std::error_code unlike;
    if (!itsPrefix.empty() && fs::equivalent(itsPrefix, prefix, unlike)) return true;
  }
  return false;
}

}  // namespace platform
