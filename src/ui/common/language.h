#pragma once
// The windows' words in the player's language.
#include <string_view>

#include <QString>

namespace ui {

// Puts every window's words into `language` (a code of core::kLanguages): our own catalogue and
// Qt's (its buttons and standard dialogs), in place of the ones in use. English, the language the
// words are written in, takes none. Every open window is told (QEvent::LanguageChange) and sets
// its captions again. False when our catalogue for `language` is not there: English stays.
bool useLanguage(std::string_view language);

// The folder our catalogues (pitwright_<language>.qm) are read from: the program's resources.
// Tests name a folder of catalogues of their own.
inline QString catalogueFolder = ":/i18n";

// True when our catalogue for `language` is there (English needs none).
bool hasCatalogue(std::string_view language);

// The language useLanguage put in place last: "en" until then.
std::string_view languageInUse();

}  // namespace ui
