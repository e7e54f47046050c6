/*
 * Checks that ui::Docking keeps a ui::AdBanner under a watched window: it docks once the window is
 * shown, docks again when the window moves, grows, is shown again or is restored, leaves a banner
 * placed by hand alone while the window stands still, and hands the banner between two windows
 * through forget(). Most cases build a Scene, a 300 by 200 window at (200, 150), and compare the
 * banner with dockedUnder. QTRY_COMPARE waits for the docking, which comes later; settle gives
 * time before a check that nothing moved.
 */
#include "ui/banner/docking.h"

#include <QApplication>
#include <QWidget>
#include <QtTest>
#include <cmath>

#include "ui/banner/adbanner.h"
#include "ui/common/look.h"

namespace {

// Where docking puts the banner: centred under the window, touching its bottom edge.
QPoint dockedUnder(const QWidget& window, const QWidget& banner) {
  const QRect frame = window.frameGeometry();
  // Centring over the frame's width: with a frame left of 200, a frame width of 300 and a banner
  // width of 501, left is 200 - 100.5 = 99.5, which lround makes 100 rather than truncating.
  const double left = frame.left() - (banner.frameGeometry().width() - frame.width()) / 2.0;
  // QRect's top plus height is the first row below the frame, since bottom() is one less, so the
  // banner touches the edge without overlapping it.
  return {static_cast<int>(std::lround(left)), frame.top() + frame.height()};
}

// Long enough for a docking that was going to come to have come.
void settle() { QTest::qWait(100); }

}  // namespace

class DockingTest : public QObject {
  Q_OBJECT

  struct Scene {
    // The window is sized, placed and shown before docking starts, so the first QTRY_COMPARE in
    // each case only waits for the docking itself.
    Scene() {
      window.setFixedSize(300, 200);
      window.move(200, 150);
      window.show();
      docking.start(&banner);
    }
    QWidget window;
    ui::AdBanner banner;
    // Members are built in declaration order and destroyed in reverse, so the docking is built
    // after the window and banner it uses and destroyed before them.
    ui::Docking docking{&window};
  };

 private slots:
  void theBannerGoesUnderTheWindowOnceItIsShown() {
    QWidget window;
    window.setFixedSize(300, 200);
    window.move(200, 150);
    ui::AdBanner banner;
    ui::Docking docking(&window);
    docking.start(&banner);
    banner.move(7, 7);
    settle();
    QCOMPARE(banner.pos(), QPoint(7, 7));  // nothing to dock under while it is hidden
    window.show();
    QTRY_COMPARE(banner.pos(), dockedUnder(window, banner));
    // After docking, the test expects the docking's x and y to hold the top-left corner of the
    // window's frame.
    QCOMPARE(docking.x, window.frameGeometry().left());
    QCOMPARE(docking.y, window.frameGeometry().top());
  }

  void whatTheWindowDoesMovesTheBanner_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("moved by a pixel") << "move";
    QTest::newRow("its frame grows where it stands") << "grow";
    QTest::newRow("shown again somewhere else") << "hide, move, show";
    QTest::newRow("restored after a move while minimised") << "minimise, move, restore";
  }
  void whatTheWindowDoesMovesTheBanner() {
    QFETCH(QString, change);
    Scene scene;
    QTRY_COMPARE(scene.banner.pos(), dockedUnder(scene.window, scene.banner));
    const QPoint before = scene.banner.pos();
    if (change == "move") scene.window.move(scene.window.pos() + QPoint(1, 0));
    if (change == "grow") scene.window.setFixedSize(300, 230);
    if (change == "hide, move, show") {
      scene.window.hide();
      scene.window.move(400, 300);
      settle();
      QCOMPARE(scene.banner.pos(), before);  // a hidden window takes no banner
      scene.window.show();
    }
    // The move happens while the window is minimised; the banner must wait for showNormal before
    // it moves.
    if (change == "minimise, move, restore") {
      scene.window.showMinimized();
      scene.window.move(400, 300);
      settle();
      QCOMPARE(scene.banner.pos(), before);
      scene.window.showNormal();
    }
    QTRY_COMPARE(scene.banner.pos(), dockedUnder(scene.window, scene.banner));
    // Each change must really shift the banner, so a change that leaves its docked spot where it
    // was fails here.
    QVERIFY(scene.banner.pos() != before);
  }

  // A banner put elsewhere by hand stays there while the window stands still, and goes back
  // under it when the window moves.
  void aWindowThatStaysPutMovesNoBanner() {
    Scene scene;
    QTRY_COMPARE(scene.banner.pos(), dockedUnder(scene.window, scene.banner));
    scene.banner.move(20, 30);
    settle();
    QCOMPARE(scene.banner.pos(), QPoint(20, 30));
    scene.window.move(scene.window.pos() + QPoint(0, 5));
    QTRY_COMPARE(scene.banner.pos(), dockedUnder(scene.window, scene.banner));
  }

  void forgettingDocksAtOnceUnlessTheWindowStandsAtOneOne() {
    Scene scene;
    QTRY_COMPARE(scene.banner.pos(), dockedUnder(scene.window, scene.banner));
    scene.banner.move(20, 30);
    scene.docking.forget();
    QTRY_COMPARE(scene.banner.pos(), dockedUnder(scene.window, scene.banner));

    // With the window at (1, 1), forget() leaves a hand-placed banner where it is; only the
    // window's next move, to (1, 2), docks it again.
    scene.window.move(1, 1);
    QTRY_COMPARE(scene.banner.pos(), dockedUnder(scene.window, scene.banner));
    scene.banner.move(20, 30);
    scene.docking.forget();
    settle();
    QCOMPARE(scene.banner.pos(), QPoint(20, 30));
    scene.window.move(1, 2);
    QTRY_COMPARE(scene.banner.pos(), dockedUnder(scene.window, scene.banner));
  }

  // Two windows, one banner: the one on screen has it; the hidden one never takes it back.
  void theBannerPassesBetweenWindows() {
    Scene first;
    QWidget second;
    second.setFixedSize(400, 250);
    second.move(500, 100);
    ui::Docking secondDocking(&second);
    // The second window gets its own Docking on the same banner while hidden, so the banner first
    // docks under the first window only.
    secondDocking.start(&first.banner);
    QTRY_COMPARE(first.banner.pos(), dockedUnder(first.window, first.banner));

    first.window.hide();
    second.show();
    // Once the first window is hidden and the second shown, forget() on the second window's
    // docking makes it take the banner.
    secondDocking.forget();
    QTRY_COMPARE(first.banner.pos(), dockedUnder(second, first.banner));
    second.move(520, 90);
    QTRY_COMPARE(first.banner.pos(), dockedUnder(second, first.banner));

    second.hide();
    first.window.show();
    first.docking.forget();
    QTRY_COMPARE(first.banner.pos(), dockedUnder(first.window, first.banner));
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ui::applyLook(app);
  DockingTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "docking_test.moc"
