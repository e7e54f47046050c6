#pragma once
// A listening AF_UNIX socket where a wine server would listen (POSIX only).
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <vector>

namespace platformtest {

class FakeWineServer {
  using Path = std::filesystem::path;

 public:
  explicit FakeWineServer(const Path& socketPath) : socketPath_(socketPath) {
    for (Path folder = socketPath_.parent_path(); !std::filesystem::exists(folder); folder = folder.parent_path())
      created_.push_back(folder);
    std::filesystem::create_directories(socketPath_.parent_path());
    // Wine refuses a server folder that others may enter.
    for (const Path& folder : created_) std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketPath_.c_str(), sizeof address.sun_path - 1);
    listening_ = fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                 ::listen(fd_, 4) == 0;
  }
  ~FakeWineServer() {
    stop();
    std::error_code ignored;
    std::filesystem::remove(socketPath_, ignored);
    for (const Path& folder : created_) std::filesystem::remove(folder, ignored);
  }
  bool listening() const { return listening_; }
  // The socket file stays behind, as when a server dies.
  void stop() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  Path socketPath_;
  std::vector<Path> created_;  // innermost first
  int fd_ = -1;
  bool listening_ = false;
};

}  // namespace platformtest
