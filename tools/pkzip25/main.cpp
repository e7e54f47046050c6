// PKZIP25.EXE: the command-line archiver the extraction script runs, "PKZIP25 -extract ARCHIVE".
// It unpacks into the current folder; see extract.h for how.
#include <clocale>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

#include "platform/wintext.h"
#endif

#include "extract.h"
#include "platform/ascii.h"
#include "platform/filesystem.h"

int main([[maybe_unused]] int argc, [[maybe_unused]] char** argv) {
  // Names come out of the archive as UTF-8 whatever the caller's locale.
  if (!std::setlocale(LC_CTYPE, "C.UTF-8")) std::setlocale(LC_CTYPE, "");
#ifdef _WIN32
  const auto arguments = platform::win::commandLineArguments();
  // The same bytes as elsewhere: a text-mode stream would end each line with CR LF.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#else
  const std::vector<std::string> arguments(argv, argv + argc);
#endif
  const std::string_view option = arguments.size() == 3 ? arguments[1] : "";
  if (!platform::ascii::equalIgnoringCase(option, "-extract")) {
    std::cerr << "Usage: PKZIP25 -extract ARCHIVE\n"
                 "Unpacks every file of the zip ARCHIVE into the current folder, without the folders stored\n"
                 "in it; a file that exists there already is kept.\n";
    return pkzip25::BadCommand;
  }
  // As on Windows, the archive's name is found without regard to case.
  const std::filesystem::path archive = platform::fs::nativePath(arguments[2]);
  return pkzip25::extractFile(archive, std::filesystem::current_path(), std::cout, std::cerr);
}
