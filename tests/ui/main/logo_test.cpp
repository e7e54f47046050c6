/*
 * Checks the road sign that bounces across the main window's title area, both the step function
 * alone and the window's timers that drive it. The Logo helper replays ui::bounceStep tick by tick
 * in twips and gives the position the window's sign must match after each frame of kTicks ticks.
 * Timer2 moves the sign a frame at a time and Timer3 swaps its picture; the window tests stop both
 * and fire them by hand, so the position depends only on how many were fired. A coordinate turns
 * once it reaches or passes its limit, which is the area's size less the sign's, and the step that
 * crossed is not pulled back.
 */
#include "ui/main/logo.h"

#include <QLabel>
#include <QTimer>
#include <QtTest>
#include <chrono>
#include <map>
#include <set>

#include "gameprefix.h"
#include "screen.h"
#include "testmain.h"
#include "ui/common/look.h"
#include "ui/common/pictures.h"
#include "ui/main/bounce.h"
#include "ui/main/mainwindow.h"
#include "widgets.h"

namespace {

// The designed sizes, in twips: picss 5055 x 2895, sgnstop 480 x 480.
constexpr float kAreaWidth = 5055;
// The sign's top-left corner is limited to these less kSign: 5055 - 480 = 4575 across and 2895 -
// 480 = 2415 down, which the turns in the data below pass by 15.
constexpr float kAreaHeight = 2895;
constexpr float kSign = 480;

// Mirrors the window's sign: a two-letter direction, vertical letter first, and a 16-bit position
// in twips, starting at the top-left corner heading down and right.
struct Logo {
  std::string dir = "SE";
  std::int16_t x = 0;
  std::int16_t y = 0;
  // The defaults are the designed area; limitsFollowAResizedArea passes a resized one.
  void tick(float width = kAreaWidth, float height = kAreaHeight) {
    ui::bounceStep(dir, x, y, width, height, kSign, kSign);
  }
};

// Fires a timer of the window as if its interval had passed.
void fire(QTimer* timer, int times = 1) {
  // invokeMethod emits the signal in the timer's own thread, so the connected slot has run before
  // this returns, with no real interval passing.
  for (int i = 0; i < times; ++i) QMetaObject::invokeMethod(timer, "timeout");
}

// Converts a position in twips to the pixel position a widget reports.
QPoint at(int x, int y) { return {ui::px(x), ui::px(y)}; }

// The ticks one frame of the logo's timer moves the sign.
constexpr int kTicks = ui::MainWindow::kLogoTicksPerFrame;

}  // namespace

class LogoTest : public QObject {
  Q_OBJECT

 private slots:
  void movementByTickNumber_data() {
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("dir");
    // Each tick adds 30 twips on both axes: tick 80 gives 2400, still under 2415, and tick 81
    // gives 2430, past it, so the vertical letter flips and the crossing step stays.
    QTest::newRow("first tick") << 1 << 30 << 30 << "SE";
    QTest::newRow("before the bottom") << 80 << 2400 << 2400 << "SE";
    QTest::newRow("bottom turn, 15 past the limit") << 81 << 2430 << 2430 << "NE";
    QTest::newRow("after the bottom turn") << 82 << 2460 << 2400 << "NE";
    // Across, 153 * 30 = 4590 is 15 past 4575; down, the 72 ticks since tick 81 took y from 2430
    // to 2430 - 2160 = 270.
    QTest::newRow("right turn, 15 past the limit") << 153 << 4590 << 270 << "NW";
    QTest::newRow("after the right turn") << 154 << 4560 << 240 << "NW";
    // From 270 at tick 153, nine more ticks land on 0 exactly, and that already counts as the top.
    QTest::newRow("top reached exactly at 0") << 162 << 4320 << 0 << "SW";
    QTest::newRow("both limits on one tick") << 1377 << 4590 << 2430 << "NW";
    QTest::newRow("after both turns") << 1378 << 4560 << 2400 << "NW";
  }
  void movementByTickNumber() {
    QFETCH(int, ticks);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, dir);
    Logo logo;
    for (int i = 0; i < ticks; ++i) logo.tick();
    QCOMPARE(int{logo.x}, x);
    QCOMPARE(int{logo.y}, y);
    QCOMPARE(QString::fromStdString(logo.dir), dir);
  }

  void bothLettersFirstFlipTogetherAtTick1377() {
    Logo logo;
    for (int tick = 1; tick <= 1377; ++tick) {
      const std::string before = logo.dir;
      logo.tick();
      const bool both = before[0] != logo.dir[0] && before[1] != logo.dir[1];
      QCOMPARE(both, tick == 1377);
    }
  }

  void staysInsideItsArea() {
    Logo logo;
    for (int tick = 0; tick < 20000; ++tick) {
      logo.tick();
      QVERIFY2(logo.x >= 0 && logo.y >= 0, qPrintable(QString("tick %1").arg(tick)));
      // 4590 and 2430 are each limit plus the largest overshoot, 15, that the rows above show.
      QVERIFY(logo.x <= 4590 && logo.y <= 2430);
    }
  }

  void otherDirectionsChangeNothing_data() {
    QTest::addColumn<QString>("dir");
    // Each of these leaves both the position and the direction as they were.
    QTest::newRow("empty") << "";
    QTest::newRow("one letter") << "S";
    QTest::newRow("lower case") << "se";
    QTest::newRow("letters swapped") << "ES";
    QTest::newRow("three letters") << "SEW";
  }
  void otherDirectionsChangeNothing() {
    QFETCH(QString, dir);
    Logo logo{dir.toStdString(), 300, 300};
    logo.tick();
    QCOMPARE(QString::fromStdString(logo.dir), dir);
    QCOMPARE(logo.x, std::int16_t{300});
    QCOMPARE(logo.y, std::int16_t{300});
  }

  void sumsAreSixteenBit() {
    Logo logo{"SE", 32760, 0};
    // The area is too large for any turn, so only the sum counts: 32760 + 30 = 32790 wraps to
    // 32790 - 65536 = -32746.
    logo.tick(100000, 100000);
    QCOMPARE(logo.x, std::int16_t{-32746});
    QCOMPARE(logo.dir, std::string("SE"));
  }

  void pictureFollowsTheTimeOfDay() {
    std::set<int> picked;
    // Sampling a whole day every 7.3 seconds must pick each of the five signs at least once.
    for (float seconds = 0; seconds < 86400; seconds += 7.3f) {
      const int k = ui::pickSign(seconds);
      QVERIFY(k >= 0 && k < 5);
      QCOMPARE(ui::pickSign(seconds), k);  // reseeded before each draw
      picked.insert(k);
    }
    QCOMPARE(picked.size(), std::size_t{5});
  }

  void timersMoveAndChangeTheSign() {
    uitest::GamePrefix game;
    ui::MainWindow window;
    QVERIFY(window.load());
    window.show();
    auto* frames = uitest::find<QTimer>(window, "Timer2");
    auto* changes = uitest::find<QTimer>(window, "Timer3");
    const auto* sign = uitest::find<ui::WindowlessImage>(window, "sgnstop");
    QVERIFY(frames->isActive());
    QVERIFY(changes->isActive());
    // Two ticks of the platform's shortest timer (16 ms) a frame.
    QCOMPARE(kTicks, 2);
    // A frame therefore fires every 16 * 2 = 32 ms.
    QCOMPARE(frames->interval(), 16 * kTicks);
    QCOMPARE(changes->interval(), 10000);
    frames->stop();
    changes->stop();
    QCOMPARE(sign->pixmap().toImage(), ui::roadSign(0).pixmap(32, 32).toImage());  // the cone first

    fire(frames);
    QCOMPARE(sign->pos(), at(60, 60));
    // The first frame made ticks 1 and 2; 688 more frames make 1378 ticks, one past the double
    // turn.
    fire(frames, 1378 / kTicks - 1);
    QCOMPARE(sign->pos(), at(4560, 2400));  // past both turns at tick 1377

    // A new picture keeps the place and the direction ("NW" after both turns).
    for (int change = 0; change < 3; ++change) {
      fire(changes);
      bool aRoadSign = false;
      // The new picture must be one of the road signs, at the 32-pixel size the sign is drawn at.
      for (int i = 0; i < ui::kRoadSigns; ++i)
        aRoadSign |= sign->pixmap().toImage() == ui::roadSign(i).pixmap(32, 32).toImage();
      QVERIFY(aRoadSign);
      QCOMPARE(sign->pos(), at(4560, 2400));
    }
    fire(frames);
    // Heading NW, one frame of two ticks takes 60 twips off each axis.
    QCOMPARE(sign->pos(), at(4500, 2340));
  }

  // The area draws its title and its sign itself. On the screen, tick after tick: the sign's own
  // pixels where it stands, over the title; the title wherever the sign is not; and nothing
  // left behind, so that the screen shows what a full repaint of the area would.
  void signIsDrawnAtItsPlaceAboveTheTitle() {
    uitest::GamePrefix game;
    ui::MainWindow window;
    QVERIFY(window.load());
    window.show();
    auto* frames = uitest::find<QTimer>(window, "Timer2");
    auto* area = uitest::find<ui::PictureBox>(window, "picss");
    const auto* signImage = uitest::find<ui::WindowlessImage>(window, "sgnstop");
    frames->stop();
    uitest::find<QTimer>(window, "Timer3")->stop();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage sign = signImage->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    // Counts the sign's opaque pixels found unchanged at that place on the screen, or gives -1 at
    // the first that differs, so a partly covered sign fails the > 100 checks; transparent ones
    // are skipped, as the title may show through them.
    auto signPixelsAt = [&](const QImage& drawn, QPoint place) {
      int opaque = 0;
      for (int y = 0; y < sign.height(); ++y) {
        for (int x = 0; x < sign.width(); ++x) {
          if (qAlpha(sign.pixel(x, y)) != 255) continue;
          ++opaque;
          if (drawn.pixel(place + QPoint(x, y)) != (sign.pixel(x, y) | 0xff000000)) return -1;
        }
      }
      return opaque;
    };
    // Counts pixels in the title's highlight colour within a sign-sized square at that place.
    auto titlePixelsAt = [&](const QImage& drawn, QPoint place) {
      int found = 0;
      for (int y = 0; y < sign.height(); ++y)
        for (int x = 0; x < sign.width(); ++x) found += drawn.pixel(place + QPoint(x, y)) == ui::kHighlight.rgb();
      return found;
    };

    fire(frames);
    // Tick 162 left the sign at (4320, 0) heading SW; 40 more ticks give 4320 - 1200 = 3120 and 0
    // + 1200 = 1200. Until the sign gets there, the title must show at this place.
    const QPoint overTitle = at(3120, 1200);  // tick 202, coming down from the top
    QImage drawn = uitest::onScreen(*area);
    QVERIFY(signPixelsAt(drawn, at(60, 60)) > 100);
    QVERIFY(titlePixelsAt(drawn, overTitle) > 20);
    QCOMPARE(drawn, uitest::repaintedWhole(*area));

    // Frames 2 to 101 bring the count to 202 ticks; every 25th frame checks that no trace is left
    // where the sign has been.
    for (int frame = 2; frame <= 202 / kTicks; ++frame) {
      fire(frames);
      if (frame % 25 == 0)
        QCOMPARE(uitest::onScreen(*area), uitest::repaintedWhole(*area));
    }
    QCOMPARE(signImage->pos(), overTitle);
    drawn = uitest::onScreen(*area);
    QVERIFY(signPixelsAt(drawn, overTitle) > 100);
    QCOMPARE(drawn, uitest::repaintedWhole(*area));
  }

  // Minimised, nothing ticks; shown again, the sign stands where the ticks of the time away
  // would have taken it, and moves on from there.
  void aLongMinimisedStretchIsMadeUpByTicks_data() {
    QTest::addColumn<int>("before");
    QTest::addColumn<qint64>("awayMs");
    QTest::newRow("a few ticks") << 10 << qint64(5 * 16 + 7);
    QTest::newRow("one turn on both axes") << 100 << qint64(1377 * 16);
    QTest::newRow("two hours") << 500 << qint64(2 * 3600 * 1000);
    QTest::newRow("less than a tick") << 3 << qint64(15);
  }
  void aLongMinimisedStretchIsMadeUpByTicks() {
    QFETCH(int, before);
    QFETCH(qint64, awayMs);
    uitest::GamePrefix game;
    ui::MainWindow window;
    // The window reads time through logoClock, so the time away is set by moving now rather than
    // by waiting.
    auto now = std::chrono::steady_clock::now();
    window.logoClock = [&now] { return now; };
    QVERIFY(window.load());
    window.show();
    QVERIFY(uitest::find<QTimer>(window, "Timer2")->isActive() && uitest::find<QTimer>(window, "Timer3")->isActive());
    uitest::find<QTimer>(window, "Timer2")->stop();
    uitest::find<QTimer>(window, "Timer2")->start();  // no real tick until the test's own have run
    fire(uitest::find<QTimer>(window, "Timer2"), before);
    Logo expected;
    for (int i = 0; i < before * kTicks; ++i) expected.tick();
    QCOMPARE(uitest::find<ui::WindowlessImage>(window, "sgnstop")->pos(), at(expected.x, expected.y));

    window.setWindowState(window.windowState() | Qt::WindowMinimized);
    QVERIFY(!uitest::find<QTimer>(window, "Timer2")->isActive());
    QVERIFY(!uitest::find<QTimer>(window, "Timer3")->isActive());
    // Only the replaced clock moves; the short wait shows that no tick runs while the window is
    // minimised.
    now += std::chrono::milliseconds(awayMs);
    QTest::qWait(50);
    QCOMPARE(uitest::find<ui::WindowlessImage>(window, "sgnstop")->pos(), at(expected.x, expected.y));

    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    QVERIFY(uitest::find<QTimer>(window, "Timer2")->isActive() && uitest::find<QTimer>(window, "Timer3")->isActive());
    // Stopped so the checks below see only the ticks made up for the time away and the one fired
    // frame.
    uitest::find<QTimer>(window, "Timer2")->stop();
    // The ticks of the time away: 16 ms each, as the platform's shortest timer fires.
    for (qint64 i = 0; i < awayMs / 16; ++i) expected.tick();
    // awayMs / 16 rounds down: 5 * 16 + 7 = 87 ms makes 5 ticks and 15 ms makes none.
    QCOMPARE(uitest::find<ui::WindowlessImage>(window, "sgnstop")->pos(), at(expected.x, expected.y));
    fire(uitest::find<QTimer>(window, "Timer2"));
    for (int i = 0; i < kTicks; ++i) expected.tick();
    QCOMPARE(uitest::find<ui::WindowlessImage>(window, "sgnstop")->pos(), at(expected.x, expected.y));
  }

  void titleFitsItsPlace() {
    uitest::GamePrefix game;
    ui::MainWindow window;
    const QFontMetrics metrics(uitest::find<ui::WindowlessLabel>(window, "Label3")->font());
    // The title's text must fit its label both in width and in the font's line height.
    QVERIFY(metrics.horizontalAdvance(uitest::find<ui::WindowlessLabel>(window, "Label3")->text()) <=
            uitest::find<ui::WindowlessLabel>(window, "Label3")->width());
    QVERIFY(metrics.height() <= uitest::find<ui::WindowlessLabel>(window, "Label3")->height());
  }

  void limitsFollowAResizedArea() {
    uitest::GamePrefix game;
    ui::MainWindow window;
    QVERIFY(window.load());
    uitest::find<QTimer>(window, "Timer2")->stop();
    // 10 / 2 = 5 frames make ten ticks of 30 twips, bringing the sign to 300 on both axes.
    fire(uitest::find<QTimer>(window, "Timer2"), 10 / kTicks);  // (300, 300)
    Logo expected;
    for (int i = 0; i < 10; ++i) expected.tick();
    // 1500 x 900: the limits become 1020 and 420, read on every tick, also within a frame.
    uitest::find<ui::PictureBox>(window, "picss")->resize(ui::px(1500), ui::px(900));
    // At the new size, tick 14 reaches 420 on both axes and turns up, tick 28 reaches the top at
    // 840 across, and tick 34 meets the right limit at 1020.
    const std::map<int, QPoint> known = {{14, at(420, 420)}, {28, at(840, 0)}, {34, at(1020, 180)}};
    // Each pass fires one frame, ticks tick - 1 and tick, starting from ticks 11 and 12.
    for (int tick = 10 + kTicks; tick <= 36; tick += kTicks) {
      fire(uitest::find<QTimer>(window, "Timer2"));
      for (int i = 0; i < kTicks; ++i) expected.tick(1500, 900);
      QCOMPARE(uitest::find<ui::WindowlessImage>(window, "sgnstop")->pos(), at(expected.x, expected.y));
      if (known.count(tick)) QCOMPARE(uitest::find<ui::WindowlessImage>(window, "sgnstop")->pos(), known.at(tick));
    }
  }
};

PITWRIGHT_WINDOW_TEST(LogoTest)
#include "logo_test.moc"
