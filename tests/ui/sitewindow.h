#pragma once
// Waiting for the download window: its fetches run while the test's event loop does.
#include <QPointer>
#include <QtTest>

#include "ui/carster.h"

namespace uitest {

// Lets the window's fetches run until it is browsing again (or gone); false when it is still busy
// after `ms`.
inline bool settle(const QPointer<ui::carster>& window, int ms = 20000) {
  return QTest::qWaitFor([&] { return !window || window->stage() == ui::carster::Stage::Browsing; }, ms);
}

}  // namespace uitest
