#include "ui/common/paths.h"

#include <filesystem>

#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>
#include <QStandardPaths>

#include "platform/environment.h"
#include "platform/filesystem.h"
#include "platform/wineprefix.h"
#include "ui/common/look.h"

namespace ui {

namespace {

QString qpath(const std::filesystem::path& path) { return QString::fromStdU16String(path.u16string()); }

}  // namespace

QString shownPath(const std::string& pathText) {
  if (pathText.empty()) return {};
  std::filesystem::path native = platform::fs::nativePath(pathText);
#ifndef _WIN32
  // A drive leads through the prefix's dosdevices links; the file manager shows where they go.
  std::error_code error;
  const std::filesystem::path real = std::filesystem::weakly_canonical(native, error);
  if (!error) native = real;
#endif
  return QDir::toNativeSeparators(qpath(native));
}

std::string pathTextOf(const QString& shown) {
  if (shown.isEmpty() || !QDir::isAbsolutePath(shown)) return shown.toStdString();
  return platform::fs::pathText(std::filesystem::path(QDir::fromNativeSeparators(shown).toStdU16String()));
}

QString downloadsFolder() {
#ifndef _WIN32
  // Wine names the prefix's user after the login name; a prefix made elsewhere may hold another.
  const QDir users(qpath(platform::winePrefix() / "drive_c" / "users"));
  QStringList names = users.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
  names.removeAll("Public");
  const QString login = qEnvironmentVariable("USER");
  if (names.removeAll(login) > 0) names.prepend(login);
  for (const QString& name : names) {
    const QString downloads = users.filePath(name + "/Downloads");
    if (QDir(downloads).exists()) return QDir::toNativeSeparators(downloads);
  }
#endif
  const QString own = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
  if (!own.isEmpty() && QDir(own).exists()) return QDir::toNativeSeparators(own);
  return QDir::toNativeSeparators(QDir::homePath());
}

std::optional<QString> runFilePicker(QFileDialog& dialog) {
  // Qt's own picker opens too narrow for its columns ("29...iB"); the system's sizes itself.
  dialog.resize(dialog.sizeHint().expandedTo(QSize(px(10800), px(6600))));
  if (auto* details = dialog.findChild<QTreeView*>("treeView")) {
    details->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    details->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

}  // namespace ui
