/*
 * Checks the status popup that ui::showStatus puts over an owner widget and ui::hideStatus
 * removes. One popup is reused for each new message; it is a frameless tool window centred on its
 * owner, a child of that owner that goes away with it, and large enough for every message's label.
 */
#include "ui/download/statuspopup.h"

#include <QApplication>
#include <QLabel>
#include <QtTest>

#include "testmain.h"
#include "ui/common/look.h"
#include "widgets.h"

namespace {
ui::StatusPopup* shownPopup() { return uitest::shownWidget<ui::StatusPopup>(); }
}  // namespace

class StatusPopupTest : public QObject {
  Q_OBJECT

 private slots:
  void showsTheMessageCentredOnItsOwner() {
    QWidget owner;
    owner.setGeometry(200, 150, 476, 287);
    owner.show();
    ui::showStatus("Contacting site...", &owner);
    ui::StatusPopup* popup = shownPopup();
    QVERIFY(popup);
    QCOMPARE(uitest::find<QLabel>(popup, "infomer")->text(), QString("Contacting site..."));
    QCOMPARE(popup->parentWidget(), &owner);
    QVERIFY(popup->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(popup->windowType(), Qt::Tool);  // no taskbar entry
    // The centre is taken from the owner's frame geometry, and one pixel of slack allows for
    // rounding when a size is odd, as with the 287 height here.
    QVERIFY(qAbs(popup->geometry().center().x() - owner.frameGeometry().center().x()) <= 1);
    QVERIFY(qAbs(popup->geometry().center().y() - owner.frameGeometry().center().y()) <= 1);

    ui::showStatus("Disconnecting...", &owner);
    // A second message reuses the same popup rather than opening another.
    QCOMPARE(shownPopup(), popup);
    QCOMPARE(uitest::find<QLabel>(popup, "infomer")->text(), QString("Disconnecting..."));
    ui::hideStatus();
    QVERIFY(!shownPopup());
    ui::hideStatus();  // already hidden: harmless
  }

  void followsANewOwner() {
    auto* first = new QWidget;
    first->show();
    ui::showStatus("Requesting data...", first);
    // As a child of the owner, the popup is deleted along with it, so the hideStatus that follows
    // has to cope with a popup that is already gone.
    delete first;  // takes its popup along
    QVERIFY(!shownPopup());
    ui::hideStatus();
    QWidget second;
    second.show();
    ui::showStatus("Retrieving response...", &second);
    QVERIFY(shownPopup());
    QCOMPARE(shownPopup()->parentWidget(), &second);
    ui::hideStatus();
  }

  void everyMessageFits() {
    QWidget owner;
    for (const char* text : {"Contacting site...", "Connecting to site...", "Requesting data...",
                             "Retrieving response...", "Disconnecting..."}) {
      ui::showStatus(text, &owner);
      QLabel* label = uitest::find<QLabel>(shownPopup(), "infomer");
      // A size hint within the label's actual size means the text is not clipped; the text itself
      // is the failure message, naming the one that failed.
      QVERIFY2(label->sizeHint().width() <= label->width(), text);
      QVERIFY2(label->sizeHint().height() <= label->height(), text);
    }
    ui::hideStatus();
  }
};

PITWRIGHT_WINDOW_TEST(StatusPopupTest)

#include "statuspopup_test.moc"
