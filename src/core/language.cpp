/*
 * Maps language names such as locale strings onto the codes in kLanguages. It tries the setting
 * first, then the system's list in order, then English.
 */
#include "core/language.h"

#include "platform/ascii.h"
#include "platform/config.h"
#include "platform/environment.h"

namespace core {

std::string_view supportedLanguage(std::string_view name) {
  // The language alone, before a country ("_DE", "-BR"), a code set (".UTF-8") or a variant ("@euro").
  const std::string_view language = name.substr(0, name.find_first_of("_-.@"));
  if (platform::ascii::equalIgnoringCase(language, "C") || platform::ascii::equalIgnoringCase(language, "POSIX")) {
    return kEnglish;
  }
  for (const Language& ours : kLanguages) {
    // Compared with the code up to '_', so "pt" and "pt_PT" both match "pt_BR"; the returned view
    // points into the static table.
    if (!language.empty() && platform::ascii::equalIgnoringCase(language, ours.code.substr(0, ours.code.find('_')))) {
      return ours.code;
    }
  }
  return {};
}

std::string_view chooseLanguage(std::string_view setting, const std::vector<std::string>& system) {
  if (const std::string_view chosen = supportedLanguage(setting); !chosen.empty()) return chosen;
  for (const std::string& name : system) {
    if (const std::string_view wanted = supportedLanguage(name); !wanted.empty()) return wanted;
  }
  return kEnglish;
}

std::string_view chosenLanguage() { return chooseLanguage(platform::config().language, platform::systemLanguages()); }

}  // namespace core
