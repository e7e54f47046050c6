#include "ui/carster.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <limits>
#include <string_view>

#include "net/httptransfer.h"
#include "net/package.h"
#include "net/siteindex.h"
#include "net/tempfile.h"
#include "platform/ansi.h"
#include "platform/environment.h"
#include "ui/addcar.h"
#include "ui/advert.h"
#include "ui/cfo.h"
#include "ui/controls.h"
#include "ui/look.h"
#include "ui/main.h"
#include "ui/messages.h"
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

  Label3 = whiteLabel(Frame1, "Label3", "Cars availiabe at site for download :");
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
  // Wider than its frame, which shows only what fits: the bar looks full until the size is known.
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

  inet = new net::HttpTransfer(60s, this);
  inet->setObjectName("inet");
  Inet2 = new net::HttpTransfer(120s, this);
  Inet2->setObjectName("Inet2");
}

void carster::connectEvents() {
  connect(Timer1, &QTimer::timeout, this, &carster::Timer1_Timer);
  connect(lblURL, &LinkLabel::clicked, this, &carster::lblURL_Click);
  connect(cmdclose, &QPushButton::clicked, this, &carster::cmdclose_Click);
  connect(lstCars, &QListWidget::currentRowChanged, this, &carster::lstCars_Click);
  connect(inet, &net::HttpTransfer::StateChanged, this, &carster::inet_StateChanged);
  connect(cmdload, &QPushButton::clicked, this, &carster::cmdload_Click);
  connect(Inet2, &net::HttpTransfer::StateChanged, this, &carster::Inet2_StateChanged);
  connect(Inet2, &net::HttpTransfer::Progress, this, &carster::Inet2_Progress);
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

bool carster::gone(const QPointer<carster>& window) { return !window || window->unloaded; }

void carster::doprocess() {
  QPointer<carster> self(this);
  const auto bytes = inet->OpenURL(lblURL->text() + net::kSiteIndexPath);
  if (gone(self)) return;
  if (!bytes) return connectionFailed();
  if (inet->statusCode() == 404) {
    MsgBox(this, messages::kSiteNotSetUp);
    hidemessage();
    return;
  }
  const bool complete = net::parseSiteIndex(
      std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())),
      [this](net::SiteLine role, std::string_view line) {
        QListWidget* list = role == net::SiteLine::Name ? lstCars : role == net::SiteLine::Screenshot ? lstimg : lstdl;
        list->addItem(siteText(line));
      });
  if (!complete) return connectionFailed();
  cmdload->setEnabled(true);
  if (lstCars->count() == 0) return connectionFailed();
  // The selection fetches the first car's screenshot before this returns.
  lstCars->setCurrentRow(0);
}

void carster::connectionFailed() {
  MsgBox(this, messages::kNoConnection);
  hidemessage();
}

void carster::lstCars_Click() {
  QPointer<carster> self(this);
  // A fetch still waiting for an earlier selection gives way to this one.
  if (screenshotWaits > 0) inet->Cancel();
  const unsigned mine = ++screenshotFetch;
  const int row = lstCars->currentRow();
  const QString address = row >= 0 && row < lstimg->count() ? lstimg->item(row)->text() : QString();
  ++screenshotWaits;
  const auto bytes = inet->OpenURL(address);
  if (gone(self)) return;
  --screenshotWaits;
  if (mine != screenshotFetch) return;
  if (!bytes) return screenshotFailed();
  if (inet->statusCode() == 404) {
    MsgBox(this, messages::kScreenshotMissing);
    if (!gone(self)) imgcar->clear();
    return;
  }
  // Shown only once stored, as the picture the file holds; the bytes are still in hand.
  const auto file = net::writeTempFile(kScreenshotFile, std::string_view(bytes->constData(), bytes->size()));
  const QImage picture = file ? QImage::fromData(*bytes) : QImage();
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
    case net::HttpTransfer::Error: {
      QPointer<carster> self(this);
      MsgBox(this, messages::kTransferError + QString::number(inet->ResponseCode()) + ":" + inet->ResponseInfo());
      if (self) inet->Cancel();
      break;
    }
    default: break;
  }
}

void carster::cmdload_Click() {
  Frame1->hide();
  cmdload->setEnabled(false);
  Frame3->show();
  // The progress area is drawn before the request goes out; clicks wait for their turn.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  const int row = lstCars->currentRow();
  const QString address = row >= 0 && row < lstdl->count() ? lstdl->item(row)->text() : QString();
  // A request that cannot start ends the click without a word; the progress view stays.
  Inet2->Execute(address, "GET");
}

void carster::Inet2_StateChanged(int state) {
  switch (state) {
    case net::HttpTransfer::Error:
      MsgBox(this, messages::kDownloadError + QString::number(Inet2->ResponseCode()) + ":" + Inet2->ResponseInfo());
      break;
    case net::HttpTransfer::ResponseReceived:
      Label5->setText("???" "/" + Inet2->GetHeader("Content-length") + " Completed");
      break;
    case net::HttpTransfer::ResponseCompleted: install(); break;
    default: break;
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

void carster::install() {
  QPointer<carster> self(this);
  const std::string temp = platform::tempFolder();
  {
    // The body whole, whatever Content-length says: the package is never cut short or padded.
    const QByteArray package = Inet2->GetChunk(std::numeric_limits<qint64>::max());
    std::string reason;
    if (!net::savePackage(temp, std::string_view(package.constData(), static_cast<std::size_t>(package.size())),
                          reason)) {
      MsgBox(this, messages::kDownloadError + QString::fromStdString(reason));
      return;
    }
  }
  Frame3->hide();
  const QString problem = unpack(temp);
  if (!self) return;
  if (!problem.isNull()) {
    // Nothing to install: no Add Car dialog, and the window goes as after an installation.
    MsgBox(this, messages::kDownloadError + problem);
    if (self) unload();
    return;
  }

  hide();
  QPointer<addcar> dialog = new addcar(program);
  const int row = lstCars->currentRow();
  dialog->prefill(row >= 0 ? lstCars->item(row)->text() : QString(), QString::fromStdString(net::unpackedCarFile(temp)));
  program.show();
  placeBannerUnderMain();
  if (closing) {
    // Closed while the package came: the dialog waits, filled in, for the next Add Car command.
    delete program.pendingAddCar;
    program.pendingAddCar = dialog;
  } else {
    dialog->exec();
    delete dialog;
    if (!self) return;
  }
  unload();
}

QString carster::unpack(const std::string& temp) {
  // A close asked for while the archiver runs waits for the end of the installation.
  QPointer<carster> self(this);
  installing = true;
  QString problem;
  {
    QEventLoop waiting;
    Unpacking unpacking;
    connect(&unpacking, &Unpacking::finished, &waiting, [&](bool ok, const QString& message) {
      if (!ok) problem = message.isNull() ? QString("") : message;
      waiting.quit();
    });
    unpacking.start(temp);
    waiting.exec();
  }
  if (self) installing = false;
  return problem;
}

void carster::placeBannerUnderMain() {
  if (program.banner) program.banner->placeUnder(&program);
}

void carster::Timer1_Timer() {
  if (program.banner) program.banner->dock(this, lastx, lasty);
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
  closing = true;
  if (installing) return false;
  if (Inet2->StillExecuting()) {
    QPointer<carster> self(this);
    const bool yes = askYesNo(this, messages::kStillDownloading);
    // The download may have ended, and unloaded the window, while the question was open.
    if (gone(self)) return true;
    if (!yes) {
      closing = false;
      return false;
    }
  }
  unloaded = true;
  inet->Cancel();
  Inet2->Cancel();
  hidemessage();
  program.show();
  program.activateWindow();
  program.oldx = 1;
  program.oldy = 1;
  return true;
}

}  // namespace ui
