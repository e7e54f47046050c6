#pragma once
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <QString>

#include "ui/common/pictures.h"
#include "ui/download/downloadwindow.h"

class QAction;
class QActionGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QTimer;

namespace platform {
class GameRun;
}
namespace install {
class InstallFolder;
class Installation;
}

namespace ui {

class AddCarDialog;
class AdBanner;
class Docking;
class PictureBox;
class WindowlessImage;
class WindowlessLabel;

// The program's frame: the installed car list, the commands and the menus. It owns the game
// folder and the car list; the dialogs it opens are given what they work on, and the list is
// made anew here after one has changed the cars.
class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  // Startup. False when the game is not installed and the program must end; the user has
  // then been told.
  bool load();

  // Lists the installed cars anew and selects `select` (a code name) when it is listed, else the
  // first; after every change to the cars. Shows the active group with them.
  void reloadCars(const QString& select = {});

  // Installs a car from a car file (.viv) or a car package (.zip), dropped on the window or named
  // on the command line, through the Add Car dialog. Refused while a dialog is open.
  void openCarFile(const QString& path);

  // Opens the download window on a car site in this window's place; it hands over the cars it
  // unpacks. The window may already be gone when this returns.
  QPointer<DownloadWindow> loadsite(const QString& site);

  // The selected code name, empty when nothing is selected.
  std::string selectedCar() const;
  // The game folder as a path text ending in a backslash; empty until startup has found it.
  const std::string& gameFolder() const { return NFSHSDir; }
  // The advertisement banner, from startup until shutdown.
  AdBanner* advertBanner() const;
  // The prefilled Add Car dialog kept for the next Add Car command, if any.
  AddCarDialog* waitingAddCar() const;
  // Keeps a prefilled Add Car dialog, owned by this window, for the next Add Car command; one
  // kept before is deleted.
  void setWaitingAddCar(AddCarDialog* dialog);

  // The clock the logo's ticks are counted by while nobody sees the window; tests set it.
  std::function<std::chrono::steady_clock::time_point()> logoClock = [] { return std::chrono::steady_clock::now(); };

  // The sign moves this many ticks a frame, a tick being the platform timer's shortest: its
  // speed and path on screen as at one tick a frame, for a fraction of the wake-ups and paints.
  static constexpr int kLogoTicksPerFrame = 2;

  // Keeps the banner under the window as it moves.
  Docking& bannerDocking() { return *docking; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  QListWidget* carList;
  QLineEdit* carNameBox;
  QLabel* carNameLabel;
  QLabel* carListLabel;
  QLabel* groupLabel;  // "GROUP : " and the active group's name
  QFrame* nameDivider;
  QFrame* listDivider;
  QPushButton* addCarButton;
  QPushButton* removeCarButton;
  QPushButton* loadGameButton;
  QPushButton* activeGroupButton;
  QPushButton* addGroupButton;
  // The logo: a title over which a road sign bounces, the sign changing every ten seconds.
  PictureBox* logoBox;
  WindowlessLabel* logoTitle;
  WindowlessImage* logoSign;
  // The five road signs the logo's sign changes between.
  std::array<QPixmap, kRoadSigns> signPictures;
  QTimer* logoTimer;
  QTimer* signTimer;

  QMenu* fileMenu;
  QAction* addCarAction;
  QAction* removeCarAction;
  QAction* addGroupAction;
  QAction* activeGroupAction;
  QAction* loadGameAction;
  QAction* exitAction;
  QMenu* viewMenu;
  QAction* carMeshAction;
  QAction* advertsAction;
  QMenu* languageMenu;
  QActionGroup* languageChoice;
  QMenu* toolsMenu;
  QMenu* downloadMenu;
  QAction* mnudlsite1;
  QAction* mnudlsite2;
  QAction* mnudlsite3;
  QAction* mnudlsite4;
  QAction* mnudllocal;
  QAction* otherSiteAction;
  QAction* updateCheckAction;
  QAction* optionsAction;
  QMenu* linksMenu;
  QAction* toolStoreAction;
  QAction* mnusite1;
  QAction* mnusite2;
  QAction* mnusite3;
  QAction* mnusite4;
  QAction* gameSiteAction;
  QAction* racingSiteAction;
  QAction* eaSiteAction;
  QMenu* helpMenu;
  QAction* downloadHelpAction;
  QAction* groupsHelpAction;
  QAction* aboutAction;

  std::string NFSHSDir;
  // A prefilled Add Car dialog that was loaded but never shown: the next Add Car command
  // shows it as it was left.
  QPointer<AddCarDialog> pendingAddCar;
  QPointer<AdBanner> banner;
  // The download windows opened from here: windows of their own, which this one deletes with it.
  QList<QPointer<DownloadWindow>> downloadWindows;
  Docking* docking;

  void createControls();
  void createMenus();
  void connectEvents();

  // Writes the groups file of a game folder that has none.
  void createGroups();
  // The Advertisements entry: shows or hides the banner as the entry's check mark says, and
  // remembers the choice in the player's settings file for the next start.
  void followAdvertsEntry();
  // Sets every caption in the language in use: at the start and whenever it changes.
  void retranslate();
  // View > Language: kept in the player's settings and put in place at once.
  void chooseLanguage(QAction* chosen);
  void showSelectedCar();
  void showActiveGroup();
  void addCar();
  void removeCar();
  void startGame();
  // Follows the game started here until it ends: meanwhile Load NFS:HS says it runs.
  void followGame(std::unique_ptr<platform::GameRun> run);
  void gameEnded();
  // Whether the game runs, started here or elsewhere; the commands that change the game's folders
  // then refuse, saying so. True when refused.
  bool refusedWhileGameRuns();
  void chooseActiveGroup();
  void addGroup();
  void askForSite();
  void showDownloadHelp();
  void showGroupsHelp();
  void showAbout();
  void showOptions();
  void showCarMesh();
  void changeSign();
  void unload();

  // Shows an Add Car dialog and lists the cars anew when it added one; deletes it after.
  void runAddCar(AddCarDialog* dialog);

  // Whether a dropped file may be taken now: no dialog open, no package being unpacked.
  bool takesDrops() const;
  // Unpacks a car package in a folder of its own inside TEMP as a download is, then opens the
  // Add Car dialog on it, or tells the user why not.
  void unpackDropped(const QString& shownPath, const std::string& package);
  void droppedUnpacked(install::Installation* job, bool ok, const QString& shownPath);
  // What follows every unpacked car, dropped or downloaded: an Add Car dialog filled in with it,
  // run now, or kept for the next Add Car command when `later` or while the game runs. The
  // installation's folder, which holds the car file, goes with the dialog, whether the car was
  // added or not.
  void offerUnpackedCar(const QString& fullName, const QString& carFile,
                        std::shared_ptr<const install::InstallFolder> folder, bool later);

  // Whether the window can be seen: shown and not minimised.
  bool seen() const;
  // The logo's timers run only while the window is seen; the logo's ticks missed meanwhile are
  // made up from the clock when it comes back.
  void tickWhileSeen();
  // Moves the logo `ticks` steps and puts the sign where the last one leaves it.
  void moveLogo(std::int64_t ticks);

  // A car the download window unpacked: installed through the prefilled Add Car dialog now, or,
  // when the window was closed while it unpacked, kept for the next Add Car command.
  void addDownloadedCar(const QString& fullName, const QString& carFile, std::shared_ptr<const install::InstallFolder> folder,
                        DownloadWindow::Install when);

  // The logo's movement (bounce.h): direction letters and place inside the logo box, in twips.
  std::string bouncedir;
  std::int16_t bouncex = 0;
  std::int16_t bouncey = 0;
  // The game started here, while it runs.
  std::unique_ptr<platform::GameRun> game;
  QObject* gameEndNotifier = nullptr;
  std::chrono::steady_clock::time_point gameStartedAt;
  QString gameProgram;  // what ran it: Wine, or the game's own program on Windows
  // The installation of a dropped package while it is unpacked.
  QPointer<install::Installation> droppedInstall;
  // The About window's drag gesture, once started, holds for every later opening.
  bool aboutDragStarted = false;
  // Startup has started the timers; from then on they follow whether the window is seen.
  bool ticking = false;
  // Time before the window was first seen is not made up: the sign starts where it stands.
  bool everSeen = false;
  std::chrono::steady_clock::time_point logoSince;
  std::chrono::steady_clock::duration logoRemainder{};
};

}  // namespace ui
