/*
 * Builds the program's main window, with every place and size given in twips. It wires the buttons
 * and their matching menu entries to the same handlers. After construction, Form_Load must run to
 * centre the window, create the banner, start the timers and read the game folder, groups and car
 * list. Cars come in through Add Car, through a dropped .viv or .zip (a .zip is unpacked in the
 * background first), or from the download window's carReady signal, which may park a filled dialog
 * in pendingAddCar. Timer1 docks the banner, Timer2 moves the logo and Timer3 changes its sign;
 * they stop while the window is unseen and catch up from logoClock.
 */
#include "ui/main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFrame>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTime>
#include <QTimer>

#include <utility>

#include "core/cars.h"
#include "core/groups.h"
#include "net/httptransfer.h"
#include "net/package.h"
#include "platform/environment.h"
#include "platform/filesystem.h"
#include "platform/config.h"
#include "platform/process.h"
#include "platform/registry.h"
#include "ui/about.h"
#include "ui/activegrps.h"
#include "ui/addcar.h"
#include "ui/addgrps.h"
#include "ui/advert.h"
#include "ui/bounce.h"
#include "ui/carmesh.h"
#include "ui/carster.h"
#include "ui/controls.h"
#include "ui/errx.h"
#include "ui/helpx.h"
#include "ui/links.h"
#include "ui/logo.h"
#include "ui/look.h"
#include "ui/messages.h"
#include "ui/pictures.h"
#include "ui/prefixes.h"
#include "ui/removecar.h"
#include "ui/settings.h"
#include "ui/unpacking.h"

namespace ui {

namespace {

// The car list sorts without regard to case; QListWidget alone would sort "ab12" after "ZZ99".
class CarItem : public QListWidgetItem {
 public:
  using QListWidgetItem::QListWidgetItem;
  // For example, "ab12" sorts before "ZZ99". Names equal but for case fall back to the
  // case-sensitive compare, so "Abc" comes before "abc" ('A' is 65, 'a' 97) and the order stays
  // strict.
  bool operator<(const QListWidgetItem& other) const override {
    const int order = text().compare(other.text(), Qt::CaseInsensitive);
    return order != 0 ? order < 0 : text() < other.text();
  }
};

QString qs(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

main::main(QWidget* parent) : QMainWindow(parent) {
  setObjectName("main");
  setWindowTitle("Pitwright");
  // A fixed dialog border: window menu and close button, no minimise or maximise button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  // connectEvents reaches both controls and menu entries, so it must come after both are built.
  createControls();
  createMenus();
  connectEvents();
  // The client area and the menu bar, and not a pixel more or less: the window cannot be
  // resized, and so not maximised either.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  setAcceptDrops(true);
}

// The banner may outlive a shutdown that only scheduled its deletion.
main::~main() { delete banner; }

void main::createControls() {
  auto* client = new QWidget(this);
  client->setObjectName("client");
  setCentralWidget(client);
  // 7140 by 4500 twips; every place() below uses the same units.
  setClientSize(client, 7140, 4500);

  Label2 = silverLabel(client, "Label2", "INSTALLED CARS :");
  place(Label2, 120, 120, 1560, 255);

  lstCars = new QListWidget(client);
  lstCars->setObjectName("lstCars");
  lstCars->setSortingEnabled(true);
  place(lstCars, 120, 420, 1560, 4080);

  Line2 = whiteLine(client, "Line2", QFrame::VLine);
  place(Line2, 1800, 0, 15, 4500);

  Label1 = silverLabel(client, "Label1", "CAR NAME :");
  place(Label1, 1980, 120, 1080, 255);

  txtcarname = new QLineEdit(client);
  txtcarname->setObjectName("txtcarname");
  txtcarname->setReadOnly(true);
  txtcarname->setFrame(false);
  place(txtcarname, 3060, 90, 3960, 300);
  // Screen readers name a box by the label whose buddy it is; a list needs its name given.
  Label1->setBuddy(txtcarname);
  lstCars->setAccessibleName(Label2->text());

  Line1 = whiteLine(client, "Line1", QFrame::HLine);
  place(Line1, 1800, 480, 5340, 15);

  picss = new PictureBox(client);
  picss->setObjectName("picss");
  picss->setFrameShape(QFrame::Box);
  picss->setLineWidth(1);
  QPalette grey = picss->palette();
  grey.setColor(QPalette::Window, kDarkGrey);
  picss->setPalette(grey);
  place(picss, 1980, 600, 5055, 2895);

  // The title and the sign are children of picss, so their places are relative to it; the title
  // spans its full width.
  Label3 = new WindowlessLabel("PITWRIGHT", picss);
  Label3->setObjectName("Label3");
  QFont title("Tahoma");
  title.setFamilies({"Tahoma", "DejaVu Sans", "Liberation Sans"});
  title.setPointSize(18);
  title.setBold(true);
  Label3->setFont(title);
  Label3->setColor(kHighlight);
  place(Label3, 0, 1140, 5055, 615);

  sgnstop = new WindowlessImage(picss);
  sgnstop->setObjectName("sgnstop");
  place(sgnstop, 0, 0, 480, 480);
  // Five hidden labels hold the road signs at 32x32. Timer3_Timer copies one of them into sgnstop,
  // and they are never shown themselves.
  for (int i = 0; i < 5; ++i) {
    imgx[i] = new QLabel(picss);
    imgx[i]->setObjectName(QString("imgx%1").arg(i));
    place(imgx[i], 0, 0, 480, 480);
    imgx[i]->setPixmap(roadSign(i).pixmap(32, 32));
    imgx[i]->hide();
  }
  sgnstop->setPixmap(imgx[0]->pixmap());

  Command1 = commandButton(client, "Command1", "Add Car");
  place(Command1, 1980, 3600, 1575, 375);
  Command7 = commandButton(client, "Command7", "Add Group");
  place(Command7, 3660, 3600, 1575, 375);
  Command2 = commandButton(client, "Command2", "Remove Car");
  place(Command2, 1980, 4020, 1575, 375);
  Command6 = commandButton(client, "Command6", "Active Group");
  place(Command6, 3660, 4020, 1575, 375);
  Command3 = commandButton(client, "Command3", "Load NFS:HS");
  place(Command3, 5460, 4020, 1575, 375);

  // Timer1 and Timer2 share an interval so one wake-up serves both. None of the three starts here:
  // tickWhileSeen starts them.
  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setInterval(kFastTimerMs);
  Timer2 = new QTimer(this);
  Timer2->setObjectName("Timer2");
  Timer2->setInterval(kFastTimerMs);
  Timer3 = new QTimer(this);
  Timer3->setObjectName("Timer3");
  Timer3->setInterval(10000);
}

void main::createMenus() {
  const auto& config = platform::config();
  auto entry = [](QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
  };
  auto separator = [](QMenu* menu, const char* name) { menu->addSeparator()->setObjectName(name); };
  // The menu and its action share one object name, and each submenu gets system colours of its own
  // instead of the black palette.
  auto submenu = [](QWidget* parent, const char* name, const char* caption) {
    auto* menu = new QMenu(caption, parent);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    makeSystemColoured(menu);
    return menu;
  };

  makeSystemColoured(menuBar());
  mnuFile = submenu(this, "mnuFile", "&File");
  menuBar()->addMenu(mnuFile);
  mnuaddcar = entry(mnuFile, "mnuaddcar", "&Add Car");
  mnuremovecar = entry(mnuFile, "mnuremovecar", "&Remove Car");
  separator(mnuFile, "mnublk1");
  mnuaddgroup = entry(mnuFile, "mnuaddgroup", "A&dd Group");
  mnuactivegroup = entry(mnuFile, "mnuactivegroup", "A&ctive Group");
  separator(mnuFile, "mnublk2");
  mnuloadnfshs = entry(mnuFile, "mnuloadnfshs", "Load NFS:HS");
  separator(mnuFile, "mnublk3");
  mnuexit = entry(mnuFile, "mnuexit", "E&xit");

  mnuview = submenu(this, "mnuview", "&View");
  menuBar()->addMenu(mnuview);
  mnucarmesh = entry(mnuview, "mnucarmesh", "Car &Mesh Preview");
  mnucarmesh->setEnabled(false);  // until a car is selected
  mnuviewads = entry(mnuview, "mnuviewads", "&Advertisements");
  mnuviewads->setCheckable(true);
  // Ads are on unless the stored value is exactly "0", so a missing or other value turns them on.
  mnuviewads->setChecked(config.ads != "0");

  // Site names are plain names: an "&" in one is a letter, not an access key.
  auto plain = [](const std::string& name) { return qs(name).replace("&", "&&"); };

  mnutools = submenu(this, "mnutools", "&Tools");
  menuBar()->addMenu(mnutools);
  mnudlcars = submenu(mnutools, "mnudlcars", "&Download Cars");
  mnutools->addMenu(mnudlcars);
  const auto carSites = config.carSites();
  QAction** const downloadSites[] = {&mnudlsite1, &mnudlsite2, &mnudlsite3, &mnudlsite4};
  // Each configured site fills the next of the four entries in order. connectEvents walks the same
  // count, so it only touches entries filled here.
  for (std::size_t i = 0; i < carSites.size(); ++i) {
    const std::string name = "mnudlsite" + std::to_string(i + 1);
    *downloadSites[i] = entry(mnudlcars, name.c_str(), plain(carSites[i].name));
  }
  // The hidden local server entry is still connected in connectEvents.
  mnudllocal = entry(mnudlcars, "mnudllocal", plain(config.localservername));
  mnudllocal->setVisible(false);
  separator(mnudlcars, "mnublkn1");
  mnudlother = entry(mnudlcars, "mnudlother", "Other");
  mnuupdchk = entry(mnutools, "mnuupdchk", "Check for Update");
  mnuupdchk->setEnabled(false);
  separator(mnutools, "mnublk4");
  mnuoptions = entry(mnutools, "mnuoptions", "Options");

  mnulkns = submenu(this, "mnulkns", "&Links");
  menuBar()->addMenu(mnulkns);
  mnutoolstore = entry(mnulkns, "mnutoolstore", "NFS HS Tool Store");
  separator(mnulkns, "mnublk7");
  QAction** const linkSites[] = {&mnusite1, &mnusite2, &mnusite3, &mnusite4};
  for (std::size_t i = 0; i < carSites.size(); ++i) {
    const std::string name = "mnusite" + std::to_string(i + 1);
    *linkSites[i] = entry(mnulkns, name.c_str(), plain(carSites[i].name));
  }
  separator(mnulkns, "mnublank1");
  mnugamesite = entry(mnulkns, "mnugamesite", plain(config.gamesitename));
  mnuracing = entry(mnulkns, "mnuracing", "EA Racing");
  mnuea = entry(mnulkns, "mnuea", "Electronic Arts");

  mnuhelp = submenu(this, "mnuhelp", "&Help");
  menuBar()->addMenu(mnuhelp);
  mnuhelpcars = entry(mnuhelp, "mnuhelpcars", "&Downloading Cars");
  mnuhelpgrps = entry(mnuhelp, "mnuhelpgrps", "&Groups");
  separator(mnuhelp, "mnuvlk4");
  mnuabout = entry(mnuhelp, "mnuabout", "&About");
}

void main::connectEvents() {
  const auto& config = platform::config();
  // Selection change, not click: keyboard moves and clearing the list also update the name box and
  // the preview entry.
  connect(lstCars, &QListWidget::itemSelectionChanged, this, &main::lstCars_Click);
  connect(Command1, &QPushButton::clicked, this, &main::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &main::Command2_Click);
  connect(Command3, &QPushButton::clicked, this, &main::Command3_Click);
  connect(Command6, &QPushButton::clicked, this, &main::Command6_Click);
  connect(Command7, &QPushButton::clicked, this, &main::Command7_Click);

  // Menu entries run the same handlers as the buttons, so both paths check and behave alike.
  connect(mnuaddcar, &QAction::triggered, this, &main::Command1_Click);
  connect(mnuremovecar, &QAction::triggered, this, &main::Command2_Click);
  connect(mnuaddgroup, &QAction::triggered, this, &main::Command7_Click);
  connect(mnuactivegroup, &QAction::triggered, this, &main::Command6_Click);
  connect(mnuloadnfshs, &QAction::triggered, this, &main::Command3_Click);
  connect(mnuexit, &QAction::triggered, this, &main::mnuexit_Click);
  // Qt has set the check mark when `toggled` comes; the handler only follows it.
  connect(mnuviewads, &QAction::toggled, this, &main::mnuviewads_Click);
  connect(Timer1, &QTimer::timeout, this, &main::Timer1_Timer);
  connect(mnuhelpcars, &QAction::triggered, this, &main::mnuhelpcars_Click);
  connect(mnuhelpgrps, &QAction::triggered, this, &main::mnuhelpgrps_Click);
  connect(mnuabout, &QAction::triggered, this, &main::mnuabout_Click);
  connect(mnuoptions, &QAction::triggered, this, &main::mnuoptions_Click);
  connect(mnucarmesh, &QAction::triggered, this, &main::mnucarmesh_Click);
  connect(Timer2, &QTimer::timeout, this, &main::Timer2_Timer);
  connect(Timer3, &QTimer::timeout, this, &main::Timer3_Timer);

  // The address is copied into the lambda, so it outlives the local copy of the site list.
  auto site = [this](QAction* action, const std::string& address) {
    connect(action, &QAction::triggered, this, [this, address] { loadsite(qs(address)); });
  };
  const auto carSites = config.carSites();
  QAction* const downloadSites[] = {mnudlsite1, mnudlsite2, mnudlsite3, mnudlsite4};
  for (std::size_t i = 0; i < carSites.size(); ++i) site(downloadSites[i], carSites[i].address);
  site(mnudllocal, config.localserver);
  connect(mnudlother, &QAction::triggered, this, &main::mnudlother_Click);

  auto link = [this](QAction* action, const std::string& address) {
    connect(action, &QAction::triggered, this, [this, address] { navto(address); });
  };
  link(mnutoolstore, config.toolstore());
  QAction* const linkSites[] = {mnusite1, mnusite2, mnusite3, mnusite4};
  for (std::size_t i = 0; i < carSites.size(); ++i) link(linkSites[i], carSites[i].address);
  link(mnugamesite, config.gamesite);
  link(mnuracing, config.racingsite);
}

// Returns false in two cases: a cancelled prefix choice, or no game folder found after the banner
// and timers have started.
bool main::Form_Load() {
  // The player picks the prefix before anything of the program shows: a cancelled choice then
  // ends it at once, with no banner fetch to wind down.
  if (!findGamePrefix()) return false;
  // The logo sets off heading SE. oldx and oldy go to banner->dock on each Timer1 tick, and
  // closing the download window sets them to 1 as well.
  bouncedir = "SE";
  oldx = 1;
  oldy = 1;
  // Centre the outer frame on the screen, halves rounded rather than cut off. The frame is
  // known once the platform window exists.
  adjustSize();
  // winId creates the platform window, so frameGeometry includes the border. For example, a
  // 1920-wide screen and a 483-wide frame give (1920-483)/2 = 718.5, rounded to 719.
  winId();
  if (const QScreen* screen = QApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    const QSize outer = frameGeometry().size();
    move(area.x() + qRound((area.width() - outer.width()) / 2.0),
         area.y() + qRound((area.height() - outer.height()) / 2.0));
  }
  // The banner has no parent; the destructor deletes it.
  banner = new advert;
  banner->placeUnder(this);
  banner->setWanted(mnuviewads->isChecked());
  // Timer1 and Timer2 (in step, so that one wake-up serves both) run while the window is seen.
  ticking = true;
  logoSince = logoClock();
  tickWhileSeen();

  NFSHSDir = platform::gameInstallPath();
  if (NFSHSDir.empty()) {
    CAllError(notInstalledMessage());
    return false;
  }
  // The trailing backslash lets later code append names directly, as in NFSHSDir + "nfshs.exe".
  if (NFSHSDir.back() != '\\') NFSHSDir += '\\';
  applyStoredOptions();
  creategrps();
  GetCurCars();
  return true;
}

void main::creategrps() { core::createGroups(NFSHSDir); }

void main::GetCurCars() {
  // Clearing the name box leaves no removed car's name shown when the list is empty. With cars,
  // row 0, the first in sort order, is selected and lstCars_Click fills the box again.
  lstCars->clear();
  for (const auto& name : core::installedCars(NFSHSDir)) lstCars->addItem(new CarItem(qs(name)));
  txtcarname->clear();
  if (lstCars->count() > 0) lstCars->setCurrentRow(0);
}

std::string main::selectedCar() const { return selectedText(lstCars).toStdString(); }

void main::lstCars_Click() {
  const std::string code = selectedCar();
  // Nothing selected: no car's name may stand there for Remove Car to confirm.
  txtcarname->setText(code.empty() ? QString() : qs(core::carFullName(NFSHSDir, code)));
  mnucarmesh->setEnabled(!code.empty());
}

// Enter presses the focused button here too, as in every dialog: the keyboard alone reaches
// every command.
void main::keyPressEvent(QKeyEvent* event) {
  if (!pressFocusedButton(this, event)) QMainWindow::keyPressEvent(event);
}

void main::navto(const std::string& url) { openLink(this, url); }

void main::Command1_Click() {
  if (core::carLimitReached(lstCars->count())) {
    CAllError(messages::kMaxCars);
    return;
  }
  // True when a parked dialog from a download waits. Its files are removed from TEMP once it
  // closes.
  const bool downloaded = pendingAddCar;
  QPointer<addcar> dialog = pendingAddCar ? pendingAddCar.data() : new addcar(*this);
  // Cleared before exec, so a download finishing during this dialog can park a new one.
  pendingAddCar.clear();
  dialog->exec();
  // If the dialog deleted itself meanwhile, the QPointer is null and delete does nothing.
  delete dialog;
  if (downloaded) net::removeInstallFiles(platform::tempFolder());
}

void main::Command2_Click() {
  if (selectedCar().empty()) {
    CAllError(messages::kNoCarsToRemove);
    return;
  }
  removecar dialog(*this);
  dialog.exec();
}

void main::Command6_Click() {
  activegrps dialog(NFSHSDir, this);
  // fill must succeed before the dialog is shown. On acceptance the car list is read again.
  if (!dialog.fill()) {
    CAllError(messages::kGroupListFailed);
    return;
  }
  if (dialog.exec() == QDialog::Accepted) GetCurCars();
}

void main::Command7_Click() {
  addgrps dialog(NFSHSDir, this);
  if (dialog.exec() == QDialog::Accepted) GetCurCars();
}

void main::Command3_Click() {
  // Minimised only once the game runs: a failed start leaves the window where the player can
  // read why.
  const platform::GameStart started = platform::startGame(NFSHSDir + "nfshs.exe");
  if (started) {
    setWindowState(windowState() | Qt::WindowMinimized);
    return;
  }
  // GameMissing and WineMissing get their own texts; any other outcome gets the general one.
  const char* reason = started.outcome == platform::GameStart::GameMissing   ? messages::kGameMissing
                       : started.outcome == platform::GameStart::WineMissing ? messages::kWineMissing
                                                                             : messages::kGameStartFailed;
  QString why = QString(reason).arg(qs(started.program));
  // The WineMissing text has a second placeholder, filled with the user config path as shown from
  // the home folder.
  if (started.outcome == platform::GameStart::WineMissing) why = why.arg(shownFromHome(platform::userConfigPath()));
  CAllError(QString(messages::kGameNotStarted) + "\n" + why);
}

void main::mnudlother_Click() {
  bool answered = false;
  const QString site =
      QInputDialog::getText(this, "Pitwright", "Enter URL of site : ", QLineEdit::Normal, "http://", &answered);
  if (!answered || site.isEmpty() || site == "http://") return;
  // People type addresses without their scheme; the site is on the web all the same.
  loadsite(site.contains("://") ? site : "http://" + site);
}

// False once Form_Unload has hidden the window, while a package unpacks, or while any modal dialog
// is open.
bool main::takesDrops() const { return isVisible() && !unpacking && !QApplication::activeModalWidget(); }

void main::dragEnterEvent(QDragEnterEvent* event) {
  // Refused while a dialog is open, like any other input to this window.
  if (event->mimeData()->hasUrls() && takesDrops()) event->acceptProposedAction();
}

void main::dropEvent(QDropEvent* event) {
  if (!takesDrops()) return;
  event->acceptProposedAction();
  const QList<QUrl> urls = event->mimeData()->urls();
  // Only exactly one local file is taken. Several files, none, or a remote URL give an empty path
  // and an error.
  const QString path = urls.size() == 1 && urls[0].isLocalFile() ? urls[0].toLocalFile() : QString();
  // Handled once the drop has ended: the program the file came from must not wait on our dialogs.
  QTimer::singleShot(0, this, [this, path] {
    if (path.isEmpty()) {
      CAllError(messages::kDropOneFile);
    } else {
      openCarFile(path);
    }
  });
}

void main::openCarFile(const QString& path) {
  // Checked again here: the command line calls this too, and a dialog may have opened since the
  // drop.
  if (!takesDrops()) return;
  const QFileInfo file(path);
  const QString shown = QDir::toNativeSeparators(file.absoluteFilePath());
  const QString type = file.suffix().toLower();
  // Checks run in order: folder, missing file, extension, car limit. The extension test ignores
  // case, so "CAR.VIV" counts as viv.
  if (file.isDir()) return CAllError(QString(messages::kDroppedFolder).arg(shown));
  if (!file.exists()) return CAllError(QString(messages::kCarFileMissing).arg(shown));
  if (type != "viv" && type != "zip") return CAllError(QString(messages::kNotACarFile).arg(shown));
  if (core::carLimitReached(lstCars->count())) return CAllError(messages::kMaxCars);

  // Built from the UTF-16 form of the absolute path, so names outside ASCII reach pathText
  // unchanged.
  const std::string pathText =
      platform::fs::pathText(std::filesystem::path(file.absoluteFilePath().toStdU16String()));
  // A .viv needs no unpacking and goes straight into the Add Car dialog; a .zip is unpacked first.
  if (type == "viv") {
    QPointer<addcar> dialog = new addcar(*this);
    dialog->txtVIVFile->setText(qs(pathText));
    dialog->exec();
    delete dialog;
    return;
  }
  unpackDropped(shown, pathText);
}

void main::unpackDropped(const QString& shownPath, const std::string& package) {
  const std::string temp = platform::tempFolder();
  const auto bytes = platform::fs::readBytes(package);
  if (!bytes) return CAllError(QString(messages::kPackageUnreadable).arg(shownPath));
  std::string reason;
  // On failure savePackage fills reason, which is shown after the file name.
  if (!net::savePackage(temp, *bytes, reason)) {
    return CAllError(QString(messages::kPackageNotSaved).arg(shownPath, qs(reason)));
  }
  // The window takes no command while the archiver runs; the dialog comes once it is done.
  unpacking = true;
  setEnabled(false);
  auto* run = new Unpacking(this);
  // The handler deletes the runner later, not at once, because this runs inside its own signal.
  connect(run, &Unpacking::finished, this, [this, run, shownPath, temp](bool ok, const QString& message) {
    run->deleteLater();
    // Out of the unpacking's signal: the dialogs wait for the user.
    QTimer::singleShot(0, this, [this, ok, message, shownPath, temp] { droppedUnpacked(ok, message, shownPath, temp); });
  });
  // Started only after connecting, so the finished signal cannot be missed.
  run->start(temp);
}

void main::droppedUnpacked(bool ok, const QString& message, const QString& shownPath, const std::string& temp) {
  // Re-enabled before any early return, so the window never stays locked.
  setEnabled(true);
  unpacking = false;
  if (!isVisible()) return;  // the program was closed meanwhile
  const std::string car = net::unpackedCarFile(temp);
  if (!ok) {
    // A package with no car gets a message naming the file; other failures show the archiver's
    // message after the download error text.
    return CAllError(message == messages::kPackageHoldsNoCar ? QString(messages::kPackageWithoutCar).arg(shownPath)
                                                             : messages::kDownloadError + message);
  }
  // The package's own full name, or else its file name.
  const auto name = core::readCarName(net::unpackedIdFile(temp));
  QPointer<addcar> dialog = new addcar(*this);
  // For example, without a usable name, "viper.zip" is offered as "viper"; completeBaseName drops
  // only the last suffix.
  dialog->prefill(name && !name->empty() ? qs(*name) : QFileInfo(shownPath).completeBaseName(), qs(car));
  dialog->exec();
  delete dialog;
  // The temporary files go whether the car was added or cancelled.
  net::removeInstallFiles(temp);
}

// Returned as a QPointer because the download window may delete itself during open.
QPointer<carster> main::loadsite(const QString& site) {
  QPointer<carster> window = new carster(this, banner);
  connect(window, &carster::carReady, this, &main::addDownloadedCar);
  // Back from the download window, the banner is docked under this one anew.
  connect(window, &carster::closed, this, [this] {
    oldx = 1;
    oldy = 1;
  });
  window->open(site);
  return window;
}

void main::addDownloadedCar(const QString& fullName, const QString& carFile) {
  QPointer<addcar> dialog = new addcar(*this);
  dialog->prefill(fullName, carFile);
  // While the download window is closing, the dialog is parked. Only one is kept, so an earlier
  // parked dialog is deleted.
  if (carster::closing) {
    // The dialog waits, filled in, for the next Add Car command.
    delete pendingAddCar;
    pendingAddCar = dialog;
    return;
  }
  dialog->exec();
  delete dialog;
  // Added or cancelled, the car's files have served: TEMP does not grow with every download.
  net::removeInstallFiles(platform::tempFolder());
}

void main::mnuexit_Click() { close(); }

// Topic 1 is Downloading Cars; topic 2 below is Groups.
void main::mnuhelpcars_Click() { callhelp(1, NFSHSDir); }

void main::mnuhelpgrps_Click() { callhelp(2, NFSHSDir); }

void main::mnuabout_Click() {
  about dialog(*this);
  dialog.exec();
}

void main::mnuoptions_Click() {
  settings dialog(*this);
  dialog.exec();
}

void main::mnucarmesh_Click() {
  const std::string code = selectedCar();
  if (code.empty()) return;
  // One preview at a time: the car chosen last takes the window's place.
  if (auto* shown = findChild<carmesh*>()) shown->close();
  // The preview is a child of this window, so findChild finds it on the next call.
  auto* preview = new carmesh(this, txtcarname->text(), core::carsFolder(NFSHSDir) + code + "\\car.viv");
  preview->show();
}

bool main::seen() const { return isVisible() && !isMinimized(); }

// Minimise and restore come as state changes; showing and hiding come through the two events
// below.
void main::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) tickWhileSeen();
}

void main::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  tickWhileSeen();
}

void main::hideEvent(QHideEvent* event) {
  QMainWindow::hideEvent(event);
  tickWhileSeen();
}

// Timer2 being active stands for the timers running. A hidden window stops all three and notes the
// time; a seen one restarts them only if they are stopped.
void main::tickWhileSeen() {
  if (!ticking) return;
  const auto now = logoClock();
  if (!seen()) {
    if (!Timer2->isActive()) return;
    // From here the logo's ticks are counted by the clock and made up when it is seen again.
    Timer1->stop();
    Timer2->stop();
    Timer3->stop();
    logoSince = now;
    logoRemainder = {};
    return;
  }
  if (Timer2->isActive()) return;
  // Time before the first show is not made up, so the sign starts where it stands.
  if (!std::exchange(everSeen, true)) logoSince = now;
  // Ticks at the pace the timer keeps while it runs.
  const std::chrono::steady_clock::duration tick = std::chrono::milliseconds(Timer2->interval());
  const auto away = now - logoSince + logoRemainder;
  // For example, a 15 ms interval and 100 ms away give 6 ticks, with 10 ms kept in logoRemainder.
  const auto ticks = away / tick;
  logoRemainder = away - ticks * tick;
  if (ticks > 0) moveLogo(ticks);
  // Away at least Timer3's 10 seconds: the sign changes once now instead of a full interval later.
  if (away >= std::chrono::milliseconds(Timer3->interval())) Timer3_Timer();
  // All three restart together, which puts Timer1 and Timer2 back in step.
  Timer1->start();
  Timer2->start();
  Timer3->start();
}

void main::moveLogo(std::int64_t ticks) {
  // bounceStep works in twips, so the pixel sizes of the area and sign are converted first.
  auto twips = [](int pixels) { return static_cast<float>(pixels * kTwipsPerPixel); };
  const float areaWidth = twips(picss->width()), areaHeight = twips(picss->height());
  const float signWidth = twips(sgnstop->width()), signHeight = twips(sgnstop->height());
  for (std::int64_t tick = 0; tick < ticks; ++tick)
    bounceStep(bouncedir, bouncex, bouncey, areaWidth, areaHeight, signWidth, signHeight);
  // The sign moves once after all ticks, so a long catch-up costs a single repaint.
  sgnstop->move({px(bouncex), px(bouncey)});
}

void main::Timer2_Timer() { moveLogo(1); }

void main::Timer3_Timer() {
  // Seconds since midnight, with fractions, choose one of the five hidden signs.
  const float now = static_cast<float>(QTime::currentTime().msecsSinceStartOfDay()) / 1000;
  sgnstop->setPixmap(imgx[pickSign(now)]->pixmap());
}

void main::closeEvent(QCloseEvent* event) {
  Form_Unload();
  event->accept();
}

void main::Timer1_Timer() {
  // The banner is a QPointer and may already be gone.
  if (banner) banner->dock(this, oldx, oldy);
}

void main::mnuviewads_Click() {
  if (banner) banner->setWanted(mnuviewads->isChecked());
  // Not remembering it is no reason to refuse the change for this run.
  platform::writeUserSetting("ads", mnuviewads->isChecked() ? "1" : "0");
}

void main::Form_Unload() {
  // The picture transfer is cancelled first. Hiding this window makes takesDrops refuse drops and
  // makes droppedUnpacked return early. exit(0) ends the event loop, and the destructor deletes
  // the banner.
  if (banner) banner->pictureTransfer->cancel();
  if (banner) banner->hide();
  hide();
  if (banner) banner->unload();
  QCoreApplication::exit(0);
}

}  // namespace ui
