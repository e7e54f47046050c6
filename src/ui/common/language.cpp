/*
 * Swaps our own and Qt's translation catalogues at run time. Both translators are function-local
 * statics, so each switch removes and reloads the same two objects, and inUse records the language
 * last put in place.
 */
#include "ui/common/language.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

#include "core/language.h"

namespace ui {

namespace {

// Qt's own catalogues: beside the program on Windows (its translations folder), where the
// system's Qt keeps them elsewhere.
QString qtCatalogueFolder() {
#ifdef _WIN32
  return QCoreApplication::applicationDirPath() + "/translations";
#else
  return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}

QString code(std::string_view language) {
  return QString::fromLatin1(language.data(), static_cast<qsizetype>(language.size()));
}

QString ownCatalogueFile(std::string_view language) { return catalogueFolder + "/pitwright_" + code(language) + ".qm"; }

QTranslator& ownCatalogue() {
  static QTranslator translator;
  return translator;
}

QTranslator& qtCatalogue() {
  static QTranslator translator;
  return translator;
}

std::string_view& inUse() {
  static std::string_view language = core::kEnglish;
  return language;
}

}  // namespace

bool hasCatalogue(std::string_view language) {
  return language == core::kEnglish || QFile::exists(ownCatalogueFile(language));
}

bool useLanguage(std::string_view language) {
  if (!hasCatalogue(language)) return false;
  QCoreApplication::removeTranslator(&ownCatalogue());
  QCoreApplication::removeTranslator(&qtCatalogue());
  // English is recorded before anything is loaded, so a catalogue that fails to load leaves the
  // program in English with both translators removed.
  inUse() = core::kEnglish;
  if (language == core::kEnglish) return true;
  if (!ownCatalogue().load(ownCatalogueFile(language))) return false;
  // inUse then points at the code held in core::kLanguages, not at the caller's string. A code
  // absent from that list stays recorded as English, though its catalogue is installed.
  for (const auto& known : core::kLanguages) {
    if (known.code == language) inUse() = known.code;
  }
  QCoreApplication::installTranslator(&ownCatalogue());
  // Without Qt's catalogue only its standard buttons stay English.
  if (qtCatalogue().load("qtbase_" + code(language), qtCatalogueFolder())) QCoreApplication::installTranslator(&qtCatalogue());
  return true;
}

std::string_view languageInUse() { return inUse(); }

}  // namespace ui
