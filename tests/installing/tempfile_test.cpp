/*
 * Tests install::writeTempFile against a TEMP variable pointed at a fresh folder for each test.
 * They check that an existing file, a link and a folder standing at the target name are handled as
 * the tests expect.
 */
#include "install/tempfile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/scopedenv.h"
#include "support/tempdir.h"

namespace {

namespace fs = std::filesystem;
using testsupport::readFile;
using testsupport::writeFile;

class TempFile : public testing::Test {
 protected:
  testsupport::TempDir temp;
  // Members are built in declaration order, so `temp` exists before its path is put into TEMP
  // here.
  platformtest::ScopedEnv tempVariable{"TEMP", temp.path().string()};
  testsupport::TempDir elsewhere;
};

TEST_F(TempFile, ReplacesWhatStoodThereFromItsFirstByte) {
  writeFile(temp.path() / "pitwrighta.gif", "a much longer old picture");
  const auto path = install::writeTempFile("pitwrighta.gif", "new");
  ASSERT_TRUE(path);
  EXPECT_EQ(readFile(temp.path() / "pitwrighta.gif"), "new");
  // The returned path joins TEMP and the name with a backslash on every platform, so the expected
  // text is joined by hand rather than with fs::path.
  EXPECT_EQ(*path, temp.path().string() + "\\pitwrighta.gif");
}

TEST_F(TempFile, ALinkIsReplacedAndWhatItPointsToStaysUntouched) {
#ifdef _WIN32
  GTEST_SKIP() << "no links to make: mingw's std::filesystem makes none, nor does Wine";
#endif
  const fs::path outside = elsewhere.path() / "precious.txt";
  writeFile(outside, "keep me");
  fs::create_symlink(outside, temp.path() / "pitwrighta.gif");
  ASSERT_TRUE(install::writeTempFile("pitwrighta.gif", "picture"));
  EXPECT_EQ(readFile(outside), "keep me");
  EXPECT_FALSE(fs::is_symlink(temp.path() / "pitwrighta.gif"));
  EXPECT_EQ(readFile(temp.path() / "pitwrighta.gif"), "picture");
}

TEST_F(TempFile, AFolderInTheWayFails) {
  fs::create_directory(temp.path() / "pitwrighta.gif");
  EXPECT_FALSE(install::writeTempFile("pitwrighta.gif", "picture"));
}

}  // namespace
