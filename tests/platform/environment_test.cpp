/*
 * Tests how tempFolder picks a scratch folder on POSIX. TEMP is tried first, then TMP, and each is
 * used as given only when it is an existing real folder the user owns that neither group nor
 * others can write. Otherwise tempFolder falls back to a "pitwright" folder under XDG_RUNTIME_DIR,
 * or /tmp/pitwright-<euid> when that variable is unset. It creates that folder owner-only, and it
 * returns an empty string when something unsafe is already at that path. A Wine drive path in TEMP
 * is judged by the folder it names in the prefix. programFolder is checked to name the folder of
 * the running test binary.
 */
#include "platform/environment.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>

#include "platform/scopedenv.h"
#include "support/gamefolder.h"
#include "support/tempdir.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

namespace stdfs = std::filesystem;
using platformtest::ScopedEnv;
using testsupport::TempDir;

// Windows: tests/windows/environment_win_test.cpp, with the folders' access rules.
#ifndef _WIN32
struct TempCase {
  // Shown by PrintTo and used as the test's name suffix.
  const char* name;
  // Makes the folders; gives TEMP and TMP (nullopt: unset) and what tempFolder gives, where
  // "<private>" stands for the private folder in the runtime folder.
  std::function<std::array<std::optional<std::string>, 3>(const stdfs::path& root)> make;
};

// Lets gtest print a row by its name. Without it, gtest would print the raw bytes of a struct that
// holds a std::function.
void PrintTo(const TempCase& row, std::ostream* out) { *out << row.name; }

class EnvironmentTemp : public ::testing::TestWithParam<TempCase> {};

// TEMP is used as it is only when it is the user's own folder that nobody else may write to:
// anyone who can write there could plant a program the unpacking runs, or a car file it installs.
TEST_P(EnvironmentTemp, TempIsUsedOnlyWhenPrivate) {
  // The runtime folder is made owner-only so that the fallback under it is accepted. Cases
  // expecting "<private>" then get runtime/pitwright.
  TempDir root;
  const auto runtime = root.path() / "runtime";
  stdfs::create_directory(runtime);
  stdfs::permissions(runtime, stdfs::perms::owner_all);
  const auto [temp, tmp, expected] = GetParam().make(root.path());
  ScopedEnv useTemp{"TEMP", temp};
  ScopedEnv useTmp{"TMP", tmp};
  ScopedEnv xdg{"XDG_RUNTIME_DIR", runtime.string()};
  // Every case sets the third element, so dereferencing `expected` is always valid.
  EXPECT_EQ(platform::tempFolder(), *expected == "<private>" ? (runtime / "pitwright").string() : *expected);
}

// Creates the folder and its parents, then sets the given mode as the folder's whole mode. It
// returns the path so a case can use it inline.
stdfs::path folderWith(const stdfs::path& folder, stdfs::perms mode) {
  stdfs::create_directories(folder);
  stdfs::permissions(folder, mode);
  return folder;
}

// kOwn is 0700. kShared is 0777 with the sticky bit, the usual mode of /tmp.
const auto kOwn = stdfs::perms::owner_all;
const auto kShared = stdfs::perms::all | stdfs::perms::sticky_bit;

// The own-folder case keeps a trailing slash and a space exactly as given. Read and exec for
// others is accepted, but group write is not, and a shared sticky folder is refused too. A link is
// refused even when it points to a private folder, and a relative path is refused. TMP is only
// looked at when TEMP is refused, and TEMP wins when both are fine.
INSTANTIATE_TEST_SUITE_P(
    EnvironmentValues, EnvironmentTemp,
    ::testing::Values(
        TempCase{"OwnPrivateFolderUnchanged",
                 [](const stdfs::path& root) -> std::array<std::optional<std::string>, 3> {
                   const auto text = folderWith(root / "with space", kOwn).string() + "/";
                   return {text, std::nullopt, text};
                 }},
        TempCase{"ReadableByOthersIsFine",
                 [](const stdfs::path& root) -> std::array<std::optional<std::string>, 3> {
                   const auto text = folderWith(root / "t", kOwn | stdfs::perms::others_read | stdfs::perms::others_exec).string();
                   return {text, std::nullopt, text};
                 }},
        TempCase{"SharedStickyFolderLikeTmp",
                 [](const stdfs::path& root) -> std::array<std::optional<std::string>, 3> {
                   return {folderWith(root / "shared", kShared).string(), std::nullopt, "<private>"};
                 }},
        TempCase{"WritableByGroup",
                 [](const stdfs::path& root) -> std::array<std::optional<std::string>, 3> {
                   return {folderWith(root / "g", kOwn | stdfs::perms::group_write).string(), std::nullopt, "<private>"};
                 }},
        TempCase{"Missing",
                 [](const stdfs::path& root) -> std::array<std::optional<std::string>, 3> {
                   return {(root / "missing").string(), std::nullopt, "<private>"};
                 }},
        TempCase{"File",
                 [](const stdfs::path& root) -> std::array<std::optional<std::string>, 3> {
                   testsupport::writeFile(root / "file", "");
                   return {(root / "file").string(), std::nullopt, "<private>"};
                 }},
        TempCase{"LinkToAPrivateFolder",
                 [](const stdfs::path& root) -> std::array<std::optional<std::string>, 3> {
                   stdfs::create_directory_symlink(folderWith(root / "own", kOwn), root / "link");
                   return {(root / "link").string(), std::nullopt, "<private>"};
                 }},
        TempCase{"RelativeText",
                 [](const stdfs::path&) -> std::array<std::optional<std::string>, 3> {
                   return {"relative\\not\\checked", std::nullopt, "<private>"};
                 }},
        TempCase{"TmpWhenTempIsShared",
                 [](const stdfs::path& root) -> std::array<std::optional<std::string>, 3> {
                   const auto own = folderWith(root / "own", kOwn).string();
                   return {folderWith(root / "shared", kShared).string(), own, own};
                 }},
        TempCase{"TempBeforeTmp",
                 [](const stdfs::path& root) -> std::array<std::optional<std::string>, 3> {
                   const auto first = folderWith(root / "first", kOwn).string();
                   return {first, folderWith(root / "second", kOwn).string(), first};
                 }},
        TempCase{"SomeoneElsesFolder",
                 [](const stdfs::path& root) -> std::array<std::optional<std::string>, 3> {
                   const auto folder = folderWith(root / "theirs", kOwn);
                   // Because of the `||`, chown is only tried when running as root.
                   if (::geteuid() != 0 || ::chown(folder.c_str(), 65534, 65534) != 0) {
                     // Only root can give a folder away; without that the folder is ours.
                     return {folder.string(), std::nullopt, folder.string()};
                   }
                   return {folder.string(), std::nullopt, "<private>"};
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

// A Wine drive path in TEMP is judged by the folder it names.
TEST(EnvironmentTempDrivePath, JudgedByTheFolderItNames) {
  // The prefix has an empty hive, and TMP is unset, so TEMP is the only candidate. "C:\\Temp"
  // names prefix/drive_c/Temp.
  TempDir root;
  const auto prefix = testsupport::makePrefix(root.path(), "");
  platformtest::ScopedWinePrefix usePrefix{prefix};
  const auto runtime = folderWith(root.path() / "runtime", kOwn);
  ScopedEnv xdg{"XDG_RUNTIME_DIR", runtime.string()};
  ScopedEnv tmp{"TMP", std::nullopt};
  ScopedEnv temp{"TEMP", "C:\\Temp"};
  folderWith(prefix / "drive_c" / "Temp", kOwn);
  // While drive_c/Temp is owner-only, the drive path is accepted and returned in its Windows form,
  // not as the host path.
  EXPECT_EQ(platform::tempFolder(), "C:\\Temp");
  stdfs::permissions(prefix / "drive_c" / "Temp", kShared);
  // After the mode becomes shared, the same TEMP is refused and the runtime fallback is used.
  EXPECT_EQ(platform::tempFolder(), (runtime / "pitwright").string());
}
#endif

#ifndef _WIN32
// symlink_status reports the path itself, so a link is not mistaken for its target.
stdfs::perms modeOf(const stdfs::path& path) { return stdfs::symlink_status(path).permissions(); }

class EnvironmentPrivateTemp : public ::testing::TestWithParam<std::optional<std::string>> {};

// An unset TEMP and an empty TEMP both leave no candidate. The fallback is created as a real
// folder with mode 0700, not as a link. The second call finds it there and returns the same path.
TEST_P(EnvironmentPrivateTemp, CreatedOursWithoutTemp) {
  TempDir runtime;
  ScopedEnv temp{"TEMP", GetParam()};
  ScopedEnv tmp{"TMP", std::nullopt};
  ScopedEnv xdg{"XDG_RUNTIME_DIR", runtime.path().string()};
  const auto folder = runtime.path() / "pitwright";
  ASSERT_EQ(platform::tempFolder(), folder.string());
  EXPECT_TRUE(stdfs::is_directory(stdfs::symlink_status(folder)));
  EXPECT_EQ(modeOf(folder), stdfs::perms::owner_all);
  // The second time finds it there.
  EXPECT_EQ(platform::tempFolder(), folder.string());
}

INSTANTIATE_TEST_SUITE_P(EnvironmentTempUnsetOrEmpty, EnvironmentPrivateTemp,
                         ::testing::Values(std::nullopt, std::optional<std::string>("")));

// With no variables set, the fallback is /tmp/pitwright-<euid>. It is removed afterwards only if
// this test created it, so a folder that was already there stays.
TEST(EnvironmentPrivateTempFallback, UnderTmpWithoutRuntimeFolder) {
  ScopedEnv temp{"TEMP", std::nullopt};
  ScopedEnv tmp{"TMP", std::nullopt};
  ScopedEnv xdg{"XDG_RUNTIME_DIR", std::nullopt};
  const stdfs::path folder = "/tmp/pitwright-" + std::to_string(::geteuid());
  const bool existed = stdfs::exists(stdfs::symlink_status(folder));
  EXPECT_EQ(platform::tempFolder(), folder.string());
  EXPECT_TRUE(stdfs::is_directory(stdfs::symlink_status(folder)));
  EXPECT_EQ(modeOf(folder), stdfs::perms::owner_all);
  if (!existed) stdfs::remove(folder);
}

// `plant` gets the path of the private folder that would be used and an empty owner-only folder
// elsewhere. It sets up a hazard at the first path.
struct UnsafeCase {
  const char* name;
  std::function<void(const stdfs::path& folder, const stdfs::path& elsewhere)> plant;
};

class EnvironmentUnsafeTemp : public ::testing::TestWithParam<UnsafeCase> {};

// For every hazard, tempFolder must return "" instead of using or replacing what it finds.
// `elsewhere` staying empty shows nothing was created through a link.
TEST_P(EnvironmentUnsafeTemp, IsNotUsed) {
  TempDir runtime;
  ScopedEnv temp{"TEMP", std::nullopt};
  ScopedEnv tmp{"TMP", std::nullopt};
  ScopedEnv xdg{"XDG_RUNTIME_DIR", runtime.path().string()};
  const auto elsewhere = runtime.path() / "elsewhere";
  stdfs::create_directory(elsewhere);
  stdfs::permissions(elsewhere, stdfs::perms::owner_all);
  GetParam().plant(runtime.path() / "pitwright", elsewhere);
  // ASSERT and GTEST_SKIP inside `plant` only leave the lambda, so the test checks for them here
  // and stops.
  if (HasFatalFailure() || IsSkipped()) return;
  EXPECT_EQ(platform::tempFolder(), "");
  EXPECT_TRUE(stdfs::is_empty(elsewhere));
}

INSTANTIATE_TEST_SUITE_P(
    EnvironmentPlants, EnvironmentUnsafeTemp,
    ::testing::Values(
        UnsafeCase{"LinkToOurOwnFolder",
                   [](const stdfs::path& folder, const stdfs::path& elsewhere) {
                     // A link is refused even when its target is owner-only and belongs to the
                     // user.
                     stdfs::create_directory_symlink(elsewhere, folder);
                   }},
        UnsafeCase{"DanglingLink",
                   [](const stdfs::path& folder, const stdfs::path& elsewhere) {
                     // Creating the folder through this link would make elsewhere/missing, and the
                     // is_empty check would catch that.
                     stdfs::create_directory_symlink(elsewhere / "missing", folder);
                   }},
        UnsafeCase{"OpenToOthers",
                   [](const stdfs::path& folder, const stdfs::path&) {
                     stdfs::create_directory(folder);
                     // Unlike TEMP, where others may read, the fallback folder must be owner-only
                     // with nothing more. Others' read and exec already make it unusable.
                     stdfs::permissions(folder, stdfs::perms::owner_all | stdfs::perms::others_read |
                                                    stdfs::perms::others_exec);
                   }},
        UnsafeCase{"OpenToGroup",
                   [](const stdfs::path& folder, const stdfs::path&) {
                     stdfs::create_directory(folder);
                     stdfs::permissions(folder, stdfs::perms::owner_all | stdfs::perms::group_write);
                   }},
        UnsafeCase{"File",
                   [](const stdfs::path& folder, const stdfs::path&) { testsupport::writeFile(folder, ""); }},
        UnsafeCase{"SomeoneElsesFolder",
                   [](const stdfs::path& folder, const stdfs::path&) {
                     // Giving a folder to another user needs root, so without root this hazard
                     // cannot be set up.
                     if (::geteuid() != 0) GTEST_SKIP() << "only root can give a folder away";
                     stdfs::create_directory(folder);
                     stdfs::permissions(folder, stdfs::perms::owner_all);
                     ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0);
                   }}),
    [](const auto& info) { return std::string(info.param.name); });
#endif

// The folder must be absolute, must not end in either separator, and must hold the test binary
// itself, with or without ".exe".
TEST(EnvironmentProgramFolder, HoldsThisProgram) {
  const stdfs::path folder = platform::programFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_TRUE(folder.is_absolute());
  EXPECT_NE(folder.string().back(), '/');
  EXPECT_NE(folder.string().back(), '\\');
  EXPECT_TRUE(stdfs::exists(folder / "platform_tests") || stdfs::exists(folder / "platform_tests.exe"));
}

}  // namespace
