/*
 * Shows a car file's model in a fixed-size window of its own. The constructor reads the model and
 * its texture, a MeshRenderer draws the present view into an off-screen frame, and paintEvent
 * copies that frame to the window. A timer turns the model while the window is seen, and drags and
 * the wheel change the view and redraw at once. When the model cannot be read, only the cause is
 * shown: no renderer exists, so redrawing and spinning do nothing.
 */
#include "ui/carmesh.h"

#include <algorithm>
#include <cmath>

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>

#include "core/carfile.h"
#include "ui/controls.h"
#include "ui/look.h"

namespace ui {

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 360;
constexpr float kMinZoom = 0.5f;
constexpr float kMaxZoom = 4.0f;
constexpr float kMaxPitch = 80.0f;

}  // namespace

carmesh::carmesh(QWidget* owner, const QString& fullName, const std::string& carFile)
    : QWidget(owner, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint) {
  setObjectName("carmesh");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Car Mesh Preview - " + fullName);
  setFixedSize(kWidth, kHeight);
  setAutoFillBackground(true);
  // The picture covers the window whole; Qt need not clear it first.
  setAttribute(Qt::WA_OpaquePaintEvent);

  causeLabel = whiteLabel(this, "lblcause", QString());
  causeLabel->setAlignment(Qt::AlignCenter);
  causeLabel->setWordWrap(true);
  // Inset 24 pixels on each side and as tall as the window, so a wrapped cause stands centred in
  // it.
  causeLabel->setGeometry(24, 0, kWidth - 48, kHeight);
  causeLabel->hide();

  spinTimer = new QTimer(this);
  spinTimer->setObjectName("tmrspin");
  spinTimer->setInterval(kFastTimerMs);
  connect(spinTimer, &QTimer::timeout, this, &carmesh::spin);

  const auto model = core::readCarModel(carFile);
  // Returning here leaves frame null, so paintEvent fills black behind the cause.
  if (!model) {
    causeLabel->setText(QString::fromStdString(model.cause));
    causeLabel->show();
    return;
  }
  QImage texture;
  if (const auto tga = core::readTga(model.value->texture)) {
    texture = QImage(tga.value->width, tga.value->height, QImage::Format_ARGB32);
    // Each row takes the next width values of the decoded pixels, which lie row after row.
    for (int y = 0; y < texture.height(); ++y) {
      std::copy_n(tga.value->pixels.data() + static_cast<std::size_t>(y) * texture.width(), texture.width(),
                  reinterpret_cast<QRgb*>(texture.scanLine(y)));
    }
  } else if (!model.value->texture.empty()) {
    // The name says TGA, but nothing makes a tool keep to it.
    texture = QImage::fromData(QByteArray::fromStdString(model.value->texture));
  }
  renderer = std::make_unique<MeshRenderer>(model.value->mesh, texture);
  frame = QImage(kWidth, kHeight, QImage::Format_RGB32);
  redraw();
}

carmesh::~carmesh() = default;

void carmesh::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (frame.isNull()) {
    painter.fillRect(rect(), Qt::black);
    return;
  }
  painter.drawImage(0, 0, frame);
}

void carmesh::redraw() {
  if (!renderer) return;
  renderer->draw(frame, look);
  update();
}

void carmesh::spin() {
  // fmod keeps the angle within one turn: 359.9 plus 0.3125 gives 0.2125.
  look.yaw = std::fmod(look.yaw + kSpinStep, 360.0f);
  redraw();
}

void carmesh::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) dragFrom = event->position().toPoint();
}

void carmesh::mouseMoveEvent(QMouseEvent* event) {
  // Only a drag begun with the left button, and with it still held, turns the model.
  if (!dragFrom || !(event->buttons() & Qt::LeftButton)) return;
  const QPoint to = event->position().toPoint();
  const QPoint moved = to - *dragFrom;
  dragFrom = to;
  // Dragging right turns the model's front to the right, as a hand on it would.
  look.yaw = std::fmod(look.yaw - static_cast<float>(moved.x()) * kDragStep, 360.0f);
  // Dragging 10 pixels down adds 5 degrees, up to 80 either way.
  look.pitch = std::clamp(look.pitch + static_cast<float>(moved.y()) * kDragStep, -kMaxPitch, kMaxPitch);
  redraw();
}

void carmesh::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) dragFrom.reset();
}

void carmesh::wheelEvent(QWheelEvent* event) {
  // One notch of a wheel is 120; each enlarges (or shrinks) by a tenth.
  const float notches = static_cast<float>(event->angleDelta().y()) / 120;
  // Two notches back, -240, divide the zoom by 1.21; the result stays between 0.5 and 4.
  look.zoom = std::clamp(look.zoom * std::pow(1.1f, notches), kMinZoom, kMaxZoom);
  redraw();
  event->accept();
}

void carmesh::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void carmesh::spinWhileShown() {
  // With no renderer the timer never starts.
  const bool seen = isVisible() && !isMinimized() && renderer;
  if (seen && !spinTimer->isActive()) spinTimer->start();
  if (!seen) spinTimer->stop();
}

void carmesh::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  spinWhileShown();
}

void carmesh::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  spinWhileShown();
}

void carmesh::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Minimising and restoring change isMinimized, so the spin is checked again here.
  if (event->type() == QEvent::WindowStateChange) spinWhileShown();
}

}  // namespace ui
