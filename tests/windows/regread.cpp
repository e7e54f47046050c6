// Prints registry values as readRegValue gives them, one line each, so that the Windows build
// (advapi32, under Wine) and the POSIX build (the prefix's hive files) can be compared.
// write:NAME=TEXT stores a value through writeRegValue, for the other build to read;
// options:MODE|ADDRESS|PORT|SCREEN|DOWNLOAD stores the Options dialog's five values (saveOptions);
// loadOptions prints them as the program reads them back (loadOptions), in the same form.
//   regread HKLM|HKCU SUBKEY native:NAME|wow32:NAME|gameInstallPath|write:NAME=TEXT|options:... ...
// Texts are UTF-8; control characters come out as \xNN, so that any difference shows.
#include <cstdio>
#include <string>
#include <vector>

#include "core/options.h"
#include "platform/registry.h"
#ifdef _WIN32
#include "platform/wintext.h"  // brings windows.h, which shellapi.h needs first
#include <shellapi.h>
#endif

namespace {

std::string visible(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    if (c >= 0x20 && c != 0x7f) {
      out += static_cast<char>(c);
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02x", c);
      out += escape;
    }
  }
  return out;
}

std::vector<std::string> arguments([[maybe_unused]] int argc, [[maybe_unused]] char** argv) {
#ifdef _WIN32
  return platform::win::commandLineArguments();
#else
  return {argv, argv + argc};
#endif
}

}  // namespace

int main(int argc, char** argv) {
  const auto args = arguments(argc, argv);
  if (args.size() < 4) {
    std::fprintf(stderr, "usage: regread HKLM|HKCU SUBKEY native:NAME|wow32:NAME|gameInstallPath|write:NAME=TEXT|options:M|A|P|S|D ...\n");
    return 2;
  }
  const std::uint32_t root = args[1] == "HKCU" ? platform::HKEY_CURRENT_USER_ROOT : platform::HKEY_LOCAL_MACHINE_ROOT;
  const std::string& subkey = args[2];
  for (std::size_t i = 3; i < args.size(); ++i) {
    std::string label = args[i];
    std::string text;
    if (label == "gameInstallPath") {
      text = platform::gameInstallPath();
    } else if (label.starts_with("native:")) {
      text = platform::readRegValue(root, subkey, label.substr(7), platform::RegView::Native);
    } else if (label.starts_with("wow32:")) {
      text = platform::readRegValue(root, subkey, label.substr(6), platform::RegView::Wow32);
    } else if (const auto equals = label.find('='); label.starts_with("write:") && equals != std::string::npos) {
      text = platform::writeRegValue(root, subkey, label.substr(6, equals - 6), label.substr(equals + 1)) ? "stored"
                                                                                                          : "failed";
      label.resize(equals);
    } else if (label == "loadOptions") {
      const core::Options options = core::loadOptions();
      text = std::to_string(options.mode) + "|" + options.proxyAddress + "|" + options.proxyPort + "|" +
             std::to_string(options.screenTimeout) + "|" + std::to_string(options.downloadTimeout);
    } else if (label.starts_with("options:")) {
      std::vector<std::string> fields{""};
      for (char c : label.substr(8)) {
        if (c == '|') {
          fields.emplace_back();
        } else {
          fields.back() += c;
        }
      }
      if (fields.size() != 5) {
        std::fprintf(stderr, "regread: options needs five fields\n");
        return 2;
      }
      core::saveOptions(static_cast<std::int16_t>(std::stoi(fields[0])), fields[1], fields[2], fields[3], fields[4]);
      label = "options";
      text = "saved";
    } else {
      std::fprintf(stderr, "regread: unknown query %s\n", label.c_str());
      return 2;
    }
    std::printf("%s=%s\n", label.c_str(), visible(text).c_str());
  }
  return 0;
}
