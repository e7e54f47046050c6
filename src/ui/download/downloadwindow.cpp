#include "ui/download/downloadwindow.h"

#include <QCloseEvent>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QKeyEvent>
#include <QShortcut>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <string_view>
#include <utility>

#include "install/installation.h"
#include "install/tempfile.h"
#include "net/bounds.h"
#include "net/httptransfer.h"
#include "net/siteindex.h"
#include "platform/ansi.h"
#include "platform/environment.h"
#include "ui/banner/adbanner.h"
#include "ui/download/statuspopup.h"
#include "ui/common/controls.h"
#include "ui/banner/docking.h"
#include "ui/common/installfailure.h"
#include "ui/common/links.h"
#include "ui/common/look.h"
#include "ui/common/messages.h"
#include "ui/setup/optionsdialog.h"
#include "ui/download/sitecarlist.h"

namespace ui {

namespace {

using namespace std::chrono_literals;

constexpr const char* kScreenshotFile = "pitwrighta.gif";

QFrame* borderlessFrame(QWidget* parent, const char* name) {
  auto* frame = new QFrame(parent);
  frame->setObjectName(name);
  frame->setFrameShape(QFrame::NoFrame);
  return frame;
}

QFrame* colouredPanel(QWidget* parent, const char* name, const QColor& colour) {
  QFrame* panel = borderlessFrame(parent, name);
  panel->setAutoFillBackground(true);
  QPalette filled = panel->palette();
  filled.setColor(QPalette::Window, colour);
  panel->setPalette(filled);
  return panel;
}

// "1.2 MB", or "640.0 KB" for less than a megabyte, as the progress area shows amounts.
QString amount(qint64 bytes) {
  constexpr double kKilo = 1024.0;
  const double kilobytes = static_cast<double>(bytes) / kKilo;
  if (kilobytes < kKilo) return DownloadWindow::tr("%1 KB").arg(kilobytes, 0, 'f', 1);
  return DownloadWindow::tr("%1 MB").arg(kilobytes / kKilo, 0, 'f', 1);
}

// The second line of a message about an address the program does not fetch.
QString notAWebAddress(const QString& address) {
  return messages::text(messages::kNotAWebAddress).arg(address);
}

// "0:42", "12:05", or "1:02:09" past an hour, as the progress area shows the time left.
QString duration(std::int64_t seconds) {
  const auto pad = [](std::int64_t n) { return QString::number(n).rightJustified(2, '0'); };
  if (seconds < 3600) return QString::number(seconds / 60) + ":" + pad(seconds % 60);
  return QString::number(seconds / 3600) + ":" + pad(seconds / 60 % 60) + ":" + pad(seconds % 60);
}

}  // namespace

DownloadWindow::DownloadWindow(QWidget* standIn, AdBanner* banner) : QWidget(nullptr), standIn(standIn), banner(banner) {
  setObjectName("carster");
  setWindowTitle(tr("Download Cars - Pitwright"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  createControls();
  connectEvents();
}

void DownloadWindow::createControls() {
  // 7140 x 4305 twips with its fixed single border and title bar.
  setClientSize(this, 7020, 3900);
  setAutoFillBackground(true);
  QPalette grey = palette();
  grey.setColor(QPalette::Window, kGrey);
  setPalette(grey);

  carArea = borderlessFrame(this, "Frame1");
  place(carArea, 120, 0, 6780, 2700);

  siteCaption = whiteLabel(carArea, "Label2", tr("Site URL :"));
  place(siteCaption, 120, 120, 900, 255);
  siteLink = new LinkLabel(carArea, "lblURL");
  QFont underlined = siteLink->font();
  underlined.setBold(true);
  underlined.setUnderline(true);
  siteLink->setFont(underlined);
  place(siteLink, 1080, 120, 0, 255);

  carsCaption = whiteLabel(carArea, "Label3", tr("Cars available at site for download :"));
  place(carsCaption, 120, 480, 4080, 255);
  carList = new QListView(carArea);
  carList->setObjectName("lstCars");
  // Every row is one line of the same font: the view lays out a site of millions of cars
  // without asking each row for its size.
  carList->setUniformItemSizes(true);
  carList->setEditTriggers(QAbstractItemView::NoEditTriggers);
  cars = new SiteCarList(carList);
  carList->setModel(cars);
  QPalette list = carList->palette();
  list.setColor(QPalette::Base, kGrey);
  list.setColor(QPalette::Text, Qt::white);
  carList->setPalette(list);
  place(carList, 120, 780, 4080, 1815);
  carList->setAccessibleName(carsCaption->text());

  screenshotCaption = whiteLabel(carArea, "Label4", tr("Screen Shot :"));
  place(screenshotCaption, 4320, 480, 2295, 255);
  screenshot = new QLabel(carArea);
  screenshot->setObjectName("imgcar");
  screenshot->setFrameShape(QFrame::Box);
  screenshot->setScaledContents(true);
  QPalette edge = screenshot->palette();
  edge.setColor(QPalette::WindowText, Qt::black);
  screenshot->setPalette(edge);
  place(screenshot, 4320, 780, 2295, 1815);

  // The progress area, hidden until a package download starts. It takes the list's place, so
  // that the site, the car's name and its screenshot stay in view while it downloads.
  progressArea = borderlessFrame(this, "Frame3");
  place(progressArea, 240, 480, 4080, 2115);
  progressArea->hide();
  progressCaption = whiteLabel(progressArea, "Label1", tr("Downloading in Progress"));
  place(progressCaption, 0, 0, 4080, 255);
  progressCar = whiteLabel(progressArea, "lblcar", QString());
  place(progressCar, 0, 300, 4080, 255);
  progressTrack = colouredPanel(progressArea, "picobar", Qt::white);
  progressTrack->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  progressTrack->setLineWidth(2);
  place(progressTrack, 0, 660, 3135, 315);
  progressBar = colouredPanel(progressTrack, "picbar", kHighlight);
  // Wider than its frame, which shows only what fits: the bar looks full while the size is unknown.
  place(progressBar, 0, 0, 4185, 255);
  progressBar->move(progressTrack->contentsRect().topLeft());
  // "???" and "/" stay apart in the source, where "??/" would read as an old trigraph.
  progressAmount = whiteLabel(progressArea, "Label5", tr("%1/%2 Completed").arg("???", "???"));
  place(progressAmount, 0, 1080, 4080, 255);
  progressRate = whiteLabel(progressArea, "lblrate", QString());
  place(progressRate, 0, 1350, 4080, 255);
  progressNote =
      whiteLabel(progressArea, "lblsize", tr("Progress unknown! You will be informed when the download completes."));
  progressNote->setWordWrap(true);
  progressNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  place(progressNote, 0, 1620, 4080, 480);

  buttonArea = borderlessFrame(this, "Frame2");
  place(buttonArea, 4440, 2700, 2460, 1200);
  downloadButton = commandButton(buttonArea, "cmdload", tr("Download and Install Car"));
  place(downloadButton, 0, 120, 2295, 375);
  downloadButton->setEnabled(false);
  closeButton = commandButton(buttonArea, "cmdclose", tr("Close"));
  place(closeButton, 0, 600, 2295, 375);
  // Not a dialog: Enter presses the focused button only when it says so itself.
  downloadButton->setAutoDefault(true);
  closeButton->setAutoDefault(true);

  docking = new Docking(this);

  // The index and the screenshots wait the screen-shot time-out, packages the download one.
  siteTransfer = new net::HttpTransfer(std::chrono::seconds(activeOptions().screenTimeout), this);
  siteTransfer->setObjectName("inet");
  packageTransfer = new net::HttpTransfer(std::chrono::seconds(activeOptions().downloadTimeout), this);
  packageTransfer->setObjectName("Inet2");
  packageTransfer->setBodyLimit(net::bounds::kPackageBytes);
  installation = new ::install::Installation(this);
}

void DownloadWindow::connectEvents() {
  connect(siteLink, &LinkLabel::clicked, this, &DownloadWindow::openSiteInBrowser);
  connect(closeButton, &QPushButton::clicked, this, [this] { unload(); });
  // Escape presses Close, as in every window that has one; a running download still asks first.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, closeButton, &QPushButton::click);
  // A selection, not the current row: the list makes its first row current when it takes the
  // focus, which is no choice of the user's.
  connect(carList->selectionModel(), &QItemSelectionModel::selectionChanged, this, &DownloadWindow::carSelected);
  connect(siteTransfer, &net::HttpTransfer::stateChanged, this, &DownloadWindow::showSiteState);
  connect(siteTransfer, &net::HttpTransfer::finished, this, &DownloadWindow::siteFetchFinished);
  connect(downloadButton, &QPushButton::clicked, this, &DownloadWindow::downloadCar);
  // Enter or a double-click on a car downloads it, as the button does when it can.
  connect(carList, &QListView::doubleClicked, downloadButton, &QPushButton::click);
  carList->installEventFilter(this);
  connect(packageTransfer, &net::HttpTransfer::stateChanged, this, &DownloadWindow::packageStateChanged);
  connect(packageTransfer, &net::HttpTransfer::progress, this, &DownloadWindow::showPackageProgress);
  connect(packageTransfer, &net::HttpTransfer::finished, this, &DownloadWindow::packageFinished);
  connect(installation, &::install::Installation::finished, this, &DownloadWindow::unpackingFinished);
}

void DownloadWindow::open(const QString& site) {
  standIn->hide();
  centreOnScreen(this, standIn);
  // The banner leaves the hidden window it stood under for this one.
  docking->start(banner);
  docking->forget();
  show();
  siteLink->setText(site);
  // Sizes to its text along its line, which keeps its height.
  siteLink->resize(siteLink->sizeHint().width(), siteLink->height());
  fetchIndex();
}

void DownloadWindow::fetchIndex() {
  siteTransfer->cancel();
  siteTransfer->setBodyLimit(net::bounds::kSiteIndexBytes);
  now = Stage::FetchingIndex;
  const QString address = siteLink->text() + net::kSiteIndexPath;
  if (!siteTransfer->openUrl(address)) {
    now = Stage::Browsing;
    connectionFailed(notAWebAddress(address));
  }
}

void DownloadWindow::siteFetchFinished(bool ok) {
  if (now == Stage::FetchingIndex) return indexArrived(ok);
  if (now == Stage::FetchingScreenshot) return screenshotArrived(ok);
}

void DownloadWindow::indexArrived(bool ok) {
  now = Stage::Browsing;
  if (!ok) return connectionFailed(siteTransfer->whatHappened());
  if (siteTransfer->statusCode() == 404) {
    showMessage(this, messages::text(messages::kSiteNotSetUp));
    hideStatus();
    // A site with nothing to offer leaves an empty window: it closes with the message.
    unload();
    return;
  }
  // An error page is no index, whatever its lines would give.
  if (siteTransfer->statusCode() < 200 || siteTransfer->statusCode() >= 300) {
    return connectionFailed(siteTransfer->whatHappened());
  }
  if (!cars->read(siteTransfer->takeBody())) return connectionFailed(messages::text(messages::kIndexCutShort));
  downloadButton->setEnabled(true);
  if (cars->rowCount() == 0) return connectionFailed(messages::text(messages::kIndexEmpty));
  // The selection fetches the first car's screenshot.
  carList->setCurrentIndex(cars->index(0));
}

void DownloadWindow::connectionFailed(const QString& what) {
  showMessage(this, messages::text(messages::kNoConnection) + QString("\n") + what);
  hideStatus();
}

int DownloadWindow::selectedCar() const {
  const QModelIndexList selected = carList->selectionModel()->selectedRows();
  return selected.isEmpty() ? -1 : selected.first().row();
}

void DownloadWindow::carSelected() {
  const int row = selectedCar();
  if (row < 0 || (now != Stage::Browsing && now != Stage::FetchingScreenshot)) return;
  // A fetch still on its way for an earlier selection gives way to this one.
  if (now == Stage::FetchingScreenshot) siteTransfer->cancel();
  const QString address = cars->screenshot(row);
  siteTransfer->setBodyLimit(net::bounds::kScreenshotBytes);
  now = Stage::FetchingScreenshot;
  if (!siteTransfer->openUrl(address)) {
    now = Stage::Browsing;
    screenshotFailed(address.isEmpty() ? messages::text(messages::kNoScreenshotAddress) : notAWebAddress(address));
  }
}

void DownloadWindow::screenshotArrived(bool ok) {
  now = Stage::Browsing;
  if (!ok) return screenshotFailed(siteTransfer->whatHappened());
  if (siteTransfer->statusCode() == 404) {
    showMessage(this, messages::text(messages::kScreenshotMissing));
    screenshot->clear();
    return;
  }
  if (siteTransfer->statusCode() < 200 || siteTransfer->statusCode() >= 300) {
    return screenshotFailed(siteTransfer->whatHappened());
  }
  const QByteArray bytes = siteTransfer->takeBody();
  // Shown only once stored, as the picture the file holds; the bytes are still in hand.
  const auto file = ::install::writeTempFile(kScreenshotFile, std::string_view(bytes.constData(), bytes.size()));
  if (!file) return screenshotFailed(messages::text(messages::kScreenshotNotSaved).arg(QString(kScreenshotFile)));
  const QImage picture = QImage::fromData(bytes);
  if (picture.isNull()) {
    const bool page = siteTransfer->getHeader("Content-Type").trimmed().startsWith("text/html", Qt::CaseInsensitive);
    return screenshotFailed(page ? messages::text(messages::kScreenshotIsAPage) : messages::text(messages::kScreenshotNoPicture));
  }
  screenshot->setPixmap(QPixmap::fromImage(picture));
}

void DownloadWindow::screenshotFailed(const QString& what) {
  screenshot->clear();
  hideStatus();
  showMessage(this, messages::text(messages::kScreenshotFailed) + QString("\n") + what);
}

void DownloadWindow::showSiteState(net::HttpTransfer::State state) {
  hideStatus();
  switch (state) {
    case net::HttpTransfer::Resolving: showStatus(tr("Contacting site..."), this); break;
    case net::HttpTransfer::Connecting: showStatus(tr("Connecting to site..."), this); break;
    case net::HttpTransfer::Requesting: showStatus(tr("Requesting data..."), this); break;
    case net::HttpTransfer::Receiving: showStatus(tr("Retrieving response..."), this); break;
    case net::HttpTransfer::Disconnecting: showStatus(tr("Disconnecting..."), this); break;
    // A failure is told once, by the fetch that met it.
    default: break;
  }
}

bool DownloadWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == carList && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<const QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      downloadButton->click();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void DownloadWindow::downloadCar() {
  if (now != Stage::Browsing && now != Stage::FetchingScreenshot) return;
  const int row = selectedCar();
  const QString address = cars->package(row);
  // A screenshot still on its way is not wanted any more.
  if (now == Stage::FetchingScreenshot) {
    siteTransfer->cancel();
    hideStatus();
  }
  carsCaption->hide();
  carList->hide();
  progressCar->setText(cars->name(row));
  downloadButton->setEnabled(false);
  progressAmount->setText(tr("%1/%2 Completed").arg("???", "???"));
  progressRate->clear();
  downloadRate = TransferRate();
  downloadClock.start();
  progressNote->setText(tr("Progress unknown! You will be informed when the download completes."));
  progressBar->resize(px(4185), progressBar->height());
  progressArea->show();
  now = Stage::Downloading;

  // The package goes into its installation's folder as it comes; it is never held whole.
  if (!installation->begin()) return downloadFailed(installProblem(installation->failure()));
  packageTransfer->setBodyDevice(installation->package());
  if (!packageTransfer->execute(address, "GET")) {
    downloadFailed(address.isEmpty() ? tr("the car has no package address")
                                     : tr("\"%1\" is no web address a package can be fetched from").arg(address));
  }
}

void DownloadWindow::packageStateChanged(net::HttpTransfer::State state) {
  if (state != net::HttpTransfer::ResponseReceived) return;
  const int status = packageTransfer->statusCode();
  // An error page, or a redirect Qt would not follow, is no package.
  if (status < 200 || status >= 300) {
    const QString answered = packageTransfer->whatHappened();
    packageTransfer->cancel();
    return downloadFailed(answered);
  }
  const QString size = packageTransfer->getHeader("Content-length");
  progressAmount->setText(tr("%1/%2 Completed").arg("???", size));
  bool known = false;
  size.toLongLong(&known);
  if (known) {
    progressNote->setText(tr("Downloading..."));
    progressBar->resize(0, progressBar->height());
  }
}

void DownloadWindow::showPackageProgress(qint64 received, qint64 total) {
  // Until bytes come, the amount reads as the headers left it: the announced size, if any.
  if (received <= 0) return;
  showRate(received, total);
  if (total <= 0) {
    progressAmount->setText(tr("%1/%2 Completed").arg(amount(received), "???"));
    return;
  }
  progressAmount->setText(tr("%1/%2 Completed").arg(amount(received), amount(total)));
  const int room = progressTrack->contentsRect().width();
  progressBar->resize(static_cast<int>(room * std::min(received, total) / total), progressBar->height());
}

void DownloadWindow::showRate(qint64 received, qint64 total) {
  downloadRate.add(std::chrono::milliseconds(downloadClock.elapsed()), received);
  const auto speed = downloadRate.bytesPerSecond();
  if (!speed) return;
  const QString rate = amount(static_cast<qint64>(*speed));
  const auto left = downloadRate.secondsLeft(total);
  progressRate->setText(left ? tr("%1/s, %2 left").arg(rate, duration(*left)) : tr("%1/s").arg(rate));
}

void DownloadWindow::packageFinished(bool ok) {
  if (now != Stage::Downloading) return;
  // The close question asked about a download that is over now: the installation goes on.
  withdrawCloseQuestion();
  if (!ok) {
    const QString reason = packageTransfer->failure() == net::HttpTransfer::Failure::TooLarge
                               ? QString::fromStdString(::install::packageTooLarge(net::bounds::kPackageBytes))
                               : packageTransfer->whatHappened();
    return downloadFailed(reason);
  }
  progressArea->hide();
  now = Stage::Unpacking;
  installation->unpack();
}

void DownloadWindow::dropInstallation() {
  packageTransfer->cancel();
  // Nothing of the installation stays in TEMP.
  installation->cancel();
}

void DownloadWindow::downloadFailed(const QString& reason) {
  withdrawCloseQuestion();
  dropInstallation();
  now = Stage::Browsing;
  progressArea->hide();
  carsCaption->show();
  carList->show();
  downloadButton->setEnabled(true);
  showMessage(this, messages::text(messages::kDownloadError) + reason);
}

void DownloadWindow::unpackingFinished(bool ok) {
  // A close question still open was never answered: the unpacking is over, and the window goes
  // on as if Close had not been pressed.
  withdrawCloseQuestion();
  if (!ok) {
    const bool leaving = now == Stage::UnpackingThenClosing;
    downloadFailed(installProblem(installation->failure()));
    if (leaving) closeDown();
    return;
  }
  // Out of the unpacking's signal: the Add Car dialog waits for the user.
  QTimer::singleShot(0, this, &DownloadWindow::install);
}

void DownloadWindow::install() {
  if (now != Stage::Unpacking && now != Stage::UnpackingThenClosing) return;
  // Closed while it unpacked: the car waits for the receiver's next Add Car command.
  const Install when = now == Stage::UnpackingThenClosing ? InstallLater : InstallNow;
  hide();
  standIn->show();
  placeBannerUnderStandIn();
  emit carReady(cars->name(selectedCar()), QString::fromStdString(installation->carFile()), installation->folder(),
                when);
  closeDown();
}

void DownloadWindow::placeBannerUnderStandIn() {
  if (banner) banner->placeUnder(standIn);
}

void DownloadWindow::openSiteInBrowser() { openLink(standIn, siteLink->text().toStdString()); }

bool DownloadWindow::unload() {
  switch (now) {
    case Stage::Closed: return true;
    // Closes by itself once the car is handed over.
    case Stage::UnpackingThenClosing: return false;
    case Stage::Downloading:
    case Stage::Unpacking:
      if (!closeQuestion) askToClose();
      return false;
    default: closeDown(); return true;
  }
}

void DownloadWindow::closeEvent(QCloseEvent* event) {
  if (unload()) {
    event->accept();
  } else {
    event->ignore();
  }
}

void DownloadWindow::askToClose() {
  closeQuestion = openYesNo(this, now == Stage::Downloading ? messages::text(messages::kStillDownloading) : messages::text(messages::kStillUnpacking));
  connect(closeQuestion, &QMessageBox::finished, this, &DownloadWindow::closeAnswered);
}

void DownloadWindow::closeAnswered(int button) {
  closeQuestion = nullptr;
  if (button == QMessageBox::Yes) return closeDown();
  // No to the download's question: the window stays as it was. No to the unpacking's: it
  // closes once the car is handed over.
  if (now == Stage::Unpacking) now = Stage::UnpackingThenClosing;
}

void DownloadWindow::withdrawCloseQuestion() {
  if (!closeQuestion) return;
  closeQuestion->disconnect(this);
  delete closeQuestion.data();
}

void DownloadWindow::closeDown() {
  now = Stage::Closed;
  withdrawCloseQuestion();
  siteTransfer->cancel();
  dropInstallation();
  hideStatus();
  hide();
  if (standIn) {
    standIn->show();
    standIn->activateWindow();
  }
  emit closed();
  deleteLater();
}

}  // namespace ui
