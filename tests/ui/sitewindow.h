#pragma once
// Finding the download window and waiting for it: its fetches run while the test's event loop does.
#include <QPointer>
#include <QtTest>

#include "pictures.h"
#include "support/httpserver.h"
#include "ui/download/downloadwindow.h"
#include "widgets.h"

namespace uitest {

// The download window on the screen, nullptr while none is.
inline ui::DownloadWindow* shownDownloadWindow() { return shownWidget<ui::DownloadWindow>(); }

// Lets the window's fetches run until it is browsing again (or gone); false when it is still busy
// after `ms`.
inline bool settle(const QPointer<ui::DownloadWindow>& window, int ms = 20000) {
  return QTest::qWaitFor([&] { return !window || window->stage() == ui::DownloadWindow::Stage::Browsing; }, ms);
}

// A car site listing one car, Elise, with pictures.h's GIF as its screenshot at "/shot"; its
// package address, "/car.zip", is served only where a test routes it.
inline void serveOneCar(testsupport::HttpServer& site) {
  site.route("/pitwright/i.d", "Elise\r\n" + site.url("/shot").toLatin1() + "\r\n" + site.url("/car.zip").toLatin1() + "\r\n");
  site.route("/shot", kGif);
}

}  // namespace uitest
