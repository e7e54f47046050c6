#pragma once
// The languages the program speaks, and which one it speaks to this player.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace core {

struct Language {
  // As the catalogues and help pages are named: "de", "pt_BR".
  std::string_view code;
  // In its own words, as the player looks for it in a list of languages.
  std::string_view name;
};

// English first: it is the program's own, the one every text is written in.
inline constexpr std::array<Language, 8> kLanguages = {{
    {"en", "English"},
    {"de", "Deutsch"},
    {"fr", "Français"},
    {"es", "Español"},
    {"it", "Italiano"},
    {"pl", "Polski"},
    {"ru", "Русский"},
    {"pt_BR", "Português (Brasil)"},
}};
inline constexpr std::string_view kEnglish = "en";

// The code of ours that a system's or a setting's language name asks for, whatever its country,
// code set or spelling ("de_AT.UTF-8", "de-DE", "DE" give "de"). Any Portuguese gives "pt_BR",
// the one we have: closer to a reader in Portugal than English is. "C", "POSIX" and "C.UTF-8"
// ask for the untranslated program: "en". Empty for a language we lack.
std::string_view supportedLanguage(std::string_view name);

// The language the player reads: the setting's when it names one of ours, else the first of the
// system's languages (most wanted first) that is one of ours, else English. A setting that is
// empty or names no language of ours leaves the choice to the system.
std::string_view chooseLanguage(std::string_view setting, const std::vector<std::string>& system);

// chooseLanguage for this program: the `language=` setting in force and the system's languages.
std::string_view chosenLanguage();

}  // namespace core
