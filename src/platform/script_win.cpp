// The extraction script on Windows: cmd.exe runs it hidden, in the folder it works in.
#include <windows.h>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/endnotice.h"
#include "platform/process.h"
#include "platform/winprocess.h"
#include "platform/wintext.h"

namespace platform {

struct ScriptRun::State {
  State(HANDLE process, HANDLE job) : process(process), job(job) {}
  ~State() {
    CloseHandle(process);
    if (job) CloseHandle(job);
  }
  State(const State&) = delete;
  State& operator=(const State&) = delete;
  HANDLE process;
  HANDLE job;  // cmd and every program it starts
  std::mutex mutex;
  std::condition_variable drainedChanged;
  bool drained = false;  // the pipe's every writer has closed it, or there is no pipe
  std::string errors;  // the start of cmd's error output, which its programs share
  EndNotice notice;
};

bool ScriptRun::finished() const { return WaitForSingleObject(state_->process, 0) == WAIT_OBJECT_0; }

bool ScriptRun::wait(std::chrono::milliseconds timeout) const {
  const auto bounded = std::clamp<std::chrono::milliseconds::rep>(timeout.count(), 0, INFINITE - 1);
  return WaitForSingleObject(state_->process, static_cast<DWORD>(bounded)) == WAIT_OBJECT_0;
}

void ScriptRun::whenEnded(std::function<void()> callback) const { state_->notice.set(std::move(callback)); }

void ScriptRun::stop() const {
  if (state_->job) {
    TerminateJobObject(state_->job, 1);
  } else {
    TerminateProcess(state_->process, 1);
  }
}

std::string ScriptRun::errorOutput() const {
  std::unique_lock lock(state_->mutex);
  // cmd may end before the reader has taken the archiver's last words from the pipe; they are
  // the cause the player reads. A program of the script's still holding the pipe gets a moment.
  if (finished()) state_->drainedChanged.wait_for(lock, std::chrono::seconds(2), [this] { return state_->drained; });
  return state_->errors;
}

std::optional<ScriptRun> runScript(const std::string& scriptPath, const std::string& workingFolder,
                                   const std::vector<ScriptProgram>&) {
  // The interpreter from the system folder, not whatever a search would find first.
  wchar_t system[MAX_PATH];
  const UINT length = GetSystemDirectoryW(system, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return std::nullopt;
  const std::wstring interpreter = std::wstring(system, length) + L"\\cmd.exe";
  // With /s cmd strips only the outer pair of quotes, so the script's path may hold spaces;
  // /d keeps AutoRun commands from the registry out.
  std::wstring commandLine = L"\"" + interpreter + L"\" /d /s /c \"\"" + win::widen(scriptPath) + L"\"\"";

  // Nothing can answer PAUSE: from NUL it reads end of input and returns.
  SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE nul = CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                           &inheritable, OPEN_EXISTING, 0, nullptr);
  if (nul == INVALID_HANDLE_VALUE) return std::nullopt;

  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES | STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_HIDE;
  // Error output into a pipe, of which a thread keeps the start; it ends when every program that
  // holds the pipe has.
  HANDLE errorsRead = nullptr, errorsWrite = nullptr;
  if (!CreatePipe(&errorsRead, &errorsWrite, &inheritable, 0)) errorsRead = errorsWrite = nullptr;
  if (errorsRead) SetHandleInformation(errorsRead, HANDLE_FLAG_INHERIT, 0);
  startup.hStdInput = nul;
  startup.hStdOutput = nul;
  startup.hStdError = errorsWrite ? errorsWrite : nul;
  PROCESS_INFORMATION process{};
  const std::wstring folder = win::widen(workingFolder);
  const BOOL started = CreateProcessW(interpreter.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                                      CREATE_NO_WINDOW | CREATE_SUSPENDED, nullptr,
                                      folder.empty() ? nullptr : folder.c_str(), &startup, &process);
  CloseHandle(nul);
  if (errorsWrite) CloseHandle(errorsWrite);
  if (!started) {
    if (errorsRead) CloseHandle(errorsRead);
    return std::nullopt;
  }
  // In a job before it runs a line, so that stopping it ends what it started too.
  HANDLE job = win::resumeInJob(process);
  auto state = std::make_shared<ScriptRun::State>(process.hProcess, job);
  if (errorsRead) {
    try {
      std::thread([state, errorsRead] {
        char buffer[4096];
        DWORD got = 0;
        while (ReadFile(errorsRead, buffer, sizeof buffer, &got, nullptr) && got > 0) {
          std::lock_guard lock(state->mutex);
          const std::size_t room = kMostErrorOutput - std::min(state->errors.size(), kMostErrorOutput);
          state->errors.append(buffer, std::min<std::size_t>(got, room));
        }
        CloseHandle(errorsRead);
        std::lock_guard lock(state->mutex);
        state->drained = true;
        state->drainedChanged.notify_all();
      }).detach();
    } catch (const std::system_error&) {
      CloseHandle(errorsRead);
      state->drained = true;
    }
  } else {
    state->drained = true;
  }
  // The interpreter ends after the script's PAUSE has read end of input from NUL. The end is
  // told once the archiver's last words are taken from the pipe, or a moment after.
  try {
    std::thread([state] {
      WaitForSingleObject(state->process, INFINITE);
      {
        std::unique_lock lock(state->mutex);
        state->drainedChanged.wait_for(lock, std::chrono::seconds(2), [&state] { return state->drained; });
      }
      state->notice.end();
    }).detach();
  } catch (const std::system_error&) {
    ScriptRun(state).stop();
    return std::nullopt;
  }
  return ScriptRun(std::move(state));
}

}  // namespace platform
