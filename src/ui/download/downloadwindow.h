#pragma once
#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "install/package.h"
#include "net/httptransfer.h"
#include "ui/download/transferrate.h"

class QFrame;
class QLabel;
class QListView;
class QMessageBox;
class QPushButton;

namespace install {
class Installation;
}

namespace ui {

class LinkLabel;
class SiteCarList;
class AdBanner;
class Docking;

// The download window: what one car site offers, with the selected car's screenshot. It takes
// the place on screen of the window that opened it while it is open, and hands each car it
// unpacks back to that window, which installs it.
class DownloadWindow : public QWidget {
  Q_OBJECT
 public:
  // What the window is doing. Each step ends in a signal of a transfer, of the unpacking or of
  // the close question, whose handler reads the stage to know what it ends; no handler waits.
  enum class Stage {
    Browsing,
    FetchingIndex,
    FetchingScreenshot,
    Downloading,
    Unpacking,
    // Close was pressed while unpacking and the player let the unpacking finish: the car goes
    // to the stand-in for later, and the window closes.
    UnpackingThenClosing,
    // The closing steps have run; the window goes at the next turn of the event loop.
    Closed
  };
  // What the receiver of a car does with it: opens the Add Car dialog now, or keeps it, filled
  // in, for its next Add Car command (the player closed the window while it unpacked).
  enum Install { InstallNow, InstallLater };
  Q_ENUM(Install)

  // `standIn`: the window this one stands in for, hidden while it is open and shown again when
  // a car is handed over or the window closes. `banner`: docked under this window while it is
  // on screen, and placed under the stand-in again with a car.
  DownloadWindow(QWidget* standIn, AdBanner* banner);

  // Takes the stand-in's place on screen, on `site`, and starts reading the site's index.
  void open(const QString& site);

  // Starts fetching the index of the site shown in `lblURL`; the cars are listed when it is in.
  void fetchIndex();

  Stage stage() const { return now; }

  // As Close: runs the closing steps and schedules the window's deletion, or asks first while
  // a package downloads or unpacks (the answer comes later). False when the window stays open
  // for now.
  bool unload();

  // Keeps the banner under the window as it moves.
  Docking& bannerDocking() { return *docking; }

 signals:
  // A package is unpacked: `carFile` is the car file it held, `fullName` the name the site gives
  // the car; `folder` holds the file, and goes once nobody keeps it (keepFolderWith). The
  // stand-in is back on screen by then, and the window closes once the receiver returns.
  void carReady(const QString& fullName, const QString& carFile, std::shared_ptr<const ::install::InstallFolder> folder,
                ui::DownloadWindow::Install when);
  // The window has closed and the stand-in is back on screen.
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Enter on the car list downloads the car, as the button does.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void createControls();
  void connectEvents();

  void openSiteInBrowser();
  // A car selected: its screenshot is fetched.
  void carSelected();
  int selectedCar() const;
  void showSiteState(net::HttpTransfer::State state);
  void siteFetchFinished(bool ok);
  void downloadCar();
  void packageStateChanged(net::HttpTransfer::State state);
  void showPackageProgress(qint64 received, qint64 total);
  void showRate(qint64 received, qint64 total);
  void packageFinished(bool ok);
  void unpackingFinished(bool ok);

  void indexArrived(bool ok);
  void screenshotArrived(bool ok);
  // The package is unpacked: the car is handed to the stand-in, and the window closes.
  void install();
  void placeBannerUnderStandIn();
  // A download that failed: nothing of it kept, the list view back, then one message.
  void downloadFailed(const QString& reason);
  // Ends the transfer and the unpacking, and removes the installation's folder.
  void dropInstallation();

  // Asks whether to stop the download or the unpacking and close; answered in closeAnswered.
  void askToClose();
  void closeAnswered(int button);
  // Takes back a close question that the end of the download has answered.
  void withdrawCloseQuestion();
  // The closing steps: everything stopped, the stand-in back, the window deleted soon.
  void closeDown();

  // One message for each failed fetch of the index or a screenshot: its first line says which
  // fetch failed (no connection to the site, or no screenshot), the second what happened.
  void connectionFailed(const QString& what);
  void screenshotFailed(const QString& what);

  QFrame* carArea;
  QLabel* siteCaption;
  LinkLabel* siteLink;
  QLabel* carsCaption;
  QListView* carList;
  SiteCarList* cars;
  QLabel* screenshotCaption;
  QLabel* screenshot;
  QFrame* buttonArea;
  QPushButton* downloadButton;
  QPushButton* closeButton;
  QFrame* progressArea;
  QLabel* progressCaption;
  // The car that downloads, by the name the list gave it.
  QLabel* progressCar;
  QFrame* progressTrack;
  QFrame* progressBar;
  QLabel* progressAmount;
  // The speed and the time left, once they can be told.
  QLabel* progressRate;
  QLabel* progressNote;
  Docking* docking;
  // The index and the screenshots.
  net::HttpTransfer* siteTransfer;
  // The car packages.
  net::HttpTransfer* packageTransfer;
  // The close question while it waits for its answer.
  QPointer<QMessageBox> closeQuestion;

  QPointer<QWidget> standIn;
  QPointer<AdBanner> banner;
  Stage now = Stage::Browsing;
  // The package saved as it comes, then unpacked.
  ::install::Installation* installation;
  QElapsedTimer downloadClock;
  TransferRate downloadRate;
};

}  // namespace ui
