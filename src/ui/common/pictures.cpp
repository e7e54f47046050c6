#include "ui/common/pictures.h"

#include <QFile>
#include <QImageReader>

#include "core/language.h"

// Resources of a static library are registered by hand, once, outside any namespace.
static void loadResources() { Q_INIT_RESOURCE(pitwright); }

namespace ui {

namespace {

void ensureLoaded() {
  static const bool loaded = (loadResources(), true);
  (void)loaded;
}

}  // namespace

QPixmap png(const QString& path) {
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  return QPixmap::fromImage(reader.read());
}

QIcon programIcon() {
  ensureLoaded();
  QIcon icon;
  // A window's icon is drawn at most 64 pixels a side; the desktop's menus and launchers take the
  // larger ones installed with the program. Each size stays in memory as long as the program runs.
  for (int size : {16, 32, 48, 64}) icon.addPixmap(png(QString(":/icons/pitwright-%1.png").arg(size)));
  return icon;
}

QIcon roadSign(int index) {
  static const char* const kNames[kRoadSigns] = {"cone", "stop", "skid", "light", "noentry"};
  ensureLoaded();
  QIcon icon;
  if (index < 0 || index >= kRoadSigns) return icon;
  for (int size : {16, 32}) icon.addPixmap(png(QString(":/signs/%1-%2.png").arg(kNames[index]).arg(size)));
  return icon;
}

QPixmap sportsCar() {
  ensureLoaded();
  return png(":/car/sportscar.png");
}

QString helpText(const char* topic, std::string_view language) {
  ensureLoaded();
  // English is written first and stands where a translation is missing.
  QFile file(QString(":/help/%1/%2.html").arg(QString::fromUtf8(language.data(), language.size()), topic));
  if (language == core::kEnglish || !file.exists()) file.setFileName(QString(":/help/%1.html").arg(topic));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

QString helpText(const char* topic) { return helpText(topic, core::chosenLanguage()); }

}  // namespace ui
