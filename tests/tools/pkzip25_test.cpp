// PKZIP25.EXE as the extraction script runs it: the real program on real zip files, in a folder
// whose surroundings are listed before and after.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/resource.h>
#endif

#include <clocale>
#include <csignal>
#include <algorithm>
#include <optional>
#include <sstream>

#include "extract.h"
#include "support/run.h"
#include "support/snapshot.h"
#include "support/tempdir.h"
#include "support/zip.h"

namespace {

namespace fs = std::filesystem;
using testsupport::linesOf;
using testsupport::ZipEntry;

const fs::path kArchiver = PITWRIGHT_PKZIP25;

// A folder to unpack in ("parent/temp"), with neighbours that nothing may touch.
class ArchiverTest : public testing::Test {
 protected:
  void SetUp() override {
    testsupport::makeTree(root.path(), {{"parent/temp/", ""}, {"parent/sibling.txt", "keep"}, {"outside/", ""}});
  }

  void writeArchive(const std::string& bytes) { testsupport::writeFile(temp / "pitwrightzipa.zip", bytes); }

  testsupport::ProcessResult extract(const std::function<void()>& whileRunning = {}) const {
    return testsupport::runProcess(kArchiver, {"-extract", "pitwrightzipa.zip"}, temp, whileRunning);
  }

  // Everything but the folder unpacked into.
  testsupport::Snapshot around() const {
    auto entries = testsupport::snapshot(root.path());
    std::erase_if(entries, [](const auto& entry) { return entry.first.starts_with("parent/temp/"); });
    return entries;
  }

  // The unpacked files, without the archive.
  testsupport::Snapshot unpacked() const {
    auto entries = testsupport::snapshot(temp);
    entries.erase("pitwrightzipa.zip");
    return entries;
  }

  testsupport::TempDir root;
  fs::path temp = root.path() / "parent" / "temp";
};

struct UnpackCase {
  const char* name;
  std::vector<ZipEntry> entries;  // "<root>" in a name stands for the test's folder; the zip reader
                                  // gives backslashes in names as slashes
  testsupport::Tree before;       // already in the folder
  testsupport::Snapshot after;    // the folder afterwards, without the archive
  std::vector<std::string> lines;
  std::uint16_t flags = 0;        // ORed into every entry's flags: 0x800 marks names as UTF-8
};

void PrintTo(const UnpackCase& row, std::ostream* out) { *out << row.name; }

class ArchiverUnpacks : public ArchiverTest, public testing::WithParamInterface<UnpackCase> {};

TEST_P(ArchiverUnpacks, FilesByTheirNamesAloneAndNothingOutside) {
  const auto& row = GetParam();
  std::vector<ZipEntry> entries = row.entries;
  for (auto& entry : entries) {
    // Without a drive letter, which the archiver would refuse before anything else.
    const auto rooted = root.path().root_directory().generic_string() + root.path().relative_path().generic_string();
    if (const auto at = entry.name.find("<root>"); at != std::string::npos) entry.name.replace(at, 6, rooted);
  }
  writeArchive(testsupport::patchZip(testsupport::makeZip(entries), row.flags));
  testsupport::makeTree(temp, row.before);
  const auto before = around();

  const auto result = extract();

  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(unpacked(), row.after);
  EXPECT_EQ(linesOf(result.out), row.lines);
  EXPECT_EQ(around(), before);
  EXPECT_FALSE(fs::exists(fs::path("/etc/pitwright-test-x")));
}

INSTANTIATE_TEST_SUITE_P(
    Archives, ArchiverUnpacks,
    testing::Values(
        UnpackCase{"CarAtTop", {{"car.viv", "VIV"}}, {}, {{"car.viv", "VIV"}}, {"Extracting: car.viv"}},
        UnpackCase{"CarInCapitals", {{"CAR.VIV", "VIV"}}, {}, {{"CAR.VIV", "VIV"}}, {"Extracting: CAR.VIV"}},
        UnpackCase{"StoredFoldersDropped",
                   {{"Nissan/", "", ZipEntry::Folder}, {"Nissan/Skyline/car.viv", "VIV"}, {"Nissan\\readme.txt", "R"}},
                   {},
                   {{"car.viv", "VIV"}, {"readme.txt", "R"}},
                   {"Extracting: car.viv", "Extracting: readme.txt"}},
        UnpackCase{"EscapingNamesStayInside",
                   {{"../x", "1"},
                    {"..\\..\\y", "2"},
                    {"<root>/outside/z", "3"},
                    {"/etc/pitwright-test-x", "4"},
                    {"a/../../../w", "5"},
                    {"C:\\Windows\\v", "6"},
                    {"c:u", "7"}},
                   {},
                   {{"x", "1"}, {"y", "2"}, {"z", "3"}, {"pitwright-test-x", "4"}, {"w", "5"}},
                   {"Extracting: x", "Extracting: y", "Extracting: z", "Extracting: pitwright-test-x", "Extracting: w",
                    "Skipping: C:/Windows/v (it names a drive)", "Skipping: c:u (it names a drive)"}},
        UnpackCase{"LinksAreNotFollowedOrMade",
                   {{"link", "../sibling.txt", ZipEntry::Link}, {"up/", "", ZipEntry::Folder}, {"car.viv", "VIV"}},
                   {},
                   {{"car.viv", "VIV"}},
                   {"Skipping: link (not a plain file)", "Extracting: car.viv"}},
        UnpackCase{"NamesWithoutAFile",
                   {{".", "1"}, {"a/..", "2"}, {"b/.", "3"}, {"car.viv:stream", "4"}, {"c/. .", "5"}},
                   {},
                   {},
                   {"Skipping: . (it has no file name)", "Skipping: a/.. (it has no file name)",
                    "Skipping: b/. (it has no file name)", "Skipping: car.viv:stream (its name holds a colon)",
                    "Skipping: c/. . (it has no file name)"}},
        // Windows creates such names without their trailing dots and blanks.
        UnpackCase{"TrailingDotsAndBlanksDropped",
                   {{"car.viv.", "VIV"}, {"Skyline/readme.txt  ", "R"}, {"dash.fsh. .", "F"}, {"CAR.VIV ", "second"}},
                   {},
                   {{"car.viv", "VIV"}, {"readme.txt", "R"}, {"dash.fsh", "F"}},
                   {"Extracting: car.viv", "Extracting: readme.txt", "Extracting: dash.fsh",
                    "Skipping: CAR.VIV (a file of that name exists)"}},
        UnpackCase{"ExistingFilesKeptInAnyCase",
                   {{"exec.bat", "evil"}, {"PITWRIGHTZIPA.ZIP", "evil"}, {"Car.Viv", "new"}, {"readme.txt", "R"}},
                   {{"EXEC.BAT", "ECHO OFF"}, {"car.viv", "old"}},
                   {{"EXEC.BAT", "ECHO OFF"}, {"car.viv", "old"}, {"readme.txt", "R"}},
                   {"Skipping: exec.bat (a file of that name exists)",
                    "Skipping: PITWRIGHTZIPA.ZIP (a file of that name exists)",
                    "Skipping: Car.Viv (a file of that name exists)", "Extracting: readme.txt"}},
        // A name a terminal would act on, or one Windows opens as a device in any folder.
        UnpackCase{"ControlCharactersAndDeviceNamesSkipped",
                   {{"bad\nname.txt", "1"},
                    {"cr\rname.txt", "2"},
                    {"esc\x1b[2Jclear.txt", "3"},
                    {"CON", "5"},
                    {"nul.txt", "6"},
                    {"Com1.viv", "7"},
                    {"cars/lpt9", "8"},
                    {"aux .txt", "9"},
                    {"CONOUT$", "a"},
                    {"star*.viv", "b"},
                    {"what?.txt", "c"},
                    {"console.txt", "kept"},
                    {"com10", "kept"}},
                   {},
                   {{"console.txt", "kept"}, {"com10", "kept"}},
                   {"Skipping: bad\\x0Aname.txt (its name holds control characters)",
                    "Skipping: cr\\x0Dname.txt (its name holds control characters)",
                    "Skipping: esc\\x1B[2Jclear.txt (its name holds control characters)",
                    "Skipping: CON (it names a Windows device)", "Skipping: nul.txt (it names a Windows device)",
                    "Skipping: Com1.viv (it names a Windows device)", "Skipping: cars/lpt9 (it names a Windows device)",
                    "Skipping: aux .txt (it names a Windows device)", "Skipping: CONOUT$ (it names a Windows device)",
                    "Skipping: star*.viv (its name holds a character Windows refuses)",
                    "Skipping: what?.txt (its name holds a character Windows refuses)",
                    "Extracting: console.txt", "Extracting: com10"}},
        // As Windows compares names: é and É, σ and Σ, ж and Ж are one letter, in names from the
        // DOS code page and in UTF-8 ones.
        UnpackCase{"NamesEqualInAnyCaseBeyondAscii",
                   {{"caf\x82.txt", "1"}, {"CAF\x90.TXT", "2"}, {"\xe5igma", "3"}, {"\xe4IGMA", "4"}, {"\xa5o", "5"}},
                   {},
                   {{"caf\xc3\xa9.txt", "1"}, {"\xcf\x83igma", "3"}, {"\xc3\x91o", "5"}},
                   {"Extracting: caf\xc3\xa9.txt", "Skipping: CAF\xc3\x89.TXT (a file of that name exists)",
                    "Extracting: \xcf\x83igma", "Skipping: \xce\xa3IGMA (a file of that name exists)",
                    "Extracting: \xc3\x91o"}},
        UnpackCase{"Utf8NamesEqualInAnyCase",
                   {{"\xd0\x96uk.viv", "1"},
                    {"\xd0\xb6UK.VIV", "2"},
                    {"\xc5\x81od\xc5\xba", "3"},
                    {"\xc5\x82OD\xc5\xb9", "4"},
                    {"\xce\x86rgos", "5"},
                    {"\xce\xacRGOS", "6"}},
                   {},
                   {{"\xd0\x96uk.viv", "1"}, {"\xc5\x81od\xc5\xba", "3"}, {"\xce\x86rgos", "5"}},
                   {"Extracting: \xd0\x96uk.viv", "Skipping: \xd0\xb6UK.VIV (a file of that name exists)",
                    "Extracting: \xc5\x81od\xc5\xba", "Skipping: \xc5\x82OD\xc5\xb9 (a file of that name exists)",
                    "Extracting: \xce\x86rgos", "Skipping: \xce\xacRGOS (a file of that name exists)"},
                   0x800},
        UnpackCase{"FirstOfTwoEqualNamesWins",
                   {{"a/car.viv", "first"}, {"b/CAR.VIV", "second"}},
                   {},
                   {{"car.viv", "first"}},
                   {"Extracting: car.viv", "Skipping: CAR.VIV (a file of that name exists)"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A link planted in the folder under the car file's name is neither followed nor replaced.
TEST_F(ArchiverTest, PlantedLinkIsNotWrittenThrough) {
  std::error_code error;
  fs::create_symlink(root.path() / "outside" / "target.txt", temp / "car.viv", error);
  if (error) GTEST_SKIP() << "no symbolic link can be made here: " << error.message();
  fs::create_symlink(root.path() / "parent" / "sibling.txt", temp / "readme.txt");
  writeArchive(testsupport::makeZip({{"CAR.VIV", "VIV"}, {"readme.txt", "R"}}));
  const auto before = around();

  const auto result = extract();

  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(around(), before);
  EXPECT_TRUE(fs::is_symlink(temp / "car.viv"));
  EXPECT_FALSE(fs::exists(root.path() / "outside" / "target.txt"));
}

struct BrokenCase {
  const char* name;
  std::string archive;
  const char* says;  // part of the message
};

void PrintTo(const BrokenCase& row, std::ostream* out) { *out << row.name; }

std::string bigZip() {
  std::string content;
  for (int i = 0; content.size() < 200000; ++i) content += std::to_string(i * 7919 % 104729) + ",";
  return testsupport::makeZip({{"car.viv", content}});
}

class ArchiverRefuses : public ArchiverTest, public testing::WithParamInterface<BrokenCase> {};

TEST_P(ArchiverRefuses, ArchiveItCannotReadWithMessageAndStatus) {
  writeArchive(GetParam().archive);
  const auto before = around();

  const auto result = extract();

  EXPECT_EQ(result.status, pkzip25::Failed);
  EXPECT_NE(result.err.find(GetParam().says), std::string::npos) << result.err;
  EXPECT_EQ(unpacked(), testsupport::Snapshot{}) << "a file was left half written";
  EXPECT_EQ(around(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Archives, ArchiverRefuses,
    testing::Values(BrokenCase{"NotAZip", "<html><body>404 Not Found</body></html>", "not a zip file"},
                    BrokenCase{"Empty", "", "not a zip file"},
                    BrokenCase{"Truncated", bigZip().substr(0, 60000), "damaged"},
                    BrokenCase{"Encrypted", testsupport::patchZip(testsupport::makeZip({{"car.viv", "VIV"}}), 1),
                               "encrypted"},
                    BrokenCase{"UnknownMethod", testsupport::patchZip(testsupport::makeZip({{"car.viv", "VIV"}}), 0, 99),
                               "compression"}),
    [](const auto& info) { return std::string(info.param.name); });

// Packages as players' zip programs pack them, every method among them unpacked: Info-ZIP's Deflate
// and BZip2; 7-Zip's Store, Deflate, Deflate64, BZip2, LZMA and PPMd.
class ArchiverUnpacksWhatZipProgramsMake : public ArchiverTest, public testing::WithParamInterface<const char*> {};

TEST_P(ArchiverUnpacksWhatZipProgramsMake, EveryFileAsItWasPacked) {
  const fs::path zips = fs::path(PITWRIGHT_FIXTURES) / "zips";
  writeArchive(testsupport::readFile(zips / GetParam()));
  const auto result = extract();
  EXPECT_EQ(result.status, pkzip25::Done) << result.err;
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(unpacked(), (testsupport::Snapshot{{"car.viv", testsupport::readFile(zips / "car.viv")},
                                               {"id.txt", testsupport::readFile(zips / "id.txt")}}));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ArchiverUnpacksWhatZipProgramsMake,
                         testing::Values("infozip-deflate.zip", "infozip-bzip2.zip", "7zip-store.zip",
                                         "7zip-deflate.zip", "7zip-deflate64.zip", "7zip-bzip2.zip", "7zip-lzma.zip",
                                         "7zip-ppmd.zip"),
                         [](const auto& info) {
                           std::string name = info.param;
                           std::erase_if(name, [](char c) { return c == '-' || c == '.'; });
                           return name;
                         });

// Deflate64 data that does not unpack to what the archive records is damaged; nothing of it stays.
TEST_F(ArchiverTest, DamagedDeflate64IsToldAsDamaged) {
  std::string zip = testsupport::readFile(fs::path(PITWRIGHT_FIXTURES) / "zips" / "7zip-deflate64.zip");
  // Well inside car.viv's packed data, which starts at 37.
  for (std::size_t at = 1500; at < 1510; ++at) zip[at] = static_cast<char>(zip[at] ^ 0x5a);
  writeArchive(zip);
  const auto result = extract();
  EXPECT_EQ(result.status, pkzip25::Failed);
  EXPECT_NE(result.err.find("PKZIP25: car.viv "), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("damaged"), std::string::npos) << result.err;
  EXPECT_EQ(unpacked(), (testsupport::Snapshot{{"id.txt", "Deflate64 Test Car\r\n"}}));
}

// A method no zip program has used for decades is named, not called damage.
TEST_F(ArchiverTest, AMethodItCannotUnpackIsNamed) {
  writeArchive(testsupport::patchZip(testsupport::makeZip({{"car.viv", "VIV"}}), 0, 6));
  const auto result = extract();
  EXPECT_EQ(result.status, pkzip25::Failed);
  EXPECT_NE(result.err.find("cannot unpack car.viv: its compression method, Implode (method 6), is one this "
                            "archiver does not support"),
            std::string::npos)
      << result.err;
  EXPECT_EQ(result.err.find("damaged"), std::string::npos) << result.err;
  EXPECT_EQ(unpacked(), testsupport::Snapshot{});
}

TEST_F(ArchiverTest, MissingArchiveAndBadCommandAreReported) {
  const auto missing = extract();
  EXPECT_EQ(missing.status, pkzip25::Failed);
  EXPECT_NE(missing.err.find("cannot open pitwrightzipa.zip"), std::string::npos) << missing.err;

  for (const auto& arguments : std::vector<std::vector<std::string>>{
           {}, {"-add", "x.zip"}, {"-extract"}, {"-view", "x.zip"}, {"-extract", "x.zip", "y.zip"}, {"-extracts", "x.zip"}}) {
    const auto result = testsupport::runProcess(kArchiver, arguments, temp);
    EXPECT_EQ(result.status, pkzip25::BadCommand);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("Usage: PKZIP25 -extract ARCHIVE"), std::string::npos) << result.err;
  }
}

// The script names the archive as it likes; the archiver finds it as Windows would.
TEST_F(ArchiverTest, ArchiveNameAndOptionIgnoreCase) {
  writeArchive(testsupport::makeZip({{"car.viv", "VIV"}}));
  const auto result = testsupport::runProcess(kArchiver, {"-EXTRACT", "PitwrightZipA.ZIP"}, temp);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(unpacked(), (testsupport::Snapshot{{"car.viv", "VIV"}}));
}

// The archive's name reaches the archiver as it was given, beyond the ANSI code page too.
TEST_F(ArchiverTest, ArchiveNameOutsideAsciiIsFound) {
  const std::string name = "Gr\xc3\xb6\xc3\x9f\x65 \xce\xa9 \xd0\x96.zip";  // Größe Ω Ж.zip
  testsupport::writeFile(temp / fs::path(std::u8string(name.begin(), name.end())),
                         testsupport::makeZip({{"car.viv", "VIV"}}));

  const auto result = testsupport::runProcess(kArchiver, {"-extract", name}, temp);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "Extracting: car.viv\n");
  EXPECT_EQ(testsupport::readFile(temp / "car.viv"), "VIV");
}

// The listing names what the unpacking writes, as pitwright-site check reads it: names in the
// DOS code page as UTF-8, folders dropped, the first of equal names, and nothing for an entry
// the unpacking skips (a device name, a control character, a link); it unpacks nothing.
TEST_F(ArchiverTest, ListingNamesWhatTheUnpackingWrites) {
  writeArchive(testsupport::makeZip({{"Nissan/", "", ZipEntry::Folder},
                                     {"Nissan/Skyline/car.viv", "VIV"},
                                     {"caf\x82 \x9a.txt", "CP437"},
                                     {"../readme.txt", "R"},
                                     {"nul.txt", "device"},
                                     {"bad\nname.txt", "control"},
                                     {"cr\rname.txt", "control"},
                                     {"link", "/etc", ZipEntry::Link},
                                     {"b/CAR.VIV", "second"},
                                     {"dash.fsh", "paint"}}));
  const auto before = testsupport::snapshot(temp);
  // In the archiver's own locale, which it sets: in "C" the DOS names have no UTF-8.
  const std::string locale = std::setlocale(LC_CTYPE, nullptr);
  std::setlocale(LC_CTYPE, "C.UTF-8");
  auto listed = pkzip25::listFile(temp / "pitwrightzipa.zip").names;
  std::setlocale(LC_CTYPE, locale.c_str());
  EXPECT_EQ(listed, (std::vector<std::string>{"car.viv", "caf\xc3\xa9 \xc3\x9c.txt", "readme.txt", "dash.fsh"}));
  EXPECT_EQ(testsupport::snapshot(temp), before) << "the listing unpacked something";

  ASSERT_EQ(extract().status, 0);
  std::vector<std::string> written;
  for (const auto& [name, content] : unpacked()) written.push_back(name);
  std::sort(listed.begin(), listed.end());
  std::sort(written.begin(), written.end());
  EXPECT_EQ(listed, written);
}

// The unpacking in-process, as fuzzers drive it, gives what the program gives.
TEST_F(ArchiverTest, InMemoryUnpackingMatchesTheProgram) {
  const auto zip = testsupport::makeZip({{"../x", "1"}, {"link", "/etc", ZipEntry::Link}, {"a/car.viv", "VIV"}});
  std::ostringstream out, err;
  EXPECT_EQ(pkzip25::extractMemory(zip.data(), zip.size(), temp, out, err), pkzip25::Done);
  EXPECT_EQ(linesOf(out.str()),
            (std::vector<std::string>{"Extracting: x", "Skipping: link (not a plain file)", "Extracting: car.viv"}));
  EXPECT_EQ(testsupport::snapshot(temp), (testsupport::Snapshot{{"x", "1"}, {"car.viv", "VIV"}}));

  const std::string broken = "PK\x03\x04 not really";
  EXPECT_EQ(pkzip25::extractMemory(broken.data(), broken.size(), temp, out, err), pkzip25::Failed);
}

// The archiver's file size limit, for a test that must not fill the disk should the archiver
// write on; a file past it fails to be written rather than ending the archiver. Windows has none
// to set.
class FileSizeLimit {
 public:
#ifdef _WIN32
  explicit FileSizeLimit(std::uint64_t) {}
#else
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, old_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldSignal_);
  }

 private:
  rlimit old_{};
  void (*oldSignal_)(int) = nullptr;
#endif
};

constexpr std::uint64_t kMiB = 1 << 20;

// A package of a few MB holding a 16 GiB car.viv: the archiver stops at 256 MiB and removes it.
TEST_F(ArchiverTest, HugeCarStopsAtTheSizeBoundAndNothingStays) {
  testsupport::writeZerosZip(temp / "pitwrightzipa.zip", "car.viv", 16 * 1024 * kMiB);
  ASSERT_LT(fs::file_size(temp / "pitwrightzipa.zip"), 32 * kMiB);
  const auto before = around();

  testsupport::ProcessResult result;
  {
    const FileSizeLimit limit(300 * kMiB);
    result = extract();
  }

  EXPECT_NE(result.status, 0);
  EXPECT_NE(result.err.find("more than 256 MiB"), std::string::npos) << result.err;
  EXPECT_EQ(testsupport::entryNames(temp), std::vector<std::string>{"pitwrightzipa.zip"});
  EXPECT_EQ(around(), before);
}

TEST_F(ArchiverTest, HundredThousandEntriesStopAtTheEntryBound) {
  std::vector<ZipEntry> entries;
  for (int i = 0; i < 100000; ++i) entries.push_back({"f" + std::to_string(i), "x"});
  writeArchive(testsupport::makeZip(entries));

  const auto result = extract();

  EXPECT_NE(result.status, 0);
  EXPECT_NE(result.err.find("more than 1000 entries"), std::string::npos) << result.err;
  EXPECT_EQ(testsupport::entryNames(temp), std::vector<std::string>{"pitwrightzipa.zip"});
}

// Up to the bounds everything is unpacked.
TEST_F(ArchiverTest, PackageAtTheBoundsIsUnpacked) {
  std::vector<ZipEntry> entries;
  for (int i = 0; i < 999; ++i) entries.push_back({"f" + std::to_string(i), "x"});
  writeArchive(testsupport::makeZip(entries));
  const auto result = extract();
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(testsupport::entryNames(temp).size(), 1000u);
}

// Whoever looks while the archiver writes (the Add Car dialog, a copy) never finds car.viv short.
TEST_F(ArchiverTest, HalfWrittenFileNeverHasItsName) {
  constexpr std::uint64_t kSize = 192 * kMiB;
  testsupport::writeZerosZip(temp / "pitwrightzipa.zip", "car.viv", kSize);

  std::uintmax_t shortest = kSize;
  bool sawPart = false;
  const auto result = extract([&] {
    std::error_code error;
    if (const auto size = fs::file_size(temp / "car.viv", error); !error) shortest = std::min(shortest, size);
    for (const auto& name : testsupport::entryNames(temp)) sawPart = sawPart || name.starts_with("PKZIP25-PART-");
  });

  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(fs::file_size(temp / "car.viv"), kSize);
  EXPECT_EQ(shortest, kSize) << "car.viv was seen half written";
  EXPECT_TRUE(sawPart) << "the file was never seen being written";
  EXPECT_EQ(testsupport::entryNames(temp), (std::vector<std::string>{"car.viv", "pitwrightzipa.zip"}));
}

// What the site tool and the program's clean-up read: the zip's directory, nothing unpacked.
TEST_F(ArchiverTest, ListingReadsTheDirectoryAlone) {
  testsupport::writeZerosZip(temp / "bomb.zip", "CAR.VIV", 16 * 1024 * kMiB);
  const auto bomb = pkzip25::listFile(temp / "bomb.zip");
  EXPECT_TRUE(bomb.readable) << bomb.error;
  EXPECT_EQ(bomb.names, std::vector<std::string>{"CAR.VIV"});
  EXPECT_EQ(bomb.unpackedSize, 16 * 1024 * kMiB);
  EXPECT_TRUE(bomb.tooLarge());

  const auto zip = testsupport::makeZip({{"Nissan/", "", ZipEntry::Folder},
                                         {"Nissan/car.viv", "VIV"},
                                         {"../readme.txt", "R"},
                                         {"link", "/etc", ZipEntry::Link},
                                         {"nul.txt", "device"},
                                         {"CAR.VIV", "second"}});
  const auto listing = pkzip25::listMemory(zip.data(), zip.size());
  EXPECT_TRUE(listing.readable);
  EXPECT_EQ(listing.entries, 6u);
  EXPECT_EQ(listing.names, (std::vector<std::string>{"car.viv", "readme.txt"}));
  EXPECT_EQ(listing.unpackedSize, 10u);
  EXPECT_FALSE(listing.tooLarge());
  EXPECT_EQ(testsupport::entryNames(temp), std::vector<std::string>{"bomb.zip"});

  const std::string notZip = "<html>404</html>";
  EXPECT_FALSE(pkzip25::listMemory(notZip.data(), notZip.size()).readable);
}

}  // namespace
