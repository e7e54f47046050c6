#include "ui/prefixes.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "platform/wineprefix.h"
#include "ui/look.h"
#include "ui/messages.h"

namespace ui {

namespace {

// A folder below the home folder is shown as the player knows it, from ~.
QString shownFolder(const std::filesystem::path& folder) {
  const QString text = QString::fromStdString(folder.string());
  const QString home = QDir::homePath();
  if (home != "/" && text.startsWith(home + "/")) return "~" + text.mid(home.size());
  return text;
}

}  // namespace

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
  connect(lstPrefixes, &QListWidget::itemDoubleClicked, this, &prefixes::cmdOK_Click);
}

void prefixes::Form_Load() {
  for (const platform::FoundPrefix& prefix : found) {
    auto* item = new QListWidgetItem(shownFolder(prefix.prefix) + "\n      " + QString::fromStdString(prefix.installPath));
    item->setToolTip(QString::fromStdString(prefix.prefix.string()));
    lstPrefixes->addItem(item);
  }
  lstPrefixes->setCurrentRow(0);
  lstPrefixes->setFocus();
}

std::filesystem::path prefixes::chosen() const {
  const int row = lstPrefixes->currentRow();
  return row >= 0 && row < static_cast<int>(found.size()) ? found[static_cast<size_t>(row)].prefix
                                                         : std::filesystem::path();
}

void prefixes::cmdOK_Click() {
  if (lstPrefixes->currentRow() < 0) return;
  accept();
}

void prefixes::cmdCancel_Click() { done(Rejected); }

bool findGamePrefix() {
#ifdef _WIN32
  return true;
#else
  if (platform::winePrefixGiven()) return true;
  const std::vector<platform::FoundPrefix> found = platform::findGamePrefixes();
  if (found.empty()) return true;  // the game's lookup then reports it missing
  if (found.size() == 1) {
    platform::setWinePrefix(found.front().prefix);
    return true;
  }
  prefixes dialog(found);
  if (dialog.exec() != QDialog::Accepted) return false;
  platform::setWinePrefix(dialog.chosen());
  return true;
#endif
}

QString notInstalledMessage() {
  QString text = messages::kNotInstalled;
#ifndef _WIN32
  if (!platform::winePrefixGiven())
    text += "\n" + QString(messages::kNotInstalledSearched).arg(QString::fromStdString(platform::searchedPlaces()));
#endif
  return text;
}

}  // namespace ui
