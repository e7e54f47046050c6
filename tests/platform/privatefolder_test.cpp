// A folder of the program's own inside TEMP, made new and removed whole: real folders, real links.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "platform/environment.h"
#include "platform/filesystem.h"
#include "support/snapshot.h"
#include "support/tempdir.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

namespace stdfs = std::filesystem;
using testsupport::TempDir;

// Twenty calls with one parent must give twenty folders that each exist and sit directly in that
// parent; the set's size catches any name given twice.
TEST(PrivateFolder, EachIsNewAndInsideItsParent) {
  TempDir temp;
  std::set<std::string> made;
  for (int i = 0; i < 20; ++i) {
    const std::string folder = platform::makePrivateFolder(temp.path().string());
    ASSERT_FALSE(folder.empty());
    // nativePath turns the returned text back into a path, and its parent must be the given folder
    // itself, not one deeper.
    EXPECT_EQ(platform::fs::nativePath(folder).parent_path(), temp.path());
    EXPECT_TRUE(platform::fs::isFolder(folder));
    made.insert(folder);
  }
  EXPECT_EQ(made.size(), 20u);
}

TEST(PrivateFolder, NoneWithoutAParent) {
  TempDir temp;
  // An empty parent, a missing one and a regular file each give the empty string, which is how
  // failure is told.
  EXPECT_EQ(platform::makePrivateFolder(""), "");
  EXPECT_EQ(platform::makePrivateFolder((temp.path() / "gone").string()), "");
  testsupport::writeFile(temp.path() / "file", "x");
  EXPECT_EQ(platform::makePrivateFolder((temp.path() / "file").string()), "");
}

#ifndef _WIN32
// Closed to everyone else and ours, whatever the umask, as the private TEMP is.
TEST(PrivateFolder, ClosedToEveryoneElse) {
  TempDir temp;
  // Under umask(0) a requested mode such as 0777 would pass unchanged, so a 0700 result shows the
  // mode does not depend on the umask; the old mask is restored at once.
  const mode_t old = ::umask(0);
  const std::string folder = platform::makePrivateFolder(temp.path().string());
  ::umask(old);
  struct stat info;
  // lstat rather than stat, so a link in the folder's place would show as a link and fail the mode
  // check.
  ASSERT_EQ(::lstat(platform::fs::nativePath(folder).c_str(), &info), 0);
  // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the file
  // type, so only owner read, write and execute passes.
  EXPECT_EQ(info.st_mode & 07777, 0700u);
  EXPECT_EQ(info.st_uid, ::geteuid());
}
#endif

// Everything in the folder goes, read-only files and folders within folders too.
TEST(RemoveTree, RemovesTheFolderWhole) {
  TempDir temp;
  testsupport::makeTree(temp.path(), {{"kept.txt", "k"},
                                      {"tree/car.viv", "VIV"},
                                      {"tree/readonly.txt", "r"},
                                      {"tree/sub/deeper/file.txt", "f"},
                                      {"tree/empty/", ""}});
  // The tree holds a read-only file that must go as well; on Windows a read-only file cannot be
  // deleted as it stands.
  stdfs::permissions(temp.path() / "tree" / "readonly.txt", stdfs::perms::owner_read);

  // The tree has nested, empty and read-only entries; all must go and kept.txt beside it must
  // stay.
  EXPECT_TRUE(platform::fs::removeTree((temp.path() / "tree").string()));

  EXPECT_EQ(testsupport::snapshot(temp.path()), (testsupport::Snapshot{{"kept.txt", "k"}}));
  // Removing the tree again, now that nothing is there, returns false.
  EXPECT_FALSE(platform::fs::removeTree((temp.path() / "tree").string()));
}

#ifndef _WIN32
// plant adds links inside the tree or swaps the tree itself, given the tree and the outside folder
// whose contents must survive.
struct LinkCase {
  const char* name;
  std::function<void(const stdfs::path& tree, const stdfs::path& outside)> plant;
};

void PrintTo(const LinkCase& row, std::ostream* out) { *out << row.name; }

class RemoveTreeLinks : public testing::TestWithParam<LinkCase> {};

// A link in the tree goes as a link: nothing it names outside is touched.
TEST_P(RemoveTreeLinks, NeverFollowsALinkOut) {
  TempDir temp;
  const stdfs::path tree = temp.path() / "tree";
  const stdfs::path outside = temp.path() / "outside";
  testsupport::makeTree(temp.path(), {{"tree/car.viv", "VIV"}, {"outside/keep.txt", "keep"}, {"outside/in/x", "x"}});
  GetParam().plant(tree, outside);
  // The snapshot is taken after planting, so the comparison sees only what the removal changed
  // outside.
  const auto before = testsupport::snapshot(outside);

  EXPECT_TRUE(platform::fs::removeTree(tree.string()));

  // symlink_status does not follow links, so a tree left behind as a live or dangling link would
  // still count as present.
  EXPECT_FALSE(stdfs::exists(stdfs::symlink_status(tree)));
  EXPECT_EQ(testsupport::snapshot(outside), before);
}

INSTANTIATE_TEST_SUITE_P(
    Links, RemoveTreeLinks,
    testing::Values(
        LinkCase{"ToAFile", [](const stdfs::path& t, const stdfs::path& o) { stdfs::create_symlink(o / "keep.txt", t / "l"); }},
        LinkCase{"ToAFolder",
                 [](const stdfs::path& t, const stdfs::path& o) { stdfs::create_directory_symlink(o, t / "l"); }},
        LinkCase{"ToAFolderDeeper",
                 [](const stdfs::path& t, const stdfs::path& o) {
                   stdfs::create_directories(t / "a" / "b");
                   // The link sits two folders down, so the removal must treat links as links at
                   // every depth, not only at the top.
                   stdfs::create_directory_symlink(o / "in", t / "a" / "b" / "l");
                 }},
        LinkCase{"Dangling",
                 [](const stdfs::path& t, const stdfs::path& o) { stdfs::create_symlink(o / "missing", t / "l"); }},
        // The folder itself swapped for a link: the link goes, what it names stays.
        LinkCase{"InTheFoldersPlace",
                 [](const stdfs::path& t, const stdfs::path& o) {
                   stdfs::remove_all(t);
                   stdfs::create_directory_symlink(o, t);
                 }}),
    [](const auto& info) { return std::string(info.param.name); });
#endif

}  // namespace
