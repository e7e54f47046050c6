// Outside programs on Windows: the shell opens addresses, CreateProcess starts the game and
// the programs runProgram waits for.
#include <windows.h>
#include <shellapi.h>

#include <algorithm>

#include "platform/environment.h"
#include "platform/process.h"
#include "platform/winprocess.h"
#include "platform/wintext.h"

namespace platform {

bool openAddress(const std::string& address) {
  const auto result = ShellExecuteW(nullptr, L"open", win::widen(address).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  // Values above 32 mean success; the rest are error codes.
  return reinterpret_cast<INT_PTR>(result) > 32;
}

AddressOpening::~AddressOpening() = default;

AddressOpening::Outcome AddressOpening::outcome() { return known_; }

std::unique_ptr<AddressOpening> openAddressFollowed(const std::string& address) {
  using Outcome = AddressOpening::Outcome;
  return std::make_unique<AddressOpening>(openAddress(address) ? Outcome::Opened : Outcome::Failed, -1);
}

GameStart startGame(const std::string& exePath) {
  const std::wstring application = win::widen(exePath);
  // The quotes keep a path with spaces one argument for the game's own command-line parsing.
  std::wstring commandLine = L"\"" + application + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(application.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    const DWORD attributes = GetFileAttributesW(application.c_str());
    const bool missing = attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY);
    return {missing ? GameStart::GameMissing : GameStart::Failed, exePath};
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return {GameStart::Started, exePath};
}

namespace {

// `argument` as a Windows program's C runtime gets it back from its command line: quoted when
// it is empty or holds a blank or a quote, a quote escaped by a backslash, and backslashes
// doubled where a quote follows them.
std::wstring quoted(const std::wstring& argument) {
  if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) return argument;
  std::wstring result = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    result.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    result += c;
    backslashes = 0;
  }
  result.append(2 * backslashes, L'\\');
  return result + L"\"";
}

}  // namespace

ProgramRun runProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& workingFolder, std::size_t mostOutput, std::chrono::milliseconds timeout) {
  ProgramRun run;
  const std::wstring application = win::widen(program);
  // A path holds no quote; the program's own name is read up to the closing one.
  std::wstring commandLine = L"\"" + application + L"\"";
  for (const auto& argument : arguments) commandLine += L" " + quoted(win::widen(argument));

  SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE nul = CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable,
                           OPEN_EXISTING, 0, nullptr);
  if (nul == INVALID_HANDLE_VALUE) return run;
  HANDLE outputRead = nullptr, outputWrite = nullptr;
  if (!CreatePipe(&outputRead, &outputWrite, &inheritable, 0)) {
    CloseHandle(nul);
    return run;
  }
  SetHandleInformation(outputRead, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES | STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_HIDE;
  startup.hStdInput = nul;
  startup.hStdOutput = outputWrite;
  startup.hStdError = nul;
  PROCESS_INFORMATION process{};
  const std::wstring folder = win::widen(workingFolder);
  const BOOL started = CreateProcessW(application.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                                      CREATE_NO_WINDOW | CREATE_SUSPENDED, nullptr,
                                      folder.empty() ? nullptr : folder.c_str(), &startup, &process);
  CloseHandle(nul);
  CloseHandle(outputWrite);
  if (!started) {
    CloseHandle(outputRead);
    return run;
  }
  HANDLE job = win::resumeInJob(process);

  const auto deadline = std::chrono::steady_clock::now() + timeout;
  bool open = true;
  char buffer[1 << 16];
  for (;;) {
    // Whether it has ended is asked before the pipe is read: what it wrote before is all there.
    const bool ended = WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0;
    bool over = false;
    while (open && !over) {
      DWORD available = 0, got = 0;
      // Peeking fails once every writer has closed the pipe and it is empty.
      if (!PeekNamedPipe(outputRead, nullptr, 0, nullptr, &available, nullptr)) open = false;
      if (!open || available == 0) break;
      if (!ReadFile(outputRead, buffer, std::min<DWORD>(available, sizeof buffer), &got, nullptr) || got == 0) {
        open = false;
        break;
      }
      const std::size_t room = mostOutput - run.output.size();
      run.output.append(buffer, std::min<std::size_t>(got, room));
      over = got > room;
    }
    if (over || (!ended && std::chrono::steady_clock::now() >= deadline)) {
      run.outcome = over ? ProgramRun::TooMuchOutput : ProgramRun::TimedOut;
      if (job) {
        TerminateJobObject(job, 1);
      } else {
        TerminateProcess(process.hProcess, 1);
      }
      WaitForSingleObject(process.hProcess, 5000);
      break;
    }
    if (ended) {
      run.outcome = ProgramRun::Ended;
      DWORD code = 0;
      if (GetExitCodeProcess(process.hProcess, &code)) run.status = static_cast<int>(code);
      break;
    }
    WaitForSingleObject(process.hProcess, 10);
  }
  CloseHandle(outputRead);
  CloseHandle(process.hProcess);
  if (job) CloseHandle(job);
  return run;
}

bool restartAsAdministrator(const std::vector<std::string>& arguments) {
  std::wstring parameters;
  for (const auto& argument : arguments) parameters += (parameters.empty() ? L"" : L" ") + quoted(win::widen(argument));
  // A file named relative to the folder we were started in stays the same file.
  std::wstring folder(GetCurrentDirectoryW(0, nullptr), L'\0');
  folder.resize(GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), folder.data()));
  // "runas" has Windows ask the user for an administrator's consent before it starts the program.
  const auto result = ShellExecuteW(nullptr, L"runas", win::widen(programFile()).c_str(), parameters.c_str(),
                                    folder.empty() ? nullptr : folder.c_str(), SW_SHOWNORMAL);
  return reinterpret_cast<INT_PTR>(result) > 32;
}

}  // namespace platform
