/*
 * Shows one car's mesh in a window of its own. showCar reads the car file, builds a MeshRenderer
 * from its mesh and texture, and hands it to a MeshPainter, which draws frames off the window's
 * thread. Drag, wheel and the spin timer change `look` and call redraw to ask for that view. Each
 * frame comes back through showFrame with the view it was drawn for, so pictureIsCurrent can
 * compare the two. spinWhileShown runs after every change to visibility, minimising, dragging or
 * the painter. When the mesh cannot be read, the cause label fills the window in place of a
 * picture.
 */
#include "ui/cars/carmeshpreview.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <QBuffer>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>

#include "core/carfile.h"
#include "ui/common/controls.h"
#include "ui/common/look.h"
#include "ui/common/messages.h"
#include "ui/cars/meshpainter.h"

namespace ui {

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 360;
// The wheel's zoom stays within these bounds, and pitch stays within 80 degrees either side of
// level.
constexpr float kMinZoom = 0.5f;
constexpr float kMaxZoom = 4.0f;
constexpr float kMaxPitch = 80.0f;

// The car's texture: a TGA as its name says, else any picture Qt reads (nothing makes a tool
// keep to the name), within the same size bound. Empty when there is none.
core::Picture textureOf(const std::string& bytes) {
  // A readable TGA is taken first. An empty text then gives no texture, and anything else goes to
  // Qt's readers.
  if (auto tga = core::readTga(bytes)) return std::move(*tga.value);
  if (bytes.empty()) return {};
  QByteArray data = QByteArray::fromStdString(bytes);
  QBuffer buffer(&data);
  QImageReader reader(&buffer);
  const QSize size = reader.size();
  // size() reads only the header, so a picture over the bound is refused before it is decoded.
  if (!size.isValid() || size.width() > core::kMaxTextureSide || size.height() > core::kMaxTextureSide) return {};
  // In ARGB32 each scanline is a run of QRgb values, 0xAARRGGBB, which is what the rows below
  // copy.
  const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
  if (image.isNull()) return {};
  core::Picture picture{image.width(), image.height(), {}};
  picture.pixels.reserve(static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()));
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    picture.pixels.insert(picture.pixels.end(), row, row + image.width());
  }
  return picture;
}

}  // namespace

// Example: the owner spans x 100 to 899, the screen 0 to 1919, and the width is 480. roomRight is
// 1020, so x is 900. For y, an owner top of 800, a screen bottom of 1039 and a height of 400 give
// min(800, 640), so 640.
QPoint CarMeshPreview::besideWindow(const QRect& owner, const QSize& size, const QRect& screen) {
  const int roomRight = screen.right() - owner.right();
  const int roomLeft = owner.left() - screen.left();
  int x = 0;
  if (roomRight >= size.width()) {
    x = owner.right() + 1;
  } else if (roomLeft >= size.width()) {
    x = owner.left() - size.width();
  } else {
    // Neither side fits, so the window overlaps the owner, against the screen edge on the roomier
    // side: a right edge of 1919 gives x = 1440.
    x = roomRight >= roomLeft ? screen.right() + 1 - size.width() : screen.left();
  }
  const int y = std::max(screen.top(), std::min(owner.top(), screen.bottom() + 1 - size.height()));
  return {x, y};
}

CarMeshPreview::CarMeshPreview(QWidget* owner, const QString& fullName, const std::string& carFile)
    : QWidget(owner, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint) {
  setObjectName("carmesh");
  // close() from Escape or the title bar deletes the window, and with it the painter, its child.
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(kWidth, kHeight);
  setAutoFillBackground(true);
  // The picture covers the window whole; Qt need not clear it first.
  setAttribute(Qt::WA_OpaquePaintEvent);

  // Margins of 24 pixels each side, the full height; it stays hidden unless a mesh fails.
  causeLabel = whiteLabel(this, "lblcause", QString());
  causeLabel->setAlignment(Qt::AlignCenter);
  causeLabel->setWordWrap(true);
  causeLabel->setGeometry(24, 0, kWidth - 48, kHeight);
  causeLabel->hide();

  spinTimer = new QTimer(this);
  spinTimer->setObjectName("tmrspin");
  spinTimer->setInterval(kFastTimerMs);
  connect(spinTimer, &QTimer::timeout, this, &CarMeshPreview::spin);

  if (owner && owner->screen()) {
    // Not shown yet, the window has no frame of its own: the owner's shows how large one is.
    const QSize frame = size() + owner->frameGeometry().size() - owner->size();
    move(besideWindow(owner->frameGeometry(), frame, owner->screen()->availableGeometry()));
  }
  // The window is not shown yet, so the timer waits for showEvent.
  showCar(fullName, carFile);
}

CarMeshPreview::~CarMeshPreview() = default;

void CarMeshPreview::showCar(const QString& name, const std::string& carFile) {
  fullName = name;
  setWindowTitle(tr("Car Mesh Preview - %1").arg(fullName));
  // Deleting the old painter waits for its frame in progress and drops any it has not delivered.
  // No frame of the old car reaches showFrame afterwards.
  delete painter;
  painter = nullptr;
  // Until the new car's first frame, paintEvent draws the gradient, or black behind the cause.
  frame = QImage();
  const auto model = core::readCarModel(carFile);
  causeLabel->setVisible(!model);
  if (!model) {
    // Kept so that a language change can translate it again.
    cause = model.cause;
    causeLabel->setText(messages::text(cause));
    // With no painter, this stops the timer.
    spinWhileShown();
    update();
    return;
  }
  auto renderer = std::make_unique<MeshRenderer>(model.value->mesh, textureOf(model.value->texture));
  // The painter is this window's child and owns the renderer from here on.
  painter = paintMesh(std::move(renderer), size(), this);
  connect(painter, &MeshPainter::drawn, this, &CarMeshPreview::showFrame);
  spinWhileShown();
  // The last yaw, pitch and zoom are kept for the new car.
  redraw();
}

void CarMeshPreview::paintEvent(QPaintEvent*) {
  QPainter canvas(this);
  // A frame has the window's fixed size, so drawing it at 0,0 covers everything, as
  // WA_OpaquePaintEvent requires.
  if (!frame.isNull()) {
    canvas.drawImage(0, 0, frame);
    return;
  }
  if (causeLabel->isVisible()) {
    canvas.fillRect(rect(), Qt::black);
    return;
  }
  // Until the first frame comes, its background.
  QLinearGradient background(0, 0, 0, height() - 1);
  background.setColorAt(0, QColor::fromRgb(kBackgroundTop));
  background.setColorAt(1, QColor::fromRgb(kBackgroundBottom));
  canvas.fillRect(rect(), background);
}

void CarMeshPreview::redraw() {
  if (painter) painter->request(look);
}

void CarMeshPreview::showFrame(const QImage& drawn, const MeshView& drawnView) {
  // The view drawn may already lag `look`.
  frame = drawn;
  frameView = drawnView;
  update();
  emit pictureShown();
}

void CarMeshPreview::spin() {
  // At 0.3125 degrees a tick, a full turn takes 1152 ticks; fmod keeps yaw below 360 in size.
  look.yaw = std::fmod(look.yaw + kSpinStep, 360.0f);
  redraw();
}

void CarMeshPreview::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  dragFrom = event->position().toPoint();
  // With dragFrom set, this stops the spin while the model is held.
  spinWhileShown();
}

void CarMeshPreview::mouseMoveEvent(QMouseEvent* event) {
  // Moves without a press in this window, or without the left button held, are ignored.
  if (!dragFrom || !(event->buttons() & Qt::LeftButton)) return;
  const QPoint to = event->position().toPoint();
  const QPoint moved = to - *dragFrom;
  // Each move counts only the pixels since the last event.
  dragFrom = to;
  // Dragging right turns the model's front to the right, as a hand on it would.
  look.yaw = std::fmod(look.yaw - static_cast<float>(moved.x()) * kDragStep, 360.0f);
  // Example: 10 pixels right and 10 down take yaw down by 5 degrees and pitch up by 5.
  look.pitch = std::clamp(look.pitch + static_cast<float>(moved.y()) * kDragStep, -kMaxPitch, kMaxPitch);
  redraw();
}

void CarMeshPreview::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // Clearing dragFrom lets the spin resume.
  dragFrom.reset();
  spinWhileShown();
}

void CarMeshPreview::wheelEvent(QWheelEvent* event) {
  // One notch of a wheel is 120; each enlarges (or shrinks) by a tenth.
  const float notches = static_cast<float>(event->angleDelta().y()) / 120;
  // Example: +120 multiplies zoom by 1.1, and -240 divides it by 1.21; a partial delta of 30 gives
  // 1.1 to the power 0.25.
  look.zoom = std::clamp(look.zoom * std::pow(1.1f, notches), kMinZoom, kMaxZoom);
  redraw();
  event->accept();
}

void CarMeshPreview::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void CarMeshPreview::spinWhileShown() {
  // start() is skipped when the timer is already running, so repeated calls do not keep pushing
  // back its next tick.
  const bool turning = isVisible() && !isMinimized() && painter && !dragFrom;
  if (turning && !spinTimer->isActive()) spinTimer->start();
  if (!turning) spinTimer->stop();
}

void CarMeshPreview::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  spinWhileShown();
}

void CarMeshPreview::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  spinWhileShown();
}

void CarMeshPreview::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Minimising and restoring arrive as WindowStateChange; spinWhileShown checks isMinimized.
  if (event->type() == QEvent::WindowStateChange) spinWhileShown();
  if (event->type() == QEvent::LanguageChange) {
    setWindowTitle(tr("Car Mesh Preview - %1").arg(fullName));
    causeLabel->setText(messages::text(cause));
  }
}

}  // namespace ui
