/*
 * Settles which Wine prefix holds the game before startup goes on; on Windows there is nothing to
 * settle. findGamePrefix tries, in order, a prefix given to the program, the one remembered in the
 * settings if it still holds the game, and then a search. A search that finds nothing asks the
 * player for a folder, one find is taken as it is, and several are offered in the prefixes dialog,
 * whose chosen() gives the row picked. notInstalledMessage names the searched places only when no
 * prefix was given.
 */
#include "ui/prefixes.h"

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
#include "ui/look.h"
#include "ui/messages.h"

namespace ui {

// Shortens the home folder to "~": with home /home/pat, /home/pat/.wine shows as ~/.wine. Matching
// home plus "/" leaves /home/pat2 and the home folder itself unchanged, and a home of "/" is never
// shortened.
QString shownFromHome(const std::filesystem::path& path) {
  const QString text = QDir::toNativeSeparators(QString::fromStdString(path.string()));
#ifndef _WIN32
  const QString home = QDir::homePath();
  if (home != "/" && text.startsWith(home + "/")) return "~" + text.mid(home.size());
#endif
  return text;
}

// The list's rows follow the order of `found`, so a row number is also an index into it.
prefixes::prefixes(std::vector<platform::FoundPrefix> found) : ButtonDialog(nullptr), found(std::move(found)) {
  setObjectName("prefixes");
  setWindowTitle("Choose Wine Prefix");
  createControls();
  connectEvents();
  setEscapeButton(cmdCancel);
  Form_Load();
}

void prefixes::createControls() {
  setClientSize(this, 7200, 3420);

  Label1 = silverLabel(this, "Label1", "NFS:HS is installed in more than one Wine prefix. Choose the one to work on :");
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  place(Label1, 120, 120, 6960, 435);

  lstPrefixes = new QListWidget(this);
  lstPrefixes->setObjectName("lstPrefixes");
  place(lstPrefixes, 120, 600, 6960, 2160);

  Line2 = whiteLine(this, "Line2", QFrame::HLine);
  place(Line2, 0, 2880, 7200, 15);

  // Enter picks the prefix from the list, and presses whichever button has the focus.
  cmdOK = commandButton(this, "cmdOK", "OK");
  cmdOK->setAutoDefault(true);
  cmdOK->setDefault(true);
  place(cmdOK, 4800, 2970, 1080, 330);
  cmdCancel = commandButton(this, "cmdCancel", "Cancel");
  cmdCancel->setAutoDefault(true);
  place(cmdCancel, 6000, 2970, 1080, 330);
}

void prefixes::connectEvents() {
  connect(cmdOK, &QPushButton::clicked, this, &prefixes::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &prefixes::cmdCancel_Click);
  // A double click accepts just as OK does.
  connect(lstPrefixes, &QListWidget::itemDoubleClicked, this, &prefixes::cmdOK_Click);
}

void prefixes::Form_Load() {
  for (const platform::FoundPrefix& prefix : found) {
    // Each item has two lines: the shortened prefix, then its game folder indented under it; the
    // tooltip shows the full prefix path.
    auto* item = new QListWidgetItem(shownFromHome(prefix.prefix) + "\n      " + QString::fromStdString(prefix.installPath));
    item->setToolTip(QString::fromStdString(prefix.prefix.string()));
    lstPrefixes->addItem(item);
  }
  // The first prefix is picked at once, so Enter alone accepts it.
  lstPrefixes->setCurrentRow(0);
  lstPrefixes->setFocus();
}

// An empty path when no row is current.
std::filesystem::path prefixes::chosen() const {
  const int row = lstPrefixes->currentRow();
  return row >= 0 && row < static_cast<int>(found.size()) ? found[static_cast<size_t>(row)].prefix
                                                         : std::filesystem::path();
}

void prefixes::cmdOK_Click() {
  // Without a current row there is nothing to accept, so OK is ignored.
  if (lstPrefixes->currentRow() < 0) return;
  accept();
}

void prefixes::cmdCancel_Click() { done(Rejected); }

std::optional<QString> openFolderDialog(QWidget* parent, const QString& caption) {
  const QString folder = QFileDialog::getExistingDirectory(parent, caption, QDir::homePath());
  // The file dialog returns an empty text when cancelled.
  if (folder.isEmpty()) return std::nullopt;
  return folder;
}

#ifndef _WIN32
namespace {

// A prefix counts as holding the game when its install path can be read from it.
bool holdsTheGame(const std::filesystem::path& prefix) { return !platform::gameInstallPath(prefix).empty(); }

// A player started from the desktop's menu cannot give --prefix: the folder is asked for instead,
// until it holds the game or the player gives up. The choice is kept for the next start.
bool askForPrefixFolder() {
  QString text = QString(messages::kNoPrefixFound).arg(QString::fromStdString(platform::searchedPlaces()));
  for (;;) {
    QMessageBox box(QMessageBox::Question, "Pitwright", text, QMessageBox::Cancel);
    QPushButton* choose = box.addButton("Choose Folder...", QMessageBox::AcceptRole);
    box.setDefaultButton(choose);
    box.exec();
    // Cancel, or closing the box, gives up with false.
    if (box.clickedButton() != choose) return false;
    const std::optional<QString> folder = choosePrefixFolder(nullptr, "Choose the Wine Prefix of NFS:HS");
    if (!folder) return false;
    const std::filesystem::path prefix = std::filesystem::absolute(folder->toStdString());
    if (!holdsTheGame(prefix)) {
      // Asks again, naming the folder that did not hold the game.
      text = QString(messages::kNotAGamePrefix).arg(shownFromHome(prefix));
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

bool findGamePrefix() {
#ifdef _WIN32
  return true;
#else
  if (platform::winePrefixGiven()) return true;
  // A remembered prefix that no longer holds the game is passed over, and the search runs instead.
  if (const std::string remembered = platform::config().prefix; !remembered.empty() && holdsTheGame(remembered)) {
    platform::setWinePrefix(remembered);
    return true;
  }
  const std::vector<platform::FoundPrefix> found = platform::findGamePrefixes();
  // Nothing found: the player is asked for the folder.
  if (found.empty()) return askForPrefixFolder();
  if (found.size() == 1) {
    platform::setWinePrefix(found.front().prefix);
    return true;
  }
  // Several finds: the player picks one, and cancelling ends startup.
  prefixes dialog(found);
  if (dialog.exec() != QDialog::Accepted) return false;
  platform::setWinePrefix(dialog.chosen());
  return true;
#endif
}

QString notInstalledMessage() {
  QString text = messages::kNotInstalled;
#ifndef _WIN32
  // The places searched are named only when the search ran, that is when no prefix was given.
  if (!platform::winePrefixGiven())
    text += "\n" + QString(messages::kNotInstalledSearched).arg(QString::fromStdString(platform::searchedPlaces()));
#endif
  return text;
}

}  // namespace ui
