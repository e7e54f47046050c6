/*
 * Tests the groups.txt reader and writers in core/groups.h on a Data folder made by the fixture.
 * As the expected files show, the first line holds the active group number and the second the
 * record count. Each record is then a display name line followed by a folder name line, all ending
 * in CRLF. createGroups only fills a missing or empty file, and readGroups parses the file while
 * refusing bad folder lines, oversized files and non-regular files. appendGroup and setActiveGroup
 * rewrite the file, keeping the lines they do not change.
 */
#include "core/groups.h"

#include <gtest/gtest.h>

#include "support/gamefolder.h"

#ifndef _WIN32
#include <sys/stat.h>

#include "platform/scopedenv.h"
#endif

namespace {

using testsupport::readFile;
using testsupport::writeFile;

class GroupsTest : public testing::Test {
 protected:
  // Data must exist, since createGroups does not make it.
  void SetUp() override { std::filesystem::create_directories(dir_.path() / "Data"); }
  std::string gameDir() const { return testsupport::gameDirText(dir_.path()); }
  std::filesystem::path file() const { return dir_.path() / "Data" / "groups.txt"; }
  void writeGroups(const std::string& content) const { writeFile(file(), content); }
  std::string groups() const { return readFile(file()); }

  testsupport::TempDir dir_;
};

// Active group 1 and one record: Default, in folder DEFAULT.
const char* const kDefault = "1\r\n1\r\nDefault\r\nDEFAULT\r\n";

TEST_F(GroupsTest, CreateWritesDefaultWhenMissingOrEmpty) {
  core::createGroups(gameDir());
  EXPECT_EQ(groups(), kDefault);

  // An empty file counts as missing.
  writeGroups("");
  core::createGroups(gameDir());
  EXPECT_EQ(groups(), kDefault);
}

TEST_F(GroupsTest, CreateLeavesAnyOtherFileAlone) {
  // A bare CRLF or any other text is left alone, even when it is not a valid file.
  for (const std::string content : {"garbage", "\r\n", " 2\r\n 2\r\nA\r\nDEFAULT\r\nB\r\nCAR1"}) {
    writeGroups(content);
    core::createGroups(gameDir());
    EXPECT_EQ(groups(), content);
  }
}

TEST_F(GroupsTest, CreateWithoutDataFolderFailsSilently) {
  std::filesystem::remove(dir_.path() / "Data");
  core::createGroups(gameDir());
  EXPECT_FALSE(std::filesystem::exists(file()));
}

TEST_F(GroupsTest, ReadDefaultFile) {
  writeGroups(kDefault);
  const auto list = core::readGroups(gameDir());
  ASSERT_TRUE(list);
  EXPECT_EQ(list->activeNumber, 1);
  EXPECT_EQ(list->activePosition, 0);
  EXPECT_EQ(list->groupCount, 1);
  ASSERT_EQ(list->records.size(), 1u);
  EXPECT_EQ(list->records[0].displayName, "Default");
  EXPECT_EQ(list->records[0].folderName, "DEFAULT");
}

struct ActiveCase {
  const char* firstLine;
  long long position;
};

// Prints the first line in gtest messages in place of the struct's raw bytes.
void PrintTo(const ActiveCase& c, std::ostream* out) { *out << '"' << c.firstLine << '"'; }

class ActivePositionTest : public GroupsTest, public testing::WithParamInterface<ActiveCase> {};

TEST_P(ActivePositionTest, RoundsHalfToEven) {
  // Three records follow, so only the first line varies.
  writeGroups(std::string(GetParam().firstLine) + "\r\n 3\r\nA\r\nDEFAULT\r\nB\r\nCAR1\r\nC\r\nCAR2\r\n");
  const auto list = core::readGroups(gameDir());
  ASSERT_TRUE(list);
  EXPECT_EQ(list->activePosition, GetParam().position);
}

// The position is the number minus one, rounded half to even: 2.5 - 1 = 1.5 goes to 2, 3.5 - 1 =
// 2.5 to 2, and 1.5 - 1 = 0.5 to 0. A line that is no number gives -1 like 0, and 9 gives 8 though
// only three records exist.
INSTANTIATE_TEST_SUITE_P(FirstLines, ActivePositionTest,
                         testing::Values(ActiveCase{"1", 0}, ActiveCase{" 3", 2}, ActiveCase{"0", -1},
                                         ActiveCase{"none", -1}, ActiveCase{"2.5", 2}, ActiveCase{"3.5", 2},
                                         ActiveCase{"1.5", 0}, ActiveCase{"9", 8}, ActiveCase{"-2", -3}));

TEST_F(GroupsTest, ReadTakesAsManyRecordsAsTheCountSays) {
  // A count of 2.5 reads two records, and the trailing extra line is ignored.
  writeGroups("1\r\n2.5\r\nA\r\nDEFAULT\r\nB\r\nCAR1\r\nC\r\nCAR2\r\nextra");
  auto list = core::readGroups(gameDir());
  ASSERT_TRUE(list);
  ASSERT_EQ(list->records.size(), 2u);
  EXPECT_EQ(list->records[1].displayName, "B");
  EXPECT_EQ(list->records[1].folderName, "CAR1");

  writeGroups("1\r\n0\r\nA\r\nDEFAULT\r\n");
  list = core::readGroups(gameDir());
  ASSERT_TRUE(list);
  EXPECT_TRUE(list->records.empty());
}

TEST_F(GroupsTest, ReadFailsWhenTheFileEndsEarly) {
  // A count above the records present, a record without its folder line, no count line and an
  // empty file all fail, as does no file.
  for (const char* content : {"1\r\n3\r\nA\r\nDEFAULT\r\nB\r\nCAR1\r\n", "1\r\n1\r\nA\r\n", "1\r\n", ""}) {
    writeGroups(content);
    EXPECT_FALSE(core::readGroups(gameDir())) << content;
  }
  std::filesystem::remove(file());
  EXPECT_FALSE(core::readGroups(gameDir()));
}

// A group's folder is one name in Data: anything else would let a switch move Data\Cars out of
// the game, or bring a folder from elsewhere in as it. The file is refused, naming the line.
struct FolderLineCase {
  const char* name;
  std::string folder;
};

class GroupsFolderLine : public GroupsTest, public testing::WithParamInterface<FolderLineCase> {};

TEST_P(GroupsFolderLine, RefusesTheFileNamingTheLine) {
  writeGroups(" 2\r\n 2\r\nDefault\r\nDEFAULT\r\nElsewhere\r\n" + GetParam().folder + "\r\n");
  core::Text fault;
  EXPECT_FALSE(core::readGroups(gameDir(), fault));
  // The fault names the line and the file's path as groupsFilePath gives it.
  EXPECT_TRUE(core::english(fault).starts_with("Line 6 of " + core::groupsFilePath(gameDir()) + " is not the name of a folder in Data"))
      << core::english(fault);
  // isGroupFolderName refuses the same name, so the two checks agree.
  EXPECT_FALSE(core::isGroupFolderName(GetParam().folder));
}

INSTANTIATE_TEST_SUITE_P(
    Groups, GroupsFolderLine,
    testing::Values(FolderLineCase{"UpAndOut", "..\\..\\..\\..\\outside"}, FolderLineCase{"Parent", ".."},
                    FolderLineCase{"Itself", "."}, FolderLineCase{"Slash", "CAR1/../../x"},
                    FolderLineCase{"Backslash", "Cars\\NSX1"}, FolderLineCase{"Drive", "C:"},
                    FolderLineCase{"Absolute", "/tmp"}, FolderLineCase{"Empty", ""},
                    FolderLineCase{"Device", "NUL"}, FolderLineCase{"DeviceWithExtension", "com1.txt"},
                    FolderLineCase{"ControlCharacter", "CAR\x01"}, FolderLineCase{"Delete", "CAR\x7f"},
                    FolderLineCase{"TrailingDot", "CAR1."}, FolderLineCase{"TrailingSpace", "CAR1 "},
                    FolderLineCase{"Wildcard", "CAR*"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GroupFolderName, NamesAFolderInData) {
  // CONSOLE and COM10 pass though NUL and com1.txt fail, so device names are matched whole and
  // COM10 is not one of them. Non-ASCII UTF-8 and a dot inside the name are accepted.
  for (const char* name : {"DEFAULT", "CAR1", "CAR12", "My Cars", "Caf\xc3\xa9", "a.b", "CONSOLE", "COM10"}) {
    EXPECT_TRUE(core::isGroupFolderName(name)) << name;
  }
}

TEST_F(GroupsTest, TheFaultIsEmptyWhenTheFileOnlyEndsEarly) {
  writeGroups("1\r\n3\r\nA\r\nDEFAULT\r\n");
  core::Text fault;
  EXPECT_FALSE(core::readGroups(gameDir(), fault));
  // An empty fault tells a short file apart from a bad folder line.
  EXPECT_EQ(core::english(fault), "");
}

// 30 MB of line feeds took 2 GB as lines; a groups file is a few hundred bytes.
TEST_F(GroupsTest, ALargerFileIsNotRead) {
  // kDefault plus kMostGroupsBytes line feeds is over the limit by the length of kDefault.
  writeGroups(kDefault + std::string(core::kMostGroupsBytes, '\n'));
  const std::string before = groups();
  core::Text fault;
  EXPECT_FALSE(core::readGroups(gameDir(), fault));
  EXPECT_EQ(core::english(fault), core::groupsFilePath(gameDir()) + ": it is larger than 256 KB.");
  // The writers refuse the oversized file too.
  EXPECT_FALSE(core::setActiveGroup(gameDir(), 1));
  EXPECT_FALSE(core::appendGroup(gameDir(), "More"));
  // Its first line is there: start-up leaves it as it is.
  core::createGroups(gameDir());
  EXPECT_EQ(groups(), before);
}

#ifndef _WIN32
TEST_F(GroupsTest, AFifoIsNotWaitedOn) {
  // A FIFO would block an open for reading until a writer came.
  ASSERT_EQ(::mkfifo(file().c_str(), 0600), 0);
  core::Text fault;
  EXPECT_FALSE(core::readGroups(gameDir(), fault));
  EXPECT_EQ(core::english(fault), core::groupsFilePath(gameDir()) + ": it is not a regular file.");
  EXPECT_FALSE(core::setActiveGroup(gameDir(), 1));
  core::createGroups(gameDir());
  // createGroups does not replace the FIFO.
  EXPECT_TRUE(std::filesystem::is_fifo(file()));
}
#endif

TEST_F(GroupsTest, AppendAddsRecordsWithNumberedFolders) {
  writeGroups(kDefault);
  // The new folder is CAR plus the old count, and the count is rewritten with a leading space.
  EXPECT_EQ(core::appendGroup(gameDir(), "Muscle cars"), "CAR1");
  EXPECT_EQ(groups(), "1\r\n 2\r\nDefault\r\nDEFAULT\r\nMuscle cars\r\nCAR1\r\n");
  // An empty display name is allowed and is written as an empty line.
  EXPECT_EQ(core::appendGroup(gameDir(), ""), "CAR2");
  EXPECT_EQ(groups(), "1\r\n 3\r\nDefault\r\nDEFAULT\r\nMuscle cars\r\nCAR1\r\n\r\nCAR2\r\n");
  const auto list = core::readGroups(gameDir());
  ASSERT_TRUE(list);
  EXPECT_EQ(list->records.size(), 3u);
}

TEST_F(GroupsTest, AppendTrustsTheCountLine) {
  writeGroups("1\r\n 7 \r\nA\r\nDEFAULT");
  // The folder number comes from the count line, here 7, not from the one record present. The
  // missing CRLF after DEFAULT is added before the new record.
  EXPECT_EQ(core::appendGroup(gameDir(), "B"), "CAR7");
  EXPECT_EQ(groups(), "1\r\n 8\r\nA\r\nDEFAULT\r\nB\r\nCAR7\r\n");

  writeGroups("1\r\nfoo\r\n");
  // A count that is no number gives CAR0.
  EXPECT_EQ(core::appendGroup(gameDir(), "B"), "CAR0");
}

TEST_F(GroupsTest, AppendRefusesShortOrMissingFile) {
  writeGroups("1\r\n");
  // A file without a count line is left untouched, and a missing file is not created.
  EXPECT_FALSE(core::appendGroup(gameDir(), "B"));
  EXPECT_EQ(groups(), "1\r\n");
  std::filesystem::remove(file());
  EXPECT_FALSE(core::appendGroup(gameDir(), "B"));
  EXPECT_FALSE(std::filesystem::exists(file()));
}

TEST_F(GroupsTest, SetActiveChangesOnlyTheFirstLine) {
  writeGroups("1\r\n 2\r\nDefault\r\nDEFAULT\r\nB\r\nCAR1\r\n\r\nextra");
  // The first line becomes the number with a leading space. Every other line is kept, and the last
  // gains a CRLF.
  EXPECT_TRUE(core::setActiveGroup(gameDir(), 2));
  EXPECT_EQ(groups(), " 2\r\n 2\r\nDefault\r\nDEFAULT\r\nB\r\nCAR1\r\n\r\nextra\r\n");
  EXPECT_TRUE(core::setActiveGroup(gameDir(), 1));
  EXPECT_EQ(groups(), " 1\r\n 2\r\nDefault\r\nDEFAULT\r\nB\r\nCAR1\r\n\r\nextra\r\n");
}

TEST_F(GroupsTest, SetActiveFailsWithoutFile) {
  EXPECT_FALSE(core::setActiveGroup(gameDir(), 1));
  EXPECT_FALSE(std::filesystem::exists(file()));
}

TEST_F(GroupsTest, RewriteLeavesNoTemporaryFileBehind) {
  writeGroups(kDefault);
  ASSERT_TRUE(core::appendGroup(gameDir(), "B"));
  ASSERT_TRUE(core::setActiveGroup(gameDir(), 2));
  // Only groups.txt remains after both writes.
  EXPECT_EQ(testsupport::entryNames(dir_.path() / "Data"), std::vector<std::string>{"groups.txt"});
}

// Windows refuses to replace a read-only groups file; so must every system.
TEST_F(GroupsTest, ReadOnlyFileIsNotRewritten) {
  writeGroups(kDefault);
  std::filesystem::permissions(file(), std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                           std::filesystem::perms::others_write,
                               std::filesystem::perm_options::remove);
  // On POSIX, a rename over a read-only file succeeds when the folder is writable, so refusing
  // here takes a check of its own.
  EXPECT_FALSE(core::setActiveGroup(gameDir(), 2));
  EXPECT_FALSE(core::appendGroup(gameDir(), "Rally"));
  EXPECT_EQ(groups(), kDefault);
  // The permissions are left as they were.
  EXPECT_EQ(std::filesystem::status(file()).permissions() & std::filesystem::perms::owner_write,
            std::filesystem::perms::none);
}

#ifndef _WIN32
// Display names are ANSI text as Windows tools write them; folder names pass as they are.
TEST_F(GroupsTest, DisplayNamesAreInThePrefixCodePage) {
  platformtest::ScopedWinePrefix prefix(testsupport::makePrefix(dir_.path(), testsupport::hiveWithCodePage("1252")));
  writeGroups("1\r\n1\r\nCaf\xE9\r\nDEFAULT\r\n");
  // Ł and ź have no place in code page 1252 and are written as ?, while ó is written as its 1252
  // byte. The folder name stays as given.
  ASSERT_EQ(core::appendGroup(gameDir(), "Rallye Łódź"), "CAR1");
  EXPECT_EQ(groups(), "1\r\n 2\r\nCaf\xE9\r\nDEFAULT\r\nRallye ?\xF3" "d?\r\nCAR1\r\n");
  const auto list = core::readGroups(gameDir());
  ASSERT_TRUE(list);
  ASSERT_EQ(list->records.size(), 2u);
  // Reading converts back, so the written ? marks stay in the name.
  EXPECT_EQ(list->records[0].displayName, "Café");
  EXPECT_EQ(list->records[1].displayName, "Rallye ?ód?");
}
#endif

}  // namespace
