// The extraction script as the program writes it, run through cmd.exe by runScript, with a
// recording stand-in for the archiver.
#include <windows.h>
#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/endcalls.h"
#include "platform/process.h"
#include "platform/wintext.h"
#include "support/tempdir.h"

namespace {

namespace fs = std::filesystem;

fs::path ownFolder() {
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  return fs::path(std::wstring(path, length)).parent_path();
}

// Path texts are UTF-8, as the program's are.
std::string utf8(const fs::path& path) { return platform::win::narrow(path.wstring()); }
fs::path fromUtf8(const std::string& text) { return platform::win::widen(text); }

// The script's four lines, each ended by CR LF.
std::string extractionScript(const std::string& folder, const std::string& thirdLine) {
  return "ECHO OFF\r\nCD " + folder + "\r\n" + thirdLine + "\r\nPAUSE\r\n";
}

// Waits, within a bound, for `done`; the bound only keeps a broken run from hanging.
template <class Condition>
bool waitFor(Condition done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// Command interpreters started by this process that are still running.
int runningInterpreters() {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return -1;
  int count = 0;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof(entry);
  for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
    if (entry.th32ParentProcessID == GetCurrentProcessId() && _wcsicmp(entry.szExeFile, L"cmd.exe") == 0) ++count;
  }
  CloseHandle(snapshot);
  return count;
}

// For its lifetime, this process's standard input is a pipe that nobody writes to: an
// interpreter that read it instead of NUL would wait at PAUSE for ever.
class SilentInput {
 public:
  SilentInput() : saved_(GetStdHandle(STD_INPUT_HANDLE)) {
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    if (CreatePipe(&read_, &write_, &inheritable, 0)) {
      // Only the reading end may reach a child, so that the pipe ends when this process does.
      SetHandleInformation(write_, HANDLE_FLAG_INHERIT, 0);
      SetStdHandle(STD_INPUT_HANDLE, read_);
    }
  }
  ~SilentInput() {
    SetStdHandle(STD_INPUT_HANDLE, saved_);
    if (read_) CloseHandle(read_);
    if (write_) CloseHandle(write_);
  }
  SilentInput(const SilentInput&) = delete;
  SilentInput& operator=(const SilentInput&) = delete;

 private:
  HANDLE saved_;
  HANDLE read_ = nullptr;
  HANDLE write_ = nullptr;
};

// Keeps the current folder and gives it back at the end.
class CurrentFolder {
 public:
  CurrentFolder() : saved_(fs::current_path()) {}
  ~CurrentFolder() {
    std::error_code ignored;
    fs::current_path(saved_, ignored);
  }
  CurrentFolder(const CurrentFolder&) = delete;
  CurrentFolder& operator=(const CurrentFolder&) = delete;

 private:
  fs::path saved_;
};

// The root of a fixed drive other than `drive` ("C:"), if the machine has one.
std::optional<fs::path> otherDriveRoot(const std::wstring& drive) {
  const DWORD drives = GetLogicalDrives();
  for (wchar_t letter = L'C'; letter <= L'Z'; ++letter) {
    if (!(drives & (1u << (letter - L'A'))) || towupper(drive[0]) == letter) continue;
    const std::wstring root = std::wstring(1, letter) + L":\\";
    if (GetDriveTypeW(root.c_str()) == DRIVE_FIXED) return fs::path(root);
  }
  return std::nullopt;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

struct ScriptCase {
  const char* name;
  const char* folder;     // the temporary folder, below the test's own (UTF-8)
  const char* thirdLine;  // program and arguments
  std::vector<std::string> arguments;
  bool startOnOtherDrive;  // the program's current folder on another drive than the script's
};

void PrintTo(const ScriptCase& row, std::ostream* out) { *out << row.name; }

class ExtractionScript : public testing::TestWithParam<ScriptCase> {};

TEST_P(ExtractionScript, RunsTheArchiverInTheTemporaryFolderAndReturnsFromPause) {
  const ScriptCase& row = GetParam();
  testsupport::TempDir dir;
  const fs::path folder = dir.path() / fromUtf8(row.folder);
  fs::create_directories(folder);
  fs::copy_file(ownFolder() / "script_recorder.exe", folder / "PKZIP25.EXE");
  testsupport::writeFile(folder / "EXEC.BAT", extractionScript(utf8(folder), row.thirdLine));

  CurrentFolder keep;
  if (row.startOnOtherDrive) {
    const auto other = otherDriveRoot(folder.root_name().wstring());
    if (!other) GTEST_SKIP() << "this machine has no second fixed drive";
    fs::current_path(*other);
  } else {
    fs::current_path(dir.path());
  }

  std::optional<platform::ScriptRun> run;
  {
    SilentInput input;
    // The program names the script in lower case; the file system ignores case.
    run = platform::runScript(utf8(folder / "exec.bat"), utf8(folder));
    ASSERT_TRUE(run);
  }

  // The handle sees the interpreter end once PAUSE has read end of input. The archiver has ended
  // before that: the record is read whole only then, never while it is being written.
  EXPECT_TRUE(run->wait(std::chrono::seconds(30))) << "cmd.exe is still waiting at PAUSE";
  EXPECT_TRUE(run->finished());
  const fs::path record = folder / "record.txt";
  ASSERT_TRUE(fs::exists(record)) << "the archiver was not run";
  const auto lines = linesOf(testsupport::readFile(record));
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(fs::equivalent(fromUtf8(lines.front()), folder)) << "archiver ran in " << lines.front();
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()), row.arguments);
  EXPECT_TRUE(waitFor([] { return runningInterpreters() == 0; }));
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ExtractionScript,
    testing::Values(
        ScriptCase{"ShortNameFromOtherDrive", "temp", "pkzip25 -extract pitwrightzipa.zip",
                   {"-extract", "pitwrightzipa.zip"}, true},
        ScriptCase{"FullNameWithOptionsFromOtherDrive", "temp",
                   "PKZIP25.EXE -extract -over=all pitwrightzipa.zip -NoZipExtension",
                   {"-extract", "-over=all", "pitwrightzipa.zip", "-NoZipExtension"}, true},
        ScriptCase{"FolderWithSpaces", "Local Settings\\Temp", "pkzip25 -extract pitwrightzipa.zip",
                   {"-extract", "pitwrightzipa.zip"}, true},
        // cmd reads the script in another code page, so its CD misses; the working folder holds.
        ScriptCase{"FolderWithAccents", "T\xc3\xa9l\xc3\xa9" "chargements", "pkzip25 -extract pitwrightzipa.zip",
                   {"-extract", "pitwrightzipa.zip"}, true},
        ScriptCase{"SameDrive", "temp", "pkzip25 -extract pitwrightzipa.zip", {"-extract", "pitwrightzipa.zip"},
                   false}),
    [](const testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.name); });

// cmd ends as soon as the archiver does, often before the reader has emptied the pipe: the
// archiver's words must still be what the run reports.
TEST(RunScript, ErrorOutputHoldsTheLastWordsOnceTheScriptEnds) {
  testsupport::TempDir dir;
  const auto recorder = ownFolder() / "script_recorder.exe";
  ASSERT_TRUE(fs::exists(recorder));
  fs::copy_file(recorder, dir.path() / "PKZIP25.EXE");
  const std::string words = "PKZIP25: the package's entry car.viv is damaged (CRC error).";
  testsupport::writeFile(dir.path() / "EXEC.BAT",
                         extractionScript(utf8(dir.path()), "pkzip25 -complain \"" + words + "\""));
  for (int round = 0; round < 10; ++round) {
    const auto run = platform::runScript(utf8(dir.path() / "EXEC.BAT"), utf8(dir.path()));
    ASSERT_TRUE(run);
    // Asked the moment cmd has ended, as the unpacking asks.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!run->finished()) ASSERT_LT(std::chrono::steady_clock::now(), deadline);
    EXPECT_NE(run->errorOutput().find(words), std::string::npos) << "round " << round << ": " << run->errorOutput();
  }
}

// The end is told through the callback, once, for a script that ends by itself and for one that
// is stopped; a callback set after the end is made at once.
TEST(RunScript, EndIsToldOnceThroughTheCallback) {
  testsupport::TempDir dir;
  fs::copy_file(ownFolder() / "script_recorder.exe", dir.path() / "PKZIP25.EXE");
  const fs::path release = dir.path() / "release";
  testsupport::writeFile(dir.path() / "EXEC.BAT",
                         extractionScript(utf8(dir.path()), "pkzip25 -hold \"" + utf8(release) + "\""));
  for (const bool stopped : {false, true}) {
    SCOPED_TRACE(stopped ? "stopped" : "ended by itself");
    std::error_code ignored;
    fs::remove(release, ignored);
    const auto run = platform::runScript(utf8(dir.path() / "EXEC.BAT"), utf8(dir.path()));
    ASSERT_TRUE(run);
    platformtest::expectEndToldOnce(*run, stopped, release);
  }
}

TEST(RunScript, MissingWorkingFolderIsReported) {
  testsupport::TempDir dir;
  testsupport::writeFile(dir.path() / "EXEC.BAT", extractionScript(utf8(dir.path()), "pkzip25 -extract pitwrightzipa.zip"));
  EXPECT_FALSE(platform::runScript(utf8(dir.path() / "EXEC.BAT"), utf8(dir.path() / "missing")));
}

}  // namespace
