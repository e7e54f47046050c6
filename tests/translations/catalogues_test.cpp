// The catalogues of the windows' words, built into the program, and Qt's own for its dialogs.
#include <gtest/gtest.h>

#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>
#include <QXmlStreamReader>

#include <string>

#include "core/language.h"
#include "ui/common/pictures.h"

namespace {

QString code(std::string_view language) { return QString::fromUtf8(language.data(), language.size()); }

class Catalogue : public ::testing::TestWithParam<std::string_view> {};

// Every language but English, the words as written, has its catalogue in the resources.
TEST_P(Catalogue, IsBuiltIntoTheProgram) {
  (void)ui::helpText("groups", core::kEnglish);  // registers the resources
  QTranslator ours;
  EXPECT_TRUE(ours.load(":/i18n/pitwright_" + code(GetParam()) + ".qm"));
  EXPECT_EQ(ours.language(), code(GetParam()));
}

#ifndef _WIN32
// Qt's buttons and file pickers speak the language too: Debian's qt6-translations-l10n, which
// the package depends on, has a catalogue for each.
TEST_P(Catalogue, QtsOwnIsOnTheSystem) {
  QTranslator qt;
  EXPECT_TRUE(qt.load("qtbase_" + code(GetParam()), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
}
#endif

// Every text of a catalogue is one the windows show, and translated: none left over from words the
// program no longer has (obsolete, vanished), none waiting for its translation (unfinished), which
// the player would read in English. scripts/test brings the catalogues up to date with the sources
// before the tests run.
TEST_P(Catalogue, HoldsEveryTextTranslatedAndNoOther) {
  QFile file(QString(PITWRIGHT_CATALOGUES) + "/pitwright_" + code(GetParam()) + ".ts");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&file);
  QStringList obsolete, unfinished;
  QString source;
  int texts = 0;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == u"source") source = xml.readElementText();
    if (xml.name() != u"translation") continue;
    ++texts;
    const auto type = xml.attributes().value("type");
    if (type == u"obsolete" || type == u"vanished") obsolete << source;
    if (type == u"unfinished") unfinished << source;
  }
  ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_GT(texts, 0);
  EXPECT_TRUE(obsolete.isEmpty()) << obsolete.join("\n").toStdString();
  EXPECT_TRUE(unfinished.isEmpty()) << unfinished.join("\n").toStdString();
}

std::vector<std::string_view> translated() {
  std::vector<std::string_view> codes;
  for (const core::Language& language : core::kLanguages) {
    if (language.code != core::kEnglish) codes.push_back(language.code);
  }
  return codes;
}

INSTANTIATE_TEST_SUITE_P(Languages, Catalogue, ::testing::ValuesIn(translated()),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
