#include "ui/main/logo.h"

#include <QPaintEvent>
#include <QPainter>

#include <utility>

namespace ui {

PictureBox::PictureBox(QWidget* parent) : QFrame(parent) {
  // The background is filled here, with the same painter as the rest: one painter a frame.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), palette().window());
  if (!contentsRect().contains(event->rect())) drawFrame(&painter);
  for (Windowless* control : controls) {
    if (control->geometry().intersects(event->rect())) control->paint(painter);
  }
}

PictureBox::~PictureBox() {
  // Before the list goes: each control takes itself off it as it is deleted.
  qDeleteAll(std::exchange(controls, {}));
}

Windowless::Windowless(PictureBox* box) : QObject(box), box(box) { box->controls.push_back(this); }

Windowless::~Windowless() { std::erase(box->controls, this); }

void Windowless::setGeometry(const QRect& to) {
  const QRect was = rect;
  rect = to;
  // One rectangle: cheaper to clip, paint and send to the screen than the two places apart.
  redraw(was.united(rect));
}

void Windowless::redraw(const QRect& area) const {
  if (!area.isEmpty()) box->repaint(area);
}

void WindowlessImage::setPixmap(const QPixmap& to) {
  picture = to;
  redraw(geometry());
}

void WindowlessImage::paint(QPainter& painter) { painter.drawPixmap(pos(), picture); }

WindowlessLabel::WindowlessLabel(const QString& text, PictureBox* box) : Windowless(box), caption(text) {}

void WindowlessLabel::setFont(const QFont& to) {
  typeface = to;
  look = QPixmap();
  redraw(geometry());
}

void WindowlessLabel::setColor(const QColor& to) {
  colour = to;
  look = QPixmap();
  redraw(geometry());
}

void WindowlessLabel::paint(QPainter& painter) {
  const qreal ratio = painter.device()->devicePixelRatioF();
  if (look.isNull() || look.deviceIndependentSize() != QSizeF(geometry().size()) || look.devicePixelRatio() != ratio) {
    look = QPixmap(geometry().size() * ratio);
    look.setDevicePixelRatio(ratio);
    look.fill(Qt::transparent);
    QPainter text(&look);
    text.setFont(typeface);
    text.setPen(colour);
    text.drawText(QRect(QPoint(), geometry().size()), Qt::AlignCenter, caption);
  }
  painter.drawPixmap(pos(), look);
}

}  // namespace ui
