#include "ui/logo.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

namespace ui {

void PictureBox::paintEvent(QPaintEvent* event) {
  if (!contentsRect().contains(event->rect())) QFrame::paintEvent(event);
}

void CachedLabel::paintEvent(QPaintEvent* event) {
  if (rendering) {
    QLabel::paintEvent(event);
    return;
  }
  const qreal ratio = devicePixelRatioF();
  if (look.isNull() || look.deviceIndependentSize() != QSizeF(size()) || look.devicePixelRatio() != ratio ||
      lookText != text()) {
    look = QPixmap(size() * ratio);
    look.setDevicePixelRatio(ratio);
    look.fill(Qt::transparent);
    rendering = true;
    render(&look, {}, {}, QWidget::RenderFlags());
    rendering = false;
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
      look = QPixmap();
      break;
    default:
      break;
  }
  QLabel::changeEvent(event);
}

void ImageBox::paintEvent(QPaintEvent*) { QPainter(this).drawPixmap(0, 0, pixmap()); }

}  // namespace ui
