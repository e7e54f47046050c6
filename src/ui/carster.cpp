#include "ui/carster.h"

#include <QCloseEvent>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <string_view>

#include "net/httptransfer.h"
#include "net/siteindex.h"
#include "net/tempfile.h"
#include "platform/ansi.h"
#include "platform/filesystem.h"
#include "ui/advert.h"
#include "ui/cfo.h"
#include "ui/controls.h"
#include "ui/look.h"
#include "ui/main.h"
#include "ui/messages.h"

namespace ui {

namespace {

using namespace std::chrono_literals;

constexpr const char* kIndexPath = "/pitwright/i.d";
constexpr const char* kScreenshotFile = "pitwrighta.gif";

// The site index holds text in the ANSI code page, as Windows tools write it.
QString siteText(std::string_view bytes) {
  return QString::fromStdString(platform::ansiToUtf8(std::string(bytes)));
}

QLabel* whiteLabel(QWidget* parent, const char* name, const QString& caption) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  return label;
}

QFrame* borderlessFrame(QWidget* parent, const char* name) {
  auto* frame = new QFrame(parent);
  frame->setObjectName(name);
  frame->setFrameShape(QFrame::NoFrame);
  return frame;
}

QFrame* blackPanel(QWidget* parent, const char* name) {
  QFrame* panel = borderlessFrame(parent, name);
  panel->setAutoFillBackground(true);
  QPalette black = panel->palette();
  black.setColor(QPalette::Window, Qt::black);
  panel->setPalette(black);
  return panel;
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

  Picture1 = blackPanel(this, "Picture1");
  place(Picture1, 0, 0, 120, 3900);
  Picture2 = blackPanel(this, "Picture2");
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

  // The progress area of a package download fills this; it is hidden until one starts.
  Frame3 = borderlessFrame(this, "Frame3");
  place(Frame3, 120, 2700, 4320, 1200);
  Frame3->hide();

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
  const auto bytes = inet->OpenURL(lblURL->text() + kIndexPath);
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
  const auto file = net::writeTempFile(kScreenshotFile, std::string_view(bytes->constData(), bytes->size()));
  const auto stored = file ? platform::fs::readBytes(*file) : std::nullopt;
  const QImage picture =
      stored ? QImage::fromData(QByteArray::fromRawData(stored->data(), static_cast<qsizetype>(stored->size())))
             : QImage();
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
