/*
 * Spawns a program in a given folder, with stdin from /dev/null and stdout and stderr written to
 * files in a temporary folder. It waits for the program to end, then returns its exit status and
 * the two files' contents.
 */
#include "support/run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

#include "support/tempdir.h"

extern char** environ;

namespace testsupport {

ProcessResult runProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                         const std::filesystem::path& folder, const std::function<void()>& whileRunning) {
  TempDir outputs;
  const std::string out = (outputs.path() / "out").string(), err = (outputs.path() / "err").string();
  // argv[0] is just the file name, and the null pointer ends the vector.
  std::vector<std::string> words{program.filename().string()};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (auto& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  pid_t child = 0;
  ProcessResult result;
  if (::posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    for (;;) {
      // With a watcher, WNOHANG makes each wait return at once, and a result of 0 means the child
      // still runs, so the watcher is called; without a watcher the wait blocks. EINTR retries,
      // and any other error ends the loop.
      const pid_t ended = ::waitpid(child, &status, whileRunning ? WNOHANG : 0);
      if (ended == child || (ended < 0 && errno != EINTR)) break;
      if (ended == 0) whileRunning();
    }
    // Status stays -1 if the spawn failed or the child ended by a signal; the outputs are read
    // either way.
    if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  result.out = readFile(out);
  result.err = readFile(err);
  return result;
}

}  // namespace testsupport
