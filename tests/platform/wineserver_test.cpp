// Whether a prefix's wine server runs: where Wine puts its socket, and who answers there.
#include "platform/wineserver.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "fakewineserver.h"
#include "support/tempdir.h"

namespace {

namespace fs = std::filesystem;

// Wine's own places for the server of a prefix, named by the prefix folder's device and inode.
TEST(WineServer, SocketsAreWhereWineListens) {
  testsupport::TempDir temp;
  struct stat info {};
  ASSERT_EQ(::stat(temp.path().c_str(), &info), 0);
  char server[64];
  std::snprintf(server, sizeof server, "server-%llx-%llx/socket", static_cast<unsigned long long>(info.st_dev),
                static_cast<unsigned long long>(info.st_ino));
  const std::string uid = std::to_string(::getuid());
  std::vector<fs::path> expected = {"/tmp/.wine-" + uid + "/" + server, "/run/user/" + uid + "/wine/" + server};
  EXPECT_EQ(platform::wineServerSocketPaths(temp.path()), expected);

  // Debian's Wine: a folder of random name under $TMPDIR or /tmp, named in the prefix.
  testsupport::writeFile(temp.path() / "wineserver", "wine-xbNQXV");
  const char* tmpdir = std::getenv("TMPDIR");
  if (tmpdir && *tmpdir) expected.push_back(fs::path(tmpdir) / "wine-xbNQXV" / server);
  expected.push_back(fs::path("/tmp/wine-xbNQXV") / server);
  EXPECT_EQ(platform::wineServerSocketPaths(temp.path()), expected);

  // A name that would lead elsewhere is not followed.
  testsupport::writeFile(temp.path() / "wineserver", "../../etc");
  EXPECT_EQ(platform::wineServerSocketPaths(temp.path()).size(), 2u);
  EXPECT_TRUE(platform::wineServerSocketPaths(temp.path() / "missing").empty());
}

TEST(WineServer, RunsWhileSomeoneListensOnItsSocket) {
  testsupport::TempDir temp;
  EXPECT_FALSE(platform::wineServerRunning(temp.path()));
  testsupport::writeFile(temp.path() / "wineserver", "wine-pwtest" + std::to_string(std::random_device{}() % 1000000));
  // The named folder under /tmp: always there to listen in.
  const fs::path socket = platform::wineServerSocketPaths(temp.path()).back();
  platformtest::FakeWineServer server(socket);
  ASSERT_TRUE(server.listening());
  EXPECT_TRUE(platform::wineServerRunning(temp.path()));
  server.stop();  // a dead server leaves its socket file behind
  EXPECT_FALSE(platform::wineServerRunning(temp.path()));
}

// A program runs under the prefix's server when a process Wine named so has that prefix;
// without a running server, nothing does.
struct ProgramCase {
  const char* name;
  bool serverRuns;
  const char* processName;  // the Windows path its command line begins with
  bool samePrefix;
  bool expected;
};

class WineRunsProgram : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(WineRunsProgram, TellsAGameOfThePrefix) {
  const ProgramCase& c = GetParam();
  testsupport::TempDir prefix, other;
  testsupport::writeFile(prefix.path() / "wineserver", "wine-pwtest" + std::to_string(std::random_device{}() % 1000000));
  std::optional<platformtest::FakeWineServer> server;
  if (c.serverRuns) {
    server.emplace(platform::wineServerSocketPaths(prefix.path()).back());
    ASSERT_TRUE(server->listening());
  }
  platformtest::FakeWineProgram program(c.processName, (c.samePrefix ? prefix : other).path().string());
  ASSERT_TRUE(program.running());
  EXPECT_EQ(platform::wineRunsProgram(prefix.path(), "nfshs.exe"), c.expected);
  program.end();
  EXPECT_FALSE(platform::wineRunsProgram(prefix.path(), "nfshs.exe"));
}

INSTANTIATE_TEST_SUITE_P(
    Programs, WineRunsProgram,
    ::testing::Values(ProgramCase{"GameOfThePrefix", true, "C:\\Games\\NFSHS\\nfshs.exe", true, true},
                      ProgramCase{"NameInOtherCase", true, "C:\\Games\\NFSHS\\NFSHS.EXE", true, true},
                      ProgramCase{"UnixPath", true, "/home/player/games/nfshs.exe", true, true},
                      ProgramCase{"NoServer", false, "C:\\Games\\NFSHS\\nfshs.exe", true, false},
                      ProgramCase{"OtherPrefix", true, "C:\\Games\\NFSHS\\nfshs.exe", false, false},
                      ProgramCase{"OtherProgram", true, "C:\\windows\\system32\\explorer.exe", true, false},
                      ProgramCase{"NameWithin", true, "C:\\Games\\nfshs.exe.bak", true, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
#endif
