#pragma once
// Windows only: a program started suspended runs inside a job of its own, so that ending the job
// ends whatever the program started too.
#include <windows.h>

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

}  // namespace platform::win
