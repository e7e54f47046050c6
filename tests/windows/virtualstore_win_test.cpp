// Where Windows keeps what the game (a 32-bit program without a manifest) writes under Program
// Files: the same path in the user's %LOCALAPPDATA%\VirtualStore, without its drive. Wine keeps
// no such store, but it has the folders: the mirror path is what is checked, for the folders
// Windows gives. And whether a folder or file may be changed, found by trying.
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/environment.h"
#include "platform/filesystem.h"
#include "platform/wintext.h"
#include "support/snapshot.h"
#include "support/tempdir.h"

namespace {

namespace fs = std::filesystem;
using platform::win::narrow;

std::wstring knownFolder(const KNOWNFOLDERID& id) {
  PWSTR path = nullptr;
  std::wstring folder;
  if (SHGetKnownFolderPath(id, 0, nullptr, &path) == S_OK) folder = path;
  CoTaskMemFree(path);
  return folder;
}

const std::wstring kGame = L"\\EA Games\\Need For Speed High Stakes\\Data\\Cars";

// The mirror of `programFiles` + kGame.
std::string mirrored(const std::wstring& programFiles) {
  return narrow(knownFolder(FOLDERID_LocalAppData) + L"\\VirtualStore" + programFiles.substr(2) + kGame);
}

std::wstring upper(std::wstring text) {
  std::transform(text.begin(), text.end(), text.begin(), [](wchar_t c) { return static_cast<wchar_t>(towupper(c)); });
  return text;
}

struct MirrorCase {
  const char* name;
  std::function<std::wstring()> path;      // the game's "Data\Cars" as the registry may name it
  std::function<std::string()> expected;   // empty: no store
};

class VirtualStoreFolder : public ::testing::TestWithParam<MirrorCase> {};

TEST_P(VirtualStoreFolder, MirrorsProgramFilesOnly) {
  EXPECT_EQ(platform::virtualStoreFolder(narrow(GetParam().path())), GetParam().expected());
}

const auto x86 = [] { return knownFolder(FOLDERID_ProgramFilesX86); };
const auto native = [] { return knownFolder(FOLDERID_ProgramFiles); };
const auto none = [] { return std::string(); };

INSTANTIATE_TEST_SUITE_P(
    Paths, VirtualStoreFolder,
    ::testing::Values(
        MirrorCase{"ProgramFilesX86", [] { return x86() + kGame; }, [] { return mirrored(x86()); }},
        MirrorCase{"ProgramFiles", [] { return native() + kGame; }, [] { return mirrored(native()); }},
        MirrorCase{"TrailingBackslash", [] { return x86() + kGame + L"\\"; }, [] { return mirrored(x86()); }},
        MirrorCase{"ForwardSlashes",
                   [] {
                     std::wstring path = x86() + kGame;
                     std::replace(path.begin(), path.end(), L'\\', L'/');
                     return path;
                   },
                   [] { return mirrored(x86()); }},
        // Windows compares names without regard to case; the store takes the spelling given.
        MirrorCase{"OtherCase", [] { return upper(x86()) + kGame; }, [] { return mirrored(upper(x86())); }},
        MirrorCase{"OutsideProgramFiles", [] { return std::wstring(L"C:\\Games\\NFSHS\\Data\\Cars"); }, none},
        MirrorCase{"NameStartingLikeProgramFiles", [] { return x86() + L" Old" + kGame; }, none},
        MirrorCase{"ProgramFilesItself", [] { return x86(); }, none},
        MirrorCase{"OtherDrive", [] { return L"D:" + x86().substr(2) + kGame; }, none}),
    [](const auto& info) { return std::string(info.param.name); });

// A short name ("C:\PROGRA~2") of a folder that is there stands for it, so it has its store.
TEST(VirtualStoreFolderShortName, IsTheLongName) {
  const fs::path top = fs::path(knownFolder(FOLDERID_ProgramFilesX86)) / L"Pitwright test game";
  const fs::path game = top / L"Data" / L"Cars";
  fs::create_directories(game);
  std::wstring shortName(MAX_PATH, L'\0');
  shortName.resize(GetShortPathNameW(game.c_str(), shortName.data(), MAX_PATH));
  const std::string store = platform::virtualStoreFolder(narrow(shortName));
  fs::remove_all(top);
  ASSERT_FALSE(shortName.empty());
  EXPECT_EQ(store, narrow(knownFolder(FOLDERID_LocalAppData) + L"\\VirtualStore" + game.wstring().substr(2)));
}

TEST(RefusesChanges, TriesAndLeavesNothing) {
  testsupport::TempDir dir;
  testsupport::makeTree(dir.path(), {{"Data/groups.txt", "1\r\n"}, {"Data/locked.txt", "1\r\n"}});
  ASSERT_TRUE(SetFileAttributesW((dir.path() / "Data" / "locked.txt").c_str(), FILE_ATTRIBUTE_READONLY));
  const auto before = testsupport::snapshot(dir.path());
  const std::string data = narrow((dir.path() / "Data").wstring());
  EXPECT_FALSE(platform::fs::refusesChanges(data));
  EXPECT_FALSE(platform::fs::refusesChanges(data + "\\"));
  EXPECT_FALSE(platform::fs::refusesChanges(data + "\\groups.txt"));
  EXPECT_TRUE(platform::fs::refusesChanges(data + "\\locked.txt"));
  EXPECT_FALSE(platform::fs::refusesChanges(data + "\\missing"));
  EXPECT_EQ(testsupport::snapshot(dir.path()), before);
  SetFileAttributesW((dir.path() / "Data" / "locked.txt").c_str(), FILE_ATTRIBUTE_NORMAL);
}

}  // namespace
