#include "ui/main/mainwindow.h"

#include <QActionGroup>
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
#include <QSocketNotifier>
#include <QTime>
#include <QTimer>
#ifdef _WIN32
#include <QWinEventNotifier>
#include <windows.h>
#endif

#include <algorithm>
#include <utility>

#include "core/cars.h"
#include "core/groups.h"
#include "core/language.h"
#include "install/installation.h"
#include "net/bounds.h"
#include "net/httptransfer.h"
#include "platform/environment.h"
#include "platform/filesystem.h"
#include "platform/config.h"
#include "platform/process.h"
#include "platform/registry.h"
#include "ui/help/aboutdialog.h"
#include "ui/groups/activegroupdialog.h"
#include "ui/cars/addcardialog.h"
#include "ui/groups/addgroupdialog.h"
#include "ui/banner/adbanner.h"
#include "ui/main/bounce.h"
#include "ui/cars/carmeshpreview.h"
#include "ui/download/downloadwindow.h"
#include "ui/common/controls.h"
#include "ui/banner/docking.h"
#include "ui/common/errorwindow.h"
#include "ui/common/installfailure.h"
#include "ui/common/language.h"
#include "ui/help/helpwindow.h"
#include "ui/common/links.h"
#include "ui/main/logo.h"
#include "ui/common/look.h"
#include "ui/common/messages.h"
#include "ui/common/paths.h"
#include "ui/common/pictures.h"
#include "ui/setup/prefixchooser.h"
#include "ui/cars/removecardialog.h"
#include "ui/setup/optionsdialog.h"

namespace ui {

namespace {

// The car list sorts without regard to case; QListWidget alone would sort "ab12" after "ZZ99".
class CarItem : public QListWidgetItem {
 public:
  using QListWidgetItem::QListWidgetItem;
  bool operator<(const QListWidgetItem& other) const override {
    const int order = text().compare(other.text(), Qt::CaseInsensitive);
    return order != 0 ? order < 0 : text() < other.text();
  }
};

QString qs(const std::string& text) { return QString::fromStdString(text); }

// `name` as a menu caption whose access key is one of its letters not in `taken` (a word's first
// letter rather than another), which it then adds there; without one when all are taken. An "&"
// of the name stays a letter.
QString withAccessKey(const QString& name, QString& taken) {
  auto free = [&taken](QChar c) { return c.isLetterOrNumber() && !taken.contains(c.toLower()); };
  qsizetype key = -1;
  for (qsizetype i = 0; i < name.size() && key < 0; ++i) {
    if ((i == 0 || !name[i - 1].isLetterOrNumber()) && free(name[i])) key = i;
  }
  for (qsizetype i = 0; i < name.size() && key < 0; ++i) {
    if (free(name[i])) key = i;
  }
  QString caption;
  for (qsizetype i = 0; i < name.size(); ++i) {
    if (i == key) caption += '&';
    caption += name[i] == '&' ? QString("&&") : QString(name[i]);
  }
  if (key >= 0) taken += name[key].toLower();
  return caption;
}

// A car that Windows keeps for the game in the player's VirtualStore, not in the game folder:
// the game sees it, but only there can it be removed.
constexpr int kStoredRole = Qt::UserRole + 1;

void markStored(QListWidgetItem& item, const std::string& store) {
  item.setData(kStoredRole, true);
  QFont font = item.font();
  font.setItalic(true);
  item.setFont(font);
  item.setToolTip(MainWindow::tr("Windows keeps this car for the game in your VirtualStore folder, %1")
                      .arg(shownPath(store + item.text().toStdString())));
}

bool storedSelected(const QListWidget& list) {
  const auto selected = list.selectedItems();
  return !selected.isEmpty() && selected.first()->data(kStoredRole).toBool();
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setObjectName("main");
  setWindowTitle("Pitwright");
  // A fixed dialog border: window menu and close button, no minimise or maximise button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  createControls();
  createMenus();
  retranslate();
  connectEvents();
  // The client area and the menu bar, and not a pixel more or less: the window cannot be
  // resized, and so not maximised either.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  setAcceptDrops(true);
}

// The banner may outlive a shutdown that only scheduled its deletion.
MainWindow::~MainWindow() {
  // The download windows opened from here go with it; one that closed has gone already, by its
  // deleteLater. None of their handlers is running: this window goes after the event loop.
  for (const QPointer<DownloadWindow>& window : downloadWindows) delete window;
  delete banner;
}

void MainWindow::createControls() {
  auto* client = new QWidget(this);
  client->setObjectName("client");
  setCentralWidget(client);
  setClientSize(client, 7140, 4500);

  carListLabel = silverLabel(client, "Label2", QString());
  place(carListLabel, 120, 120, 1560, 255);

  carList = new QListWidget(client);
  carList->setObjectName("lstCars");
  carList->setSortingEnabled(true);
  place(carList, 120, 420, 1560, 3780);
  // The active group, under its cars.
  groupLabel = silverLabel(client, "lblgroup", QString());
  place(groupLabel, 120, 4230, 1560, 255);

  listDivider = whiteLine(client, "Line2", QFrame::VLine);
  place(listDivider, 1800, 0, 15, 4500);

  carNameLabel = silverLabel(client, "Label1", QString());
  place(carNameLabel, 1980, 120, 1080, 255);

  carNameBox = new QLineEdit(client);
  carNameBox->setObjectName("txtcarname");
  carNameBox->setReadOnly(true);
  carNameBox->setFrame(false);
  // Read, not typed in: Tab passes it by.
  carNameBox->setFocusPolicy(Qt::ClickFocus);
  place(carNameBox, 3060, 90, 3960, 300);
  // Screen readers name a box by the label whose buddy it is; a list needs its name given.
  carNameLabel->setBuddy(carNameBox);

  nameDivider = whiteLine(client, "Line1", QFrame::HLine);
  place(nameDivider, 1800, 480, 5340, 15);

  logoBox = new PictureBox(client);
  logoBox->setObjectName("picss");
  logoBox->setFrameShape(QFrame::Box);
  logoBox->setLineWidth(1);
  QPalette grey = logoBox->palette();
  grey.setColor(QPalette::Window, kDarkGrey);
  logoBox->setPalette(grey);
  place(logoBox, 1980, 600, 5055, 2895);

  logoTitle = new WindowlessLabel("PITWRIGHT", logoBox);
  logoTitle->setObjectName("Label3");
  QFont title("Tahoma");
  title.setFamilies({"Tahoma", "DejaVu Sans", "Liberation Sans"});
  title.setPointSize(18);
  title.setBold(true);
  logoTitle->setFont(title);
  logoTitle->setColor(kHighlight);
  place(logoTitle, 0, 1140, 5055, 615);

  logoSign = new WindowlessImage(logoBox);
  logoSign->setObjectName("sgnstop");
  place(logoSign, 0, 0, 480, 480);
  for (int i = 0; i < static_cast<int>(signPictures.size()); ++i) signPictures[i] = roadSign(i).pixmap(32, 32);
  logoSign->setPixmap(signPictures[0]);

  addCarButton = commandButton(client, "Command1", QString());
  place(addCarButton, 1980, 3600, 1575, 375);
  addGroupButton = commandButton(client, "Command7", QString());
  place(addGroupButton, 3660, 3600, 1575, 375);
  removeCarButton = commandButton(client, "Command2", QString());
  place(removeCarButton, 1980, 4020, 1575, 375);
  activeGroupButton = commandButton(client, "Command6", QString());
  place(activeGroupButton, 3660, 4020, 1575, 375);
  loadGameButton = commandButton(client, "Command3", QString());
  place(loadGameButton, 5460, 4020, 1575, 375);

  docking = new Docking(this);
  logoTimer = new QTimer(this);
  logoTimer->setObjectName("Timer2");
  logoTimer->setInterval(kFastTimerMs * kLogoTicksPerFrame);
  signTimer = new QTimer(this);
  signTimer->setObjectName("Timer3");
  signTimer->setInterval(10000);
}

void MainWindow::createMenus() {
  const auto& config = platform::config();
  auto entry = [](QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
  };
  auto separator = [](QMenu* menu, const char* name) { menu->addSeparator()->setObjectName(name); };
  auto submenu = [](QWidget* parent, const char* name, const QString& caption) {
    auto* menu = new QMenu(caption, parent);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    makeSystemColoured(menu);
    return menu;
  };

  makeSystemColoured(menuBar());
  fileMenu = submenu(this, "mnuFile", QString());
  menuBar()->addMenu(fileMenu);
  addCarAction = entry(fileMenu, "mnuaddcar", QString());
  removeCarAction = entry(fileMenu, "mnuremovecar", QString());
  // The selected car: Remove Car still asks first.
  removeCarAction->setShortcut(Qt::Key_Delete);
  separator(fileMenu, "mnublk1");
  addGroupAction = entry(fileMenu, "mnuaddgroup", QString());
  activeGroupAction = entry(fileMenu, "mnuactivegroup", QString());
  separator(fileMenu, "mnublk2");
  loadGameAction = entry(fileMenu, "mnuloadnfshs", QString());
  separator(fileMenu, "mnublk3");
  exitAction = entry(fileMenu, "mnuexit", QString());

  viewMenu = submenu(this, "mnuview", QString());
  menuBar()->addMenu(viewMenu);
  carMeshAction = entry(viewMenu, "mnucarmesh", QString());
  carMeshAction->setEnabled(false);  // until a car is selected
  advertsAction = entry(viewMenu, "mnuviewads", QString());
  advertsAction->setCheckable(true);
  advertsAction->setChecked(config.ads != "0");
  // Each language by its own name, as a reader of it looks for it, with one of its letters as its key.
  languageMenu = submenu(viewMenu, "mnulanguage", QString());
  viewMenu->addMenu(languageMenu);
  languageChoice = new QActionGroup(languageMenu);
  QString languageKeys;
  for (const auto& language : core::kLanguages) {
    const QString code = QString::fromLatin1(language.code.data(), static_cast<qsizetype>(language.code.size()));
    const QString name = QString::fromUtf8(language.name.data(), static_cast<qsizetype>(language.name.size()));
    QAction* action = entry(languageMenu, ("mnulanguage_" + std::string(language.code)).c_str(), withAccessKey(name, languageKeys));
    action->setData(code);
    action->setCheckable(true);
    action->setChecked(language.code == languageInUse());
    languageChoice->addAction(action);
  }

  // Site names are plain names: an "&" in one is a letter, not an access key. Each is given one
  // of its letters as its key, one no other entry of its menu has.
  QString downloadKeys = "o", linkKeys = "tre";
  auto plain = [](const std::string& name, QString& taken) { return withAccessKey(qs(name), taken); };

  toolsMenu = submenu(this, "mnutools", QString());
  menuBar()->addMenu(toolsMenu);
  downloadMenu = submenu(toolsMenu, "mnudlcars", QString());
  toolsMenu->addMenu(downloadMenu);
  const auto carSites = config.carSites();
  QAction** const downloadSites[] = {&mnudlsite1, &mnudlsite2, &mnudlsite3, &mnudlsite4};
  for (std::size_t i = 0; i < carSites.size(); ++i) {
    const std::string name = "mnudlsite" + std::to_string(i + 1);
    *downloadSites[i] = entry(downloadMenu, name.c_str(), plain(carSites[i].name, downloadKeys));
  }
  mnudllocal = entry(downloadMenu, "mnudllocal", plain(config.localservername, downloadKeys));
  mnudllocal->setVisible(false);
  separator(downloadMenu, "mnublkn1");
  otherSiteAction = entry(downloadMenu, "mnudlother", QString());
  updateCheckAction = entry(toolsMenu, "mnuupdchk", QString());
  updateCheckAction->setEnabled(false);
  separator(toolsMenu, "mnublk4");
  optionsAction = entry(toolsMenu, "mnuoptions", QString());

  linksMenu = submenu(this, "mnulkns", QString());
  menuBar()->addMenu(linksMenu);
  toolStoreAction = entry(linksMenu, "mnutoolstore", QString());
  separator(linksMenu, "mnublk7");
  QAction** const linkSites[] = {&mnusite1, &mnusite2, &mnusite3, &mnusite4};
  for (std::size_t i = 0; i < carSites.size(); ++i) {
    const std::string name = "mnusite" + std::to_string(i + 1);
    *linkSites[i] = entry(linksMenu, name.c_str(), plain(carSites[i].name, linkKeys));
  }
  separator(linksMenu, "mnublank1");
  gameSiteAction = entry(linksMenu, "mnugamesite", plain(config.gamesitename, linkKeys));
  racingSiteAction = entry(linksMenu, "mnuracing", QString());
  eaSiteAction = entry(linksMenu, "mnuea", QString());

  helpMenu = submenu(this, "mnuhelp", QString());
  menuBar()->addMenu(helpMenu);
  downloadHelpAction = entry(helpMenu, "mnuhelpcars", QString());
  downloadHelpAction->setShortcut(Qt::Key_F1);
  groupsHelpAction = entry(helpMenu, "mnuhelpgrps", QString());
  separator(helpMenu, "mnuvlk4");
  aboutAction = entry(helpMenu, "mnuabout", QString());
}

void MainWindow::retranslate() {
  carListLabel->setText(tr("INSTALLED CARS :"));
  carList->setAccessibleName(carListLabel->text());
  carNameLabel->setText(tr("CAR NAME :"));
  addCarButton->setText(tr("Add Car"));
  addGroupButton->setText(tr("Add Group"));
  removeCarButton->setText(tr("Remove Car"));
  activeGroupButton->setText(tr("Active Group"));
  fileMenu->setTitle(tr("&File"));
  addCarAction->setText(tr("&Add Car"));
  removeCarAction->setText(tr("&Remove Car"));
  addGroupAction->setText(tr("A&dd Group"));
  activeGroupAction->setText(tr("A&ctive Group"));
  exitAction->setText(tr("E&xit"));
  viewMenu->setTitle(tr("&View"));
  carMeshAction->setText(tr("Car &Mesh Preview"));
  advertsAction->setText(tr("&Advertisements"));
  toolsMenu->setTitle(tr("&Tools"));
  downloadMenu->setTitle(tr("&Download Cars"));
  otherSiteAction->setText(tr("&Other"));
  updateCheckAction->setText(tr("Check for &Update"));
  optionsAction->setText(tr("&Options"));
  linksMenu->setTitle(tr("&Links"));
  toolStoreAction->setText(tr("NFS HS &Tool Store"));
  racingSiteAction->setText(tr("EA &Racing"));
  eaSiteAction->setText(tr("&Electronic Arts"));
  helpMenu->setTitle(tr("&Help"));
  downloadHelpAction->setText(tr("&Downloading Cars"));
  groupsHelpAction->setText(tr("&Groups"));
  aboutAction->setText(tr("&About"));
  const bool running = game != nullptr;
  loadGameButton->setText(running ? tr("NFS:HS Running") : tr("Load NFS:HS"));
  loadGameAction->setText(running ? tr("NFS:HS Running") : tr("&Load NFS:HS"));
  languageMenu->setTitle(tr("&Language"));
  // The texts made of the game's data, once it is read.
  if (!NFSHSDir.empty()) {
    showActiveGroup();
    showSelectedCar();
  }
}

void MainWindow::connectEvents() {
  const auto& config = platform::config();
  connect(carList, &QListWidget::itemSelectionChanged, this, &MainWindow::showSelectedCar);
  connect(addCarButton, &QPushButton::clicked, this, &MainWindow::addCar);
  connect(removeCarButton, &QPushButton::clicked, this, &MainWindow::removeCar);
  connect(loadGameButton, &QPushButton::clicked, this, &MainWindow::startGame);
  connect(activeGroupButton, &QPushButton::clicked, this, &MainWindow::chooseActiveGroup);
  connect(addGroupButton, &QPushButton::clicked, this, &MainWindow::addGroup);

  connect(addCarAction, &QAction::triggered, this, &MainWindow::addCar);
  connect(removeCarAction, &QAction::triggered, this, &MainWindow::removeCar);
  connect(addGroupAction, &QAction::triggered, this, &MainWindow::addGroup);
  connect(activeGroupAction, &QAction::triggered, this, &MainWindow::chooseActiveGroup);
  connect(loadGameAction, &QAction::triggered, this, &MainWindow::startGame);
  connect(exitAction, &QAction::triggered, this, &QWidget::close);
  // Qt has set the check mark when `toggled` comes; the handler only follows it.
  connect(advertsAction, &QAction::toggled, this, &MainWindow::followAdvertsEntry);
  connect(languageChoice, &QActionGroup::triggered, this, &MainWindow::chooseLanguage);
  connect(downloadHelpAction, &QAction::triggered, this, &MainWindow::showDownloadHelp);
  connect(groupsHelpAction, &QAction::triggered, this, &MainWindow::showGroupsHelp);
  connect(aboutAction, &QAction::triggered, this, &MainWindow::showAbout);
  connect(optionsAction, &QAction::triggered, this, &MainWindow::showOptions);
  connect(carMeshAction, &QAction::triggered, this, &MainWindow::showCarMesh);
  connect(logoTimer, &QTimer::timeout, this, [this] { moveLogo(kLogoTicksPerFrame); });
  connect(signTimer, &QTimer::timeout, this, &MainWindow::changeSign);

  auto site = [this](QAction* action, const std::string& address) {
    connect(action, &QAction::triggered, this, [this, address] { loadsite(qs(address)); });
  };
  const auto carSites = config.carSites();
  QAction* const downloadSites[] = {mnudlsite1, mnudlsite2, mnudlsite3, mnudlsite4};
  for (std::size_t i = 0; i < carSites.size(); ++i) site(downloadSites[i], carSites[i].address);
  site(mnudllocal, config.localserver);
  connect(otherSiteAction, &QAction::triggered, this, &MainWindow::askForSite);

  auto link = [this](QAction* action, const std::string& address) {
    connect(action, &QAction::triggered, this, [this, address] { openLink(this, address); });
  };
  link(toolStoreAction, config.toolstore());
  QAction* const linkSites[] = {mnusite1, mnusite2, mnusite3, mnusite4};
  for (std::size_t i = 0; i < carSites.size(); ++i) link(linkSites[i], carSites[i].address);
  link(gameSiteAction, config.gamesite);
  link(racingSiteAction, config.racingsite);
}

bool MainWindow::load() {
  // Before the settings would be used: the player learns why theirs are not.
  for (const auto& file : platform::config().unread) {
    showError(messages::text(messages::kSettingsNotRead).arg(qs(file.file), qs(file.why)));
  }
  // The player picks the prefix before anything of the program shows: a cancelled choice then
  // ends it at once, with no banner fetch to wind down.
  if (!findGamePrefix()) return false;
  bouncedir = "SE";
  // Centre the outer frame on the screen, halves rounded rather than cut off. The frame is
  // known once the platform window exists.
  adjustSize();
  winId();
  if (const QScreen* screen = QApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    const QSize outer = frameGeometry().size();
    move(area.x() + qRound((area.width() - outer.width()) / 2.0),
         area.y() + qRound((area.height() - outer.height()) / 2.0));
  }
  banner = new AdBanner;
  banner->placeUnder(this);
  banner->setWanted(advertsAction->isChecked());
  docking->start(banner);
  // The logo's timers run while the window is seen.
  ticking = true;
  logoSince = logoClock();
  tickWhileSeen();

  NFSHSDir = platform::gameInstallPath();
  if (NFSHSDir.empty()) {
    showError(notInstalledMessage());
    return false;
  }
  if (NFSHSDir.back() != '\\') NFSHSDir += '\\';
  applyStoredOptions();
  createGroups();
  reloadCars();
  return true;
}

void MainWindow::createGroups() { core::createGroups(NFSHSDir); }

void MainWindow::reloadCars(const QString& select) {
  carList->clear();
  const std::string store = core::storedCarsFolder(NFSHSDir);
  for (const auto& car : core::gameCars(NFSHSDir, store)) {
    auto* item = new CarItem(qs(car.codeName));
    if (car.stored) markStored(*item, store);
    carList->addItem(item);
  }
  carNameBox->clear();
  const auto chosen = select.isEmpty() ? QList<QListWidgetItem*>() : carList->findItems(select, Qt::MatchFixedString);
  if (!chosen.isEmpty()) {
    carList->setCurrentItem(chosen.first());
  } else if (carList->count() > 0) {
    carList->setCurrentRow(0);
  }
  showActiveGroup();
}

void MainWindow::showActiveGroup() {
  const auto groups = core::readGroups(NFSHSDir);
  QString name;
  if (groups && groups->activePosition >= 0 && groups->activePosition < static_cast<long long>(groups->records.size())) {
    name = qs(groups->records[static_cast<std::size_t>(groups->activePosition)].displayName);
  }
  const QString text = name.isEmpty() ? QString() : tr("GROUP : %1").arg(name);
  groupLabel->setText(groupLabel->fontMetrics().elidedText(text, Qt::ElideRight, groupLabel->width()));
  groupLabel->setToolTip(text);
  groupLabel->setAccessibleName(text);
}

std::string MainWindow::selectedCar() const { return selectedText(carList).toStdString(); }

void MainWindow::showSelectedCar() {
  const std::string code = selectedCar();
  // Nothing selected: no car's name may stand there for Remove Car to confirm.
  carNameBox->setText(code.empty()               ? QString()
                      : storedSelected(*carList) ? tr("%1 (VirtualStore)").arg(qs(core::carFullName(NFSHSDir, code)))
                                                 : qs(core::carFullName(NFSHSDir, code)));
  carMeshAction->setEnabled(!code.empty());
  // An open preview follows the selection.
  if (auto* preview = findChild<CarMeshPreview*>(); preview && preview->isVisible() && !code.empty()) {
    preview->showCar(carNameBox->text(), core::carFile(NFSHSDir, code));
  }
}

// Enter presses the focused button here too, as in every dialog: the keyboard alone reaches
// every command.
void MainWindow::keyPressEvent(QKeyEvent* event) {
  if (!pressFocusedButton(this, event)) QMainWindow::keyPressEvent(event);
}

void MainWindow::addCar() {
  if (refusedWhileGameRuns()) return;
  if (core::carLimitReached(carList->count())) {
    showError(messages::text(messages::kMaxCars));
    return;
  }
  AddCarDialog* dialog = pendingAddCar ? pendingAddCar.data() : new AddCarDialog(NFSHSDir, this);
  pendingAddCar.clear();
  runAddCar(dialog);
}

AdBanner* MainWindow::advertBanner() const { return banner; }

AddCarDialog* MainWindow::waitingAddCar() const { return pendingAddCar; }

void MainWindow::setWaitingAddCar(AddCarDialog* dialog) {
  delete pendingAddCar;
  pendingAddCar = dialog;
}

void MainWindow::runAddCar(AddCarDialog* dialog) {
  QPointer<AddCarDialog> shown = dialog;
  const bool added = dialog->exec() == QDialog::Accepted;
  const QString code = shown ? shown->codeName() : QString();
  delete shown;
  if (added) reloadCars(code);
}

void MainWindow::removeCar() {
  if (selectedCar().empty()) {
    showError(messages::text(messages::kNoCarsToRemove));
    return;
  }
  if (refusedWhileGameRuns()) return;
  RemoveCarDialog dialog(NFSHSDir, selectedCar(), carNameBox->text(), this);
  if (dialog.exec() == QDialog::Accepted) reloadCars();
}

void MainWindow::chooseActiveGroup() {
  if (refusedWhileGameRuns()) return;
  ActiveGroupDialog dialog(NFSHSDir, this);
  if (!dialog.fill()) {
    showError(dialog.fault().isEmpty() ? messages::text(messages::kGroupListFailed)
                                       : messages::text(messages::kGroupListFailed) + QString("\n") + dialog.fault());
    return;
  }
  if (dialog.exec() == QDialog::Accepted) reloadCars();
}

void MainWindow::addGroup() {
  if (refusedWhileGameRuns()) return;
  AddGroupDialog dialog(NFSHSDir, this);
  if (dialog.exec() == QDialog::Accepted) reloadCars();
}

namespace {

// How long a game is watched for failing at once: Wine that cannot run it ends within this.
constexpr auto kGameWatched = std::chrono::seconds(5);
// How many lines of the game's error output a failure shows: Wine's reason is in its last ones.
constexpr int kGameErrorLines = 6;

QString gameFailure(const QString& program, const platform::GameEnd& end) {
  QString text = QString(end.killed ? messages::text(messages::kGameKilledAtOnce) : messages::text(messages::kGameEndedAtOnce)).arg(program).arg(end.status);
  QStringList lines = QString::fromLocal8Bit(end.errorOutput).split('\n', Qt::SkipEmptyParts);
  for (QString& line : lines) line = line.trimmed();
  lines.removeAll(QString());
  if (lines.isEmpty()) return text;
  return text + "\n" + messages::text(messages::kGameLastWords) + "\n" + lines.mid(std::max(0, int(lines.size()) - kGameErrorLines)).join('\n');
}

}  // namespace

void MainWindow::startGame() {
  if (game) return;
  const std::string program = NFSHSDir + "nfshs.exe";
  if (platform::gameRunsElsewhere(program)) {
    showError(messages::text(messages::kGameNotStarted) + "\n" + messages::text(messages::kGameRunningAlready));
    return;
  }
  // Minimised only once the game runs: a failed start leaves the window where the player can
  // read why.
  platform::GameStart started = platform::startGame(program);
  if (started) {
    setWindowState(windowState() | Qt::WindowMinimized);
    gameProgram = qs(started.program);
    followGame(std::move(started.run));
    return;
  }
  const char* reason = started.outcome == platform::GameStart::GameMissing   ? messages::kGameMissing
                       : started.outcome == platform::GameStart::WineMissing ? messages::kWineMissing
                                                                             : messages::kGameStartFailed;
  QString why = messages::text(reason).arg(qs(started.program));
  if (started.outcome == platform::GameStart::WineMissing) why = why.arg(shownFromHome(platform::userConfigPath()));
  showError(messages::text(messages::kGameNotStarted) + "\n" + why);
}

void MainWindow::followGame(std::unique_ptr<platform::GameRun> run) {
  game = std::move(run);
  gameStartedAt = std::chrono::steady_clock::now();
  retranslate();
  loadGameButton->setEnabled(false);
  loadGameAction->setEnabled(false);
#ifdef _WIN32
  auto* notifier = new QWinEventNotifier(reinterpret_cast<HANDLE>(game->endNotice()), this);
  connect(notifier, &QWinEventNotifier::activated, this, &MainWindow::gameEnded);
#else
  auto* notifier = new QSocketNotifier(static_cast<qintptr>(game->endNotice()), QSocketNotifier::Read, this);
  connect(notifier, &QSocketNotifier::activated, this, &MainWindow::gameEnded);
#endif
  gameEndNotifier = notifier;
}

void MainWindow::gameEnded() {
  const auto end = game ? game->end() : std::nullopt;
  if (!end) return;
  const bool atOnce = std::chrono::steady_clock::now() - gameStartedAt < kGameWatched;
  delete gameEndNotifier;
  gameEndNotifier = nullptr;
  game.reset();
  retranslate();
  loadGameButton->setEnabled(true);
  loadGameAction->setEnabled(true);
  if (!atOnce || !end->failed()) return;
  // The window went away for a game that never came: it comes back with the reason.
  setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
  // Out of the notifier's signal: the error window waits for the player.
  QTimer::singleShot(0, this, [this, why = gameFailure(gameProgram, *end)] {
    showError(messages::text(messages::kGameNotStarted) + "\n" + why);
  });
}

bool MainWindow::refusedWhileGameRuns() {
  if (!game && !platform::gameRunsElsewhere(NFSHSDir + "nfshs.exe")) return false;
  showError(messages::text(messages::kQuitGameFirst));
  return true;
}

void MainWindow::askForSite() {
  bool answered = false;
  const QString site =
      QInputDialog::getText(this, "Pitwright", tr("Enter URL of site : "), QLineEdit::Normal, "http://", &answered);
  if (!answered || site.isEmpty() || site == "http://") return;
  // People type addresses without their scheme; the site is on the web all the same.
  loadsite(site.contains("://") ? site : "http://" + site);
}

bool MainWindow::takesDrops() const { return isVisible() && !droppedInstall && !QApplication::activeModalWidget(); }

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  // Refused while a dialog is open, like any other input to this window.
  if (event->mimeData()->hasUrls() && takesDrops()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  if (!takesDrops()) return;
  event->acceptProposedAction();
  const QList<QUrl> urls = event->mimeData()->urls();
  const QString path = urls.size() == 1 && urls[0].isLocalFile() ? urls[0].toLocalFile() : QString();
  // Handled once the drop has ended: the program the file came from must not wait on our dialogs.
  QTimer::singleShot(0, this, [this, path] {
    if (path.isEmpty()) {
      showError(messages::text(messages::kDropOneFile));
    } else {
      openCarFile(path);
    }
  });
}

void MainWindow::openCarFile(const QString& path) {
  if (!takesDrops()) return;
  const QFileInfo file(path);
  const QString shown = QDir::toNativeSeparators(file.absoluteFilePath());
  const QString type = file.suffix().toLower();
  if (file.isDir()) return showError(messages::text(messages::kDroppedFolder).arg(shown));
  if (!file.exists()) return showError(messages::text(messages::kCarFileMissing).arg(shown));
  if (type != "viv" && type != "zip") return showError(messages::text(messages::kNotACarFile).arg(shown));
  if (refusedWhileGameRuns()) return;
  if (core::carLimitReached(carList->count())) return showError(messages::text(messages::kMaxCars));

  const std::string pathText =
      platform::fs::pathText(std::filesystem::path(file.absoluteFilePath().toStdU16String()));
  if (type == "viv") {
    auto* dialog = new AddCarDialog(NFSHSDir, this);
    dialog->setCarFile(qs(pathText));
    runAddCar(dialog);
    return;
  }
  unpackDropped(shown, pathText);
}

void MainWindow::unpackDropped(const QString& shownPath, const std::string& package) {
  auto* job = new install::Installation(this);
  if (!job->begin() || !job->copyFrom(package)) {
    const QString error = packageFailure(job->failure(), shownPath);
    delete job;
    return showError(error);
  }
  // The window takes no command while the archiver runs; the dialog comes once it is done.
  droppedInstall = job;
  setEnabled(false);
  connect(job, &install::Installation::finished, this, [this, job, shownPath](bool ok) {
    // Out of the installation's signal: the dialogs wait for the user.
    QTimer::singleShot(0, this, [this, job, ok, shownPath] { droppedUnpacked(job, ok, shownPath); });
  });
  job->unpack();
}

void MainWindow::droppedUnpacked(install::Installation* job, bool ok, const QString& shownPath) {
  setEnabled(true);
  droppedInstall = nullptr;
  // The installation's folder goes with it, unless the Add Car dialog keeps it.
  job->deleteLater();
  if (!isVisible()) return;  // the program was closed meanwhile
  if (!ok) return showError(packageFailure(job->failure(), shownPath));
  // The package's own full name, or else its file name.
  offerUnpackedCar(qs(job->carName(QFileInfo(shownPath).completeBaseName().toStdString())), qs(job->carFile()),
                   job->folder(), false);
}

void MainWindow::offerUnpackedCar(const QString& fullName, const QString& carFile,
                                  std::shared_ptr<const install::InstallFolder> folder, bool later) {
  auto* dialog = new AddCarDialog(NFSHSDir, this);
  dialog->prefill(fullName, carFile);
  install::keepFolderWith(dialog, std::move(folder));
  // Kept for the next Add Car command, once the game has ended.
  if (later || refusedWhileGameRuns()) return setWaitingAddCar(dialog);
  runAddCar(dialog);
}

QPointer<DownloadWindow> MainWindow::loadsite(const QString& site) {
  QPointer<DownloadWindow> window = new DownloadWindow(this, banner);
  downloadWindows.removeAll(nullptr);
  downloadWindows.append(window);
  connect(window, &DownloadWindow::carReady, this, &MainWindow::addDownloadedCar);
  // Back from the download window, the banner is docked under this one anew.
  connect(window, &DownloadWindow::closed, docking, &Docking::forget);
  window->open(site);
  return window;
}

void MainWindow::addDownloadedCar(const QString& fullName, const QString& carFile,
                                  std::shared_ptr<const install::InstallFolder> folder, DownloadWindow::Install when) {
  // Closed while it unpacked: the dialog waits, filled in, for the next Add Car command.
  offerUnpackedCar(fullName, carFile, std::move(folder), when == DownloadWindow::InstallLater);
}

void MainWindow::showDownloadHelp() { showHelp(1, NFSHSDir); }

void MainWindow::showGroupsHelp() { showHelp(2, NFSHSDir); }

void MainWindow::showAbout() {
  AboutDialog dialog(this, aboutDragStarted);
  dialog.exec();
}

void MainWindow::showOptions() {
  OptionsDialog dialog(this);
  dialog.exec();
}

void MainWindow::showCarMesh() {
  const std::string code = selectedCar();
  if (code.empty()) return;
  // One preview at a time: the car chosen last takes the window's place.
  if (auto* shown = findChild<CarMeshPreview*>()) shown->close();
  auto* preview = new CarMeshPreview(this, carNameBox->text(), core::carFile(NFSHSDir, code));
  preview->show();
}

bool MainWindow::seen() const { return isVisible() && !isMinimized(); }

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) tickWhileSeen();
  if (event->type() == QEvent::LanguageChange) retranslate();
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  tickWhileSeen();
}

void MainWindow::hideEvent(QHideEvent* event) {
  QMainWindow::hideEvent(event);
  tickWhileSeen();
}

void MainWindow::tickWhileSeen() {
  if (!ticking) return;
  const auto now = logoClock();
  if (!seen()) {
    if (!logoTimer->isActive()) return;
    // From here the logo's ticks are counted by the clock and made up when it is seen again.
    logoTimer->stop();
    signTimer->stop();
    logoSince = now;
    logoRemainder = {};
    return;
  }
  if (logoTimer->isActive()) return;
  if (!std::exchange(everSeen, true)) logoSince = now;
  // Ticks at the pace the timer keeps while it runs.
  const std::chrono::steady_clock::duration tick = std::chrono::milliseconds(kFastTimerMs);
  const auto away = now - logoSince + logoRemainder;
  const auto ticks = away / tick;
  logoRemainder = away - ticks * tick;
  if (ticks > 0) moveLogo(ticks);
  if (away >= std::chrono::milliseconds(signTimer->interval())) changeSign();
  logoTimer->start();
  signTimer->start();
}

void MainWindow::moveLogo(std::int64_t ticks) {
  auto twips = [](int pixels) { return static_cast<float>(pixels * kTwipsPerPixel); };
  const float areaWidth = twips(logoBox->width()), areaHeight = twips(logoBox->height());
  const float signWidth = twips(logoSign->width()), signHeight = twips(logoSign->height());
  for (std::int64_t tick = 0; tick < ticks; ++tick)
    bounceStep(bouncedir, bouncex, bouncey, areaWidth, areaHeight, signWidth, signHeight);
  logoSign->move({px(bouncex), px(bouncey)});
}

void MainWindow::changeSign() {
  const float now = static_cast<float>(QTime::currentTime().msecsSinceStartOfDay()) / 1000;
  logoSign->setPixmap(signPictures[pickSign(now)]);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  unload();
  event->accept();
}

void MainWindow::followAdvertsEntry() {
  if (banner) banner->setWanted(advertsAction->isChecked());
  // Not remembering it is no reason to refuse the change for this run.
  platform::writeUserSetting("ads", advertsAction->isChecked() ? "1" : "0");
}

void MainWindow::unload() {
  if (banner) banner->cancelFetch();
  if (banner) banner->hide();
  hide();
  if (banner) banner->unload();
  QCoreApplication::exit(0);
}

}  // namespace ui

namespace ui {

void MainWindow::chooseLanguage(QAction* chosen) {
  const std::string code = chosen->data().toString().toStdString();
  platform::writeUserSetting("language", code);
  useLanguage(code);
  // A language whose catalogue is missing leaves the one in use checked.
  for (QAction* action : languageChoice->actions()) action->setChecked(action->data().toString().toStdString() == languageInUse());
}

}  // namespace ui
