// The extraction script on Windows: cmd.exe runs it hidden, in the folder it works in.
#include <windows.h>

#include <algorithm>
#include <string>

#include "platform/process.h"
#include "platform/wintext.h"

namespace platform {

struct ScriptRun::State {
  explicit State(HANDLE process) : process(process) {}
  ~State() { CloseHandle(process); }
  State(const State&) = delete;
  State& operator=(const State&) = delete;
  HANDLE process;
};

bool ScriptRun::finished() const { return WaitForSingleObject(state_->process, 0) == WAIT_OBJECT_0; }

bool ScriptRun::wait(std::chrono::milliseconds timeout) const {
  const auto bounded = std::clamp<std::chrono::milliseconds::rep>(timeout.count(), 0, INFINITE - 1);
  return WaitForSingleObject(state_->process, static_cast<DWORD>(bounded)) == WAIT_OBJECT_0;
}

std::optional<ScriptRun> runScript(const std::string& scriptPath, const std::string& workingFolder) {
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
  startup.hStdInput = nul;
  startup.hStdOutput = nul;
  startup.hStdError = nul;
  PROCESS_INFORMATION process{};
  const std::wstring folder = win::widen(workingFolder);
  const BOOL started = CreateProcessW(interpreter.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                                      CREATE_NO_WINDOW, nullptr, folder.empty() ? nullptr : folder.c_str(),
                                      &startup, &process);
  CloseHandle(nul);
  if (!started) return std::nullopt;
  CloseHandle(process.hThread);
  // The interpreter ends after the script's PAUSE has read end of input from NUL.
  return ScriptRun(std::make_shared<ScriptRun::State>(process.hProcess));
}

}  // namespace platform
