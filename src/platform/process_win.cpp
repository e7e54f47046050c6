// Outside programs on Windows: the shell opens addresses, CreateProcess starts the game.
#include <windows.h>
#include <shellapi.h>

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

}  // namespace platform
