// PKZIP25.EXE: the command-line archiver the extraction script runs, "PKZIP25 -extract ARCHIVE".
// It unpacks into the current folder; see extract.h for how.
#include <clocale>
#include <filesystem>
#include <iostream>
#include <string_view>

#include "extract.h"
#include "platform/ascii.h"
#include "platform/filesystem.h"

int main(int argc, char** argv) {
  // Names come out of the archive as UTF-8 whatever the caller's locale.
  if (!std::setlocale(LC_CTYPE, "C.UTF-8")) std::setlocale(LC_CTYPE, "");
  const std::string_view option = argc == 3 ? argv[1] : "";
  if (!platform::ascii::equalIgnoringCase(option, "-extract")) {
    std::cerr << "Usage: PKZIP25 -extract ARCHIVE\n"
                 "Unpacks every file of the zip ARCHIVE into the current folder, without the folders stored\n"
                 "in it; a file that exists there already is kept.\n";
    return pkzip25::BadCommand;
  }
  // As on Windows, the archive's name is found without regard to case.
  const std::filesystem::path archive = platform::fs::nativePath(argv[2]);
  return pkzip25::extractFile(archive, std::filesystem::current_path(), std::cout, std::cerr);
}
