#include "ui/common/timing.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>

namespace ui {

namespace {
// The window's first expose; the line goes out once the paint it causes is done.
class ExposeWatch : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("shown %lld\n", static_cast<long long>(std::chrono::nanoseconds(now).count()));
        std::fflush(stdout);
        deleteLater();
      });
    }
    return false;
  }
};
}  // namespace

void reportWhenShown(QWidget& window) {
  if (qEnvironmentVariableIsEmpty("PITWRIGHT_TIMING")) return;
  window.winId();  // gives the widget its QWindow before it is shown
  window.windowHandle()->installEventFilter(new ExposeWatch(&window));
}

}  // namespace ui
