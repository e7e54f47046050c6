#pragma once
// A listening AF_UNIX socket where a wine server would listen, and a process named as Wine names
// the Windows programs it runs (POSIX only).
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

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

// A process that stands for a Windows program Wine runs: its command line begins with the
// program's Windows path, and its WINEPREFIX is `prefix` (none when empty). It waits until ended.
class FakeWineProgram {
 public:
  FakeWineProgram(const std::string& windowsPath, const std::string& prefix) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
      if (std::strncmp(*variable, "WINEPREFIX=", 11) != 0) variables.emplace_back(*variable);
    }
    if (!prefix.empty()) variables.push_back("WINEPREFIX=" + prefix);
    std::vector<char*> envp;
    for (auto& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::string name = windowsPath, seconds = "600";
    char* argv[] = {name.data(), seconds.data(), nullptr};
    if (::posix_spawn(&pid_, "/bin/sleep", nullptr, nullptr, argv, envp.data()) != 0) {
      pid_ = -1;
      return;
    }
    // posix_spawn returns as soon as the new program's memory is in place, which is before the
    // kernel has laid out its arguments: until then /proc shows an empty command line.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (commandLine().rfind(name, 0) != 0 && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::yield();
    }
  }
  ~FakeWineProgram() { end(); }
  bool running() const { return pid_ > 0; }
  void end() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  std::string commandLine() const {
    std::ifstream in("/proc/" + std::to_string(pid_) + "/cmdline", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  pid_t pid_ = -1;
};

}  // namespace platformtest
