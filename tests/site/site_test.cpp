// pitwright-site as a site owner runs it: the real tool on real car folders, its site served on
// 127.0.0.1 by the demo's server and checked over HTTP, and its index checks on faulty indexes.
#include <gtest/gtest.h>

#include <QProcess>
#include <sstream>

#include "check.h"
#include "extract.h"
#include "platform/scopedenv.h"
#include "support/carfile.h"
#include "support/run.h"
#include "support/snapshot.h"
#include "support/tempdir.h"
#include "support/zip.h"

namespace {

namespace fs = std::filesystem;
using testsupport::makeTree;
using testsupport::readFile;
using testsupport::runProcess;

// The built pitwright-site executable, whose path the build defines.
const fs::path kTool = PITWRIGHT_SITE_TOOL;

// The tool writes and shows names in the ANSI code page of the Wine prefix: here one without a
// registry, whose code page is 1252.
class PrefixWithoutRegistry : public testing::Environment {
  // WINEPREFIX is set once for the whole run, so every tool process started by these tests sees an
  // empty prefix.
  void SetUp() override { winePrefix.emplace("WINEPREFIX", prefix.path().string()); }
  // Declared before winePrefix, so the temporary folder is destroyed after the environment setting
  // that names it.
  testsupport::TempDir prefix;
  std::optional<platformtest::ScopedEnv> winePrefix;
};
// Registering at static initialisation puts the environment in place before any test runs. gtest
// takes ownership of the object created with new.
testing::Environment* const kPrefix = testing::AddGlobalTestEnvironment(new PrefixWithoutRegistry);
// Tests add "/shots", "/cars" and "/pitwright" to this address without a slash of their own.
const std::string kBase = "http://127.0.0.1:8080/nfs";

// A 1 x 1 GIF.
const std::string kGif("GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff,\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
                       35);

// Both car files are made once and reused, so packages can be compared with their exact bytes.
const std::string kNsx = testsupport::makeCarFile("nsx");
const std::string kSm = testsupport::makeCarFile("sm");

// Three cars as a site owner keeps them, a folder that holds none, and one whose car file is
// damaged.
void makeCars(const fs::path& cars) {
  // The folders cover each case the build must handle. NSX1 has a GIF screenshot. "sm 2" has a
  // space in its name, an upper-case CAR.VIV and a UTF-8 id.txt. "empty" has no car file. f50 has
  // a PNG that is not a picture. "cut" has a car file one byte short. ".hidden" is never listed.
  makeTree(cars, {{"NSX1/car.viv", kNsx},
                  {"NSX1/id.txt", "Acura NSX\r\nby someone\r\n"},
                  {"NSX1/SHOT.GIF", kGif},
                  {"sm 2/CAR.VIV", kSm},
                  {"sm 2/id.txt", "Citro\xc3\xabn SM \xe4\xb8\xad\n"},  // UTF-8, one character cp1252 lacks
                  {"empty/readme.txt", "no car here"},
                  {"f50/car.viv", testsupport::makeCarFile("f50")},
                  {"cut/car.viv", kNsx.substr(0, kNsx.size() - 1)},
                  {"cut/id.txt", "Cut Car\r\n"},
                  {"f50/id.txt", "Ferrari F50\r\n"},
                  {"f50/shot.png", "not a picture"},
                  {".hidden/car.viv", "x"}});
}

// The files a zip unpacks to, as the program's archiver unpacks them.
testsupport::Snapshot unpacked(const std::string& zip) {
  // The temporary folder is removed on return, so the snapshot is taken while it still exists.
  testsupport::TempDir into;
  std::ostringstream ignored;
  // The archiver's messages go to one stream that is not read; only the unpacked files count.
  pkzip25::extractMemory(zip.data(), zip.size(), into.path(), ignored, ignored);
  return testsupport::snapshot(into.path());
}

TEST(SiteBuild, WritesIndexPackagesAndScreenshotsOfEveryCarWithACarFile) {
  testsupport::TempDir root;
  makeCars(root.path() / "cars");
  // The base address ends in a slash here, yet the index below has no doubled slash. The build
  // therefore drops the trailing slash.
  const auto built = runProcess(kTool, {"build", "cars", "out", "--base-url", kBase + "/"}, root.path());
  ASSERT_EQ(built.status, 0) << built.err;

  const fs::path out = root.path() / "out";
  // Folders sort by bytes: 'N' (0x4e) before 'f' (0x66) before 's' (0x73). A car without a usable
  // screenshot points to none.gif, and the space in "sm 2" becomes %20.
  EXPECT_EQ(readFile(out / "pitwright" / "i.d"),
            "Acura NSX\r\n" + kBase + "/shots/NSX1.gif\r\n" + kBase + "/cars/NSX1.zip\r\n" +
                "Ferrari F50\r\n" + kBase + "/shots/none.gif\r\n" + kBase + "/cars/f50.zip\r\n" +
                "Citro\xebn SM ?\r\n" + kBase + "/shots/none.gif\r\n" + kBase + "/cars/sm%202.zip\r\n")
      << "folders in byte order, names in code page 1252, addresses percent-encoded";
  // The package holds only the car file and the first line of id.txt; the second line is not kept.
  EXPECT_EQ(unpacked(readFile(out / "cars" / "NSX1.zip")),
            (testsupport::Snapshot{{"car.viv", kNsx}, {"id.txt", "Acura NSX\r\n"}}));
  // The name is re-encoded into code page 1252, with '?' for the character it lacks.
  EXPECT_EQ(unpacked(readFile(out / "cars" / "sm 2.zip")),
            (testsupport::Snapshot{{"car.viv", kSm}, {"id.txt", "Citro\xebn SM ?\r\n"}}));
  // A damaged car file leaves no package, only the report checked below.
  EXPECT_FALSE(fs::exists(out / "cars" / "cut.zip"));
  EXPECT_EQ(readFile(out / "shots" / "NSX1.gif"), kGif);
  EXPECT_FALSE(fs::exists(out / "cars" / "empty.zip"));
  // A screenshot that is not a picture is not copied; the car falls back to none.gif.
  EXPECT_FALSE(fs::exists(out / "shots" / "f50.png"));
  // Each left-out folder or dropped part is reported on standard error, by folder name.
  for (const char* reported : {"empty: no car.viv", "f50: ", "is not a picture", "sm 2: 1 character(s)",
                               "cut: The car file is damaged: the entry \"carp.txt\" lies past the end of the file. Left out."}) {
    EXPECT_NE(built.err.find(reported), std::string::npos) << reported << " in " << built.err;
  }
}

// The program installs a car whose 3D model it cannot read once the player says yes, so the site
// offers it; its owner is warned.
TEST(SiteBuild, CarWithAnUnreadableMeshIsBuiltWithAWarning) {
  testsupport::TempDir root;
  // An empty car.fce inside a valid BIGF archive is a 3D model that cannot be read.
  const std::string car = testsupport::makeBigf({{"car.fce", ""}, {"carp.txt", "x"}});
  makeTree(root.path() / "cars", {{"ZERO/car.viv", car}, {"ZERO/id.txt", "Zero Mesh\r\n"}});
  const auto built = runProcess(kTool, {"build", "cars", "out", "--base-url", kBase}, root.path());
  // A model that cannot be read does not fail the build; the status stays 0.
  ASSERT_EQ(built.status, 0) << built.err;
  EXPECT_EQ(unpacked(readFile(root.path() / "out" / "cars" / "ZERO.zip")),
            (testsupport::Snapshot{{"car.viv", car}, {"id.txt", "Zero Mesh\r\n"}}));
  const std::string warning =
      "ZERO: warning: the car's 3D model could not be read: car.fce is not a mesh of this game. The program asks the "
      "player whether to install it anyway.";
  EXPECT_NE(built.err.find(warning), std::string::npos) << built.err;
}

// Two builds of the same cars must produce identical files, even when a file's modification time
// and the time zone differ.
TEST(SiteBuild, SameCarsGiveByteIdenticalSitesInAnyTimeZone) {
  testsupport::TempDir root;
  makeCars(root.path() / "cars");
  // The first build runs with the default TZ and the file times as they were written.
  ASSERT_EQ(runProcess(kTool, {"build", "cars", "one", "--base-url", kBase}, root.path()).status, 0);
  // Other file times and another time zone change nothing.
  fs::last_write_time(root.path() / "cars" / "NSX1" / "car.viv", fs::file_time_type::clock::now() - std::chrono::hours(1000));
  {
    // The zone applies only inside this block, so only the second build sees it.
    const platformtest::ScopedEnv zone("TZ", "Asia/Kolkata");
    ASSERT_EQ(runProcess(kTool, {"build", "cars", "two", "--base-url", kBase}, root.path()).status, 0);
  }
  const auto one = testsupport::snapshot(root.path() / "one");
  // A non-zero count rules out two empty outputs comparing equal.
  EXPECT_EQ(one.size(), 9u);
  EXPECT_EQ(one, testsupport::snapshot(root.path() / "two"));
}

// Usage errors exit with 2 and missing content exits with 1. No failing run writes an index.
TEST(SiteBuild, RefusesWhatCannotMakeASite) {
  testsupport::TempDir root;
  // nocars holds an id.txt but no car.viv, so it has no car to list.
  makeTree(root.path(), {{"cars/NSX1/car.viv", "v"}, {"nocars/NSX1/id.txt", "x\r\n"}});
  struct Case {
    std::vector<std::string> arguments;
    int status;
    const char* said;
  };
  for (const Case& c : std::vector<Case>{
           {{"build", "cars", "out", "--base-url", "ftp://example.org"}, 2, "not an http:// or https:// address"},
           {{"build", "cars", "out", "--base-url", "http://a b"}, 2, "not an http:// or https:// address"},
           {{"build", "cars", "out"}, 2, "--base-url"},
           {{"build", "nocars", "out", "--base-url", kBase}, 1, "No car to put on the site"},
           {{"build", "missing", "out", "--base-url", kBase}, 1, "Cannot read the cars folder"},
           {{"frobnicate"}, 2, "unknown command"},
       }) {
    const auto result = runProcess(kTool, c.arguments, root.path());
    EXPECT_EQ(result.status, c.status) << c.arguments.back();
    EXPECT_NE(result.err.find(c.said), std::string::npos) << result.err;
    // The same out folder is checked after every case, so none of the failing runs may leave an
    // index behind.
    EXPECT_FALSE(fs::exists(root.path() / "out" / "pitwright" / "i.d"));
  }
}

// Index faults: each is named, and `check` on the file exits 1.
struct IndexCase {
  const char* name;
  std::string index;
  // A null fault means the index is sound, so the test expects no faults and exit status 0.
  const char* fault;  // nothing: the index is sound
};

class IndexCheck : public testing::TestWithParam<IndexCase> {};

TEST_P(IndexCheck, NamesTheFaultAndExitsOne) {
  const IndexCase& c = GetParam();
  // Checks the library function and the tool on the same text, so both report the same fault.
  const auto checked = site::checkIndex(c.index);
  testsupport::TempDir root;
  testsupport::writeFile(root.path() / "i.d", c.index);
  const auto result = runProcess(kTool, {"check", "i.d"}, root.path());
  if (!c.fault) {
    // gtest evaluates the streamed message only when the check fails, so front() is reached only
    // when faults is not empty.
    EXPECT_TRUE(checked.faults.empty()) << checked.faults.front();
    EXPECT_EQ(result.status, 0) << result.out;
    return;
  }
  ASSERT_FALSE(checked.faults.empty());
  bool named = false;
  // Passes if any one of the faults contains the expected words.
  for (const auto& fault : checked.faults) named = named || fault.find(c.fault) != std::string::npos;
  EXPECT_TRUE(named) << checked.faults.front();
  EXPECT_EQ(result.status, 1);
  // The tool prints faults on standard output, not on standard error.
  EXPECT_NE(result.out.find(c.fault), std::string::npos) << result.out;
}

// One car is three CRLF lines. "Lotus\r\n" is 7 bytes, so substr(7) drops the name line and
// substr(5) keeps its CRLF.
const std::string kCar = "Lotus\r\nhttp://127.0.0.1/s.gif\r\nhttp://127.0.0.1/p.zip\r\n";

// Cases derived from kCar. Dropping only the final LF still leaves a sound index. 256 'L's
// followed by kCar's CRLF make a name one character over the 255 the program lists.
INSTANTIATE_TEST_SUITE_P(
    Faults, IndexCheck,
    testing::Values(IndexCase{"sound", kCar + kCar, nullptr},
                    IndexCase{"endsWithCarriageReturnAlone", kCar.substr(0, kCar.size() - 1), nullptr},
                    IndexCase{"lfAlone", "Lotus\nhttp://127.0.0.1/s.gif\nhttp://127.0.0.1/p.zip\n", "line 1 and 2 more end in LF alone"},
                    IndexCase{"crAlone", "Lotus\rhttp://127.0.0.1/s.gif\r\nhttp://127.0.0.1/p.zip\r\n", "line 1 end in CR alone"},
                    IndexCase{"lastLineWithoutCr", kCar + "Elise", "the last line, \"Elise\", has no carriage return"},
                    IndexCase{"trailingBytes", kCar + std::string("\x1a\x00", 2), "2 stray byte(s) after the end of the last line"},
                    IndexCase{"notAMultipleOfThree", kCar + "Elise\r\nhttp://127.0.0.1/e.gif\r\n",
                              "5 lines, not a multiple of three: the last car, \"Elise\", has no package address"},
                    IndexCase{"blankName", "\r\n" + kCar.substr(7), "line 1 is blank: car 1 has no car name"},
                    IndexCase{"blankLineAtEnd", kCar + "\r\n", "line 4 is blank: car 2 has no car name"},
                    IndexCase{"relativeAddress", "Lotus\r\n/s.gif\r\nhttp://127.0.0.1/p.zip\r\n",
                              "the screenshot address of car 1, \"/s.gif\", is not an http:// or https:// address"},
                    IndexCase{"ftpPackage", "Lotus\r\nhttp://127.0.0.1/s.gif\r\nftp://127.0.0.1/p.zip\r\n",
                              "the package address of car 1"},
                    IndexCase{"empty", "", "the index lists no car"},
                    IndexCase{"longName", std::string(256, 'L') + kCar.substr(5),
                              "line 1: the car name of car 1 is longer than 255 characters: the program lists only "
                              "its first 255"}),
    [](const testing::TestParamInfo<IndexCase>& info) { return std::string(info.param.name); });

// The built site served over HTTP on 127.0.0.1, as the program meets it.
class ServedSite : public testing::Test {
 protected:
  // Each test gets its own server on a port the server picks and its own freshly built site.
  void SetUp() override {
#ifdef _WIN32
    // GTEST_SKIP in SetUp skips the test body as well.
    GTEST_SKIP() << "the demo's site server is a Python program of the POSIX side";
#endif
    makeCars(root.path() / "cars");
    server.setProgram("python3");
    server.setArguments({QString(PITWRIGHT_SOURCE_DIR) + "/demo/serve-site", QString::fromStdString(site().string())});
    server.setProcessChannelMode(QProcess::SeparateChannels);
    // The site folder must exist before the server is started on it.
    fs::create_directories(site());
    server.start();
    // The server prints its port as its first line, and the test waits for that line for up to 10
    // seconds.
    ASSERT_TRUE(server.waitForReadyRead(10000)) << "the demo site server did not start";
    // The base address takes the printed port, so the built index points at this server.
    base = "http://127.0.0.1:" + server.readLine().trimmed().toStdString();
    // The build runs after the server is up, because the base address depends on the port it
    // chose.
    const auto built = runProcess(kTool, {"build", "cars", site().string(), "--base-url", base}, root.path());
    ASSERT_EQ(built.status, 0) << built.err;
  }
  void TearDown() override {
    // The server is killed and waited on before the temporary folder it serves is removed.
    server.kill();
    server.waitForFinished(5000);
  }
  fs::path site() const { return root.path() / "site"; }
  // Runs the tool's check on an address, either served or a local path, inside the test's folder.
  testsupport::ProcessResult check(const std::string& address) { return runProcess(kTool, {"check", address}, root.path()); }

  // Declared before server, so the folder outlives the server process object.
  testsupport::TempDir root;
  QProcess server;
  std::string base;
};

// "3 cars": the folder without a car file, the damaged car and the hidden folder are not listed.
TEST_F(ServedSite, ABuiltSitePassesItsCheck) {
  const auto result = check(base);
  EXPECT_EQ(result.status, 0) << result.out << result.err;
  EXPECT_NE(result.out.find(base + "/pitwright/i.d: 3 cars"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("The program would list every car and install it."), std::string::npos);
  // The index's own address is taken as well.
  EXPECT_EQ(check(base + "/pitwright/i.d").status, 0);
}

TEST_F(ServedSite, FailingScreenshotsAndPackagesAreNamed) {
  // A page served where a picture belongs, and a zip without car.viv, are each named as their own
  // fault.
  testsupport::writeFile(site() / "shots" / "NSX1.gif", "<html>moved</html>");
  testsupport::writeFile(site() / "cars" / "NSX1.zip", testsupport::makeZip({{"readme.txt", "no car"}}));
  testsupport::writeFile(site() / "cars" / "f50.zip", "<html>not a zip</html>");
  fs::remove(site() / "cars" / "sm 2.zip");
  // Cars 2 and 3 both point at shots/none.gif, so removing it makes two faults. With the other
  // four changes, that totals the 6 faults expected.
  fs::remove(site() / "shots" / "none.gif");
  const auto result = check(base);
  EXPECT_EQ(result.status, 1);
  for (const std::string& fault :
       {"car 1, \"Acura NSX\": its screenshot " + base + "/shots/NSX1.gif is not a picture the program can show",
        "car 1, \"Acura NSX\": its package " + base + "/cars/NSX1.zip cannot be installed: it holds no car.viv",
        "car 2, \"Ferrari F50\": its package " + base + "/cars/f50.zip cannot be installed: it is not a zip archive",
        "car 2, \"Ferrari F50\": its screenshot " + base + "/shots/none.gif is not there (404)",
        "car 3, \"Citro\u00ebn SM ?\": its screenshot " + base + "/shots/none.gif is not there (404)",
        "car 3, \"Citro\u00ebn SM ?\": its package " + base + "/cars/sm%202.zip (the server answered 404) cannot be installed",
        std::string("6 faults")}) {
    EXPECT_NE(result.out.find(fault), std::string::npos) << fault << "\nin:\n" << result.out;
  }
}

// The check unpacks nothing: it reads each package's directory, with the archiver's bounds, so a
// bomb served as a package is named rather than unpacked.
TEST_F(ServedSite, PackagesPastTheArchiversBoundsAreNamed) {
  std::vector<testsupport::ZipEntry> entries;
  // 1500 small entries plus car.viv make 1501, past the 1000-entry bound the check names.
  for (int i = 0; i < 1500; ++i) entries.push_back({"f" + std::to_string(i), "x"});
  entries.push_back({"car.viv", "VIV"});
  testsupport::writeFile(site() / "cars" / "NSX1.zip", testsupport::makeZip(entries));
  // One car.viv of 1 << 30 zeros unpacks to 1 GiB, past the 256 MiB bound. It is named without
  // being unpacked.
  testsupport::writeZerosZip(site() / "cars" / "f50.zip", "car.viv", std::uint64_t{1} << 30);
  const auto result = check(base);
  EXPECT_EQ(result.status, 1);
  for (const std::string& fault :
       {"car 1, \"Acura NSX\": its package " + base +
            "/cars/NSX1.zip cannot be installed: it holds more than 1000 entries",
        "car 2, \"Ferrari F50\": its package " + base + "/cars/f50.zip cannot be installed: it unpacks to more than 256 MiB",
        std::string("2 faults")}) {
    EXPECT_NE(result.out.find(fault), std::string::npos) << fault << "\nin:\n" << result.out;
  }
}

TEST_F(ServedSite, PackageWithADamagedCarFileIsNamed) {
  // The file begins with "BIGF" but is not a BIGF archive, which is a fault for this one car only.
  testsupport::writeFile(site() / "cars" / "f50.zip", testsupport::makeZip({{"car.viv", "BIGF f50"}}));
  const auto result = check(base);
  EXPECT_EQ(result.status, 1);
  const std::string fault = "car 2, \"Ferrari F50\": its package " + base +
                            "/cars/f50.zip cannot be installed: The car file is damaged: it is not a BIGF archive.";
  EXPECT_NE(result.out.find(fault), std::string::npos) << fault << "\nin:\n" << result.out;
  EXPECT_NE(result.out.find("1 fault"), std::string::npos) << result.out;
}

// A mesh the program cannot read is a warning, not a fault: the program installs the car once the
// player says yes.
TEST_F(ServedSite, PackageWithAnUnreadableMeshIsAWarning) {
  std::string mesh = testsupport::makeFce({testsupport::cubePart(":HB")});
  mesh[0x720] = 13;  // the body claims a triangle more than the mesh holds
  testsupport::writeFile(site() / "cars" / "f50.zip",
                         testsupport::makeZip({{"car.viv", testsupport::makeBigf({{"car.fce", mesh}})}}));
  const auto result = check(base);
  // A warning alone leaves the status at 0.
  EXPECT_EQ(result.status, 0) << result.out;
  const std::string warning = "warning: car 2, \"Ferrari F50\": its package " + base +
                              "/cars/f50.zip: the car's 3D model could not be read: car.fce's part 1 (:HB) points past "
                              "its triangles. The program asks the player whether to install it anyway.";
  EXPECT_NE(result.out.find(warning), std::string::npos) << warning << "\nin:\n" << result.out;
  // The car with the warning is not listed as ok, while car 1 still is.
  EXPECT_EQ(result.out.find("ok: car 2"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("ok: car 1"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("The program would list every car and install it."), std::string::npos) << result.out;
}

// The check reads an index, served or local, with the bound the program reads it with.
TEST_F(ServedSite, AnIndexPastTheProgramsBoundIsAFault) {
  // The index repeats one real car whose screenshot and package are on this server.
  const std::string car = "Lotus\r\n" + base + "/shots/NSX1.gif\r\n" + base + "/cars/NSX1.zip\r\n";
  std::string index;
  while (index.size() <= (std::size_t{16} << 20)) index += car;
  testsupport::writeFile(site() / "pitwright" / "i.d", index);
  const auto served = check(base);
  EXPECT_EQ(served.status, 1);
  EXPECT_NE(served.out.find("fault: the site index " + base + "/pitwright/i.d cannot be fetched (the body is larger "
                            "than 16 MB): the program says it cannot connect"),
            std::string::npos)
      << served.out;
  // The same file read as a local path must meet the same bound as the served one.
  const auto local = check((site() / "pitwright" / "i.d").string());
  EXPECT_EQ(local.status, 1);
  EXPECT_NE(local.out.find("is larger than 16 MB: the program says it cannot connect"), std::string::npos) << local.out;
}

TEST_F(ServedSite, AScreenshotPastTheProgramsBoundIsAFault) {
  std::string picture = testsupport::readFile(site() / "shots" / "NSX1.gif");
  // The real picture is padded with zero bytes to one byte over 16 << 20, so only its size breaks
  // the bound.
  picture.resize((std::size_t{16} << 20) + 1);
  testsupport::writeFile(site() / "shots" / "NSX1.gif", picture);
  const auto result = check(base);
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.out.find("car 1, \"Acura NSX\": its screenshot " + base +
                            "/shots/NSX1.gif cannot be fetched: the body is larger than 16 MB"),
            std::string::npos)
      << result.out;
}

TEST_F(ServedSite, ASiteWithoutIndexIsNotSetUp) {
  // Without the index the site counts as not set up, a fault that makes the check exit with 1.
  fs::remove(site() / "pitwright" / "i.d");
  const auto result = check(base);
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.out.find("has not been set up"), std::string::npos) << result.out;
}

}  // namespace
