// The help pages in every language: each one there, and each one the English page's twin in
// everything but its words, so that no translation silently drops a link, a placeholder or a
// line break.
#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QStringList>

#include <string>

#include "core/language.h"
#include "platform/config.h"
#include "platform/scopedenv.h"
#include "support/tempdir.h"
#include "ui/common/pictures.h"

namespace {

// The English pages name the topics: a new one needs its translations too.
QStringList topics() {
  (void)ui::helpText("groups", core::kEnglish);  // registers the resources
  QStringList names = QDir(":/help").entryList({"*.html"}, QDir::Files, QDir::Name);
  for (QString& name : names) name.chop(5);
  return names;
}

// Tags and character references in their order, the page's own language taken out.
QStringList markup(QString page) {
  page.replace(QRegularExpression(R"(^<html lang="[^"]*">)"), "<html>");
  QStringList found;
  for (const auto& match : QRegularExpression(R"(<[^>]*>|&[#a-zA-Z0-9]+;)").globalMatch(page)) {
    found << match.captured();
  }
  return found;
}

QStringList placeholders(const QString& page) {
  QStringList found;
  for (const auto& match : QRegularExpression(R"(\{[a-z-]+\})").globalMatch(page)) found << match.captured();
  return found;
}

QString languageTag(std::string_view code) { return QString::fromUtf8(code.data(), code.size()).replace('_', '-'); }

struct Page {
  std::string_view language;
  QString topic;
};

void PrintTo(const Page& page, std::ostream* out) { *out << page.language << " " << page.topic.toStdString(); }

class HelpPage : public ::testing::TestWithParam<Page> {};

TEST_P(HelpPage, IsTheEnglishPagesTwin) {
  const auto& [language, topic] = GetParam();
  const QString english = ui::helpText(qPrintable(topic), core::kEnglish);
  const QString page = ui::helpText(qPrintable(topic), language);
  ASSERT_FALSE(english.isEmpty());
  // Its own page, not English standing in for a missing one.
  EXPECT_TRUE(page.startsWith("<html lang=\"" + languageTag(language) + "\">")) << qPrintable(page.left(40));
  EXPECT_EQ(markup(page), markup(english));
  EXPECT_EQ(placeholders(page), placeholders(english));
}

std::vector<Page> everyPage() {
  std::vector<Page> pages;
  for (const core::Language& language : core::kLanguages) {
    if (language.code == core::kEnglish) continue;
    for (const QString& topic : topics()) pages.push_back({language.code, topic});
  }
  return pages;
}

INSTANTIATE_TEST_SUITE_P(Translations, HelpPage, ::testing::ValuesIn(everyPage()), [](const auto& info) {
  return std::string(info.param.language) + "_" + info.param.topic.toStdString();
});

TEST(HelpPages, BothTopicsAreThere) { EXPECT_EQ(topics(), QStringList({"downloading", "groups"})); }

// A page not yet translated is shown in English rather than not at all.
TEST(HelpPages, EnglishStandsInForAMissingTranslation) {
  const QString english = ui::helpText("groups", core::kEnglish);
  ASSERT_TRUE(english.startsWith("<html lang=\"en-GB\">"));
  EXPECT_EQ(ui::helpText("groups", "nl"), english);
  EXPECT_EQ(ui::helpText("groups", ""), english);
  EXPECT_TRUE(ui::helpText("nosuchtopic", "de").isEmpty());
}

// Without a language given, the page is in the one the player chose.
TEST(HelpPages, ComeInTheChosenLanguage) {
  testsupport::TempDir temp;
  platformtest::ScopedEnv named{"PITWRIGHT_USER_CONFIG", (temp.path() / "pitwright.ini").string()};
  ASSERT_TRUE(platform::writeUserSetting("language", "pl"));
  EXPECT_TRUE(ui::helpText("downloading").startsWith("<html lang=\"pl\">"));
  ASSERT_TRUE(platform::writeUserSetting("language", "ru_RU"));
  EXPECT_TRUE(ui::helpText("groups").startsWith("<html lang=\"ru\">"));
}

}  // namespace
