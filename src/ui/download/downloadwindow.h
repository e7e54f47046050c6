#pragma once
#include <QElapsedTimer>
#include <QPointer>
#include <QSize>
#include <QWidget>
#include <memory>
#include <string>

#include "install/package.h"
#include "net/httptransfer.h"
#include "ui/download/transferrate.h"

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

namespace install {
class Installation;
}

namespace ui {

class LinkLabel;
class AdBanner;
class Docking;

// The download window: what one car site offers, with the selected car's screenshot. It takes
// the place on screen of the window that opened it while it is open, and hands each car it
// unpacks back to that window, which installs it.
class DownloadWindow : public QWidget {
  Q_OBJECT
 public:
  // What the window is doing. Each step ends in a signal of a transfer or of the unpacking,
  // which moves the window on; no handler waits for another.
  enum class Stage { Browsing, FetchingIndex, FetchingScreenshot, Downloading, Unpacking, Closing };

  // `standIn`: the window this one stands in for, hidden while it is open and shown again when
  // a car is handed over or the window closes; the window is deleted with it. `banner`: docked
  // under this window while it is on screen, and placed under the stand-in again with a car.
  DownloadWindow(QWidget* standIn, AdBanner* banner);

  // Takes the stand-in's place on screen, on `site`, and starts reading the site's index. The
  // window may already be gone when this returns.
  void open(const QString& site);

  // Starts fetching the index of the site shown in siteLink; the cars are listed when it is in.
  void fetchIndex();

  Stage stage() const { return now; }

  // Runs the closing steps and unloads the window; false when the user chose to stay.
  bool unload();

  // Lives beyond the window: it is being closed.
  static inline bool closing = false;

  // Keeps the banner under the window as it moves.
  Docking& bannerDocking() { return *docking; }

  QFrame* carArea;
  QLabel* siteCaption;
  LinkLabel* siteLink;
  QLabel* carsCaption;
  QListWidget* carList;
  QLabel* screenshotCaption;
  QLabel* screenshot;
  QListWidget* screenshotAddresses;
  QListWidget* packageAddresses;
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

 signals:
  // A package is unpacked: `carFile` is the car file it held, `fullName` the name the site gives
  // the car; `folder` holds the file, and goes once nobody keeps it (keepFolderWith). The
  // stand-in is back on screen by then. While `closing` the car is to wait for the
  // next Add Car command; otherwise it is to be installed now, and the window closes once the
  // receiver returns.
  void carReady(const QString& fullName, const QString& carFile, std::shared_ptr<const ::install::InstallFolder> folder);
  // The window has closed and the stand-in is back on screen.
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Enter on the car list downloads the car, as the button does.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void createControls();
  void connectEvents();

  // The closing steps; false when the window stays.
  bool closeDown();
  void openSiteInBrowser();
  // A car selected: its screenshot is fetched.
  void carSelected();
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

  // One message for each failed fetch of siteTransfer: the road's own words, then what happened.
  void connectionFailed(const QString& what);
  void screenshotFailed(const QString& what);

  QPointer<QWidget> standIn;
  QPointer<AdBanner> banner;
  Stage now = Stage::Browsing;
  bool unloaded = false;
  // Set while the close question waits for its answer.
  bool asking = false;
  // The package saved as it comes, then unpacked.
  ::install::Installation* installation;
  QElapsedTimer downloadClock;
  TransferRate downloadRate;
};

}  // namespace ui
