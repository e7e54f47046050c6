/*
 * Settles which Wine prefix the program works on, and asks the player only when needed.
 * settlePrefixUnasked tries a prefix already given, then the one remembered in the settings file,
 * then a search. findGamePrefix follows with the PrefixChooser list when several prefixes hold the
 * game, or with a folder question when none does. Each path that succeeds ends in
 * platform::setWinePrefix, and on Windows both functions report success at once.
 */
#include "ui/setup/prefixchooser.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QListWidget>
#include <QPushButton>

#include "platform/config.h"
#include "platform/prefixsearch.h"
#include "platform/registry.h"
#include "platform/wineprefix.h"
#include "ui/common/dialogparts.h"
#include "ui/common/look.h"
#include "ui/common/messages.h"
#include "ui/common/paths.h"

namespace ui {

QString shownFromHome(const std::filesystem::path& path) {
  const QString text = QDir::toNativeSeparators(QString::fromStdString(path.string()));
#ifndef _WIN32
  const QString home = QDir::homePath();
  // With home /home/ann, /home/ann/.wine shows as ~/.wine, while /home/ann2 stays whole because
  // the match needs the separator after home.
  if (home != "/" && text.startsWith(home + "/")) return "~" + text.mid(home.size());
#endif
  return text;
}

PrefixChooser::PrefixChooser(std::vector<platform::FoundPrefix> found) : ButtonDialog(nullptr), found(std::move(found)) {
  setObjectName("prefixes");
  setWindowTitle(tr("Choose Wine Prefix"));
  createControls();
  connectEvents();
  // Runs after createControls, which makes prefixList.
  listPrefixes();
}

void PrefixChooser::createControls() {
  setClientSize(this, 7200, 3420);

  questionLabel =
      silverLabel(this, "Label1", tr("NFS:HS is installed in more than one Wine prefix. Choose the one to work on :"));
  questionLabel->setWordWrap(true);
  questionLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  place(questionLabel, 120, 120, 6960, 435);

  prefixList = new QListWidget(this);
  prefixList->setObjectName("lstPrefixes");
  place(prefixList, 120, 600, 6960, 2160);

  footLine = addFootLine(this, "Line2", 0, 2880, 7200);

  // Enter picks the prefix from the list, and presses whichever button has the focus.
  okButton = commandButton(this, "cmdOK", tr("OK"));
  okButton->setAutoDefault(true);
  okButton->setDefault(true);
  place(okButton, 4800, 2970, 1080, 330);
  cancelButton = addCancelButton(this, "cmdCancel");
  cancelButton->setAutoDefault(true);
  place(cancelButton, 6000, 2970, 1080, 330);
}

void PrefixChooser::connectEvents() {
  connect(okButton, &QPushButton::clicked, this, &PrefixChooser::choose);
  connect(prefixList, &QListWidget::itemDoubleClicked, this, &PrefixChooser::choose);
}

void PrefixChooser::listPrefixes() {
  for (const platform::FoundPrefix& prefix : found) {
    // Each prefix takes two lines: the folder shortened from home, then the game's install path
    // indented below it; the tooltip gives the full folder. Rows follow the order of found, which
    // chosen relies on.
    auto* item = new QListWidgetItem(shownFromHome(prefix.prefix) + "\n      " + QString::fromStdString(prefix.installPath));
    item->setToolTip(QString::fromStdString(prefix.prefix.string()));
    prefixList->addItem(item);
  }
  // On an empty list no row becomes current, and choose then does nothing.
  prefixList->setCurrentRow(0);
  prefixList->setFocus();
}

std::filesystem::path PrefixChooser::chosen() const {
  const int row = prefixList->currentRow();
  // Any row outside found, including -1 for none, gives an empty path.
  return row >= 0 && row < static_cast<int>(found.size()) ? found[static_cast<size_t>(row)].prefix
                                                         : std::filesystem::path();
}

void PrefixChooser::choose() {
  if (prefixList->currentRow() < 0) return;
  accept();
}

std::optional<QString> openFolderDialog(QWidget* parent, const QString& caption) {
  QFileDialog dialog(parent, caption, QDir::homePath());
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  // Prefixes mostly live in dot-folders: ~/.wine, ~/.wine-nfs.
  dialog.setFilter(dialog.filter() | QDir::Hidden);
  const std::optional<QString> folder = runFilePicker(dialog);
  // An empty answer counts as cancelled too.
  if (!folder || folder->isEmpty()) return std::nullopt;
  return folder;
}

#ifndef _WIN32
namespace {

QString hiveNotRead(const QString& message, const platform::fs::UnreadFile& hive) {
  // %1 gets the registry file shown from home, and %2 the reason it was not read.
  return message.arg(shownFromHome(hive.file), QString::fromStdString(hive.why));
}

// A player started from the desktop's menu cannot give --prefix: the folder is asked for instead,
// until it holds the game or the player gives up. The choice is kept for the next start. A
// remembered prefix whose registry could not be read is named first.
bool askForPrefixFolder(const std::optional<platform::fs::UnreadFile>& remembered) {
  QString text = messages::text(messages::kNoPrefixFound).arg(QString::fromStdString(platform::searchedPlaces()));
  // The remembered prefix's read failure comes first, then the places searched.
  if (remembered) text = hiveNotRead(messages::text(messages::kRememberedHiveNotRead), *remembered) + "\n\n" + text;
  for (;;) {
    QMessageBox box(QMessageBox::Question, "Pitwright", text, QMessageBox::Cancel);
    QPushButton* choose = box.addButton(PrefixChooser::tr("Choose Folder..."), QMessageBox::AcceptRole);
    box.setDefaultButton(choose);
    box.exec();
    // Cancel, Escape or closing the box all mean giving up.
    if (box.clickedButton() != choose) return false;
    // choosePrefixFolder can be replaced, so tests can answer here without a file dialog.
    const std::optional<QString> folder = choosePrefixFolder(nullptr, PrefixChooser::tr("Choose the Wine Prefix of NFS:HS"));
    if (!folder) return false;
    const std::filesystem::path prefix = std::filesystem::absolute(folder->toStdString());
    if (const platform::GameLookup game = platform::lookUpGame(prefix); game.installPath.empty()) {
      // A folder without the game replaces the question's text with the reason, and the loop asks
      // again.
      text = game.unread ? hiveNotRead(messages::text(messages::kChosenHiveNotRead), *game.unread)
                         : messages::text(messages::kNotAGamePrefix).arg(shownFromHome(prefix));
      continue;
    }
    platform::setWinePrefix(prefix);
    // Not being able to remember it costs only the question next time.
    platform::writeUserSetting("prefix", prefix.string());
    return true;
  }
}

}  // namespace
#endif

bool settlePrefixUnasked(std::vector<platform::FoundPrefix>& found, std::optional<platform::fs::UnreadFile>* unread) {
  // Cleared first, so a true result, such as for a prefix already given, leaves no stale entries.
  found.clear();
#ifndef _WIN32
  if (platform::winePrefixGiven()) return true;
  if (const std::string remembered = platform::config().prefix; !remembered.empty()) {
    const platform::GameLookup game = platform::lookUpGame(remembered);
    if (!game.installPath.empty()) {
      platform::setWinePrefix(remembered);
      return true;
    }
    // The search still runs; unread receives the remembered prefix's lookup result, which is set
    // only when its registry file could not be read.
    if (unread) *unread = game.unread;
  }
  found = platform::findGamePrefixes();
  // With none or several found, the caller must ask, and found holds what there is to choose from.
  if (found.size() != 1) return false;
  platform::setWinePrefix(found.front().prefix);
#endif
  return true;
}

bool findGamePrefix() {
#ifdef _WIN32
  return true;
#else
  std::vector<platform::FoundPrefix> found;
  std::optional<platform::fs::UnreadFile> unread;
  if (settlePrefixUnasked(found, &unread)) return true;
  // When no prefix is found, the player picks a folder, and is told first if the remembered
  // prefix's registry could not be read.
  if (found.empty()) return askForPrefixFolder(unread);
  PrefixChooser dialog(found);
  if (dialog.exec() != QDialog::Accepted) return false;
  // choose accepts only with a current row, so chosen gives a listed prefix here.
  platform::setWinePrefix(dialog.chosen());
  return true;
#endif
}

QString notInstalledMessage() {
  QString text = messages::text(messages::kNotInstalled);
#ifndef _WIN32
  // A registry file that is there but was not read is what the player must see to.
  if (const auto hive = platform::lookUpGame(platform::winePrefix()).unread) return hiveNotRead(messages::text(messages::kHiveNotRead), *hive);
  // The places searched are added only when no prefix was named, since a named prefix is used
  // without searching.
  if (!platform::winePrefixGiven())
    text += "\n" + messages::text(messages::kNotInstalledSearched).arg(QString::fromStdString(platform::searchedPlaces()));
#endif
  return text;
}

}  // namespace ui
