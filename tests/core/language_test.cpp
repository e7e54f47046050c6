/*
 * Checks how the program settles on a display language: supportedLanguage reduces a locale or tag
 * name to one of the codes in core::kLanguages or to empty, chooseLanguage takes the player's
 * setting first, then the system's list, then English, and chosenLanguage does the same from the
 * setting stored through platform::writeUserSetting. The last test steers both the settings file
 * and the system locale through environment variables so the result is known in advance.
 */
#include "core/language.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/config.h"
#include "platform/environment.h"
#include "platform/scopedenv.h"
#include "support/tempdir.h"

namespace {

// One row per case; name only labels the case, through PrintTo and the name generator below.
struct NameCase {
  const char* name;
  std::string given;
  std::string expected;  // empty: no language of ours
};

void PrintTo(const NameCase& row, std::ostream* out) { *out << row.name; }

class SupportedLanguage : public ::testing::TestWithParam<NameCase> {};

TEST_P(SupportedLanguage, NamesOneOfOursOrNone) {
  EXPECT_EQ(core::supportedLanguage(GetParam().given), GetParam().expected);
}

// Country, code set and variant after the language are dropped and case is folded ("ES" gives
// "es"). Portuguese of any country, or none, gives pt_BR. C and POSIX count as English. A prefix
// ("d"), a longer word ("deu") or a lone country gives empty.
INSTANTIATE_TEST_SUITE_P(
    Names, SupportedLanguage,
    ::testing::Values(NameCase{"PosixLocale", "de_DE.UTF-8", "de"}, NameCase{"OtherCountry", "de_AT", "de"},
                      NameCase{"WindowsTag", "fr-CA", "fr"}, NameCase{"LanguageAlone", "pl", "pl"},
                      NameCase{"Variant", "it_IT@euro", "it"}, NameCase{"CodeSetOnly", "ru.KOI8-R", "ru"},
                      NameCase{"UpperCase", "ES", "es"}, NameCase{"Brazil", "pt_BR.UTF-8", "pt_BR"},
                      NameCase{"BrazilWindows", "pt-BR", "pt_BR"}, NameCase{"PortugalGetsBrazil", "pt_PT", "pt_BR"},
                      NameCase{"PortugueseAlone", "pt", "pt_BR"}, NameCase{"BritishEnglish", "en_GB.UTF-8", "en"},
                      NameCase{"TheCLocale", "C", "en"}, NameCase{"CUtf8", "C.UTF-8", "en"},
                      NameCase{"Posix", "POSIX", "en"}, NameCase{"NotOurs", "ja_JP.UTF-8", ""},
                      NameCase{"PrefixOfOurs", "d", ""}, NameCase{"LongerThanOurs", "deu", ""},
                      NameCase{"Empty", "", ""}, NameCase{"CountryAlone", "_DE", ""},
                      NameCase{"LanguageAsWord", "Deutsch", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// system holds the system's locale names in its order of preference.
struct ChoiceCase {
  const char* name;
  std::string setting;
  std::vector<std::string> system;
  std::string expected;
};

void PrintTo(const ChoiceCase& row, std::ostream* out) { *out << row.name; }

class ChooseLanguage : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChooseLanguage, SettingThenSystemThenEnglish) {
  EXPECT_EQ(core::chooseLanguage(GetParam().setting, GetParam().system), GetParam().expected);
}

// A setting counts only if it names one of ours ("klingon" falls through to the system's "it_IT").
// In the system's list the first entry that is ours wins, and "C" ends the search with English
// even when "de" follows it.
INSTANTIATE_TEST_SUITE_P(
    Choices, ChooseLanguage,
    ::testing::Values(ChoiceCase{"SystemAlone", "", {"ru_RU.UTF-8"}, "ru"},
                      ChoiceCase{"SettingWins", "pl", {"ru_RU.UTF-8"}, "pl"},
                      ChoiceCase{"SettingOfEnglishWins", "en", {"de_DE.UTF-8"}, "en"},
                      ChoiceCase{"SettingSpelledAsALocale", "pt_BR", {"de-DE"}, "pt_BR"},
                      ChoiceCase{"UnknownSettingLeavesItToTheSystem", "klingon", {"it_IT"}, "it"},
                      ChoiceCase{"FirstOfOursInTheSystemsList", "", {"ja_JP", "nl", "es_MX", "de"}, "es"},
                      ChoiceCase{"NothingOfOurs", "", {"ja_JP", "nl_NL"}, "en"},
                      ChoiceCase{"NothingAtAll", "", {}, "en"},
                      ChoiceCase{"CLocaleIsEnglish", "", {"C"}, "en"},
                      ChoiceCase{"CInTheListStopsThere", "", {"ja", "C", "de"}, "en"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each language a code of its own that names itself, and a name of its own to be listed by.
TEST(Languages, EachCodeNamesItselfAndEachNameIsItsOwn) {
  // insert reports false for a name already seen, so a duplicate fails with that name printed.
  std::set<std::string_view> names;
  for (const core::Language& language : core::kLanguages) {
    EXPECT_EQ(core::supportedLanguage(language.code), language.code);
    EXPECT_TRUE(names.insert(language.name).second) << language.name;
  }
  // English must stay the first entry of the list.
  EXPECT_EQ(core::kLanguages.front().code, core::kEnglish);
}

// The player's setting is in force as soon as it is written, and an emptied one gives the
// choice back to the system.
TEST(ChosenLanguage, FollowsTheSettingInForce) {
  testsupport::TempDir temp;
  // The settings written below go to a file inside the temporary folder named by this variable.
  platformtest::ScopedEnv named{"PITWRIGHT_USER_CONFIG", (temp.path() / "pitwright.ini").string()};
#ifndef _WIN32
  // With LC_ALL French and LANGUAGE unset, the system's choice to fall back on is known to be
  // "fr".
  platformtest::ScopedEnv all{"LC_ALL", std::string("fr_FR.UTF-8")};
  platformtest::ScopedEnv list{"LANGUAGE", std::nullopt};
  const std::string_view system = "fr";
#else
  // Wine's UI language is the one it started with.
  const std::string_view system = core::chooseLanguage("", platform::systemLanguages());
#endif
  ASSERT_TRUE(platform::writeUserSetting("language", "ru"));
  EXPECT_EQ(core::chosenLanguage(), "ru");
  // The stored text is read the way supportedLanguage reads it, so "pt-PT" comes back as pt_BR.
  ASSERT_TRUE(platform::writeUserSetting("language", "pt-PT"));
  EXPECT_EQ(core::chosenLanguage(), "pt_BR");
  ASSERT_TRUE(platform::writeUserSetting("language", ""));
  EXPECT_EQ(core::chosenLanguage(), system);
}

}  // namespace
