#include "ui/banner/docking.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "ui/banner/adbanner.h"

namespace ui {

Docking::Docking(QWidget* window) : QObject(window), window(window) {}

void Docking::start(AdBanner* docked) {
  banner = docked;
  window->installEventFilter(this);
  dockSoon();
}

void Docking::forget() {
  x = 1;
  y = 1;
  dockSoon();
}

bool Docking::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window) {
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::WindowStateChange:
        dockSoon();
        break;
      default:
        break;
    }
  }
  return false;
}

void Docking::dockSoon() {
  if (pending || !banner) return;
  pending = true;
  QTimer::singleShot(0, this, [this] {
    pending = false;
    dock();
  });
}

void Docking::dock() {
  // A hidden or minimised window has no banner under it: docking it here would take the banner
  // from the window on screen.
  if (!banner || !window->isVisible() || window->isMinimized()) return;
  const QSize frame = window->frameGeometry().size();
  if (frame != dockedFrame) {
    x = 1;
    y = 1;
    dockedFrame = frame;
  }
  banner->dock(window, x, y);
}

}  // namespace ui
