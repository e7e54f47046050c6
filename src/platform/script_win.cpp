// The extraction script on Windows: cmd.exe runs it hidden, in the folder it works in.
#include <windows.h>

#include <string>

#include "platform/process.h"
#include "platform/wintext.h"

namespace platform {

bool runScript(const std::string& scriptPath, const std::string& workingFolder) {
  // The interpreter from the system folder, not whatever a search would find first.
  wchar_t system[MAX_PATH];
  const UINT length = GetSystemDirectoryW(system, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return false;
  const std::wstring interpreter = std::wstring(system, length) + L"\\cmd.exe";
  // With /s cmd strips only the outer pair of quotes, so the script's path may hold spaces;
  // /d keeps AutoRun commands from the registry out.
  std::wstring commandLine = L"\"" + interpreter + L"\" /d /s /c \"\"" + win::widen(scriptPath) + L"\"\"";

  // Nothing can answer PAUSE: from NUL it reads end of input and returns.
  SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE nul = CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                           &inheritable, OPEN_EXISTING, 0, nullptr);
  if (nul == INVALID_HANDLE_VALUE) return false;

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
  if (!started) return false;
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

}  // namespace platform
