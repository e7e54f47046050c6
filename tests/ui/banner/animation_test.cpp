#include "ui/banner/animation.h"

#include <QPaintEvent>
#include <QSignalSpy>
#include <QtTest>
#include <vector>

#include "pictures.h"
#include "testmain.h"
#include "ui/common/controls.h"

namespace {

// gifBomb's frames, with a white pixel each on black: every frame adds a dot to the one before.
constexpr int kSide = 6;
QByteArray whiteDots() {
  QByteArray gif = uitest::gifBomb(kSide, 1, kSide);
  return gif.replace(QByteArray::fromHex("0202440100"), QByteArray::fromHex("02024c0100"));
}
const QByteArray kLooping = whiteDots();

// The same frames, played once: without the block that asks for looping.
QByteArray playedOnce() {
  QByteArray gif = kLooping;
  const QByteArray loopBlock = QByteArray::fromHex("21ff0b") + "NETSCAPE2.0" + QByteArray::fromHex("0301000000");
  const auto at = gif.indexOf(loopBlock);
  if (at >= 0) gif.remove(at, loopBlock.size());
  return gif;
}

QImage argb(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

// The frames an animation shows, as seen by its watcher, until `count` have come (fewer when
// they stop coming).
std::vector<QImage> framesShown(ui::Animation& animation, int count) {
  std::vector<QImage> shown;
  const auto watch = QObject::connect(&animation, &ui::Animation::frameChanged,
                                     [&] { shown.push_back(argb(animation.currentImage())); });
  animation.start();
  // The callers compare how many came.
  static_cast<void>(QTest::qWaitFor([&] { return static_cast<int>(shown.size()) >= count; }, 10000));
  QObject::disconnect(watch);
  return shown;
}

// The regions a widget is asked to paint.
struct PaintLog : QObject {
  explicit PaintLog(QWidget& widget) { widget.installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) regions.push_back(static_cast<QPaintEvent*>(event)->region());
    return false;
  }
  std::vector<QRegion> regions;
};

}  // namespace

class AnimationTest : public QObject {
  Q_OBJECT

 private slots:
  // A frame is made smaller only where every pixel stays what it was.
  void compactFramesKeepEveryPixel_data() {
    QTest::addColumn<QImage>("frame");
    QTest::addColumn<QImage::Format>("format");
    QImage twoColours(5, 3, QImage::Format_RGB32);
    twoColours.fill(Qt::red);
    twoColours.setPixel(2, 1, qRgb(0, 0, 255));
    QTest::newRow("two colours") << twoColours << QImage::Format_Indexed8;
    QImage seeThrough(4, 4, QImage::Format_ARGB32);
    seeThrough.fill(Qt::transparent);
    seeThrough.setPixel(1, 1, qRgba(10, 20, 30, 255));
    seeThrough.setPixel(2, 2, qRgba(200, 0, 0, 128));
    QTest::newRow("transparent pixels") << seeThrough << QImage::Format_Indexed8;
    QImage exactly256(256, 1, QImage::Format_RGB32);
    for (int x = 0; x < 256; ++x) exactly256.setPixel(x, 0, qRgb(x, 255 - x, 7));
    QTest::newRow("256 colours") << exactly256 << QImage::Format_Indexed8;
    QImage many(257, 1, QImage::Format_RGB32);
    for (int x = 0; x < 257; ++x) many.setPixel(x, 0, qRgb(x % 256, x / 256, 0));
    QTest::newRow("257 colours") << many << QImage::Format_RGB32;
  }
  void compactFramesKeepEveryPixel() {
    QFETCH(QImage, frame);
    QFETCH(QImage::Format, format);
    const QImage compact = ui::compactFrame(frame);
    QCOMPARE(compact.format(), format);
    QCOMPARE(argb(compact), argb(frame));
    if (format == QImage::Format_Indexed8) QVERIFY(compact.sizeInBytes() < frame.sizeInBytes());
  }

  void differingRects_data() {
    QTest::addColumn<QImage>("before");
    QTest::addColumn<QImage>("after");
    QTest::addColumn<QRect>("differing");
    QImage black(8, 5, QImage::Format_ARGB32);
    black.fill(Qt::black);
    QImage onePixel = black;
    onePixel.setPixel(3, 2, qRgb(255, 255, 255));
    QImage twoApart = onePixel;
    twoApart.setPixel(6, 4, qRgba(0, 0, 0, 0));
    QImage corners = black;
    corners.setPixel(0, 0, qRgb(1, 0, 0));
    corners.setPixel(7, 4, qRgb(0, 1, 0));
    QTest::newRow("the same") << black << black << QRect();
    QTest::newRow("one pixel") << black << onePixel << QRect(3, 2, 1, 1);
    QTest::newRow("two apart") << black << twoApart << QRect(3, 2, 4, 3);
    QTest::newRow("corners") << black << corners << QRect(0, 0, 8, 5);
    QTest::newRow("another size") << black << QImage(4, 4, QImage::Format_ARGB32) << QRect(0, 0, 4, 4);
  }
  void differingRects() {
    QFETCH(QImage, before);
    QFETCH(QImage, after);
    QFETCH(QRect, differing);
    QCOMPARE(ui::differingRect(before, after), differing);
  }

  // Each frame says where it differs from the one before it, kept or decoded as it comes: here
  // a dot a frame, and back to one dot when a pass starts again.
  void framesSayWhatChanged() {
    for (std::int64_t bound : {std::int64_t{1} << 20, std::int64_t{0}}) {
      ui::Animation animation(kLooping, "gif", {.keptBytes = bound});
      std::vector<QRect> changed;
      connect(&animation, &ui::Animation::frameChanged, this, [&] { changed.push_back(animation.changedRect()); });
      animation.start();
      QTRY_VERIFY_WITH_TIMEOUT(static_cast<int>(changed.size()) >= 2 * kSide + 1, 10000);
      QCOMPARE(changed[0], QRect(0, 0, kSide, 1));
      for (int i = 1; i < kSide; ++i) QCOMPARE(changed[i], QRect(i, 0, 1, 1));
      QCOMPARE(changed[kSide], QRect(1, 0, kSide - 1, 1));
      for (int i = 1; i < kSide; ++i) QCOMPARE(changed[kSide + i], QRect(i, 0, 1, 1));
      QCOMPARE(changed[2 * kSide], QRect(1, 0, kSide - 1, 1));
    }
  }

  // The banner's picture control repaints only what a frame changed, and shows the whole frame.
  void theLinkRepaintsOnlyTheChange() {
    QWidget window;
    ui::LinkLabel picture(&window, "picture");
    picture.setGeometry(0, 0, 40, 10);
    QImage frame(40, 10, QImage::Format_ARGB32);
    frame.fill(Qt::blue);
    picture.setFrame(frame, frame.rect());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    PaintLog log(picture);
    frame.setPixel(12, 3, qRgb(255, 255, 0));
    picture.setFrame(frame, QRect(12, 3, 1, 1));
    QTRY_VERIFY(!log.regions.empty());
    QCOMPARE(log.regions.back(), QRegion(12, 3, 1, 1));
    QCOMPARE(picture.grab().toImage().convertToFormat(QImage::Format_ARGB32), frame);
  }

  // Kept or decoded as they come, the frames shown are the same, pass after pass.
  void keptAndDecodedFramesPlayAlike() {
    ui::Animation kept(kLooping, "gif", {.keptBytes = 1 << 20});
    ui::Animation decoded(kLooping, "gif", {.keptBytes = 0});
    QVERIFY(kept.isValid() && decoded.isValid());
    QVERIFY(kept.keepsFrames());
    QVERIFY(!decoded.keepsFrames());
    const int passes = 2;
    const std::vector<QImage> keptFrames = framesShown(kept, passes * kSide + 1);
    const std::vector<QImage> decodedFrames = framesShown(decoded, passes * kSide + 1);
    QCOMPARE(static_cast<int>(keptFrames.size()), passes * kSide + 1);
    QCOMPARE(decodedFrames.size(), keptFrames.size());
    for (int i = 0; i < passes * kSide + 1; ++i) {
      QCOMPARE(keptFrames[i], decodedFrames[i]);
      QCOMPARE(keptFrames[i], keptFrames[i % kSide]);  // each pass starts again at the first
    }
    for (int i = 1; i < kSide; ++i) QVERIFY(keptFrames[i] != keptFrames[i - 1]);
  }

  // Without the loop block a picture plays once and stays on its last frame.
  void aPictureWithoutLoopingPlaysOnce() {
    for (std::int64_t bound : {std::int64_t{1} << 20, std::int64_t{0}}) {
      ui::Animation once(playedOnce(), "gif", {.keptBytes = bound});
      QSignalSpy frames(&once, &ui::Animation::frameChanged);
      once.start();
      QTRY_VERIFY_WITH_TIMEOUT(once.state() == ui::Animation::State::NotRunning, 10000);
      QCOMPARE(frames.count(), kSide);
      ui::Animation looping(kLooping, "gif", {.keptBytes = 0});
      const std::vector<QImage> pass = framesShown(looping, kSide);
      QCOMPARE(static_cast<int>(pass.size()), kSide);
      QCOMPARE(argb(once.currentImage()), pass.back());
    }
  }

  // A picture of one frame is drawn once, even when it asks to loop for ever.
  void aStillPictureIsDrawnOnce() {
    const QByteArray still = uitest::gifBomb(3, 1, 1);
    QVERIFY(still.contains("NETSCAPE2.0"));
    ui::Animation animation(still, "gif", {.keptBytes = 1 << 20});
    QSignalSpy frames(&animation, &ui::Animation::frameChanged);
    animation.start();
    QTRY_COMPARE(animation.state(), ui::Animation::State::NotRunning);
    QTest::qWait(300);
    QCOMPARE(frames.count(), 1);
    QCOMPARE(animation.currentImage().size(), QSize(3, 1));
  }

  // Frames of 10 ms are shown for 100 ms, as browsers show them; paused, nothing comes.
  void shortFramesAreShownLongerAndPausedOnesNotAtAll() {
    ui::Animation animation(kLooping, "gif", {.keptBytes = 1 << 20});
    QSignalSpy frames(&animation, &ui::Animation::frameChanged);
    animation.start();
    QTest::qWait(450);
    QVERIFY2(frames.count() >= 2 && frames.count() <= 6, qPrintable(QString::number(frames.count())));
    animation.setPaused(true);
    QCOMPARE(animation.state(), ui::Animation::State::Paused);
    const int whenPaused = frames.count();
    QTest::qWait(300);
    QCOMPARE(frames.count(), whenPaused);
    animation.setPaused(false);
    QCOMPARE(animation.state(), ui::Animation::State::Running);
    QTRY_VERIFY(frames.count() > whenPaused);
  }

  // A picture past its bounds is refused before a frame of it is decoded.
  void picturesPastTheirBoundsAreRefused_data() {
    QTest::addColumn<QByteArray>("picture");
    QTest::addColumn<bool>("taken");
    QTest::newRow("at the bounds") << uitest::gifBomb(4, 4, 3) << true;
    QTest::newRow("too wide") << uitest::gifBomb(5, 4, 3) << false;
    QTest::newRow("too high") << uitest::gifBomb(4, 5, 3) << false;
    QTest::newRow("too many frames") << uitest::gifBomb(4, 4, 4) << false;
  }
  void picturesPastTheirBoundsAreRefused() {
    QFETCH(QByteArray, picture);
    QFETCH(bool, taken);
    QCOMPARE(ui::Animation(picture, "gif", {.side = 4, .frames = 3}).isValid(), taken);
  }

  // What no reader can read gives no animation.
  void anUnreadablePictureIsInvalid() {
    QVERIFY(!ui::Animation(QByteArray("GIF89a not a picture"), "gif", {.keptBytes = 1 << 20}).isValid());
    QVERIFY(!ui::Animation(QByteArray(), "gif", {.keptBytes = 1 << 20}).isValid());
    ui::Animation broken(QByteArray(), "gif", {.keptBytes = 1 << 20});
    broken.start();
    QCOMPARE(broken.state(), ui::Animation::State::NotRunning);
  }
};

PITWRIGHT_WINDOW_TEST(AnimationTest)
#include "animation_test.moc"
