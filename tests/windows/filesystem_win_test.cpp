// What the program relies on from a Windows file system, through the file-system unit:
// attributes, not names, keep entries out of the car list, and names ignore case.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/filesystem.h"
#include "support/gamefolder.h"
#include "support/tempdir.h"

namespace {

namespace fs = platform::fs;
using testsupport::TempDir;
using Names = std::vector<std::string>;

// Takes the names by value and sorts the copy, so a test compares against a fixed sorted list
// without relying on the order listFolder returns.
Names sorted(Names names) {
  std::sort(names.begin(), names.end());
  return names;
}

// One row: the attributes set on the car folder NSX1 and whether the folder listing must still
// include it.
struct AttributeCase {
  const char* name;
  DWORD attributes;  // set on the car folder NSX1
  bool listed;
};

// Lets gtest print a failing row by its name instead of its raw bytes.
void PrintTo(const AttributeCase& row, std::ostream* out) { *out << row.name; }

class CarListAttributes : public testing::TestWithParam<AttributeCase> {};

TEST_P(CarListAttributes, OnlyHiddenAndSystemFoldersAreLeftOut) {
  const AttributeCase& row = GetParam();
  TempDir temp;
  // F50 is a second car folder that is never touched, so every row lists at least F50 and only
  // NSX1 depends on the attributes.
  testsupport::makeTree(temp.path(), {{"Data/Cars/NSX1/car.viv", "x"}, {"Data/Cars/F50/car.viv", "y"}});
  const auto folder = temp.path() / "Data" / "Cars" / "NSX1";
  // SetFileAttributesW replaces the folder's attributes with the row's value, so each row tests
  // its own bits alone, with the directory bit added.
  ASSERT_TRUE(SetFileAttributesW(folder.c_str(), row.attributes | FILE_ATTRIBUTE_DIRECTORY));

  // gameDirText gives the folder ending in a backslash, so the pattern reads "...\Data\Cars\*.*",
  // and fs::Directory asks for folders only.
  const auto names = fs::listFolder(testsupport::gameDirText(temp.path()) + "Data\\Cars\\*.*", fs::Directory);
  ASSERT_TRUE(names.has_value());
  // For example, the Hidden row expects {"F50"} and the ReadOnly row expects {"F50", "NSX1"}.
  EXPECT_EQ(sorted(*names), row.listed ? (Names{"F50", "NSX1"}) : (Names{"F50"}));
}

INSTANTIATE_TEST_SUITE_P(
    Windows, CarListAttributes,
    testing::Values(AttributeCase{"Plain", 0, true},
                    AttributeCase{"ReadOnly", FILE_ATTRIBUTE_READONLY, true},
                    AttributeCase{"Archive", FILE_ATTRIBUTE_ARCHIVE, true},
                    AttributeCase{"Hidden", FILE_ATTRIBUTE_HIDDEN, false},
                    AttributeCase{"System", FILE_ATTRIBUTE_SYSTEM, false},
                    AttributeCase{"HiddenSystem", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM, false}),
    [](const testing::TestParamInfo<AttributeCase>& info) { return std::string(info.param.name); });

// The download writes and deletes its temporary files under names spelt in two ways
// ("\CAR.VIV" and "\car.viv"); each pair must name one file.
struct CaseCase {
  const char* name;
  testsupport::Tree before;
  // Its return value is the file-system call's own success, checked before the folder is read
  // back.
  std::function<bool(const std::string& dir)> operation;  // `dir` ends in a backslash
  Names after;                                              // "name=content", sorted
};

void PrintTo(const CaseCase& row, std::ostream* out) { *out << row.name; }

class NamesIgnoreCase : public testing::TestWithParam<CaseCase> {};

// Builds the files, runs the operation on a second spelling of a name, then reads back each
// top-level entry as "name=content". The name shown is the spelling already on disk:
// CopyOverOtherCase keeps "pkzip25.exe" and only its content becomes "new".
TEST_P(NamesIgnoreCase, OneFileWhateverTheSpelling) {
  const CaseCase& row = GetParam();
  TempDir temp;
  testsupport::makeTree(temp.path(), row.before);
  EXPECT_TRUE(row.operation(testsupport::gameDirText(temp.path())));
  Names after;
  for (const auto& name : testsupport::entryNames(temp.path())) {
    after.push_back(name + "=" + testsupport::readFile(temp.path() / name));
  }
  EXPECT_EQ(after, row.after);
}

// writeLines ends each line with CR LF, and readFirstLine must return the line without it for
// "Acura NSX" to match.
INSTANTIATE_TEST_SUITE_P(
    Windows, NamesIgnoreCase,
    testing::Values(
        CaseCase{"DeleteInOtherCase", {{"car.viv", "unpacked"}},
                 [](const std::string& d) { return fs::deleteFile(d + "CAR.VIV"); }, {}},
        CaseCase{"CopyOverOtherCase", {{"PKZIP25.NEW", "new"}, {"pkzip25.exe", "old"}},
                 [](const std::string& d) { return fs::copyFile(d + "PKZIP25.NEW", d + "PKZIP25.EXE"); },
                 {"PKZIP25.NEW=new", "pkzip25.exe=new"}},
        CaseCase{"WriteOverOtherCase", {{"exec.bat", "old"}},
                 [](const std::string& d) { return fs::writeLines(d + "EXEC.BAT", {"ECHO OFF"}); },
                 {"exec.bat=ECHO OFF\r\n"}},
        CaseCase{"ReadInOtherCase", {{"ID.TXT", "Acura NSX\r\n"}},
                 [](const std::string& d) { return fs::readFirstLine(d + "id.txt") == "Acura NSX"; },
                 {"ID.TXT=Acura NSX\r\n"}}),
    [](const testing::TestParamInfo<CaseCase>& info) { return std::string(info.param.name); });

}  // namespace
