#pragma once
// Finding the download window and waiting for it: its fetches run while the test's event loop does.
#include <QPointer>
#include <QtTest>

#include "ui/carster.h"
#include "widgets.h"

namespace uitest {

// The download window on the screen, nullptr while none is.
inline ui::carster* shownDownloadWindow() { return shownWidget<ui::carster>(); }

// Lets the window's fetches run until it is browsing again (or gone); false when it is still busy
// after `ms`.
inline bool settle(const QPointer<ui::carster>& window, int ms = 20000) {
  return QTest::qWaitFor([&] { return !window || window->stage() == ui::carster::Stage::Browsing; }, ms);
}

}  // namespace uitest
