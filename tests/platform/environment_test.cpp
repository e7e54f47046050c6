#include "platform/environment.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/scopedenv.h"
#include "support/tempdir.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

namespace stdfs = std::filesystem;
using platformtest::ScopedEnv;
using testsupport::TempDir;

class EnvironmentTemp : public ::testing::TestWithParam<const char*> {};

TEST_P(EnvironmentTemp, TempIsUsedUnchanged) {
  ScopedEnv temp{"TEMP", GetParam()};
  EXPECT_EQ(platform::tempFolder(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(EnvironmentValues, EnvironmentTemp,
                         ::testing::Values("C:\\Users\\Me\\AppData\\Local\\Temp", "/var/tmp/with space/",
                                           "relative\\not\\checked"));

#ifndef _WIN32
stdfs::perms modeOf(const stdfs::path& path) { return stdfs::symlink_status(path).permissions(); }

class EnvironmentPrivateTemp : public ::testing::TestWithParam<std::optional<std::string>> {};

TEST_P(EnvironmentPrivateTemp, CreatedOursWithoutTemp) {
  TempDir runtime;
  ScopedEnv temp{"TEMP", GetParam()};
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

TEST(EnvironmentPrivateTempFallback, UnderTmpWithoutRuntimeFolder) {
  ScopedEnv temp{"TEMP", std::nullopt};
  ScopedEnv xdg{"XDG_RUNTIME_DIR", std::nullopt};
  const stdfs::path folder = "/tmp/pitwright-" + std::to_string(::geteuid());
  const bool existed = stdfs::exists(stdfs::symlink_status(folder));
  EXPECT_EQ(platform::tempFolder(), folder.string());
  EXPECT_TRUE(stdfs::is_directory(stdfs::symlink_status(folder)));
  EXPECT_EQ(modeOf(folder), stdfs::perms::owner_all);
  if (!existed) stdfs::remove(folder);
}

struct UnsafeCase {
  const char* name;
  std::function<void(const stdfs::path& folder, const stdfs::path& elsewhere)> plant;
};

class EnvironmentUnsafeTemp : public ::testing::TestWithParam<UnsafeCase> {};

TEST_P(EnvironmentUnsafeTemp, IsNotUsed) {
  TempDir runtime;
  ScopedEnv temp{"TEMP", std::nullopt};
  ScopedEnv xdg{"XDG_RUNTIME_DIR", runtime.path().string()};
  const auto elsewhere = runtime.path() / "elsewhere";
  stdfs::create_directory(elsewhere);
  stdfs::permissions(elsewhere, stdfs::perms::owner_all);
  GetParam().plant(runtime.path() / "pitwright", elsewhere);
  if (HasFatalFailure() || IsSkipped()) return;
  EXPECT_EQ(platform::tempFolder(), "");
  EXPECT_TRUE(stdfs::is_empty(elsewhere));
}

INSTANTIATE_TEST_SUITE_P(
    EnvironmentPlants, EnvironmentUnsafeTemp,
    ::testing::Values(
        UnsafeCase{"LinkToOurOwnFolder",
                   [](const stdfs::path& folder, const stdfs::path& elsewhere) {
                     stdfs::create_directory_symlink(elsewhere, folder);
                   }},
        UnsafeCase{"DanglingLink",
                   [](const stdfs::path& folder, const stdfs::path& elsewhere) {
                     stdfs::create_directory_symlink(elsewhere / "missing", folder);
                   }},
        UnsafeCase{"OpenToOthers",
                   [](const stdfs::path& folder, const stdfs::path&) {
                     stdfs::create_directory(folder);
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
                     if (::geteuid() != 0) GTEST_SKIP() << "only root can give a folder away";
                     stdfs::create_directory(folder);
                     stdfs::permissions(folder, stdfs::perms::owner_all);
                     ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0);
                   }}),
    [](const auto& info) { return std::string(info.param.name); });
#endif

TEST(EnvironmentProgramFolder, HoldsThisProgram) {
  const stdfs::path folder = platform::programFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_TRUE(folder.is_absolute());
  EXPECT_NE(folder.string().back(), '/');
  EXPECT_NE(folder.string().back(), '\\');
  EXPECT_TRUE(stdfs::exists(folder / "platform_tests") || stdfs::exists(folder / "platform_tests.exe"));
}

}  // namespace
