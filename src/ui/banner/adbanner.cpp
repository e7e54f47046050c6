#include "ui/banner/adbanner.h"

#include <QPaintEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <optional>

#include "net/bounds.h"
#include "net/httptransfer.h"
#include "install/tempfile.h"
#include "platform/config.h"
#include "platform/filesystem.h"
#include "platform/process.h"
#include "ui/banner/animation.h"
#include "ui/common/controls.h"
#include "ui/common/links.h"
#include "ui/common/look.h"

namespace ui {

namespace {

using namespace std::chrono_literals;

constexpr const char* kBannerFile = "pitwright.gif";
// The fixed dialog border, drawn by the window itself since it has no frame from the system.
constexpr int kBorderPixels = 3;

std::string clickAddress() { return platform::config().adaddress + "+advert=NonSSI"; }

}  // namespace

AdBanner::AdBanner() : QFrame(nullptr) {
  setObjectName("advert");
  // No title bar and no taskbar entry; it never takes the focus from the window it sits under.
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  createControls();
  connectEvents();
  rotationTimer->start();
}

void AdBanner::createControls() {
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(kBorderPixels);
  setAutoFillBackground(true);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);

  // The client area, 7140 x 1005 twips, inside the border.
  auto* client = new QWidget(this);
  client->setObjectName("client");
  setClientSize(client, 7140, 1005);
  client->move(kBorderPixels, kBorderPixels);
  setFixedSize(client->width() + 2 * kBorderPixels, client->height() + 2 * kBorderPixels);

  picture = new LinkLabel(client, "AniGIFx");
  picture->setCursor(Qt::ArrowCursor);
  place(picture, 60, 60, 7020, 900);

  rotationTimer = new QTimer(this);
  rotationTimer->setObjectName("tmrload");
  rotationTimer->setInterval(kFastTimerMs);

  pictureTransfer = new net::HttpTransfer(25s, this);
  pictureTransfer->setObjectName("inet");
  pictureTransfer->setBodyLimit(net::bounds::kAdvertBytes);
}

void AdBanner::connectEvents() {
  connect(rotationTimer, &QTimer::timeout, this, &AdBanner::fetchPicture);
  connect(pictureTransfer, &net::HttpTransfer::stateChanged, this, &AdBanner::fetchStateChanged);
  connect(pictureTransfer, &net::HttpTransfer::finished, this, &AdBanner::pictureFetched);
  connect(picture, &LinkLabel::clicked, this, &AdBanner::openAdvertiser);
}

void AdBanner::paintEvent(QPaintEvent* event) {
  // Each frame of the picture repaints what lies under it; the raised border around it, as
  // costly to draw as the picture itself, stays as it was.
  if (!contentsRect().contains(event->rect())) QFrame::paintEvent(event);
}

void AdBanner::placeUnder(const QWidget* window) {
  const QRect frame = window->frameGeometry();
  move(frame.left(), frame.top() + frame.height());
  follow(window);
  // The first fetch starts the network stack, which costs the window its first paint when it
  // comes before it: it waits until the window is on screen.
  if (!fetchedOnce && !window->isVisible() && window->windowHandle()) {
    rotationTimer->stop();
    firstExpose = window->windowHandle();
    firstExpose->installEventFilter(this);
  }
}

void AdBanner::fetchOnceExposed() {
  if (!firstExpose) return;
  firstExpose->removeEventFilter(this);
  firstExpose = nullptr;
  if (!fetchedOnce && !unloaded && (wantedShown || !managed)) rotationTimer->start();
}

void AdBanner::follow(const QWidget* window) {
  if (owner == window) return;
  if (owner) const_cast<QWidget*>(owner.data())->removeEventFilter(this);
  // Another window took the banner before the first one came on screen: the fetch waits no longer.
  if (owner) fetchOnceExposed();
  owner = window;
  const_cast<QWidget*>(window)->installEventFilter(this);
  showIfWanted();
}

bool AdBanner::eventFilter(QObject* watched, QEvent* event) {
  // The window paints during its expose, so the timer's first tick comes after that paint.
  if (watched == firstExpose.data() && event->type() == QEvent::Expose && firstExpose->isExposed()) fetchOnceExposed();
  if (watched == owner && (event->type() == QEvent::Show || event->type() == QEvent::Hide ||
                           event->type() == QEvent::WindowStateChange)) {
    showIfWanted();
  }
  return false;
}

void AdBanner::setWanted(bool wanted) {
  const bool turnedOn = managed && wanted && !wantedShown;
  managed = true;
  wantedShown = wanted;
  if (!wanted) {
    // Nothing shows the rotation while the banner is off: no fetch either.
    rotationTimer->stop();
    pictureTransfer->cancel();
  } else if (turnedOn && !firstExpose && !unloaded) {
    rotationTimer->start();
  }
  showIfWanted();
}

void AdBanner::showIfWanted() {
  if (unloaded || !managed) return;
  const bool ownerSeen = !owner || (owner->isVisible() && !owner->isMinimized());
  setVisible(wantedShown && hasPicture && ownerSeen);
}

void AdBanner::showEvent(QShowEvent* event) {
  QFrame::showEvent(event);
  pauseUnlessSeen();
}

void AdBanner::hideEvent(QHideEvent* event) {
  QFrame::hideEvent(event);
  pauseUnlessSeen();
}

void AdBanner::pauseUnlessSeen() {
  if (animation) animation->setPaused(!isVisible());
}

void AdBanner::dock(const QWidget* window, int& x, int& y) {
  QRect frame = window->frameGeometry();
  if (frame.left() == x && frame.top() == y) return;
  const double left = frame.left() - (frameGeometry().width() - frame.width()) / 2.0;
  move(static_cast<int>(std::lround(left)), frame.top() + frame.height());
  frame = window->frameGeometry();
  x = frame.left();
  y = frame.top();
  follow(window);
}

void AdBanner::unload() {
  unloaded = true;
  rotationTimer->stop();
  pictureTransfer->cancel();
  deleteLater();
}

void AdBanner::fetchPicture() {
  fetchedOnce = true;
  rotationTimer->setInterval(rotationInterval);
  rotationTimer->stop();
  // The fetch goes on while everything else does; its end enables the timer again.
  if (!pictureTransfer->openUrl(QString::fromStdString(platform::config().adaddress))) rotationTimer->start();
}

void AdBanner::pictureFetched(bool ok) {
  if (unloaded) return;
  if (ok) {
    const QByteArray bytes = pictureTransfer->takeBody();
    const auto stored = install::writeTempFile(kBannerFile, std::string_view(bytes.constData(), bytes.size()));
    if (stored) loadPicture(*stored);
  }
  rotationTimer->start();
}

void AdBanner::fetchStateChanged(net::HttpTransfer::State state) {
  if (state != net::HttpTransfer::Error) return;
  rotationTimer->stop();
  loadPicture(install::tempFilePath(kBannerFile));
}

void AdBanner::openAdvertiser() { openLink(this, clickAddress()); }

namespace {

// The picture's format by its signature. Told the format, Qt loads few image plugins, if any;
// left to guess, it loads every plugin installed, each with its libraries, to ask each one.
QByteArray pictureFormat(const QByteArray& bytes) {
  if (bytes.startsWith("GIF8")) return "gif";
  if (bytes.startsWith("\x89PNG")) return "png";
  if (bytes.startsWith("\xFF\xD8\xFF")) return "jpeg";
  if (bytes.startsWith("BM")) return "bmp";
  return {};
}

}  // namespace

void AdBanner::loadPicture(const std::string& path) {
  // Read into memory first: a file a playing movie holds open cannot be rewritten on Windows.
  const auto bytes =
      path.empty() ? std::nullopt : platform::fs::readBytes(path, static_cast<std::size_t>(net::bounds::kAdvertBytes));
  if (!bytes) return;
  const QByteArray file(bytes->data(), static_cast<qsizetype>(bytes->size()));
  auto* next = new Animation(file, pictureFormat(file), {}, this);
  if (!next->isValid()) {
    delete next;
    return;
  }
  connect(next, &Animation::frameChanged, picture,
          [this, next] { picture->setFrame(next->currentImage(), next->changedRect()); });
  next->start();
  delete animation;
  animation = next;
  pauseUnlessSeen();
  // Until a first picture came, there is nothing to show but an empty box.
  if (!hasPicture) {
    hasPicture = true;
    showIfWanted();
  }
}

}  // namespace ui
