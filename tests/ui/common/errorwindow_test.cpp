#include "ui/common/errorwindow.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QtTest>

#include "modal.h"
#include "testmain.h"
#include "widgets.h"
#include "ui/common/look.h"

class ErrxTest : public QObject {
  Q_OBJECT

 private slots:
  // No close box: OK closes it, and Enter or Escape press OK.
  void okEnterOrEscapeCloseIt_data() {
    QTest::addColumn<int>("key");  // 0: a click on OK
    QTest::newRow("OK") << 0;
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
  }
  void okEnterOrEscapeCloseIt() {
    QFETCH(int, key);
    QString text;
    bool closeBox = true, closed = false;
    auto answered = uitest::answerNextModal([&](QWidget* window) {
      closeBox = window->windowFlags() & Qt::WindowCloseButtonHint;
      text = uitest::find<QPlainTextEdit>(window, "txterror")->toPlainText();
      if (key == 0) {
        uitest::clickButton(window, "OK");
      } else {
        QTest::keyClick(window, Qt::Key(key));
      }
      closed = !window->isVisible();
      if (!closed) uitest::clickButton(window, "OK");  // so that a failure does not hang
    });
    // Returns only once the window has closed.
    ui::showError("Unable to remove car.");
    QCOMPARE(*answered, 1);
    QVERIFY(closed);
    QVERIFY(!closeBox);
    QCOMPARE(text, QString("Unable to remove car."));
  }
};

PITWRIGHT_WINDOW_TEST(ErrxTest)

#include "errorwindow_test.moc"
