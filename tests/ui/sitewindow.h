#pragma once
// Finding the download window and waiting for it: its fetches run while the test's event loop does.
#include <QAbstractButton>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QtTest>

#include "pictures.h"
#include "support/httpserver.h"
#include "ui/download/downloadwindow.h"
#include "ui/download/sitecarlist.h"
#include "widgets.h"

namespace uitest {

// The download window on the screen, nullptr while none is.
inline ui::DownloadWindow* shownDownloadWindow() { return shownWidget<ui::DownloadWindow>(); }

// Lets the window's fetches run until it is browsing again (or gone); false when it is still busy
// after `ms`.
inline bool settle(const QPointer<ui::DownloadWindow>& window, int ms = 20000) {
  return QTest::qWaitFor([&] { return !window || window->stage() == ui::DownloadWindow::Stage::Browsing; }, ms);
}

// Selects the car in `row` of the window's list, as a click does.
inline void selectCar(QWidget* window, int row) {
  auto* list = find<QListView>(window, "lstCars");
  list->setCurrentIndex(list->model()->index(row, 0));
}

// What the window holds of each listed car in `role` (ui::SiteCarList::ScreenshotRole or
// PackageRole), in the list's order.
inline QStringList carData(QWidget* window, int role) {
  const QAbstractItemModel* cars = find<QListView>(window, "lstCars")->model();
  QStringList data;
  for (int row = 0; row < cars->rowCount(); ++row) data << cars->index(row, 0).data(role).toString();
  return data;
}

// Answers the close question the window has open with `answer`; returns its text, empty when no
// question was open.
inline QString answerCloseQuestion(QWidget* window, QMessageBox::StandardButton answer) {
  // An answered box goes at the next turn of the event loop: the open one is the one shown.
  for (QMessageBox* box : window->findChildren<QMessageBox*>()) {
    if (!box->isVisible() || box->windowModality() != Qt::WindowModal) continue;
    const QString text = box->text();
    box->button(answer)->click();
    return text;
  }
  return {};
}

// A car site listing one car, Elise, with pictures.h's GIF as its screenshot at "/shot"; its
// package address, "/car.zip", is served only where a test routes it.
inline void serveOneCar(testsupport::HttpServer& site) {
  site.route("/pitwright/i.d", "Elise\r\n" + site.url("/shot").toLatin1() + "\r\n" + site.url("/car.zip").toLatin1() + "\r\n");
  site.route("/shot", kGif);
}

}  // namespace uitest
