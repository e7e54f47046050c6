/*
 * Keeps the logo area's repaints cheap. PictureBox draws its frame only when a repaint reaches
 * outside the contents. CachedLabel draws its caption once into a pixmap and copies it until
 * something that changes the look comes. ImageBox copies its picture with no alignment or scaling.
 */
#include "ui/logo.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>

namespace ui {

void PictureBox::paintEvent(QPaintEvent* event) {
  // A repaint that lies wholly inside the frame never touches the border line, so the frame is
  // drawn only when the dirty area crosses it.
  if (!contentsRect().contains(event->rect())) QFrame::paintEvent(event);
}

void CachedLabel::paintEvent(QPaintEvent*) {
  const qreal ratio = devicePixelRatioF();
  // Redrawn when the cache is empty, the size or pixel ratio differs, or the text changed. For
  // example, a 100x20 label at ratio 1.5 gets a 150x30 pixmap.
  if (look.isNull() || look.deviceIndependentSize() != QSizeF(size()) || look.devicePixelRatio() != ratio ||
      lookText != text()) {
    look = QPixmap(size() * ratio);
    look.setDevicePixelRatio(ratio);
    look.fill(Qt::transparent);
    // As QLabel draws a plain caption.
    QPainter painter(&look);
    painter.setFont(font());
    style()->drawItemText(&painter, contentsRect(), QStyle::visualAlignment(layoutDirection(), alignment()),
                          palette(), isEnabled(), text(), foregroundRole());
    lookText = text();
  }
  QPainter(this).drawPixmap(0, 0, look);
}

void CachedLabel::changeEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::EnabledChange:
      // These changes alter the look while keeping the size and text that paintEvent compares, so
      // the cache is dropped here.
      look = QPixmap();
      break;
    default:
      break;
  }
  QLabel::changeEvent(event);
}

void ImageBox::paintEvent(QPaintEvent*) { QPainter(this).drawPixmap(0, 0, pixmap()); }

}  // namespace ui
