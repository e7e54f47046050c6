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

}  // namespace
#endif
