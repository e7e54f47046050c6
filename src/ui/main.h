#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <QMainWindow>
#include <QPointer>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QTimer;

namespace ui {

class addcar;
class advert;
class carster;
class PictureBox;
class WindowlessImage;
class WindowlessLabel;

// The program's frame: the installed car list, the commands and the menus. It owns the game
// folder and the car list that every other window reads.
class main : public QMainWindow {
  Q_OBJECT
 public:
  explicit main(QWidget* parent = nullptr);
  ~main() override;

  // Startup. False when the game is not installed and the program must end; the user has
  // then been told.
  bool Form_Load();

  void creategrps();
  void GetCurCars();
  void navto(const std::string& url);

  // Installs a car from a car file (.viv) or a car package (.zip), dropped on the window or named
  // on the command line, through the Add Car dialog. Refused while a dialog is open.
  void openCarFile(const QString& path);

  // Opens the download window on a car site in this window's place; it hands over the cars it
  // unpacks. The window may already be gone when this returns.
  QPointer<carster> loadsite(const QString& site);

  // The selected code name, empty when nothing is selected.
  std::string selectedCar() const;

  std::string NFSHSDir;
  // A prefilled Add Car dialog that was loaded but never shown: the next Add Car command
  // shows it as it was left.
  QPointer<addcar> pendingAddCar;
  int oldx = 0;
  int oldy = 0;
  // The advertisement banner, from startup until shutdown.
  QPointer<advert> banner;

  // The clock the logo's ticks are counted by while nobody sees the window; tests set it.
  std::function<std::chrono::steady_clock::time_point()> logoClock = [] { return std::chrono::steady_clock::now(); };

  // The Advertisements entry: shows or hides the banner as the entry's check mark says, and
  // remembers the choice in the player's settings file for the next start.
  void mnuviewads_Click();

  QListWidget* lstCars;
  QLineEdit* txtcarname;
  QLabel* Label1;
  QLabel* Label2;
  QFrame* Line1;
  QFrame* Line2;
  QPushButton* Command1;
  QPushButton* Command2;
  QPushButton* Command3;
  QPushButton* Command6;
  QPushButton* Command7;
  PictureBox* picss;
  WindowlessLabel* Label3;
  WindowlessImage* sgnstop;
  QLabel* imgx[5];
  QTimer* Timer1;
  QTimer* Timer2;
  QTimer* Timer3;

  QMenu* mnuFile;
  QAction* mnuaddcar;
  QAction* mnuremovecar;
  QAction* mnuaddgroup;
  QAction* mnuactivegroup;
  QAction* mnuloadnfshs;
  QAction* mnuexit;
  QMenu* mnuview;
  QAction* mnucarmesh;
  QAction* mnuviewads;
  QMenu* mnutools;
  QMenu* mnudlcars;
  QAction* mnudlsite1;
  QAction* mnudlsite2;
  QAction* mnudlsite3;
  QAction* mnudlsite4;
  QAction* mnudllocal;
  QAction* mnudlother;
  QAction* mnuupdchk;
  QAction* mnuoptions;
  QMenu* mnulkns;
  QAction* mnutoolstore;
  QAction* mnusite1;
  QAction* mnusite2;
  QAction* mnusite3;
  QAction* mnusite4;
  QAction* mnugamesite;
  QAction* mnuracing;
  QAction* mnuea;
  QMenu* mnuhelp;
  QAction* mnuhelpcars;
  QAction* mnuhelpgrps;
  QAction* mnuabout;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void createControls();
  void createMenus();
  void connectEvents();

  void lstCars_Click();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command6_Click();
  void Command7_Click();
  void mnudlother_Click();
  void mnuexit_Click();
  void Timer1_Timer();
  void mnuhelpcars_Click();
  void mnuhelpgrps_Click();
  void mnuabout_Click();
  void mnuoptions_Click();
  void mnucarmesh_Click();
  void Timer2_Timer();
  void Timer3_Timer();
  void Form_Unload();

  // Whether a dropped file may be taken now: no dialog open, no package being unpacked.
  bool takesDrops() const;
  // Unpacks a car package into the temporary folder as a download is, then opens the Add Car
  // dialog on it, or tells the user why not.
  void unpackDropped(const QString& shownPath, const std::string& package);
  void droppedUnpacked(bool ok, const QString& message, const QString& shownPath, const std::string& temp);

  // Whether the window can be seen: shown and not minimised.
  bool seen() const;
  // The timers of the logo and the docking run only while the window is seen; the logo's ticks
  // missed meanwhile are made up from the clock when it comes back.
  void tickWhileSeen();
  // Moves the logo `ticks` steps and puts the sign where the last one leaves it.
  void moveLogo(std::int64_t ticks);

  // A car the download window unpacked: installed through the prefilled Add Car dialog now, or,
  // when the window was closed while it unpacked, kept for the next Add Car command.
  void addDownloadedCar(const QString& fullName, const QString& carFile);

  // The logo's movement (bounce.h): direction letters and place inside picss, in twips.
  std::string bouncedir;
  std::int16_t bouncex = 0;
  std::int16_t bouncey = 0;
  bool unpacking = false;
  // Startup has started the timers; from then on they follow whether the window is seen.
  bool ticking = false;
  // Time before the window was first seen is not made up: the sign starts where it stands.
  bool everSeen = false;
  std::chrono::steady_clock::time_point logoSince;
  std::chrono::steady_clock::duration logoRemainder{};
};

}  // namespace ui
