#pragma once
// Windows only: starting programs. Their command lines, and a job of their own, so that ending
// the job ends whatever the program started too.
#include <windows.h>

#include <string>

namespace platform::win {

// Puts `process` (created with CREATE_SUSPENDED) in a new job, lets it run and closes its thread
// handle. Returns the job, or nullptr when none could be had: ending the process then ends it alone.
inline HANDLE resumeInJob(const PROCESS_INFORMATION& process) {
  HANDLE job = CreateJobObjectW(nullptr, nullptr);
  if (job && !AssignProcessToJobObject(job, process.hProcess)) {
    CloseHandle(job);
    job = nullptr;
  }
  ResumeThread(process.hThread);
  CloseHandle(process.hThread);
  return job;
}

// `argument` as a Windows program's C runtime gets it back from its command line: quoted when
// it is empty or holds a blank or a quote, a quote escaped by a backslash, and backslashes
// doubled where a quote follows them.
inline std::wstring quoted(const std::wstring& argument) {
  if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) return argument;
  std::wstring result = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    result.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    result += c;
    backslashes = 0;
  }
  result.append(2 * backslashes, L'\\');
  return result + L"\"";
}

}  // namespace platform::win
