/*
 * Checks that the error window from ui::showError shows its message in the txterror box, has no
 * close button, stays open after Escape and closes through OK.
 */
#include "ui/errx.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QtTest>

#include "modal.h"
#include "testmain.h"
#include "ui/look.h"

class ErrxTest : public QObject {
  Q_OBJECT

 private slots:
  void onlyOkClosesIt() {
    QString text;
    bool stayedOpen = false, closeBox = true;
    auto answered = uitest::answerNextModal([&](QWidget* window) {
      closeBox = window->windowFlags() & Qt::WindowCloseButtonHint;
      text = window->findChild<QPlainTextEdit*>("txterror")->toPlainText();
      QTest::keyClick(window, Qt::Key_Escape);
      // Checked right after Escape: the window still being visible means Escape did not close it,
      // so OK is then needed to end the modal.
      stayedOpen = window->isVisible();
      uitest::clickButton(window, "OK");
    });
    ui::showError("Unable to remove car.");
    QCOMPARE(*answered, 1);
    QVERIFY(!closeBox);
    QCOMPARE(text, QString("Unable to remove car."));
    QVERIFY(stayedOpen);
  }
};

PITWRIGHT_WINDOW_TEST(ErrxTest)

#include "errx_test.moc"
