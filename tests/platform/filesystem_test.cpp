/*
 * Tests the platform file layer through game-style path texts. On POSIX, Windows-style texts are
 * mapped into a Wine prefix. The suites also cover listing folders by wildcard and attribute
 * flags, folder and file operations, reading and writing lines and bytes, and atomic replacement.
 * Most tests build a tree in a TempDir with makeTree, turn its path into a game text with
 * gameDirText, call a platform::fs function, and compare both its result and a snapshot of the
 * folder afterwards. Platform blocks split the checks: POSIX covers links, FIFOs and permission
 * bits, and Windows covers file attributes.
 */
#include "platform/filesystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/scopedenv.h"
#include "support/gamefolder.h"
#include "support/tempdir.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <sstream>
#endif

namespace {

namespace fs = platform::fs;
namespace stdfs = std::filesystem;
using testsupport::entryNames;
using testsupport::gameDirText;
using testsupport::makeTree;
using testsupport::readFile;
using testsupport::TempDir;
using testsupport::Tree;
using testsupport::writeFile;
using Names = std::vector<std::string>;

// Everything below `root`, sorted: folders as "path/", files as "path=content".
Names snapshot(const stdfs::path& root) {
  Names entries;
  // Walks every depth. Folders get a trailing slash so an empty folder still shows, and files
  // carry their content so one changed byte changes the snapshot.
  for (const auto& entry : stdfs::recursive_directory_iterator(root)) {
    // generic_string gives forward slashes on every platform, so the expected names in the tables
    // are written once for both.
    const std::string name = entry.path().lexically_relative(root).generic_string();
    entries.push_back(entry.is_directory() ? name + "/" : name + "=" + readFile(entry.path()));
  }
  // recursive_directory_iterator promises no order, so sorting makes the comparison independent of
  // the filesystem.
  std::sort(entries.begin(), entries.end());
  return entries;
}

// Takes the names by value and sorts the copy, since listFolder gives its names in no promised
// order.
Names sorted(Names names) {
  std::sort(names.begin(), names.end());
  return names;
}

// Removes only the write bits for owner, group and others, leaving read and execute, so the file
// can still be read and copied.
void makeReadOnly(const stdfs::path& file) {
  stdfs::permissions(file, stdfs::perms::owner_write | stdfs::perms::group_write | stdfs::perms::others_write,
                     stdfs::perm_options::remove);
}

// Names starting with a dot are hidden on POSIX systems; Windows needs the attribute.
void makeHidden([[maybe_unused]] const stdfs::path& entry) {
#ifdef _WIN32
  // ORs the hidden flag into the present attributes so any others already set on the entry are
  // kept.
  SetFileAttributesW(entry.c_str(), GetFileAttributesW(entry.c_str()) | FILE_ATTRIBUTE_HIDDEN);
#endif
}

// ---- Path texts mapped into a Wine prefix

#ifndef _WIN32
struct MappingCase {
  // Test name shown by gtest in the generated case name, so it holds letters only.
  const char* name;
  const char* text;      // "<root>" stands for the temporary folder
  const char* expected;  // below the temporary folder
};

// Builds a prefix with a C: tree and a D: drive link before each case, and points the process at
// that prefix for the test's lifetime.
class FileSystemMapping : public ::testing::TestWithParam<MappingCase> {
 protected:
  void SetUp() override {
    // Both x/Data and x/DATA exist, so a case can check that an exact spelling wins over a
    // case-folded match.
    makeTree(prefix, {{"drive_c/Program Files/EA GAMES/NFSHS/Data/Cars/NSX1/", ""},
                      {"drive_c/x/Data/", ""},
                      {"drive_c/x/DATA/", ""}});
    // ddrive sits outside the prefix and is reachable only through the d: link made next. The game
    // tree serves the absolute POSIX cases.
    makeTree(temp.path(), {{"ddrive/Games/", ""}, {"game/Data/Cars/", ""}});
    // Puts the d: link in dosdevices, so a D: text resolves by following that link the way Wine
    // does.
    stdfs::create_directory_symlink(temp.path() / "ddrive", prefix / "dosdevices" / "d:");
  }

  // Replaces only the first "<root>" with the temporary folder; 6 is the length of that marker.
  std::string expand(std::string text) const {
    if (const auto at = text.find("<root>"); at != std::string::npos) text.replace(at, 6, temp.path().string());
    return text;
  }

  // Members initialize in declaration order: temp must exist before makePrefix builds inside it,
  // and usePrefix needs prefix. Destruction runs in reverse, so the prefix setting is restored
  // before the folder goes.
  TempDir temp;
  stdfs::path prefix = testsupport::makePrefix(temp.path(), "");
  platformtest::ScopedWinePrefix usePrefix{prefix};
};

TEST_P(FileSystemMapping, ResolvesLikeWine) {
  const auto& param = GetParam();
  // weakly_canonical on both sides resolves the d: link and trailing separators, so a mapping that
  // ends in a name not yet on disk still compares equal.
  EXPECT_EQ(stdfs::weakly_canonical(fs::nativePath(expand(param.text))),
            stdfs::weakly_canonical(temp.path() / param.expected));
}

// Cases cover case folding, mixed and repeated separators, a drive root and another drive. They
// also check that an exact match beats a folded one, that names not on disk keep the given
// spelling, and absolute POSIX texts with backslashes.
INSTANTIATE_TEST_SUITE_P(
    FileSystemTexts, FileSystemMapping,
    ::testing::Values(
        MappingCase{"DriveThroughDosdevices", "C:\\Program Files\\EA GAMES\\NFSHS\\Data\\Cars\\NSX1",
                    "prefix/drive_c/Program Files/EA GAMES/NFSHS/Data/Cars/NSX1"},
        MappingCase{"OtherCaseAndSlashes", "c:/program files/ea games/nfshs/DATA/cars/nsx1",
                    "prefix/drive_c/Program Files/EA GAMES/NFSHS/Data/Cars/NSX1"},
        MappingCase{"RepeatedSeparators", "C:\\\\Program Files\\/EA GAMES\\\\NFSHS\\Data\\\\",
                    "prefix/drive_c/Program Files/EA GAMES/NFSHS/Data"},
        MappingCase{"DriveRoot", "C:\\", "prefix/drive_c"},
        MappingCase{"OtherDrive", "d:\\GAMES\\new", "ddrive/Games/new"},
        MappingCase{"ExactMatchBeforeFolded", "C:\\x\\DATA", "prefix/drive_c/x/DATA"},
        MappingCase{"ExactMatchBeforeFoldedOther", "C:\\X\\Data", "prefix/drive_c/x/Data"},
        MappingCase{"MissingNamesKeptAsGiven", "C:\\Program Files\\Missing\\data\\CARS",
                    "prefix/drive_c/Program Files/Missing/data/CARS"},
        MappingCase{"NewNameInExistingFolder", "C:\\x\\Data\\NEW1", "prefix/drive_c/x/Data/NEW1"},
        MappingCase{"AbsolutePosixText", "<root>/game\\DATA\\cars\\", "game/Data/Cars"},
        MappingCase{"AbsolutePosixTextNewName", "<root>/GAME\\data\\Cars\\nsx1", "game/Data/Cars/nsx1"}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a c: link, C: still maps to drive_c. The existing Games folder is matched ignoring case,
// and the absent last name keeps its given spelling.
TEST(FileSystemMappingFallback, DriveCWithoutDosdevicesLink) {
  TempDir temp;
  const auto prefix = testsupport::makePrefix(temp.path(), "");
  makeTree(prefix, {{"drive_c/Games/", ""}});
  // Removes the c: link so the mapping cannot go through dosdevices for this drive.
  stdfs::remove(prefix / "dosdevices" / "c:");
  platformtest::ScopedWinePrefix usePrefix{prefix};
  EXPECT_EQ(fs::nativePath("C:\\games\\NFSHS"), prefix / "drive_c" / "Games" / "NFSHS");
}

// Reading, listing and creating all accept a mixed-case Windows text and reach the real entries
// through the same mapping.
TEST(FileSystemMappingFallback, OperationsGoThroughTheMapping) {
  TempDir temp;
  const auto prefix = testsupport::makePrefix(temp.path(), "");
  makeTree(prefix, {{"drive_c/Games/NFSHS/Data/Cars/NSX1/id.txt", "Acura NSX\r\n"}});
  platformtest::ScopedWinePrefix usePrefix{prefix};
  // The CR LF at the end of the file's line is not part of what readFirstLine returns.
  EXPECT_EQ(fs::readFirstLine("C:\\GAMES\\nfshs\\data\\cars\\nsx1\\ID.TXT"), "Acura NSX");
  EXPECT_EQ(fs::listFolder("c:\\games\\nfshs\\data\\cars\\*.*", fs::Directory), Names{"NSX1"});
  EXPECT_TRUE(fs::createFolder("C:\\games\\nfshs\\data\\cars\\F355"));
  EXPECT_TRUE(stdfs::is_directory(prefix / "drive_c/Games/NFSHS/Data/Cars/F355"));
}
#else
// On Windows, nativePath only converts the UTF-8 text to a wide path; letters, case and separators
// are left as given.
TEST(FileSystemMapping, WindowsTextsAreUsedAsTheyAre) {
  EXPECT_EQ(fs::nativePath("C:\\Games\\Caf\xc3\xa9\\nfshs.exe").wstring(), L"C:\\Games\\Caf\u00e9\\nfshs.exe");
}
#endif

// ---- Listing a folder

struct ListCase {
  const char* name;
  const char* pattern;  // below the listed folder
  // Bit mask of fs flags: fs::Normal alone lists plain files, and each added flag widens the set
  // rather than replacing it.
  unsigned attributes;
  Names expected;
};

// Every case lists the same tree: files with and without an extension, a hidden file and a hidden
// folder, a subfolder holding a file, and a folder with a dot in its name.
class FileSystemList : public ::testing::TestWithParam<ListCase> {
 protected:
  void SetUp() override {
    makeTree(temp.path(), {{"a.txt", "1"},
                           {"B.TXT", "2"},
                           {"noext", "3"},
                           {".hidden", "4"},
                           {"Sub/inner.txt", "5"},
                           {"other.dir/", ""},
                           {".hiddendir/", ""}});
    // On POSIX the leading dot already hides these two; on Windows makeHidden sets the attribute.
    makeHidden(temp.path() / ".hidden");
    makeHidden(temp.path() / ".hiddendir");
  }
  TempDir temp;
};

TEST_P(FileSystemList, FiltersByPatternAndAttributes) {
  const auto& param = GetParam();
  // The pattern is appended to the folder text, so it may carry its own subfolder part, as
  // FolderPartIgnoringCase does.
  const auto names = fs::listFolder(gameDirText(temp.path()) + param.pattern, param.attributes);
  ASSERT_TRUE(names.has_value());
  EXPECT_EQ(sorted(*names), param.expected);
}

// As the table shows, ? matches one character, and *.* also matches names without a dot (noext).
// Pattern case is ignored. Folders need Directory and hidden entries need Hidden. An empty pattern
// lists the same entries as *.* with the same flags.
INSTANTIATE_TEST_SUITE_P(
    FileSystemPatterns, FileSystemList,
    ::testing::Values(
        ListCase{"FilesOnly", "*.*", fs::Normal, {"B.TXT", "a.txt", "noext"}},
        ListCase{"WithFolders", "*.*", fs::Directory, {"B.TXT", "Sub", "a.txt", "noext", "other.dir"}},
        ListCase{"WithHiddenFiles", "*.*", fs::Hidden, {".hidden", "B.TXT", "a.txt", "noext"}},
        ListCase{"Everything", "*", fs::Directory | fs::Hidden,
                 {".hidden", ".hiddendir", "B.TXT", "Sub", "a.txt", "noext", "other.dir"}},
        ListCase{"ExtensionIgnoringCase", "*.txt", fs::Directory, {"B.TXT", "a.txt"}},
        ListCase{"QuestionMark", "?.TxT", fs::Normal, {"B.TXT", "a.txt"}},
        ListCase{"AnyExtensionIncludesNone", "noext.*", fs::Normal, {"noext"}},
        ListCase{"FolderLeftOut", "*.dir", fs::Normal, {}},
        ListCase{"FolderIncluded", "*.dir", fs::Directory, {"other.dir"}},
        ListCase{"Prefix", "s*", fs::Directory, {"Sub"}},
        ListCase{"FolderPartIgnoringCase", "SUB\\*.*", fs::Normal, {"inner.txt"}},
        ListCase{"NoNamePattern", "", fs::Directory, {"B.TXT", "Sub", "a.txt", "noext", "other.dir"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A missing folder and a path through a file both give nullopt rather than an empty list, so a
// caller can tell "no folder" from "empty folder".
TEST(FileSystemListFolder, UnreadableFolderGivesNothing) {
  TempDir temp;
  makeTree(temp.path(), {{"file.txt", "x"}});
  const std::string dir = gameDirText(temp.path());
  EXPECT_EQ(fs::listFolder(dir + "missing\\*.*", fs::Directory), std::nullopt);
  EXPECT_EQ(fs::listFolder(dir + "file.txt\\*.*", fs::Directory), std::nullopt);
}

#ifdef _WIN32
// A system file is left out with Normal and is listed only when System is asked for.
TEST(FileSystemListFolder, SystemEntriesOnlyWithSystem) {
  TempDir temp;
  makeTree(temp.path(), {{"plain.bin", "1"}, {"sys.bin", "2"}});
  // Sets SYSTEM as the file's only attribute, replacing whatever it had.
  SetFileAttributesW((temp.path() / "sys.bin").c_str(), FILE_ATTRIBUTE_SYSTEM);
  const std::string pattern = gameDirText(temp.path()) + "*.*";
  EXPECT_EQ(fs::listFolder(pattern, fs::Normal), Names{"plain.bin"});
  EXPECT_EQ(sorted(*fs::listFolder(pattern, fs::System)), (Names{"plain.bin", "sys.bin"}));
}
#else
// Links are classed by their target: a link to a folder needs Directory, while a link to a file
// lists like a file.
TEST(FileSystemListFolder, LinkToFolderCountsAsFolder) {
  TempDir temp;
  makeTree(temp.path(), {{"real/", ""}, {"file", "x"}});
  stdfs::create_directory_symlink(temp.path() / "real", temp.path() / "linked");
  stdfs::create_symlink(temp.path() / "file", temp.path() / "filelink");
  const std::string pattern = gameDirText(temp.path()) + "*.*";
  EXPECT_EQ(sorted(*fs::listFolder(pattern, fs::Normal)), (Names{"file", "filelink"}));
  EXPECT_EQ(sorted(*fs::listFolder(pattern, fs::Directory)), (Names{"file", "filelink", "linked", "real"}));
}
#endif

// Names pass unchanged as UTF-8 through create, list, write and read.
TEST(FileSystemListFolder, NamesKeepTheirSpelling) {
  TempDir temp;
  const std::string dir = gameDirText(temp.path());
  const std::string name = "Caf\xc3\xa9 \xe2\x80\x93 NSX";  // UTF-8, as the program's texts are
  ASSERT_TRUE(fs::createFolder(dir + name));
  EXPECT_EQ(fs::listFolder(dir + "*.*", fs::Directory), Names{name});
  EXPECT_TRUE(fs::writeLines(dir + name + "\\id.txt", {"Acura"}));
  EXPECT_EQ(fs::readFirstLine(dir + name + "\\id.txt"), "Acura");
}

// ---- Folder and file operations

struct OperationCase {
  const char* name;
  // Input to makeTree: a name ending in / is made as a folder, any other name as a file with the
  // given content.
  Tree before;
  std::function<bool(const std::string& dir)> operation;  // `dir` ends in a separator
  bool succeeds;
  Names after;  // snapshot of the folder afterwards
};

class FileSystemOperation : public ::testing::TestWithParam<OperationCase> {};

// Each case checks both the returned flag and the whole folder afterwards, so an operation that
// fails must also leave the tree as it was.
TEST_P(FileSystemOperation, ChangesOnlyWhatItShould) {
  const auto& param = GetParam();
  TempDir temp;
  makeTree(temp.path(), param.before);
  EXPECT_EQ(param.operation(gameDirText(temp.path())), param.succeeds);
  EXPECT_EQ(snapshot(temp.path()), param.after);
}

// Targets are matched ignoring case, so creating or renaming onto another spelling of an entry
// fails. renameFolder never replaces an existing entry, even an empty folder. removeFolder removes
// only empty folders. copyFile replaces an existing file but keeps its spelling (B.viv rewrites
// b.viv), and refuses a folder on either side. deleteFile removes only files.
INSTANTIATE_TEST_SUITE_P(
    FileSystemCases, FileSystemOperation,
    ::testing::Values(
        OperationCase{"CreateFolder", {{"Cars/", ""}},
                      [](const std::string& d) { return fs::createFolder(d + "Cars\\NSX1"); }, true,
                      {"Cars/", "Cars/NSX1/"}},
        OperationCase{"CreateFolderOverFolder", {{"Cars/NSX1/", ""}},
                      [](const std::string& d) { return fs::createFolder(d + "Cars\\NSX1"); }, false,
                      {"Cars/", "Cars/NSX1/"}},
        OperationCase{"CreateFolderOverOtherCase", {{"Cars/nsx1/", ""}},
                      [](const std::string& d) { return fs::createFolder(d + "Cars\\NSX1"); }, false,
                      {"Cars/", "Cars/nsx1/"}},
        OperationCase{"CreateFolderOverFile", {{"Cars/NSX1", "x"}},
                      [](const std::string& d) { return fs::createFolder(d + "Cars\\NSX1"); }, false,
                      {"Cars/", "Cars/NSX1=x"}},
        OperationCase{"CreateFolderWithoutParent", {},
                      [](const std::string& d) { return fs::createFolder(d + "Cars\\NSX1"); }, false, {}},
        OperationCase{"RenameFolder", {{"Cars/NSX1/id.txt", "a"}},
                      [](const std::string& d) { return fs::renameFolder(d + "Cars", d + "DEFAULT"); }, true,
                      {"DEFAULT/", "DEFAULT/NSX1/", "DEFAULT/NSX1/id.txt=a"}},
        OperationCase{"RenameFolderOtherCase", {{"cars/x", "1"}},
                      [](const std::string& d) { return fs::renameFolder(d + "CARS", d + "car1"); }, true,
                      {"car1/", "car1/x=1"}},
        OperationCase{"RenameFolderOntoEmptyFolder", {{"Cars/x", "1"}, {"DEFAULT/", ""}},
                      [](const std::string& d) { return fs::renameFolder(d + "Cars", d + "DEFAULT"); }, false,
                      {"Cars/", "Cars/x=1", "DEFAULT/"}},
        OperationCase{"RenameFolderOntoOtherCase", {{"Cars/x", "1"}, {"default/", ""}},
                      [](const std::string& d) { return fs::renameFolder(d + "Cars", d + "DEFAULT"); }, false,
                      {"Cars/", "Cars/x=1", "default/"}},
        OperationCase{"RenameFolderOntoFile", {{"Cars/", ""}, {"DEFAULT", "1"}},
                      [](const std::string& d) { return fs::renameFolder(d + "Cars", d + "DEFAULT"); }, false,
                      {"Cars/", "DEFAULT=1"}},
        OperationCase{"RenameFolderOntoItsParent", {{"Data/Cars/", ""}},
                      [](const std::string& d) { return fs::renameFolder(d + "Data\\Cars", d + "Data\\"); },
                      false, {"Data/", "Data/Cars/"}},
        OperationCase{"RenameMissingFolder", {{"CAR1/", ""}},
                      [](const std::string& d) { return fs::renameFolder(d + "Cars", d + "DEFAULT"); }, false,
                      {"CAR1/"}},
        OperationCase{"RemoveEmptyFolder", {{"CAR1/", ""}},
                      [](const std::string& d) { return fs::removeFolder(d + "car1"); }, true, {}},
        OperationCase{"RemoveFullFolder", {{"CAR1/id.txt", "a"}},
                      [](const std::string& d) { return fs::removeFolder(d + "CAR1"); }, false,
                      {"CAR1/", "CAR1/id.txt=a"}},
        OperationCase{"RemoveFolderOnFile", {{"CAR1", "a"}},
                      [](const std::string& d) { return fs::removeFolder(d + "CAR1"); }, false, {"CAR1=a"}},
        OperationCase{"RemoveMissingFolder", {},
                      [](const std::string& d) { return fs::removeFolder(d + "CAR1"); }, false, {}},
        OperationCase{"CopyFile", {{"a.viv", "car"}, {"NSX1/", ""}},
                      [](const std::string& d) { return fs::copyFile(d + "a.viv", d + "nsx1\\car.viv"); }, true,
                      {"NSX1/", "NSX1/car.viv=car", "a.viv=car"}},
        OperationCase{"CopyFileReplaces", {{"a.viv", "new"}, {"b.viv", "older and longer"}},
                      [](const std::string& d) { return fs::copyFile(d + "a.viv", d + "B.viv"); }, true,
                      {"a.viv=new", "b.viv=new"}},
        OperationCase{"CopyMissingFile", {{"NSX1/", ""}},
                      [](const std::string& d) { return fs::copyFile(d + "a.viv", d + "NSX1\\car.viv"); }, false,
                      {"NSX1/"}},
        OperationCase{"CopyFolder", {{"NSX1/", ""}},
                      [](const std::string& d) { return fs::copyFile(d + "NSX1", d + "car.viv"); }, false,
                      {"NSX1/"}},
        OperationCase{"CopyIntoMissingFolder", {{"a.viv", "x"}},
                      [](const std::string& d) { return fs::copyFile(d + "a.viv", d + "NSX1\\car.viv"); }, false,
                      {"a.viv=x"}},
        OperationCase{"CopyOntoFolder", {{"a.qfs", "x"}, {"VidWall/", ""}},
                      [](const std::string& d) { return fs::copyFile(d + "a.qfs", d + "VidWall\\"); }, false,
                      {"VidWall/", "a.qfs=x"}},
        OperationCase{"DeleteFile", {{"NSX1/car.viv", "x"}},
                      [](const std::string& d) { return fs::deleteFile(d + "NSX1\\CAR.VIV"); }, true, {"NSX1/"}},
        OperationCase{"DeleteFolder", {{"NSX1/", ""}},
                      [](const std::string& d) { return fs::deleteFile(d + "NSX1"); }, false, {"NSX1/"}},
        OperationCase{"DeleteMissingFile", {{"NSX1/", ""}},
                      [](const std::string& d) { return fs::deleteFile(d + "NSX1\\car.viv"); }, false,
                      {"NSX1/"}}),
    [](const auto& info) { return std::string(info.param.name); });

#ifndef _WIN32
// As on Windows, a target that names the source itself in another case renames its spelling.
// (Wine's MoveFileEx reports success and keeps the old spelling, so this is not run there.)
TEST(FileSystemRenameFolder, SpellingOnly) {
  TempDir temp;
  makeTree(temp.path(), {{"cars/x", "1"}});
  // cars to Cars names the same entry in another spelling. Here the rename succeeds, where
  // RenameFolderOntoOtherCase fails because the target is a different folder.
  EXPECT_TRUE(fs::renameFolder(gameDirText(temp.path()) + "cars", gameDirText(temp.path()) + "Cars"));
  EXPECT_EQ(snapshot(temp.path()), (Names{"Cars/", "Cars/x=1"}));
}
#endif

// deleteFile refuses a file with no write permission and succeeds once owner write is added back.
TEST(FileSystemDelete, ReadOnlyFileIsRefused) {
  TempDir temp;
  const auto file = temp.path() / "car.viv";
  writeFile(file, "x");
  makeReadOnly(file);
  const std::string text = gameDirText(temp.path()) + "car.viv";
  EXPECT_FALSE(fs::deleteFile(text));
  EXPECT_TRUE(stdfs::exists(file));
  // Adds only the owner write bit back, which is enough for the second delete to succeed.
  stdfs::permissions(file, stdfs::perms::owner_write, stdfs::perm_options::add);
  EXPECT_TRUE(fs::deleteFile(text));
  EXPECT_FALSE(stdfs::exists(file));
}

// The text is matched ignoring case, and a trailing separator is allowed; a file or a missing
// entry is not a folder.
TEST(FileSystemIsFolder, OnlyFolders) {
  TempDir temp;
  makeTree(temp.path(), {{"Cars/", ""}, {"id.txt", "x"}});
  const std::string dir = gameDirText(temp.path());
  EXPECT_TRUE(fs::isFolder(dir + "CARS"));
  EXPECT_TRUE(fs::isFolder(dir + "Cars\\"));
  EXPECT_FALSE(fs::isFolder(dir + "id.txt"));
  EXPECT_FALSE(fs::isFolder(dir + "missing"));
}

// ---- Text and binary files

struct ReadCase {
  const char* name;
  std::string content;
  // Expected readLines result for the content.
  Names lines;
  // nullopt only when the file has no line at all, as in the Empty case.
  std::optional<std::string> firstLine;
};

class FileSystemReadLines : public ::testing::TestWithParam<ReadCase> {};

TEST_P(FileSystemReadLines, SplitsAtLineBreaks) {
  const auto& param = GetParam();
  TempDir temp;
  writeFile(temp.path() / "id.txt", param.content);
  const std::string text = gameDirText(temp.path()) + "id.txt";
  // 1 << 20 is the byte bound given to readLines, far above every case's content.
  EXPECT_EQ(fs::readLines(text, 1 << 20), param.lines);
  EXPECT_EQ(fs::readFirstLine(text), param.firstLine);
}

// Lines end at LF with an optional CR before it, and a CR anywhere else stays in the line. A final
// line without a break is kept. A trailing break adds no empty line, so OnlyABreak gives one empty
// line, not two.
INSTANTIATE_TEST_SUITE_P(
    FileSystemContents, FileSystemReadLines,
    ::testing::Values(ReadCase{"CrLf", "1\r\n 2\r\nDefault\r\n", {"1", " 2", "Default"}, "1"},
                      ReadCase{"Lf", "1\n2\n", {"1", "2"}, "1"},
                      ReadCase{"NoFinalBreak", "Acura NSX\r\nsecond", {"Acura NSX", "second"}, "Acura NSX"},
                      ReadCase{"MixedBreaks", "a\nb\r\nc", {"a", "b", "c"}, "a"},
                      ReadCase{"EmptyLines", "\r\n\r\nx\r\n", {"", "", "x"}, ""},
                      ReadCase{"OnlyABreak", "\r\n", {""}, ""},
                      ReadCase{"LoneCarriageReturnInLine", "a\rb\r\n", {"a\rb"}, "a\rb"},
                      ReadCase{"Empty", "", {}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// A missing file and a folder both give nullopt from all three readers.
TEST(FileSystemReadLinesMissing, UnreadableGivesNothing) {
  TempDir temp;
  makeTree(temp.path(), {{"Cars/", ""}});
  const std::string dir = gameDirText(temp.path());
  // Each element is a std::string built from a literal, so it can be appended to dir and passed to
  // SCOPED_TRACE.
  for (const std::string name : {"missing.txt", "Cars"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(fs::readLines(dir + name, 1 << 20), std::nullopt);
    EXPECT_EQ(fs::readFirstLine(dir + name), std::nullopt);
    EXPECT_EQ(fs::readBytes(dir + name), std::nullopt);
  }
}

struct WriterCase {
  const char* name;
  // writeLines and replaceLines share this signature, so one suite runs the same tests on each.
  bool (*write)(const std::string&, const Names&);
};

class FileSystemWriteLines : public ::testing::TestWithParam<WriterCase> {
 protected:
  TempDir temp;
  // Initialized after temp, as declared, so the text names the folder made for this test.
  std::string dir = gameDirText(temp.path());
};

// Every line gets CR LF, the empty one included, and the longer old content is gone. entryNames
// shows no temporary file is left beside it.
TEST_P(FileSystemWriteLines, WritesCrLfLinesReplacingTheFile) {
  writeFile(temp.path() / "grps.txt", "an old content that is longer than the new one\r\n");
  ASSERT_TRUE(GetParam().write(dir + "grps.txt", {"1", " 2", "", "Default"}));
  EXPECT_EQ(readFile(temp.path() / "grps.txt"), "1\r\n 2\r\n\r\nDefault\r\n");
  EXPECT_EQ(entryNames(temp.path()), Names{"grps.txt"});
}

TEST_P(FileSystemWriteLines, NoLinesGiveAnEmptyFile) {
  writeFile(temp.path() / "grps.txt", "old\r\n");
  ASSERT_TRUE(GetParam().write(dir + "grps.txt", {}));
  EXPECT_EQ(readFile(temp.path() / "grps.txt"), "");
}

// Writing grps.txt finds GRPS.TXT and rewrites it in place, keeping its spelling instead of adding
// a second file.
TEST_P(FileSystemWriteLines, FindsTheFileWhateverItsCase) {
  writeFile(temp.path() / "GRPS.TXT", "old\r\n");
  ASSERT_TRUE(GetParam().write(dir + "grps.txt", {"new"}));
  EXPECT_EQ(entryNames(temp.path()), Names{"GRPS.TXT"});
  EXPECT_EQ(readFile(temp.path() / "GRPS.TXT"), "new\r\n");
}

// A folder at the target and a missing parent both fail. The snapshot shows the folder's content
// is kept and no stray file is left.
TEST_P(FileSystemWriteLines, FailsWithoutLeavingAnything) {
  makeTree(temp.path(), {{"grps.txt/inside", "x"}});
  EXPECT_FALSE(GetParam().write(dir + "grps.txt", {"1"}));
  EXPECT_FALSE(GetParam().write(dir + "missing\\grps.txt", {"1"}));
  EXPECT_EQ(snapshot(temp.path()), (Names{"grps.txt/", "grps.txt/inside=x"}));
}

INSTANTIATE_TEST_SUITE_P(FileSystemWriters, FileSystemWriteLines,
                         ::testing::Values(WriterCase{"writeLines", fs::writeLines},
                                           WriterCase{"replaceLines", fs::replaceLines}),
                         [](const auto& info) { return std::string(info.param.name); });

#ifndef _WIN32
TEST(FileSystemReplaceLines, ReadOnlyFolderKeepsTheOldContent) {
  // root ignores folder permissions, so the write would succeed and the test would show nothing.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  TempDir temp;
  writeFile(temp.path() / "Data" / "grps.txt", "1\r\n");
  // A folder without write bits blocks creating any new entry in it, so replaceLines fails there.
  // The old content and the single entry show nothing partial was left.
  stdfs::permissions(temp.path() / "Data", stdfs::perms::owner_write | stdfs::perms::group_write |
                                               stdfs::perms::others_write, stdfs::perm_options::remove);
  EXPECT_FALSE(fs::replaceLines(gameDirText(temp.path()) + "Data\\grps.txt", {"2"}));
  EXPECT_EQ(readFile(temp.path() / "Data" / "grps.txt"), "1\r\n");
  EXPECT_EQ(entryNames(temp.path() / "Data"), Names{"grps.txt"});
}
#endif

// writeAtomically takes a native path, not a game text. It replaces an existing file's content
// while keeping its mode, and creates a file that was not there.
TEST(FileSystemWriteAtomically, ReplacesTheFileKeepingItsPermissions) {
  TempDir temp;
  makeTree(temp.path(), {{"groups.txt", "an old content, longer than the new"}});
  const auto file = temp.path() / "groups.txt";
  const auto mode = stdfs::perms::owner_read | stdfs::perms::owner_write | stdfs::perms::group_read;
  // replace sets exactly this mode, so the check below compares for equality, not for a subset.
  stdfs::permissions(file, mode, stdfs::perm_options::replace);
  ASSERT_TRUE(fs::writeAtomically(file, "new"));
  EXPECT_EQ(snapshot(temp.path()), Names{"groups.txt=new"});
#ifndef _WIN32
  // Windows permissions carry only the read-only state, so the exact mode is checked on POSIX
  // alone.
  EXPECT_EQ(stdfs::status(file).permissions(), mode);
#endif
  ASSERT_TRUE(fs::writeAtomically(temp.path() / "fresh.txt", "made"));
  EXPECT_EQ(snapshot(temp.path()), (Names{"fresh.txt=made", "groups.txt=new"}));
}

// Windows refuses to replace a read-only file; renaming over it must not succeed elsewhere.
TEST(FileSystemWriteAtomically, RefusesWhatCannotBeWritten) {
  TempDir temp;
  makeTree(temp.path(), {{"groups.txt", "kept"}, {"folder/", ""}});
  makeReadOnly(temp.path() / "groups.txt");
  EXPECT_FALSE(fs::writeAtomically(temp.path() / "groups.txt", "new"));
  // A folder at the target is refused rather than replaced.
  EXPECT_FALSE(fs::writeAtomically(temp.path() / "folder", "new"));
  // A missing parent folder is not created.
  EXPECT_FALSE(fs::writeAtomically(temp.path() / "missing" / "groups.txt", "new"));
  EXPECT_EQ(snapshot(temp.path()), (Names{"folder/", "groups.txt=kept"}));
  // The read-only file still has no owner write bit, so the failed write left its mode alone too.
  EXPECT_EQ(stdfs::status(temp.path() / "groups.txt").permissions() & stdfs::perms::owner_write,
            stdfs::perms::none);
}

// Cars copied from a CD are read-only; the copy must stay deletable for a rollback or a removal.
TEST(FileSystemCopy, CopyOfAReadOnlyFileIsWritable) {
  TempDir temp;
  makeTree(temp.path(), {{"cd/car.viv", "car"}, {"NSX1/", ""}});
  makeReadOnly(temp.path() / "cd" / "car.viv");
  const std::string dir = gameDirText(temp.path());
  // The source has no write bits; the copy must not take them over, or the deleteFile next would
  // fail.
  ASSERT_TRUE(fs::copyFile(dir + "cd\\car.viv", dir + "NSX1\\car.viv"));
  EXPECT_TRUE(fs::deleteFile(dir + "NSX1\\car.viv"));
  EXPECT_EQ(snapshot(temp.path()), (Names{"NSX1/", "cd/", "cd/car.viv=car"}));
}

// Unlike CopyFileReplaces, an existing read-only target is not overwritten and keeps its old
// content.
TEST(FileSystemCopy, ReadOnlyTargetIsRefused) {
  TempDir temp;
  makeTree(temp.path(), {{"a.qfs", "new"}, {"VidWall/a.qfs", "old"}});
  makeReadOnly(temp.path() / "VidWall" / "a.qfs");
  const std::string dir = gameDirText(temp.path());
  EXPECT_FALSE(fs::copyFile(dir + "a.qfs", dir + "VidWall\\a.qfs"));
  EXPECT_EQ(readFile(temp.path() / "VidWall" / "a.qfs"), "old");
}

#ifndef _WIN32
// A picture in the game folder that links to a file elsewhere: the copy replaces the link and
// leaves the file it pointed to alone.
TEST(FileSystemCopy, LinkAtTheTargetIsReplacedNotWrittenThrough) {
  TempDir temp;
  makeTree(temp.path(), {{"a.qfs", "new"}, {"elsewhere/wall.qfs", "theirs"}, {"VidWall/", ""}});
  // The target name is a symlink to a file outside the game folder.
  stdfs::create_symlink(temp.path() / "elsewhere" / "wall.qfs", temp.path() / "VidWall" / "a.qfs");
  const std::string dir = gameDirText(temp.path());
  ASSERT_TRUE(fs::copyFile(dir + "a.qfs", dir + "VidWall\\a.qfs"));
  // The link itself is gone, replaced by a regular file with the new content.
  EXPECT_FALSE(stdfs::is_symlink(temp.path() / "VidWall" / "a.qfs"));
  EXPECT_EQ(readFile(temp.path() / "VidWall" / "a.qfs"), "new");
  EXPECT_EQ(readFile(temp.path() / "elsewhere" / "wall.qfs"), "theirs");
}

// isLink and removeLink act only on symlinks: a real folder or a missing name gives false.
// Removing the link leaves the folder it pointed to and that folder's content.
TEST(FileSystemLinks, OnlyALinkIsRemovedAsOne) {
  TempDir temp;
  makeTree(temp.path(), {{"shared/NSX1/car.viv", "car"}, {"Cars/F50/", ""}});
  stdfs::create_directory_symlink(temp.path() / "shared" / "NSX1", temp.path() / "Cars" / "NSX1");
  const std::string dir = gameDirText(temp.path()) + "Cars\\";
  EXPECT_TRUE(fs::isLink(dir + "NSX1"));
  EXPECT_FALSE(fs::isLink(dir + "F50"));
  EXPECT_FALSE(fs::removeLink(dir + "F50"));
  EXPECT_FALSE(fs::removeLink(dir + "missing"));
  // The name differs in case from the link, so removeLink goes through the same case-insensitive
  // lookup as the other operations.
  EXPECT_TRUE(fs::removeLink(dir + "nsx1"));
  EXPECT_EQ(snapshot(temp.path()), (Names{"Cars/", "Cars/F50/", "shared/", "shared/NSX1/", "shared/NSX1/car.viv=car"}));
}
#endif

// writeBytes keeps the bytes unchanged, NUL, CR LF and high bytes included, and truncates the
// longer old file. An empty write gives an empty file that still reads back.
TEST(FileSystemBytes, RoundTripReplacingTheContent) {
  TempDir temp;
  const std::string text = gameDirText(temp.path()) + "pitwright.gif";
  writeFile(temp.path() / "pitwright.gif", std::string(100, 'x'));
  // The explicit length 12 keeps the embedded NUL and the bytes after it, where the literal alone
  // would stop at the NUL.
  const std::string bytes("GIF89a\0\r\n\x1a\xff\n", 12);
  ASSERT_TRUE(fs::writeBytes(text, bytes));
  EXPECT_EQ(readFile(temp.path() / "pitwright.gif"), bytes);
  EXPECT_EQ(fs::readBytes(text), bytes);
  ASSERT_TRUE(fs::writeBytes(text, ""));
  EXPECT_EQ(fs::readBytes(text), "");
}

#ifndef _WIN32
// Bytes this process has read through read() so far, as the kernel counts them.
std::uint64_t bytesReadSoFar() {
  // /proc/self/io is Linux-only; its rchar counts every byte this process passed through read-type
  // calls, this read of the file included.
  std::istringstream io(readFile("/proc/self/io"));
  std::string key;
  std::uint64_t value = 0;
  while (io >> key >> value) {
    // Pairs are read in order, and the first rchar field gives the count.
    if (key == "rchar:") return value;
  }
  return 0;
}

// The first line is all a caller uses: a huge file (a package's id.txt of gigabytes) is read no
// further than its first 4 KB.
TEST(FileSystemReadFirstLine, ReadsNoFurtherThanTheStartOfAHugeFile) {
  TempDir temp;
  const auto id = temp.path() / "id.txt";
  writeFile(id, "Lotus Elise\r\n");
  // 1 << 30 bytes is 1 GiB; only the first line is real data, and the rest reads as zeros.
  stdfs::resize_file(id, std::uintmax_t{1} << 30);  // sparse: no room taken on the disk
  const std::uint64_t before = bytesReadSoFar();
  const auto line = fs::readFirstLine(id.string());
  const std::uint64_t taken = bytesReadSoFar() - before;
  EXPECT_EQ(line, "Lotus Elise");
  // 1 MiB allows for buffered reads and the two /proc reads, while still showing that far less
  // than the 1 GiB file was read.
  EXPECT_LT(taken, std::uint64_t{1} << 20) << "the whole file was read for its first line";
}

// A FIFO would keep the reader waiting for a writer that never comes.
TEST(FileSystemReadFirstLine, AFifoIsNotWaitedOn) {
  TempDir temp;
  const auto pipe = temp.path() / "id.txt";
  // Opening this for reading would block without a writer, so both readers are expected to give
  // nullopt instead of waiting.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_EQ(fs::readFirstLine(pipe.string()), std::nullopt);
  EXPECT_EQ(fs::readLines(pipe.string(), 1 << 20), std::nullopt);
}

TEST(FileSystemReadFirstLine, LongFirstLineIsCutAtFourKilobytes) {
  TempDir temp;
  writeFile(temp.path() / "id.txt", std::string(10000, 'n') + "\r\nsecond\r\n");
  // The first 4096 of the 10000 characters are returned; the rest of that line and the second line
  // are dropped.
  EXPECT_EQ(fs::readFirstLine((temp.path() / "id.txt").string()), std::string(4096, 'n'));
}
#endif

}  // namespace
