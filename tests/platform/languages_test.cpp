#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/environment.h"
#include "platform/scopedenv.h"

namespace {

using platformtest::ScopedEnv;

#ifndef _WIN32
struct LocaleCase {
  const char* name;
  std::optional<std::string> all, messages, lang, language;
  std::vector<std::string> expected;
};

void PrintTo(const LocaleCase& row, std::ostream* out) { *out << row.name; }

class SystemLanguages : public ::testing::TestWithParam<LocaleCase> {};

// As gettext reads the environment, so that the program speaks as the player's other programs do.
TEST_P(SystemLanguages, AreReadAsGettextReadsThem) {
  const LocaleCase& row = GetParam();
  ScopedEnv all{"LC_ALL", row.all};
  ScopedEnv messages{"LC_MESSAGES", row.messages};
  ScopedEnv lang{"LANG", row.lang};
  ScopedEnv language{"LANGUAGE", row.language};
  EXPECT_EQ(platform::systemLanguages(), row.expected);
}

constexpr std::nullopt_t unset = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Environments, SystemLanguages,
    ::testing::Values(
        LocaleCase{"LangAlone", unset, unset, "de_DE.UTF-8", unset, {"de_DE.UTF-8"}},
        LocaleCase{"MessagesOverLang", unset, "pl_PL.UTF-8", "de_DE.UTF-8", unset, {"pl_PL.UTF-8"}},
        LocaleCase{"AllOverEverything", "ru_RU.UTF-8", "pl_PL.UTF-8", "de_DE.UTF-8", unset, {"ru_RU.UTF-8"}},
        LocaleCase{"EmptyCountsAsUnset", "", "", "it_IT.UTF-8", unset, {"it_IT.UTF-8"}},
        LocaleCase{"LanguageListFirst", unset, unset, "de_DE.UTF-8", "pt_BR:pt:en", {"pt_BR", "pt", "en"}},
        LocaleCase{"EmptyEntriesPassedOver", unset, unset, "de_DE.UTF-8", ":fr::es:", {"fr", "es"}},
        LocaleCase{"EmptyLanguageList", unset, unset, "de_DE.UTF-8", "", {"de_DE.UTF-8"}},
        LocaleCase{"OnlyColons", unset, unset, "es_ES.UTF-8", ":::", {"es_ES.UTF-8"}},
        // The C locale asks for the untranslated program, whatever LANGUAGE says.
        LocaleCase{"CLocaleIgnoresLanguage", "C", unset, "de_DE.UTF-8", "fr", {"C"}},
        LocaleCase{"CUtf8IgnoresLanguage", unset, unset, "C.UTF-8", "fr:de", {"C.UTF-8"}},
        LocaleCase{"PosixIgnoresLanguage", unset, "POSIX", unset, "ru", {"POSIX"}},
        LocaleCase{"NothingSetIsC", unset, unset, unset, "pl", {"C"}}),
    [](const auto& info) { return std::string(info.param.name); });
#else
// Windows gives the user's UI languages by their tags. Wine's follows the locale it was started
// in: scripts/wine-tests starts this suite in C.UTF-8, US English, and this test once more in
// another locale, with PITWRIGHT_UI_LANGUAGE naming the tag Wine gives for it.
TEST(SystemLanguages, AreTheUsersUiLanguages) {
  const char* expected = std::getenv("PITWRIGHT_UI_LANGUAGE");
  const std::vector<std::string> languages = platform::systemLanguages();
  ASSERT_FALSE(languages.empty());
  EXPECT_EQ(languages.front(), expected && *expected ? expected : "en-US");
}
#endif

}  // namespace
