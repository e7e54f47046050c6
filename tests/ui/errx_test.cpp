#include "ui/errx.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QtTest>

#include "modal.h"
#include "ui/look.h"

class ErrxTest : public QObject {
  Q_OBJECT

 private slots:
  void onlyOkClosesIt() {
    QString fixedLine, text;
    bool stayedOpen = false;
    auto answered = uitest::answerNextModal([&](QWidget* window) {
      fixedLine = window->findChild<QLabel*>("Label1")->text();
      text = window->findChild<QPlainTextEdit*>("txterror")->toPlainText();
      QTest::keyClick(window, Qt::Key_Escape);
      stayedOpen = window->isVisible();
      uitest::clickButton(window, "OK");
    });
    ui::CAllError("Unable to remove car.");
    QCOMPARE(*answered, 1);
    QCOMPARE(fixedLine, QString("Whoops... An error has occured."));
    QCOMPARE(text, QString("Unable to remove car."));
    QVERIFY(stayedOpen);
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ui::applyLook(app);
  ErrxTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "errx_test.moc"
