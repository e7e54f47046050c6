// New files that never replace what is there, so nothing is written through a planted link.
#include <gtest/gtest.h>

#include "platform/filesystem.h"
#include "support/tempdir.h"

namespace {

namespace stdfs = std::filesystem;
using testsupport::readFile;
using testsupport::writeFile;

// Fixture with a fresh temporary folder for each test; text() joins a bare name onto that folder
// and returns the full path as the string these tests pass to platform::fs.
class NewFileTest : public testing::Test {
 protected:
  std::string text(const std::string& name) const { return (dir.path() / name).string(); }
  testsupport::TempDir dir;
};

TEST_F(NewFileTest, CreatesOnlyWhereNothingIsAndNeverOverwrites) {
  std::error_code error;
  // The content holds a NUL byte, with its length of 3 given explicitly, so a write that stopped
  // at the first zero byte would read back as only "x".
  ASSERT_TRUE(platform::fs::createFile(text("a.bin"), std::string("x\0y", 3), error)) << error.message();
  EXPECT_EQ(readFile(dir.path() / "a.bin"), std::string("x\0y", 3));

  EXPECT_FALSE(platform::fs::createFile(text("a.bin"), "other", error));
  EXPECT_EQ(error, std::errc::file_exists);
  EXPECT_EQ(readFile(dir.path() / "a.bin"), std::string("x\0y", 3));

  // A copy onto its own source must fail, while the copy to b.bin has nothing in its way and must
  // carry all three bytes.
  EXPECT_FALSE(platform::fs::copyToNewFile(text("a.bin"), text("a.bin")));
  EXPECT_TRUE(platform::fs::copyToNewFile(text("a.bin"), text("b.bin")));
  EXPECT_EQ(readFile(dir.path() / "b.bin"), std::string("x\0y", 3));
  // A missing source fails without leaving even an empty c.bin behind.
  EXPECT_FALSE(platform::fs::copyToNewFile(text("missing"), text("c.bin")));
  EXPECT_FALSE(stdfs::exists(dir.path() / "c.bin"));

  // Expected to fail on every platform, so the backslashes are taken as folder separators and the
  // path runs through a folder that does not exist.
  EXPECT_FALSE(platform::fs::createFile(text("missing\\folder\\a.bin"), "x", error));
}

#ifndef _WIN32
TEST_F(NewFileTest, LinksAreNotWrittenThroughEvenDangling) {
  writeFile(dir.path() / "target.txt", "keep");
  // "link" names an existing file and "dangling" names one that does not, so creating through
  // either would write to its target; the checks below rule both out.
  stdfs::create_symlink(dir.path() / "target.txt", dir.path() / "link");
  stdfs::create_symlink(dir.path() / "nowhere.txt", dir.path() / "dangling");
  writeFile(dir.path() / "program", "#!/bin/sh\n");
  // owner_all | group_read is mode 0740, which no default gives, so the last check shows the copy
  // took the source's permissions.
  stdfs::permissions(dir.path() / "program", stdfs::perms::owner_all | stdfs::perms::group_read);

  std::error_code error;
  EXPECT_FALSE(platform::fs::createFile(text("link"), "evil", error));
  EXPECT_FALSE(platform::fs::createFile(text("dangling"), "evil", error));
  // A copy aimed at the dangling link fails as well and does not create nowhere.txt.
  EXPECT_FALSE(platform::fs::copyToNewFile(text("program"), text("dangling")));
  EXPECT_EQ(readFile(dir.path() / "target.txt"), "keep");
  EXPECT_FALSE(stdfs::exists(dir.path() / "nowhere.txt"));

  // The copy keeps what lets the program run.
  ASSERT_TRUE(platform::fs::copyToNewFile(text("program"), text("copy")));
  EXPECT_EQ(stdfs::status(dir.path() / "copy").permissions(), stdfs::status(dir.path() / "program").permissions());
}
#endif

}  // namespace
