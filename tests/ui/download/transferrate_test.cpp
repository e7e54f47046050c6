/*
 * Drives ui::TransferRate through a table of timed byte counts, each added in order as
 * milliseconds since the start and bytes received so far. It then checks the speed reported over
 * the latest seconds and the whole seconds predicted for the rest of a known total.
 */
#include "ui/download/transferrate.h"

#include <QtTest>
#include <vector>

#include "testmain.h"

namespace {

using Samples = std::vector<std::pair<int, qint64>>;  // milliseconds after the start, bytes in

// Ten seconds of a download that doubles its speed halfway: 10,000 bytes a second, then 20,000.
Samples speedingUp() {
  Samples samples;
  for (int second = 0; second <= 10; ++second) {
    // Both branches give 50,000 at second five, so the count rises without a jump: 10,000 a second
    // up to there, then 20,000 a second, reaching 150,000 at ten.
    samples.push_back({second * 1000, second <= 5 ? 10000 * second : 50000 + 20000 * (second - 5)});
  }
  return samples;
}

}  // namespace

Q_DECLARE_METATYPE(Samples)

class TransferRateTest : public QObject {
  Q_OBJECT
 private slots:
  // The speed over the latest few seconds, and the time the rest takes at that speed.
  void speedAndTimeLeft_data() {
    QTest::addColumn<Samples>("samples");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<double>("speed");  // negative: not known yet
    QTest::addColumn<qint64>("left");   // negative: not known
    QTest::newRow("nothing in yet") << Samples{} << qint64(100000) << -1.0 << qint64(-1);
    QTest::newRow("one piece tells no speed") << Samples{{300, 8192}} << qint64(100000) << -1.0 << qint64(-1);
    // 400 ms between the two pieces gives no speed yet, while the next row's 500 ms does.
    QTest::newRow("too short a time to tell") << Samples{{0, 1000}, {400, 9000}} << qint64(100000) << -1.0
                                              << qint64(-1);
    // 25,000 bytes in half a second is 50,000 a second; the 75,000 left take 1.5 seconds, reported
    // as 2.
    QTest::newRow("half a second tells") << Samples{{0, 1000}, {500, 26000}} << qint64(101000) << 50000.0
                                         << qint64(2);
    QTest::newRow("the rest rounds up to a whole second") << Samples{{0, 1000}, {1000, 51000}} << qint64(101001)
                                                          << 50000.0 << qint64(2);
    // Averaged over the whole run the speed would be 15,000, but the latest seconds give 20,000,
    // so the 100,000 bytes still missing take 5 seconds.
    QTest::newRow("the latest seconds count, not the start") << speedingUp() << qint64(250000) << 20000.0
                                                             << qint64(5);
    QTest::newRow("without a size no time left") << Samples{{0, 1000}, {1000, 51000}} << qint64(-1) << 50000.0
                                                 << qint64(-1);
    QTest::newRow("all in") << Samples{{0, 1000}, {1000, 51000}} << qint64(51000) << 50000.0 << qint64(0);
    // No bytes arrive in two seconds, so the speed is zero and no time left can be given.
    QTest::newRow("a stalled transfer has no end in sight") << Samples{{0, 5000}, {2000, 5000}} << qint64(9000)
                                                            << 0.0 << qint64(-1);
  }
  void speedAndTimeLeft() {
    QFETCH(Samples, samples);
    QFETCH(qint64, total);
    QFETCH(double, speed);
    QFETCH(qint64, left);
    ui::TransferRate rate;
    for (const auto& [ms, bytes] : samples) rate.add(std::chrono::milliseconds(ms), bytes);
    const auto measured = rate.bytesPerSecond();
    QCOMPARE(measured.has_value(), speed >= 0);
    if (measured) QCOMPARE(*measured, speed);
    const auto secondsLeft = rate.secondsLeft(total);
    // value_or(-1) lets an absent answer match the table's negative entries.
    QCOMPARE(secondsLeft.value_or(-1), left);
  }
};

PITWRIGHT_WINDOW_TEST(TransferRateTest)
#include "transferrate_test.moc"
