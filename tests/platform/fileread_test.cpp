// The one reader of files: regular files only, within the bound each caller states, and nothing
// that can keep it waiting (a FIFO, a device, a pipe).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/filesystem.h"
#include "support/tempdir.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace {

namespace fs = platform::fs;
namespace stdfs = std::filesystem;
using testsupport::TempDir;

struct ReadCase {
  const char* name;
  // Puts the entry to read at the path it is given.
  std::function<void(const stdfs::path&)> make;
  std::size_t most;
  fs::Beyond beyond;
  fs::ReadFailure failure;
  std::string bytes;
};

std::ostream& operator<<(std::ostream& out, const ReadCase& c) { return out << c.name; }

auto file(std::string content) {
  return [content](const stdfs::path& at) { testsupport::writeFile(at, content); };
}

class FileRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(FileRead, ReadsOnlyRegularFilesWithinTheBound) {
  const ReadCase& c = GetParam();
  TempDir temp;
  const stdfs::path at = temp.path() / "entry";
  c.make(at);
  const fs::FileRead read = fs::readFile(at, c.most, c.beyond);
  EXPECT_EQ(read.failure, c.failure);
  EXPECT_EQ(static_cast<bool>(read), c.failure == fs::ReadFailure::None);
  EXPECT_EQ(read.bytes, c.bytes);
}

INSTANTIATE_TEST_SUITE_P(
    FileSystem, FileRead,
    ::testing::Values(
        ReadCase{"within", file("abc"), 3, fs::Beyond::Refuse, fs::ReadFailure::None, "abc"},
        ReadCase{"empty", file(""), 3, fs::Beyond::Refuse, fs::ReadFailure::None, ""},
        ReadCase{"pastTheBound", file("abcd"), 3, fs::Beyond::Refuse, fs::ReadFailure::TooLarge, ""},
        ReadCase{"cutAtTheBound", file("abcd"), 3, fs::Beyond::Cut, fs::ReadFailure::None, "abc"},
        ReadCase{"largerThanAChunk", file(std::string(200000, 'x')), 200000, fs::Beyond::Refuse,
                 fs::ReadFailure::None, std::string(200000, 'x')},
        ReadCase{"missing", [](const stdfs::path&) {}, 3, fs::Beyond::Refuse, fs::ReadFailure::Missing, ""},
        ReadCase{"folder", [](const stdfs::path& at) { stdfs::create_directory(at); }, 3, fs::Beyond::Refuse,
                 fs::ReadFailure::NotAFile, ""}
#ifndef _WIN32
        ,
        // Opening a FIFO waits for a writer that never comes.
        ReadCase{"fifo", [](const stdfs::path& at) { ::mkfifo(at.c_str(), 0600); }, 3, fs::Beyond::Refuse,
                 fs::ReadFailure::NotAFile, ""},
        // A device that never ends, even where only the start is wanted.
        ReadCase{"linkToADevice", [](const stdfs::path& at) { stdfs::create_symlink("/dev/zero", at); }, 3,
                 fs::Beyond::Cut, fs::ReadFailure::NotAFile, ""},
        ReadCase{"linkToAFile",
                 [](const stdfs::path& at) {
                   testsupport::writeFile(at.parent_path() / "real", "real");
                   stdfs::create_symlink(at.parent_path() / "real", at);
                 },
                 4, fs::Beyond::Refuse, fs::ReadFailure::None, "real"}
#endif
        ),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FileRead, ALargeFileIsRefusedBeforeItIsRead) {
  TempDir temp;
  const stdfs::path huge = temp.path() / "system.reg";
  testsupport::writeFile(huge, "");
  // Sparse: it takes no room on the disk, and reading it would take 256 MB of memory.
  stdfs::resize_file(huge, fs::kMostFileBytes + 1);
  EXPECT_EQ(fs::readFile(huge, fs::kMostFileBytes).failure, fs::ReadFailure::TooLarge);
  EXPECT_EQ(fs::readBytes(huge.string()), std::nullopt);
}

TEST(FileRead, WhyNamesTheBound) {
  EXPECT_EQ(fs::whyNotRead(fs::ReadFailure::TooLarge, std::size_t{256} << 20), "it is larger than 256 MB");
  EXPECT_EQ(fs::whyNotRead(fs::ReadFailure::TooLarge, 64 * 1024), "it is larger than 64 KB");
  EXPECT_EQ(fs::whyNotRead(fs::ReadFailure::NotAFile, 1), "it is not a regular file");
}

#ifdef _WIN32
// A pipe's reader waits for its writer; it is not a file on a disk.
TEST(FileRead, APipeIsNotRead) {
  const wchar_t* name = L"\\\\.\\pipe\\pitwright-fileread-test";
  const HANDLE server = CreateNamedPipeW(name, PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE, 1, 4096, 4096, 0, nullptr);
  ASSERT_NE(server, INVALID_HANDLE_VALUE);
  const fs::FileRead read = fs::readFile(name, 16, fs::Beyond::Cut);
  CloseHandle(server);
  EXPECT_EQ(read.failure, fs::ReadFailure::NotAFile);
}

TEST(FileRead, ADeviceIsNotRead) {
  EXPECT_EQ(fs::readFile(L"NUL", 16, fs::Beyond::Cut).failure, fs::ReadFailure::NotAFile);
}
#endif

}  // namespace
