// runProgram on a real program of ours (program_stub, built beside the tests), on POSIX and,
// built with mingw-w64, under Wine: arguments, folder, status, and its bounds on time and output.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/environment.h"
#include "platform/process.h"
#include "support/tempdir.h"

#ifdef _WIN32
#include <windows.h>

#include "platform/wintext.h"
#else
#include <signal.h>

#include <cerrno>
#include <fstream>
#endif

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using platform::ProgramRun;

// A path as the program's path texts hold it: UTF-8 on Windows, the native bytes elsewhere.
std::string text(const fs::path& path) {
#ifdef _WIN32
  return platform::win::narrow(path.wstring());
#else
  return path.string();
#endif
}

#ifdef _WIN32
const std::string kStub = platform::programFolder() + "\\program_stub.exe";
#else
const std::string kStub = platform::programFolder() + "/program_stub";
#endif

ProgramRun runStub(const std::vector<std::string>& arguments, const std::string& folder,
                   std::size_t mostOutput = 1 << 20, std::chrono::milliseconds timeout = 30s) {
  return platform::runProgram(kStub, arguments, folder, mostOutput, timeout);
}

// Whether the process of this id has ended (a zombie nobody has reaped yet counts), waiting a
// few seconds for it.
bool ends(long long id) {
  for (int attempt = 0; attempt < 500; ++attempt) {
#ifdef _WIN32
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(id));
    if (!process) return true;
    const bool ended = WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
    CloseHandle(process);
    if (ended) return true;
#else
    if (::kill(static_cast<pid_t>(id), 0) != 0 && errno == ESRCH) return true;
    std::ifstream stat("/proc/" + std::to_string(id) + "/stat");
    std::string pid, name, state;
    if (stat >> pid >> name >> state && state == "Z") return true;
#endif
    std::this_thread::sleep_for(10ms);
  }
  return false;
}

class RunProgram : public testing::Test {
 protected:
  testsupport::TempDir folder;
  std::string folderText = text(folder.path());
};

// Each argument arrives as it was given, whatever blanks, quotes and backslashes it holds: on
// Windows through the quoting of the command line, elsewhere as they are.
TEST_F(RunProgram, ArgumentsArriveAsGiven) {
  const std::vector<std::string> arguments = {"-view",          "pitwrightzipa.zip", "two words",    "",
                                              "quote\"inside", "trailing\\",        "end\\\\",      "back\\\"quote",
                                              "\"quoted\"",    "tab\there",         "C:\\a b\\c\\", "a\\\\b"};
  std::vector<std::string> stubArguments = {"args"};
  stubArguments.insert(stubArguments.end(), arguments.begin(), arguments.end());

  const auto run = runStub(stubArguments, folderText);

  EXPECT_EQ(run.outcome, ProgramRun::Ended);
  EXPECT_EQ(run.status, 0);
  std::string expected;
  for (const auto& argument : arguments) expected += argument + "\n";
  EXPECT_EQ(run.output, expected);
}

// It runs in the folder given, one with blanks and accents too.
TEST_F(RunProgram, RunsInTheFolderGiven) {
  const fs::path inner = folder.path() / fs::path(u8"T\u00e9l\u00e9 chargements");
  fs::create_directory(inner);

  const auto run = runStub({"folder"}, text(inner));

  EXPECT_EQ(run.outcome, ProgramRun::Ended);
  ASSERT_FALSE(run.output.empty());
  const std::string shown = run.output.substr(0, run.output.size() - 1);
  EXPECT_TRUE(fs::equivalent(fs::path(std::u8string(shown.begin(), shown.end())), inner)) << run.output;
}

TEST_F(RunProgram, ExitStatusIsGiven) {
  const auto run = runStub({"exit", "7"}, folderText);
  EXPECT_EQ(run.outcome, ProgramRun::Ended);
  EXPECT_EQ(run.status, 7);
  EXPECT_EQ(run.output, "");
}

TEST_F(RunProgram, MissingProgramIsNotStarted) {
  const auto run =
      platform::runProgram(text(folder.path() / "PKZIP25.EXE"), {"-view", "x.zip"}, folderText, 1 << 20, 30s);
  EXPECT_EQ(run.outcome, ProgramRun::NotStarted);
  EXPECT_EQ(run.output, "");
}

struct OutputCase {
  const char* name;
  std::vector<std::string> arguments;
  std::size_t bound;
  ProgramRun::Outcome outcome;
};

void PrintTo(const OutputCase& row, std::ostream* out) { *out << row.name; }

class RunProgramOutput : public RunProgram, public testing::WithParamInterface<OutputCase> {};

// Output up to the bound is kept whole; past it the start is kept and the program ended.
TEST_P(RunProgramOutput, KeepsAtMostTheBound) {
  const auto run = runStub(GetParam().arguments, folderText, GetParam().bound);
  EXPECT_EQ(run.outcome, GetParam().outcome);
  EXPECT_EQ(run.output, std::string(GetParam().bound, 'x'));
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, RunProgramOutput,
    testing::Values(OutputCase{"UpToTheBound", {"flood", "300000"}, 300000, ProgramRun::Ended},
                    OutputCase{"OneBytePast", {"flood", "300001"}, 300000, ProgramRun::TooMuchOutput},
                    OutputCase{"WithoutEnd", {"flood"}, 300000, ProgramRun::TooMuchOutput}),
    [](const auto& info) { return std::string(info.param.name); });

// A program that never ends is ended at the time given, with the program it started.
TEST_F(RunProgram, ProgramThatDoesNotEndIsEndedWithWhatItStarted) {
  const auto run = runStub({"hang-with-child"}, folderText, 1 << 20, 500ms);

  EXPECT_EQ(run.outcome, ProgramRun::TimedOut);
  const auto ids = testsupport::linesOf(run.output);
  ASSERT_EQ(ids.size(), 2u) << run.output;
  for (const auto& id : ids) {
    ASSERT_GT(std::stoll(id), 0) << run.output;
    EXPECT_TRUE(ends(std::stoll(id))) << "process " << id << " still runs";
  }
}

}  // namespace
