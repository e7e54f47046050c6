/*
 * Checks that platform::fs::pathText turns a native path into Windows path text for the active
 * Wine prefix, and that platform::fs::nativePath turns that text back into the same place. The
 * parameterized cases build a prefix whose drive letters are links in dosdevices, then expect the
 * letter of the drive whose folder holds the path most closely, with Z: on the file-system root as
 * the last resort. Separate tests cover a path that no drive reaches, a prefix whose c: link is
 * gone, and Windows paths whose slashes become backslashes.
 */
#include <gtest/gtest.h>

#include "platform/filesystem.h"
#include "platform/scopedenv.h"
#include "support/gamefolder.h"

namespace {

namespace fs = platform::fs;
namespace stdfs = std::filesystem;
using testsupport::makeTree;
using testsupport::TempDir;

#ifndef _WIN32
struct TextCase {
  const char* name;
  const char* native;    // below the temporary folder
  const char* expected;  // "<root>" stands for the temporary folder with backslashes
};

void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

// A prefix with C: on drive_c, D: on a folder beside it and Z: on the file-system root.
class PathText : public testing::TestWithParam<TextCase> {
 protected:
  void SetUp() override {
    makeTree(prefix, {{"drive_c/users/player/Downloads/elise.qfs", "q"}});
    makeTree(temp.path(), {{"ddrive/Games/car.viv", "v"}, {"elsewhere/car.viv", "v"}});
    // Drive letters are links under dosdevices, as in a Wine prefix; z: names "/", so every path
    // lies under at least that drive.
    stdfs::create_directory_symlink(temp.path() / "ddrive", prefix / "dosdevices" / "d:");
    stdfs::create_directory_symlink("/", prefix / "dosdevices" / "z:");
    // users-link reaches drive_c/users by another route, so that the ThroughALink case must
    // resolve links before it picks a drive.
    stdfs::create_directory_symlink(prefix / "drive_c" / "users", temp.path() / "users-link");
  }

  std::string expand(std::string text) const {
    // canonical resolves any link in the temporary folder's own path, since pathText resolves
    // links as well, and the slashes then become backslashes to fit Windows text.
    std::string root = stdfs::canonical(temp.path()).string();
    for (char& c : root) c = c == '/' ? '\\' : c;
    // Only the first "<root>" is replaced; 6 is that marker's length.
    if (const auto at = text.find("<root>"); at != std::string::npos) text.replace(at, 6, root);
    return text;
  }

  TempDir temp;
  stdfs::path prefix = testsupport::makePrefix(temp.path(), "");
  platformtest::ScopedWinePrefix usePrefix{prefix};
};

TEST_P(PathText, NamesTheDriveThatHoldsThePathMostClosely) {
  const stdfs::path native = temp.path() / GetParam().native;
  const std::string text = fs::pathText(native);
  EXPECT_EQ(text, expand(GetParam().expected));
  // The text leads back to the same place.
  EXPECT_EQ(stdfs::weakly_canonical(fs::nativePath(text)), stdfs::weakly_canonical(native));
}

// In OnlyTheRootDrive, elsewhere/ lies under no drive but z:, so the expected text is Z: followed
// by the whole canonical path with backslashes.
INSTANTIATE_TEST_SUITE_P(
    Cases, PathText,
    testing::Values(
        TextCase{"DriveC", "prefix/drive_c/users/player/Downloads/elise.qfs", "C:\\users\\player\\Downloads\\elise.qfs"},
        TextCase{"DriveRoot", "prefix/drive_c", "C:\\"},
        TextCase{"FileNotThereYet", "prefix/drive_c/users/new.viv", "C:\\users\\new.viv"},
        TextCase{"ThroughALink", "users-link/player/Downloads/elise.qfs", "C:\\users\\player\\Downloads\\elise.qfs"},
        TextCase{"OtherDrive", "ddrive/Games/car.viv", "D:\\Games\\car.viv"},
        TextCase{"OnlyTheRootDrive", "elsewhere/car.viv", "Z:<root>\\elsewhere\\car.viv"}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

TEST(PathTextWithoutDrive, KeepsTheNativePath) {
  TempDir temp;
  const stdfs::path prefix = testsupport::makePrefix(temp.path(), "");
  makeTree(temp.path(), {{"elsewhere/car.viv", "v"}});
  platformtest::ScopedWinePrefix usePrefix{prefix};
  const stdfs::path native = temp.path() / "elsewhere" / "car.viv";
  // Without the z: link that the fixture above adds, no drive reaches elsewhere/, so the native
  // path comes back unchanged.
  EXPECT_EQ(fs::pathText(native), native.string());
}

TEST(PathTextWithoutDosdevices, DriveCIsDriveC) {
  TempDir temp;
  const stdfs::path prefix = testsupport::makePrefix(temp.path(), "");
  // Even with the c: link gone, drive_c itself still maps to C:.
  stdfs::remove(prefix / "dosdevices" / "c:");
  makeTree(prefix, {{"drive_c/Downloads/car.viv", "v"}});
  platformtest::ScopedWinePrefix usePrefix{prefix};
  EXPECT_EQ(fs::pathText(prefix / "drive_c" / "Downloads" / "car.viv"), "C:\\Downloads\\car.viv");
}
#else
TEST(PathText, WindowsPathsGetBackslashes) {
  // Forward slashes become backslashes and backslashes stay as they are, so both spellings give
  // the same text.
  EXPECT_EQ(fs::pathText(stdfs::path(L"C:/pics/wall.qfs")), "C:\\pics\\wall.qfs");
  EXPECT_EQ(fs::pathText(stdfs::path(L"C:\\pics\\wall.qfs")), "C:\\pics\\wall.qfs");
}
#endif

}  // namespace
