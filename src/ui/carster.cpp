#include "ui/carster.h"

#include <QCloseEvent>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <string_view>

#include "net/bounds.h"
#include "net/httptransfer.h"
#include "net/package.h"
#include "net/siteindex.h"
#include "net/tempfile.h"
#include "platform/ansi.h"
#include "platform/environment.h"
#include "platform/filesystem.h"
#include "ui/addcar.h"
#include "ui/advert.h"
#include "ui/cfo.h"
#include "ui/controls.h"
#include "ui/look.h"
#include "ui/main.h"
#include "ui/messages.h"
#include "ui/settings.h"
#include "ui/unpacking.h"

namespace ui {

namespace {

using namespace std::chrono_literals;

constexpr const char* kScreenshotFile = "pitwrighta.gif";

// The site index holds text in the ANSI code page, as Windows tools write it.
QString siteText(std::string_view bytes) {
  return QString::fromStdString(platform::ansiToUtf8(std::string(bytes)));
}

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
  if (kilobytes < kKilo) return QString::number(kilobytes, 'f', 1) + " KB";
  return QString::number(kilobytes / kKilo, 'f', 1) + " MB";
}

QListWidget* hiddenList(QWidget* parent, const char* name) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  list->hide();
  return list;
}

}  // namespace

carster::carster(main& owner) : QWidget(nullptr), program(owner) {
  setObjectName("carster");
  setWindowTitle("Download Cars - Pitwright");
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  createControls();
  connectEvents();
  Form_Load();
}

void carster::createControls() {
  // 7140 x 4305 twips with its fixed single border and title bar.
  setClientSize(this, 7020, 3900);
  setAutoFillBackground(true);
  QPalette grey = palette();
  grey.setColor(QPalette::Window, kGrey);
  setPalette(grey);

  Picture1 = colouredPanel(this, "Picture1", Qt::black);
  place(Picture1, 0, 0, 120, 3900);
  Picture2 = colouredPanel(this, "Picture2", Qt::black);
  place(Picture2, 6900, 0, 120, 3900);

  Frame1 = borderlessFrame(this, "Frame1");
  place(Frame1, 120, 0, 6780, 2700);

  Label2 = whiteLabel(Frame1, "Label2", "Site URL :");
  place(Label2, 120, 120, 900, 255);
  lblURL = new LinkLabel(Frame1, "lblURL");
  QFont underlined = lblURL->font();
  underlined.setBold(true);
  underlined.setUnderline(true);
  lblURL->setFont(underlined);
  place(lblURL, 1080, 120, 0, 255);

  Label3 = whiteLabel(Frame1, "Label3", "Cars available at site for download :");
  place(Label3, 120, 480, 4080, 255);
  lstCars = new QListWidget(Frame1);
  lstCars->setObjectName("lstCars");
  QPalette list = lstCars->palette();
  list.setColor(QPalette::Base, kGrey);
  list.setColor(QPalette::Text, Qt::white);
  lstCars->setPalette(list);
  place(lstCars, 120, 780, 4080, 1815);
  lstCars->setAccessibleName(Label3->text());

  Label4 = whiteLabel(Frame1, "Label4", "Screen Shot :");
  place(Label4, 4320, 480, 2295, 255);
  imgcar = new QLabel(Frame1);
  imgcar->setObjectName("imgcar");
  imgcar->setFrameShape(QFrame::Box);
  imgcar->setScaledContents(true);
  QPalette edge = imgcar->palette();
  edge.setColor(QPalette::WindowText, Qt::black);
  imgcar->setPalette(edge);
  place(imgcar, 4320, 780, 2295, 1815);

  lstimg = hiddenList(Frame1, "lstimg");
  lstdl = hiddenList(Frame1, "lstdl");

  // The progress area, hidden until a package download starts. It reaches up into the car
  // area, which is hidden by then, to give its last label two lines.
  Frame3 = borderlessFrame(this, "Frame3");
  place(Frame3, 120, 2460, 4320, 1440);
  Frame3->hide();
  Label1 = whiteLabel(Frame3, "Label1", "Downloading in Progress");
  place(Label1, 120, 60, 4080, 255);
  picobar = colouredPanel(Frame3, "picobar", Qt::white);
  picobar->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  picobar->setLineWidth(2);
  place(picobar, 120, 360, 3135, 315);
  picbar = colouredPanel(picobar, "picbar", kHighlight);
  // Wider than its frame, which shows only what fits: the bar looks full while the size is unknown.
  place(picbar, 0, 0, 4185, 255);
  picbar->move(picobar->contentsRect().topLeft());
  // "???" and "/" stay apart in the source, where "??/" would read as an old trigraph.
  Label5 = whiteLabel(Frame3, "Label5", "???" "/??? Completed");
  place(Label5, 120, 720, 4080, 255);
  lblsize = whiteLabel(Frame3, "lblsize", "Progress unknown! You will be informed when the download completes.");
  lblsize->setWordWrap(true);
  lblsize->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  place(lblsize, 120, 960, 4080, 480);

  Frame2 = borderlessFrame(this, "Frame2");
  place(Frame2, 4440, 2700, 2460, 1200);
  cmdload = commandButton(Frame2, "cmdload", "Download and Install Car");
  place(cmdload, 0, 120, 2295, 375);
  cmdload->setEnabled(false);
  cmdclose = commandButton(Frame2, "cmdclose", "Close");
  place(cmdclose, 0, 600, 2295, 375);
  // Not a dialog: Enter presses the focused button only when it says so itself.
  cmdload->setAutoDefault(true);
  cmdclose->setAutoDefault(true);

  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setInterval(kFastTimerMs);

  // The index and the screenshots wait the screen-shot time-out, packages the download one.
  inet = new net::HttpTransfer(std::chrono::seconds(activeOptions().screenTimeout), this);
  inet->setObjectName("inet");
  Inet2 = new net::HttpTransfer(std::chrono::seconds(activeOptions().downloadTimeout), this);
  Inet2->setObjectName("Inet2");
  Inet2->setBodyLimit(net::bounds::kPackageBytes);
  unpacking = new Unpacking(this);
}

void carster::connectEvents() {
  connect(Timer1, &QTimer::timeout, this, &carster::Timer1_Timer);
  connect(lblURL, &LinkLabel::clicked, this, &carster::lblURL_Click);
  connect(cmdclose, &QPushButton::clicked, this, &carster::cmdclose_Click);
  // Escape presses Close, as in every window that has one; a running download still asks first.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, cmdclose, &QPushButton::click);
  // A selection, not the current row: the list makes its first row current when it takes the
  // focus, which is no choice of the user's.
  connect(lstCars, &QListWidget::itemSelectionChanged, this, &carster::lstCars_Click);
  connect(inet, &net::HttpTransfer::StateChanged, this, &carster::inet_StateChanged);
  connect(inet, &net::HttpTransfer::finished, this, &carster::inet_Finished);
  connect(cmdload, &QPushButton::clicked, this, &carster::cmdload_Click);
  connect(Inet2, &net::HttpTransfer::StateChanged, this, &carster::Inet2_StateChanged);
  connect(Inet2, &net::HttpTransfer::Progress, this, &carster::Inet2_Progress);
  connect(Inet2, &net::HttpTransfer::finished, this, &carster::Inet2_Finished);
  connect(unpacking, &Unpacking::finished, this, &carster::unpacking_Finished);
  // The main window owns the state this window reads; it never outlives it.
  connect(&program, &QObject::destroyed, this, [this] { delete this; });
}

QPointer<carster> carster::loadsite(main& program, const QString& site) {
  closing = false;
  lastx = 1;
  lasty = 1;
  program.hide();
  QPointer<carster> window = new carster(program);
  centreOnScreen(window, &program);
  window->show();
  window->lblURL->setText(site);
  // Sizes to its text along its line, which keeps its height.
  window->lblURL->resize(window->lblURL->sizeHint().width(), window->lblURL->height());
  window->doprocess();
  return window;
}

void carster::Form_Load() {
  inet->Cancel();
  Inet2->Cancel();
  Timer1->start();
}

void carster::doprocess() {
  inet->Cancel();
  inet->setBodyLimit(net::bounds::kSiteIndexBytes);
  now = Stage::FetchingIndex;
  if (!inet->OpenURL(lblURL->text() + net::kSiteIndexPath)) {
    now = Stage::Browsing;
    connectionFailed();
  }
}

void carster::inet_Finished(bool ok) {
  if (now == Stage::FetchingIndex) return indexArrived(ok);
  if (now == Stage::FetchingScreenshot) return screenshotArrived(ok);
}

void carster::indexArrived(bool ok) {
  now = Stage::Browsing;
  if (!ok) return fetchFailed(messages::kNoConnection);
  if (inet->statusCode() == 404) {
    MsgBox(this, messages::kSiteNotSetUp);
    hidemessage();
    return;
  }
  // An error page is no index, whatever its lines would give.
  if (inet->statusCode() < 200 || inet->statusCode() >= 300) return connectionFailed();
  const QByteArray bytes = inet->takeBody();
  const bool complete = net::parseSiteIndex(
      std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
      [this](net::SiteLine role, std::string_view line) {
        QListWidget* list = role == net::SiteLine::Name ? lstCars : role == net::SiteLine::Screenshot ? lstimg : lstdl;
        list->addItem(siteText(line));
      });
  if (!complete) return connectionFailed();
  cmdload->setEnabled(true);
  if (lstCars->count() == 0) return connectionFailed();
  // The selection fetches the first car's screenshot.
  lstCars->setCurrentRow(0);
}

void carster::connectionFailed() {
  QPointer<carster> self(this);
  MsgBox(this, messages::kNoConnection);
  if (self) hidemessage();
}

void carster::fetchFailed(const char* roadMessage) {
  hidemessage();
  if (inet->failure() == net::HttpTransfer::Failure::TooLarge) {
    MsgBox(this, roadMessage);
  } else {
    MsgBox(this, messages::kTransferError + QString::number(inet->ResponseCode()) + ":" + inet->ResponseInfo());
  }
}

void carster::lstCars_Click() {
  const auto selected = lstCars->selectedItems();
  if (selected.isEmpty() || now == Stage::FetchingIndex) return;
  // A fetch still on its way for an earlier selection gives way to this one.
  if (now == Stage::FetchingScreenshot) inet->Cancel();
  const int row = lstCars->row(selected.first());
  const QString address = row < lstimg->count() ? lstimg->item(row)->text() : QString();
  inet->setBodyLimit(net::bounds::kScreenshotBytes);
  now = Stage::FetchingScreenshot;
  if (!inet->OpenURL(address)) {
    now = Stage::Browsing;
    screenshotFailed();
  }
}

void carster::screenshotArrived(bool ok) {
  now = Stage::Browsing;
  if (!ok) {
    imgcar->clear();
    return fetchFailed(messages::kScreenshotFailed);
  }
  if (inet->statusCode() == 404) {
    QPointer<carster> self(this);
    MsgBox(this, messages::kScreenshotMissing);
    if (self) imgcar->clear();
    return;
  }
  if (inet->statusCode() < 200 || inet->statusCode() >= 300) return screenshotFailed();
  const QByteArray bytes = inet->takeBody();
  // Shown only once stored, as the picture the file holds; the bytes are still in hand.
  const auto file = net::writeTempFile(kScreenshotFile, std::string_view(bytes.constData(), bytes.size()));
  const QImage picture = file ? QImage::fromData(bytes) : QImage();
  if (picture.isNull()) return screenshotFailed();
  imgcar->setPixmap(QPixmap::fromImage(picture));
}

void carster::screenshotFailed() {
  imgcar->clear();
  hidemessage();
  MsgBox(this, messages::kScreenshotFailed);
}

void carster::inet_StateChanged(int state) {
  hidemessage();
  switch (state) {
    case net::HttpTransfer::Resolving: showmessage("Contacting site...", this); break;
    case net::HttpTransfer::Connecting: showmessage("Connecting to site...", this); break;
    case net::HttpTransfer::Requesting: showmessage("Requesting data...", this); break;
    case net::HttpTransfer::Receiving: showmessage("Retrieving response...", this); break;
    case net::HttpTransfer::Disconnecting: showmessage("Disconnecting...", this); break;
    // A failure is told once, by the fetch that met it.
    default: break;
  }
}

void carster::cmdload_Click() {
  const auto selected = lstCars->selectedItems();
  const int row = selected.isEmpty() ? -1 : lstCars->row(selected.first());
  const QString address = row >= 0 && row < lstdl->count() ? lstdl->item(row)->text() : QString();
  // A screenshot still on its way is not wanted any more.
  if (now == Stage::FetchingScreenshot) {
    inet->Cancel();
    hidemessage();
  }
  Frame1->hide();
  cmdload->setEnabled(false);
  Label5->setText("???" "/??? Completed");
  lblsize->setText("Progress unknown! You will be informed when the download completes.");
  picbar->resize(px(4185), picbar->height());
  Frame3->show();
  now = Stage::Downloading;

  // The package goes into its file as it comes; it is never held whole.
  packageFolder = platform::tempFolder();
  std::string reason;
  if (!net::savePackage(packageFolder, {}, reason)) return downloadFailed(QString::fromStdString(reason), false);
  package = new QFile(QString::fromStdString(
                          platform::fs::nativePath(packageFolder + "\\" + net::kPackageFile).string()),
                      this);
  if (!package->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    return downloadFailed("the package file cannot be written: " + package->errorString(), true);
  }
  Inet2->setBodyDevice(package);
  if (!Inet2->Execute(address, "GET")) {
    downloadFailed(address.isEmpty() ? QString("the car has no package address")
                                     : "\"" + address + "\" is no web address a package can be fetched from",
                   true);
  }
}

void carster::Inet2_StateChanged(int state) {
  if (state != net::HttpTransfer::ResponseReceived) return;
  const int status = Inet2->statusCode();
  // An error page, or a redirect Qt would not follow, is no package.
  if (status < 200 || status >= 300) {
    Inet2->Cancel();
    return downloadFailed(Inet2->statusLine(), true);
  }
  const QString size = Inet2->GetHeader("Content-length");
  Label5->setText("???" "/" + size + " Completed");
  bool known = false;
  size.toLongLong(&known);
  if (known) {
    lblsize->setText("Downloading...");
    picbar->resize(0, picbar->height());
  }
}

void carster::Inet2_Progress(qint64 received, qint64 total) {
  if (received <= 0) return;  // until bytes come, Label5 reads as state 8 left it
  if (total <= 0) {
    Label5->setText(amount(received) + "/???" " Completed");
    return;
  }
  Label5->setText(amount(received) + "/" + amount(total) + " Completed");
  const int room = picobar->contentsRect().width();
  picbar->resize(static_cast<int>(room * std::min(received, total) / total), picbar->height());
}

void carster::Inet2_Finished(bool ok) {
  if (!ok) {
    const QString reason = Inet2->failure() == net::HttpTransfer::Failure::TooLarge
                               ? "the package is larger than " + net::megabytes(net::bounds::kPackageBytes)
                               : QString::number(Inet2->ResponseCode()) + ":" + Inet2->ResponseInfo();
    return downloadFailed(reason, true);
  }
  const bool written = package && package->flush();
  closePackage(false);
  if (!written) return downloadFailed("the package could not be saved in " + QString::fromStdString(packageFolder), true);
  // The close question asked about a download that is over now: the installation goes on.
  if (asking) {
    closing = false;
    if (auto* question = findChild<QMessageBox*>(QString(), Qt::FindDirectChildrenOnly)) question->done(QMessageBox::No);
  }
  Frame3->hide();
  now = Stage::Unpacking;
  unpacking->start(packageFolder);
}

void carster::closePackage(bool remove) {
  if (!package) return;
  package->close();
  if (remove) package->remove();
  delete package;
  package = nullptr;
}

void carster::downloadFailed(const QString& reason, bool dropPackage) {
  Inet2->Cancel();
  unpacking->stop();
  closePackage(dropPackage);
  now = Stage::Browsing;
  Frame3->hide();
  Frame1->show();
  cmdload->setEnabled(true);
  MsgBox(this, messages::kDownloadError + reason);
}

void carster::unpacking_Finished(bool ok, const QString& message) {
  if (!ok) return downloadFailed(message, false);
  // Out of the unpacking's signal: the Add Car dialog waits for the user.
  QTimer::singleShot(0, this, &carster::install);
}

void carster::install() {
  QPointer<carster> self(this);
  hide();
  QPointer<addcar> dialog = new addcar(program);
  const auto selected = lstCars->selectedItems();
  dialog->prefill(selected.isEmpty() ? QString() : selected.first()->text(),
                  QString::fromStdString(net::unpackedCarFile(packageFolder)));
  program.show();
  placeBannerUnderMain();
  if (closing) {
    // Closed while the car was unpacked: the dialog waits, filled in, for the next Add Car command.
    delete program.pendingAddCar;
    program.pendingAddCar = dialog;
  } else {
    const std::string temp = packageFolder;
    dialog->exec();
    delete dialog;
    // Added or cancelled, the car's files have served: TEMP does not grow with every download.
    net::removeInstallFiles(temp);
    if (!self) return;
  }
  now = Stage::Browsing;
  unload();
}

void carster::placeBannerUnderMain() {
  if (program.banner) program.banner->placeUnder(&program);
}

void carster::Timer1_Timer() {
  // Hidden for the Add Car dialog, or minimised, the window has no banner to dock: docking it
  // here would take the banner from the main window.
  if (!program.banner || !isVisible() || isMinimized()) return;
  const QSize frame = frameGeometry().size();
  if (frame != dockedFrame) {
    // Taller or wider where it stands, as when its frame is put around it: docked anew.
    lastx = 1;
    lasty = 1;
    dockedFrame = frame;
  }
  program.banner->dock(this, lastx, lasty);
}

void carster::lblURL_Click() { program.navto(lblURL->text().toStdString()); }

void carster::cmdclose_Click() { unload(); }

bool carster::unload() {
  if (unloaded) return true;
  QPointer<carster> self(this);
  if (!Form_Unload()) return false;
  if (!self) return true;
  hide();
  deleteLater();
  return true;
}

void carster::closeEvent(QCloseEvent* event) {
  QPointer<carster> self(this);
  const bool leave = unloaded || Form_Unload();
  if (!self) return;
  if (leave) {
    event->accept();
    deleteLater();
  } else {
    event->ignore();
  }
}

bool carster::Form_Unload() {
  if (asking) return false;
  closing = true;
  // A close asked for while the archiver runs waits for the end of the installation.
  if (now == Stage::Unpacking) return false;
  if (Inet2->StillExecuting()) {
    QPointer<carster> self(this);
    asking = true;
    const bool yes = askYesNo(this, messages::kStillDownloading);
    if (!self) return true;
    asking = false;
    // A download that ended while the question was open has answered it: it goes on.
    if (!yes) {
      closing = false;
      return false;
    }
  }
  unloaded = true;
  now = Stage::Closing;
  inet->Cancel();
  Inet2->Cancel();
  unpacking->stop();
  closePackage(true);
  hidemessage();
  program.show();
  program.activateWindow();
  program.oldx = 1;
  program.oldy = 1;
  return true;
}

}  // namespace ui
