// The temporary folder on Windows: TEMP only when it is the user's own and nobody else may
// write to it; otherwise a private folder under the user's local application data.
#include <windows.h>
#include <aclapi.h>
#include <sddl.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/environment.h"
#include "platform/wintext.h"
#include "support/tempdir.h"

namespace {

namespace fs = std::filesystem;

std::string utf8(const fs::path& path) { return platform::win::narrow(path.wstring()); }

class ScopedVariable {
 public:
  ScopedVariable(const wchar_t* name, const std::optional<std::wstring>& value) : name_(name) {
    wchar_t buffer[32768];
    const DWORD length = GetEnvironmentVariableW(name, buffer, 32768);
    if (length > 0) old_ = std::wstring(buffer, length);
    SetEnvironmentVariableW(name, value ? value->c_str() : nullptr);
  }
  ~ScopedVariable() { SetEnvironmentVariableW(name_, old_ ? old_->c_str() : nullptr); }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const wchar_t* name_;
  std::optional<std::wstring> old_;
};

// The SID of the user the tests run as, as SDDL writes it.
std::wstring userSidText() {
  HANDLE token = nullptr;
  OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token);
  BYTE buffer[512];
  DWORD size = sizeof buffer;
  const BOOL got = GetTokenInformation(token, TokenUser, buffer, size, &size);
  CloseHandle(token);
  LPWSTR text = nullptr;
  if (!got || !ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer)->User.Sid, &text)) return {};
  std::wstring sid = text;
  LocalFree(text);
  return sid;
}

enum class Rules { Kept, Approximated, Refused };

// Gives a folder the rules in SDDL ("ME" standing for the user), nothing inherited. Wine keeps
// them whole only where the file system takes extended attributes; elsewhere it keeps what the
// POSIX mode can say.
Rules setRules(const fs::path& folder, std::wstring sddl) {
  for (auto at = sddl.find(L";ME)"); at != std::wstring::npos; at = sddl.find(L";ME)")) {
    sddl.replace(at + 1, 2, userSidText());
  }
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl.c_str(), SDDL_REVISION_1, &descriptor, nullptr)) {
    return Rules::Refused;
  }
  BOOL present = FALSE, defaulted = FALSE;
  PACL acl = nullptr;
  GetSecurityDescriptorDacl(descriptor, &present, &acl, &defaulted);
  const DWORD result = SetNamedSecurityInfoW(const_cast<wchar_t*>(folder.wstring().c_str()), SE_FILE_OBJECT,
                                             DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
                                             nullptr, nullptr, acl, nullptr);
  const DWORD wanted = acl ? acl->AceCount : 0;
  LocalFree(descriptor);
  if (result != ERROR_SUCCESS) return Rules::Refused;
  PACL kept = nullptr;
  PSECURITY_DESCRIPTOR read = nullptr;
  if (GetNamedSecurityInfoW(folder.wstring().c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                            &kept, nullptr, &read) != ERROR_SUCCESS) {
    return Rules::Refused;
  }
  const bool whole = kept && kept->AceCount == wanted;
  LocalFree(read);
  return whole ? Rules::Kept : Rules::Approximated;
}

std::wstring localAppData() {
  PWSTR local = nullptr;
  SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &local);
  std::wstring folder = local ? local : L"";
  CoTaskMemFree(local);
  return folder;
}

struct TempCase {
  const char* name;
  const wchar_t* rules;  // SDDL of the folder TEMP names; nullptr: left as it was made
  bool used;             // whether tempFolder gives TEMP, else the private folder
  bool needsWholeRules = false;  // rules a POSIX mode cannot hold
};

class TempOnWindows : public ::testing::TestWithParam<TempCase> {};

TEST_P(TempOnWindows, TempIsUsedOnlyWhenPrivate) {
  testsupport::TempDir dir;
  const fs::path temp = dir.path() / "temp";
  fs::create_directory(temp);
  if (GetParam().rules) {
    const Rules rules = setRules(temp, GetParam().rules);
    ASSERT_NE(rules, Rules::Refused);
    if (rules == Rules::Approximated && GetParam().needsWholeRules) {
      GTEST_SKIP() << "this file system keeps only what a POSIX mode can say";
    }
  }
  ScopedVariable setTemp{L"TEMP", temp.wstring()};
  ScopedVariable setTmp{L"TMP", std::nullopt};
  const std::string own = utf8(fs::path(localAppData()) / "Pitwright" / "Temp");
  EXPECT_EQ(platform::tempFolder(), GetParam().used ? utf8(temp) : own);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, TempOnWindows,
    ::testing::Values(
        // The user alone, as Windows makes a user's own TEMP.
        TempCase{"OwnersAlone", L"D:P(A;OICI;FA;;;ME)(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)", true},
        // Everyone may add files, as in a shared C:\Temp.
        TempCase{"EveryoneWrites", L"D:P(A;OICI;FA;;;ME)(A;OICI;0x1201bf;;;WD)", false},
        TempCase{"UsersAddFiles", L"D:P(A;OICI;FA;;;ME)(A;;0x2;;;BU)", false, true},
        // Reading is no danger; rules for what is created inside do not govern the folder.
        TempCase{"EveryoneReads", L"D:P(A;OICI;FA;;;ME)(A;OICI;FR;;;WD)", true},
        TempCase{"InheritOnlyForOthers", L"D:P(A;OICI;FA;;;ME)(A;OICIIO;FA;;;WD)", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TempOnWindowsPrivateFolder, MadeForTheUserWhenTempIsUnusable) {
  ScopedVariable setTemp{L"TEMP", std::wstring(L"C:\\no\\such\\folder")};
  ScopedVariable setTmp{L"TMP", std::nullopt};
  const fs::path own = fs::path(localAppData()) / "Pitwright" / "Temp";
  std::error_code ignored;
  fs::remove_all(own, ignored);
  ASSERT_EQ(platform::tempFolder(), utf8(own));
  ASSERT_TRUE(fs::is_directory(own));
  // Nobody else may write there: a second look finds it as private as it was made.
  ScopedVariable pointTempThere{L"TEMP", own.wstring()};
  EXPECT_EQ(platform::tempFolder(), utf8(own));
}

TEST(TempOnWindowsTrailingSeparator, IsDropped) {
  testsupport::TempDir dir;
  const fs::path temp = dir.path() / "temp";
  fs::create_directory(temp);
  ASSERT_NE(setRules(temp, L"D:P(A;OICI;FA;;;ME)(A;OICI;FA;;;SY)"), Rules::Refused);
  ScopedVariable setTemp{L"TEMP", temp.wstring() + L"\\"};
  EXPECT_EQ(platform::tempFolder(), utf8(temp));
}

}  // namespace
