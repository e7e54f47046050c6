// Stands in for the archiver that the extraction script runs: writes record.txt beside itself
// with the folder it was started in (UTF-8), then its arguments, one per line. With -complain TEXT
// it only writes TEXT to its error output, in small pieces as a slow program would, and fails;
// with -hold FILE it only waits, at most a minute, for FILE to be there.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/wintext.h"

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "-complain") == 0) {
    for (const char* c = argv[2]; *c; ++c) {
      std::fputc(*c, stderr);
      std::fflush(stderr);
    }
    return 3;
  }
  if (argc == 3 && std::strcmp(argv[1], "-hold") == 0) {
    for (int i = 0; i < 6000 && GetFileAttributesA(argv[2]) == INVALID_FILE_ATTRIBUTES; ++i) Sleep(10);
    return 0;
  }
  char self[MAX_PATH];
  const DWORD length = GetModuleFileNameA(nullptr, self, MAX_PATH);
  std::string folder(self, length);
  folder.erase(folder.find_last_of('\\'));
  wchar_t current[MAX_PATH];
  const DWORD currentLength = GetCurrentDirectoryW(MAX_PATH, current);

  const std::string partial = folder + "\\record.tmp";
  {
    std::ofstream out(partial, std::ios::binary);
    out << platform::win::narrow(std::wstring(current, currentLength)) << '\n';
    for (int i = 1; i < argc; ++i) out << argv[i] << '\n';
  }
  // Renamed once complete, so that a test never reads half a record.
  return MoveFileExA(partial.c_str(), (folder + "\\record.txt").c_str(), MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}
