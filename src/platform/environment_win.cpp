// The program's surroundings on Windows.
#include <windows.h>
#include <accctrl.h>
#include <aclapi.h>
#include <sddl.h>
#include <shlobj.h>

#include <algorithm>
#include <memory>
#include <vector>

#include <random>

#include "platform/environment.h"
#include "platform/wintext.h"

namespace platform {

namespace {
std::wstring environmentVariable(const wchar_t* name) {
  // The first call gives the size the value needs, its terminating zero included.
  std::wstring value(GetEnvironmentVariableW(name, nullptr, 0), L'\0');
  if (value.empty()) return {};
  value.resize(GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size())));
  return value;
}
struct LocalFreer {
  void operator()(void* memory) const { LocalFree(memory); }
};

// The SID of the user this process runs as.
std::vector<BYTE> userSid() {
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return {};
  DWORD size = 0;
  GetTokenInformation(token, TokenUser, nullptr, 0, &size);
  std::vector<BYTE> buffer(size);
  const bool got = size > 0 && GetTokenInformation(token, TokenUser, buffer.data(), size, &size);
  CloseHandle(token);
  if (!got) return {};
  const PSID sid = reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid;
  return {static_cast<BYTE*>(sid), static_cast<BYTE*>(sid) + GetLengthSid(sid)};
}

bool isWellKnown(PSID sid, WELL_KNOWN_SID_TYPE type) { return IsWellKnownSid(sid, type) != FALSE; }

// Rights that let someone put a file into a folder or change who may.
constexpr ACCESS_MASK kWriteRights = FILE_ADD_FILE | FILE_ADD_SUBDIRECTORY | FILE_DELETE_CHILD | WRITE_DAC |
                                     WRITE_OWNER | DELETE | GENERIC_WRITE | GENERIC_ALL | MAXIMUM_ALLOWED;

// The program writes and runs fixed names in its temporary folder: a folder that someone else
// owns or may write to could hold their files under those names. Only the user, the system and
// the administrators (who can take any folder anyway) may write; no junction either.
bool isPrivateFolder(const std::wstring& folder) {
  const DWORD attributes = GetFileAttributesW(folder.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY) ||
      (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
    return false;
  }
  const std::vector<BYTE> user = userSid();
  if (user.empty()) return false;
  PSID owner = nullptr;
  PACL acl = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (GetNamedSecurityInfoW(folder.c_str(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION,
                            &owner, nullptr, &acl, nullptr, &descriptor) != ERROR_SUCCESS) {
    return false;
  }
  const std::unique_ptr<void, LocalFreer> held(descriptor);
  const auto trusted = [&](PSID sid) {
    return EqualSid(sid, const_cast<BYTE*>(user.data())) || isWellKnown(sid, WinLocalSystemSid) ||
           isWellKnown(sid, WinBuiltinAdministratorsSid);
  };
  // A missing DACL lets everyone in.
  if (!owner || !trusted(owner) || !acl) return false;
  for (DWORD i = 0; i < acl->AceCount; ++i) {
    void* entry = nullptr;
    if (!GetAce(acl, i, &entry)) return false;
    const auto* header = static_cast<ACE_HEADER*>(entry);
    // Entries only for what is created inside do not govern the folder itself.
    if (header->AceType != ACCESS_ALLOWED_ACE_TYPE || (header->AceFlags & INHERIT_ONLY_ACE)) continue;
    auto* allowed = static_cast<ACCESS_ALLOWED_ACE*>(entry);
    if ((allowed->Mask & kWriteRights) && !trusted(reinterpret_cast<PSID>(&allowed->SidStart))) return false;
  }
  return true;
}

// %LOCALAPPDATA%\Pitwright\Temp, made for the user alone when missing.
std::wstring privateFolder() {
  PWSTR local = nullptr;
  if (SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_CREATE, nullptr, &local) != S_OK) return {};
  const std::wstring base = std::wstring(local) + L"\\Pitwright";
  CoTaskMemFree(local);
  const std::vector<BYTE> user = userSid();
  LPWSTR userText = nullptr;
  if (user.empty() || !ConvertSidToStringSidW(const_cast<BYTE*>(user.data()), &userText)) return {};
  // Full control for the user and the system alone, nothing inherited from above.
  const std::wstring rules = std::wstring(L"D:P(A;OICI;FA;;;") + userText + L")(A;OICI;FA;;;SY)";
  LocalFree(userText);
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(rules.c_str(), SDDL_REVISION_1, &descriptor, nullptr)) {
    return {};
  }
  const std::unique_ptr<void, LocalFreer> held(descriptor);
  SECURITY_ATTRIBUTES security{sizeof(SECURITY_ATTRIBUTES), descriptor, FALSE};
  // A failed creation is fine: the check below decides.
  CreateDirectoryW(base.c_str(), nullptr);
  const std::wstring folder = base + L"\\Temp";
  CreateDirectoryW(folder.c_str(), &security);
  return isPrivateFolder(folder) ? folder : std::wstring();
}
}  // namespace

std::string tempFolder() {
  for (const wchar_t* variable : {L"TEMP", L"TMP"}) {
    std::wstring temp = environmentVariable(variable);
    // TEMP, which the program appends "\name" to, has no trailing backslash.
    while (temp.size() > 3 && (temp.back() == L'\\' || temp.back() == L'/')) temp.pop_back();
    if (!temp.empty() && isPrivateFolder(temp)) return win::narrow(temp);
  }
  return win::narrow(privateFolder());
}

std::string makePrivateFolder(const std::string& parent) {
  if (parent.empty()) return {};
  static thread_local std::mt19937_64 random{std::random_device{}()};
  const char* digits = "0123456789abcdefghijklmnopqrstuvwxyz";
  // CreateDirectory fails on any name that is taken, so the folder is always a new one; a few
  // tries find a free name.
  for (int attempt = 0; attempt < 16; ++attempt) {
    std::string name = "pitwright-";
    auto bits = random();
    for (int digit = 0; digit < 8; ++digit, bits /= 36) name += digits[bits % 36];
    const std::string folder = parent + "\\" + name;
    if (CreateDirectoryW(win::widen(folder).c_str(), nullptr)) return folder;
    if (GetLastError() != ERROR_ALREADY_EXISTS) return {};
  }
  return {};
}

std::string programFile() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      return win::narrow(path);
    }
    path.resize(path.size() * 2);  // truncated: try a longer buffer
  }
}

std::string programFolder() {
  std::string path = programFile();
  const auto cut = path.find_last_of("\\/");
  path.resize(cut == std::string::npos ? 0 : cut);
  return path;
}

Version programVersion() { return {PITWRIGHT_VERSION_MAJOR, PITWRIGHT_VERSION_MINOR, PITWRIGHT_VERSION_PATCH}; }

namespace {

std::wstring knownFolder(const KNOWNFOLDERID& id) {
  PWSTR path = nullptr;
  std::wstring folder;
  if (SHGetKnownFolderPath(id, 0, nullptr, &path) == S_OK) folder = path;
  CoTaskMemFree(path);
  return folder;
}

// The long form of a path that exists, so that "C:\PROGRA~2" is "C:\Program Files (x86)"; the
// text itself otherwise.
std::wstring longPath(const std::wstring& path) {
  const DWORD size = path.empty() ? 0 : GetLongPathNameW(path.c_str(), nullptr, 0);
  if (size == 0) return path;
  std::wstring result(size, L'\0');
  const DWORD length = GetLongPathNameW(path.c_str(), result.data(), size);
  if (length == 0 || length >= size) return path;
  result.resize(length);
  return result;
}

// Whether `path` lies inside `folder` (a drive path), compared as Windows compares names.
bool isInside(const std::wstring& path, const std::wstring& folder) {
  return folder.size() > 2 && folder[1] == L':' && path.size() > folder.size() + 1 && path[folder.size()] == L'\\' &&
         CompareStringOrdinal(path.data(), static_cast<int>(folder.size()), folder.data(),
                              static_cast<int>(folder.size()), TRUE) == CSTR_EQUAL;
}

}  // namespace

std::string virtualStoreFolder(const std::string& path) {
  std::wstring full = win::widen(path);
  std::replace(full.begin(), full.end(), L'/', L'\\');
  full = longPath(full);
  while (full.size() > 3 && full.back() == L'\\') full.pop_back();
  // The 64-bit one is missing for a 32-bit program on 32-bit Windows, and so passed over.
  for (const KNOWNFOLDERID* programs : {&FOLDERID_ProgramFiles, &FOLDERID_ProgramFilesX86, &FOLDERID_ProgramFilesX64}) {
    if (!isInside(full, longPath(knownFolder(*programs)))) continue;
    const std::wstring local = knownFolder(FOLDERID_LocalAppData);
    return local.empty() ? std::string() : win::narrow(local + L"\\VirtualStore" + full.substr(2));
  }
  return {};
}

std::vector<std::string> systemLanguages() {
  std::vector<std::string> languages;
  ULONG count = 0;
  ULONG size = 0;
  // A list of names, each ended by a zero, the list by another.
  if (GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) && size > 0) {
    std::wstring names(size, L'\0');
    if (GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size)) {
      for (const wchar_t* name = names.c_str(); *name; name += wcslen(name) + 1) languages.push_back(win::narrow(name));
    }
  }
  if (languages.empty()) {
    wchar_t name[LOCALE_NAME_MAX_LENGTH];
    if (LCIDToLocaleName(MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT), name, LOCALE_NAME_MAX_LENGTH, 0) > 0) {
      languages.push_back(win::narrow(name));
    }
  }
  return languages;
}

bool mayRunAsAdministrator() {
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return false;
  TOKEN_ELEVATION elevation{};
  DWORD size = 0;
  const bool known = GetTokenInformation(token, TokenElevation, &elevation, sizeof elevation, &size);
  CloseHandle(token);
  return known && !elevation.TokenIsElevated;
}

}  // namespace platform
