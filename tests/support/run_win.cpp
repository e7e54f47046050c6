/*
 * Windows form of runProcess: builds a quoted command line and gives the child inheritable handles
 * to NUL and to two output files in a temporary folder. It runs the child in the given folder
 * without a window, waits for it, and returns its exit code and the outputs read back.
 */
#include <windows.h>

#include "platform/winprocess.h"
#include "platform/wintext.h"
#include "support/run.h"
#include "support/tempdir.h"

namespace testsupport {

namespace {

// The handle is inheritable so the child can take it as a standard stream; CreateProcessW below is
// told to inherit handles.
HANDLE inheritable(const std::filesystem::path& file, DWORD access, DWORD disposition) {
  SECURITY_ATTRIBUTES attributes{sizeof attributes, nullptr, TRUE};
  return CreateFileW(file.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &attributes, disposition,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

ProcessResult runProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                         const std::filesystem::path& folder, const std::function<void()>& whileRunning) {
  TempDir outputs;
  const auto out = outputs.path() / "out", err = outputs.path() / "err";
  std::wstring commandLine = L"\"" + program.wstring() + L"\"";
  for (const auto& argument : arguments) commandLine += L" " + platform::win::quoted(platform::win::widen(argument));

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = inheritable(L"NUL", GENERIC_READ, OPEN_EXISTING);
  startup.hStdOutput = inheritable(out, GENERIC_WRITE, CREATE_ALWAYS);
  startup.hStdError = inheritable(err, GENERIC_WRITE, CREATE_ALWAYS);
  PROCESS_INFORMATION process{};
  ProcessResult result;
  // The program path is repeated, quoted, as the command line's first word, which the child sees
  // as argv[0]. With a watcher the wait uses a zero timeout and calls the watcher on each
  // WAIT_TIMEOUT.
  if (CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                     folder.c_str(), &startup, &process)) {
    while (WaitForSingleObject(process.hProcess, whileRunning ? 0 : INFINITE) == WAIT_TIMEOUT) whileRunning();
    DWORD status = 0;
    if (GetExitCodeProcess(process.hProcess, &status)) result.status = static_cast<int>(status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  for (HANDLE handle : {startup.hStdInput, startup.hStdOutput, startup.hStdError}) CloseHandle(handle);
  result.out = readFile(out);
  result.err = readFile(err);
  return result;
}

}  // namespace testsupport
