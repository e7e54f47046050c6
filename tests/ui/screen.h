#pragma once
// What a shown widget looks like on the screen, against a full repaint of it: the two are equal
// when its partial repaints leave nothing behind.
#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace uitest {

// The widget's area of its window as the screen shows it, once pending events are handled.
inline QImage onScreen(QWidget& widget) {
  QCoreApplication::processEvents();
  QWidget* window = widget.window();
  const QPoint at = widget.mapTo(window, QPoint());
  return widget.screen()
      ->grabWindow(window->winId(), at.x(), at.y(), widget.width(), widget.height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

// The widget painted anew, whole.
inline QImage repaintedWhole(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

}  // namespace uitest
