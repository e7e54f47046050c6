// Outside programs on Windows: the shell opens addresses, CreateProcess starts the game.
#include <windows.h>
#include <shellapi.h>

#include <algorithm>

#include "platform/endnotice.h"
#include "platform/environment.h"
#include "platform/process.h"
#include "platform/winprocess.h"
#include "platform/wintext.h"

namespace platform {

namespace {

// ShellExecute's result: above 32 for success, else an error number.
INT_PTR shellOpen(const std::string& address) {
  return reinterpret_cast<INT_PTR>(
      ShellExecuteW(nullptr, L"open", win::widen(address).c_str(), nullptr, nullptr, SW_SHOWNORMAL));
}

}  // namespace

bool openAddress(const std::string& address) { return shellOpen(address) > 32; }

// The shell answers at once: the outcome is known before anyone follows it.
struct AddressOpening::State {
  Outcome known = Outcome::Opened;
  Failure failure = Failure::None;
  int code = 0;
  EndNotice notice;
};

AddressOpening::AddressOpening(std::shared_ptr<State> state) : state_(std::move(state)) {}
AddressOpening::~AddressOpening() = default;

AddressOpening::Outcome AddressOpening::outcome() const { return state_->known; }
AddressOpening::Failure AddressOpening::failure() const { return state_->failure; }
int AddressOpening::code() const { return state_->code; }
void AddressOpening::whenEnded(std::function<void()> callback) { state_->notice.set(std::move(callback)); }

std::unique_ptr<AddressOpening> openAddressFollowed(const std::string& address) {
  const INT_PTR result = shellOpen(address);
  auto state = std::make_shared<AddressOpening::State>();
  if (result <= 32) {
    state->known = AddressOpening::Outcome::Failed;
    state->failure = AddressOpening::Failure::OpenerFailed;
    state->code = static_cast<int>(result);
  }
  state->notice.end();
  return std::make_unique<AddressOpening>(std::move(state));
}

struct GameRun::State {
  HANDLE process = nullptr;
  ~State() {
    if (process) CloseHandle(process);
  }
};

GameRun::GameRun(std::unique_ptr<State> state) : state_(std::move(state)) {}
GameRun::~GameRun() = default;

std::intptr_t GameRun::endNotice() const { return reinterpret_cast<std::intptr_t>(state_->process); }

std::optional<GameEnd> GameRun::end() {
  if (end_ || WaitForSingleObject(state_->process, 0) != WAIT_OBJECT_0) return end_;
  DWORD code = 0;
  GameEnd ended;
  if (GetExitCodeProcess(state_->process, &code)) ended.status = static_cast<int>(code);
  end_ = ended;
  return end_;
}

GameStart startGame(const std::string& exePath) {
  const std::wstring application = win::widen(exePath);
  // The quotes keep a path with spaces one argument for the game's own command-line parsing.
  std::wstring commandLine = L"\"" + application + L"\"";
  // The game's own folder, as its shortcut's "Start in" gives it.
  const std::wstring folder = application.substr(0, application.find_last_of(L"\\/") + 1);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(application.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.empty() ? nullptr : folder.c_str(), &startup, &process)) {
    const DWORD attributes = GetFileAttributesW(application.c_str());
    const bool missing = attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY);
    return {missing ? GameStart::GameMissing : GameStart::Failed, exePath, nullptr};
  }
  CloseHandle(process.hThread);
  auto state = std::make_unique<GameRun::State>();
  state->process = process.hProcess;
  return {GameStart::Started, exePath, std::make_unique<GameRun>(std::move(state))};
}

bool gameRunsElsewhere(const std::string&) { return false; }

bool restartAsAdministrator(const std::vector<std::string>& arguments) {
  std::wstring parameters;
  for (const auto& argument : arguments) parameters += (parameters.empty() ? L"" : L" ") + win::quoted(win::widen(argument));
  // A file named relative to the folder we were started in stays the same file.
  std::wstring folder(GetCurrentDirectoryW(0, nullptr), L'\0');
  folder.resize(GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), folder.data()));
  // "runas" has Windows ask the user for an administrator's consent before it starts the program.
  const auto result = ShellExecuteW(nullptr, L"runas", win::widen(programFile()).c_str(), parameters.c_str(),
                                    folder.empty() ? nullptr : folder.c_str(), SW_SHOWNORMAL);
  return reinterpret_cast<INT_PTR>(result) > 32;
}

}  // namespace platform
