/*
 * Tests the About window through its widgets, driving it with QTest clicks, key presses and
 * pointer moves, then reading back labels, positions and grabbed pixels. Each slot builds its own
 * window and passes it the test object's dragStarted flag, which the window writes to, so a
 * gesture started in one window can still be checked after that window is gone. init clears the
 * flag and the application version before every slot. Two slots open the window from a main
 * window's Help action and handle it inside uitest::answerDialog, and each _data slot feeds rows
 * to the slot of the same name.
 */
#include "ui/help/aboutdialog.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <chrono>
#include <filesystem>

#include "dialogs.h"
#include "gameprefix.h"
#include "platform/config.h"
#include "platform/environment.h"
#include "platform/process.h"
#include "support/recorder.h"
#include "support/run.h"
#include "testmain.h"
#include "ui/common/look.h"
#include "ui/main/mainwindow.h"
#include "widgets.h"

namespace {

// Twips in the window, as a pointer position in pixels.
QPoint pointer(int x, int y) { return {ui::px(x), ui::px(y)}; }

// Presses and then releases the left button at (5, 5) inside Image1, so the icon gets a whole
// click. The position is in the label's own pixels, not twips.
void pressIcon(ui::AboutDialog& window, Qt::KeyboardModifiers held) {
  QTest::mousePress(uitest::find<QLabel>(window, "Image1"), Qt::LeftButton, held, QPoint(5, 5));
  QTest::mouseRelease(uitest::find<QLabel>(window, "Image1"), Qt::LeftButton, held, QPoint(5, 5));
}

}  // namespace

class AboutTest : public QObject {
  Q_OBJECT

 private:
  // The gesture's state, as the main window keeps it for the About windows it opens.
  bool dragStarted = false;

 private slots:
  // QtTest calls init before each slot, so a gesture started in one slot cannot carry over into
  // the next.
  void init() {
    dragStarted = false;
    QCoreApplication::setApplicationVersion(QString());
  }

  void opensModalFromTheHelpMenu() {
    uitest::GamePrefix game;
    ui::MainWindow program;
    QVERIFY(program.load());
    QString shown;
    QWidget* owner = nullptr;
    // The handler runs while the modal window is open and ends it with Command1. The count that
    // answerDialog returns must be 1, which shows the menu action opened the About window once.
    auto answered = uitest::answerDialog<ui::AboutDialog>([&](ui::AboutDialog* window) {
      shown = uitest::find<QLabel>(window, "lblver")->text();
      owner = window->parentWidget();
      QVERIFY(window->isModal());
      // The Picture1 panel starts hidden. Only a press on the icon in the top-left corner reveals
      // it.
      QVERIFY(!uitest::find<QFrame>(window, "Picture1")->isVisible());
      uitest::find<QPushButton>(window, "Command1")->click();
    });
    uitest::find<QAction>(program, "mnuabout")->trigger();
    QCOMPARE(*answered, 1);
    QCOMPARE(owner, &program);
    // The expected line is built from major, minor and revision. For example, 1.4.0 gives "Version
    // 1.4.0".
    const platform::Version built = platform::programVersion();
    QCOMPARE(shown, QString("Version %1.%2.%3").arg(built.major).arg(built.minor).arg(built.revision));
  }

  // One version: About shows what the program's --version prints.
  void versionLineIsTheOneTheProgramPrints() {
    // Runs the built program with --version from the current directory and captures its standard
    // output. A non-zero status fails at once.
    const testsupport::ProcessResult run =
        testsupport::runProcess(PITWRIGHT_PROGRAM, {"--version"}, std::filesystem::current_path());
    QCOMPARE(run.status, 0);
    const QString printed = QString::fromStdString(run.out).trimmed();
    QVERIFY2(printed.startsWith("Pitwright "), qPrintable(printed));
    ui::AboutDialog window(nullptr, dragStarted);
    // mid(10) drops the ten characters of "Pitwright " checked just above. So a printed "Pitwright
    // 1.4.0" must show as "Version 1.4.0".
    QCOMPARE(uitest::find<QLabel>(window, "lblver")->text(), "Version " + printed.mid(10));
  }

  void controlsStandWhereDesigned() {
    ui::AboutDialog window(nullptr, dragStarted);
    // The geometry is given in twips through ui::px, while iconLeft and iconTop report the same
    // place in twips: 3780 across and 120 down.
    QCOMPARE(uitest::find<QLabel>(window, "Image1")->geometry(),
             QRect(ui::px(3780), ui::px(120), ui::px(510), ui::px(510)));
    QCOMPARE(window.iconLeft(), 3780);
    QCOMPARE(window.iconTop(), 120);
    // Image2 and its pixmap are both 180 by 120 plain pixels, so the picture is shown at its own
    // size.
    QCOMPARE(uitest::find<QLabel>(window, "Image2")->size(), QSize(180, 120));
    QCOMPARE(uitest::find<QLabel>(window, "Image2")->pixmap().size(), QSize(180, 120));
    QVERIFY(!uitest::find<QLabel>(window, "Image1")->pixmap().isNull());
    // With no title hint the window has no title bar, which is what the light edge in
    // lightEdgeInsideTheClientArea makes up for.
    QVERIFY(!(window.windowFlags() & Qt::WindowTitleHint));
  }

  // Escape closes it as Close does; so does Enter on Close.
  void enterOnCloseAndEscapeCloseIt() {
    ui::AboutDialog window(nullptr, dragStarted);
    window.show();
    // The wait lets the window be exposed before focus is set, so the key click reaches Command1.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    uitest::find<QPushButton>(window, "Command1")->setFocus();
    QTest::keyClick(uitest::find<QPushButton>(window, "Command1"), Qt::Key_Escape);
    QVERIFY(!window.isVisible());
    // Shown a second time, so the Return check starts from a visible window.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    uitest::find<QPushButton>(window, "Command1")->setFocus();
    QTest::keyClick(uitest::find<QPushButton>(window, "Command1"), Qt::Key_Return);
    QVERIFY(!window.isVisible());
  }

  // Without a title bar, a light one-pixel edge inside the client area sets the black window off
  // from the black main window; the client area keeps its size.
  void lightEdgeInsideTheClientArea() {
    ui::AboutDialog window(nullptr, dragStarted);
    // The size is the client area in pixels. The edge is drawn inside it, so the size stays the
    // same.
    QCOMPARE(window.size(), QSize(295, 211));
    QPalette black = window.palette();  // black, however the look resolves it
    black.setColor(QPalette::Window, Qt::black);
    window.setPalette(black);
    // grab paints the widget into a pixmap, so the test sees its own drawing without a screen
    // capture.
    const QImage drawn = window.grab().toImage();
    const int right = drawn.width() - 1, bottom = drawn.height() - 1;
    // Seven points are checked: the four corners and the middles of the top, left and right sides.
    // Each must have a lightness above 150 on the 0 to 255 scale, and a failure names the point.
    for (const QPoint edge : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom),
                              QPoint(right / 2, 0), QPoint(0, bottom / 2), QPoint(right, bottom / 2)}) {
      QVERIFY2(QColor(drawn.pixel(edge)).lightness() > 150, qPrintable(QString("%1,%2").arg(edge.x()).arg(edge.y())));
    }
    // Just inside the edge the window is black.
    QCOMPARE(QColor(drawn.pixel(1, bottom / 2)), QColor(Qt::black));
  }

  // Each row pairs a link label with the address it must open. Label9 opens carsite3 plus
  // "/toolstore", and Label4 opens "mailto:" plus authormail, both taken from platform::config.
  void linksOpenTheToolStoreAndTheMail_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("address");
    const auto& config = platform::config();
    QTest::newRow("website") << "Label9" << QString::fromStdString(config.carsite3 + "/toolstore");
    QTest::newRow("email") << "Label4" << QString::fromStdString("mailto:" + config.authormail);
  }
  void linksOpenTheToolStoreAndTheMail() {
    QFETCH(QString, link);
    QFETCH(QString, address);
    // opener records the xdg-open call that the click makes. QVERIFY(call) fails when none
    // arrives, and the call's first argument must be the address.
    testsupport::Recorder opener("xdg-open");
    ui::AboutDialog window(nullptr, dragStarted);
    QTest::mouseClick(uitest::find<QLabel>(window, link), Qt::LeftButton);
    const auto call = opener.waitForCall();
    QVERIFY(call);
    QVERIFY(!call->empty());
    QCOMPARE(QString::fromStdString((*call)[0]), address);
  }

  // Only Shift and Ctrl together start the gesture. Adding Alt, or holding either key alone, does
  // not.
  void dragStartsWithShiftAndCtrlOnly_data() {
    QTest::addColumn<int>("held");
    QTest::addColumn<bool>("starts");
    QTest::newRow("Shift+Ctrl") << int(Qt::ShiftModifier | Qt::ControlModifier) << true;
    QTest::newRow("Shift+Ctrl+Alt") << int(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier) << false;
    QTest::newRow("Shift") << int(Qt::ShiftModifier) << false;
    QTest::newRow("Ctrl") << int(Qt::ControlModifier) << false;
    QTest::newRow("none") << int(Qt::NoModifier) << false;
  }
  void dragStartsWithShiftAndCtrlOnly() {
    QFETCH(int, held);
    QFETCH(bool, starts);
    ui::AboutDialog window(nullptr, dragStarted);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // This move comes before any press, so it shows that the icon does not follow the pointer yet.
    QTest::mouseMove(&window, pointer(1500, 1500));
    QCOMPARE(window.iconLeft(), 3780);  // nothing follows the pointer before the gesture
    pressIcon(window, Qt::KeyboardModifiers(held));
    QCOMPARE(dragStarted, starts);
    // After the gesture starts, the icon's top-left follows the pointer in twips: (1500, 1200)
    // gives iconLeft 1500 and iconTop 1200. Otherwise it stays at 3780, 120.
    QTest::mouseMove(&window, pointer(1500, 1200));
    QCOMPARE(window.iconLeft(), starts ? 1500 : 3780);
    QCOMPARE(window.iconTop(), starts ? 1200 : 120);
    QCOMPARE(uitest::find<QLabel>(window, "Image1")->pos(), starts ? pointer(1500, 1200) : pointer(3780, 120));
  }

  // The rows place the corner bounds between 59 and 60 across and between 5 and 6 down, in twips.
  // So (59, 5) reveals the panel and (60, 5) does not.
  void panelShowsOnlyFromTheCorner_data() {
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<bool>("revealed");
    QTest::newRow("59, 5") << 59 << 5 << true;
    QTest::newRow("0, 0") << 0 << 0 << true;
    QTest::newRow("60, 5") << 60 << 5 << false;
    QTest::newRow("59, 6") << 59 << 6 << false;
    QTest::newRow("designed place") << 3780 << 120 << false;
  }
  void panelShowsOnlyFromTheCorner() {
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(bool, revealed);
    ui::AboutDialog window(nullptr, dragStarted);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // moveIcon sets the icon's place in twips directly, with no gesture needed.
    window.moveIcon(left, top);
    pressIcon(window, Qt::NoModifier);  // no keys needed once the icon is in the corner
    QCOMPARE(uitest::find<QFrame>(window, "Picture1")->isVisible(), revealed);
    // The panel and the icon swap: when the panel shows, Image1 hides.
    QCOMPARE(uitest::find<QLabel>(window, "Image1")->isVisible(), !revealed);
    // The revealed panel stands at the left edge, 60 twips down.
    if (revealed) QCOMPARE(uitest::find<QFrame>(window, "Picture1")->pos(), QPoint(0, ui::px(60)));
  }

  void carPictureSaysHi() {
    ui::AboutDialog window(nullptr, dragStarted);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.moveIcon(0, 0);
    pressIcon(window, Qt::NoModifier);
    QVERIFY(uitest::find<QFrame>(window, "Picture1")->isVisible());
    // answerQuestions collects each message box shown after it. Exactly one must follow the click
    // on Image2, with text "HI" and title "Pitwright".
    auto asked = uitest::answerQuestions();
    QTest::mouseClick(uitest::find<QLabel>(window, "Image2"), Qt::LeftButton);
    QCOMPARE(asked->size(), 1);
    QCOMPARE(asked->front().text, QString("HI"));
    QCOMPARE(asked->front().title, QString("Pitwright"));
  }

  // The main window keeps the gesture: started in one About window from the Help menu, it holds
  // in the next one, where the icon follows the pointer without the keys.
  void mainWindowKeepsTheGesture() {
    uitest::GamePrefix game;
    ui::MainWindow program;
    QVERIFY(program.load());
    QList<QPoint> iconAt;
    // Presses the icon, then moves the pointer to (x, y) in twips: a place of its own each time,
    // since a pointer that stays where it was sends no move.
    auto pressAndMove = [&](ui::MainWindow& opener, Qt::KeyboardModifiers held, int x, int y) {
      // Each call opens a fresh About window from the opener's Help action. It records where the
      // icon ended up, then closes the window with Command1.
      auto answered = uitest::answerDialog<ui::AboutDialog>([&](ui::AboutDialog* window) {
        QVERIFY(QTest::qWaitForWindowExposed(window));
        pressIcon(*window, held);
        QTest::mouseMove(window, pointer(x, y));
        iconAt << QPoint(window->iconLeft(), window->iconTop());
        uitest::find<QPushButton>(window, "Command1")->click();
      });
      uitest::find<QAction>(opener, "mnuabout")->trigger();
      QCOMPARE(*answered, 1);
    };
    // The first window starts the gesture with Shift and Ctrl. The second, pressed with no keys,
    // still moves its icon to (900, 1800) only because program kept the flag.
    pressAndMove(program, Qt::ShiftModifier | Qt::ControlModifier, 600, 1500);
    pressAndMove(program, Qt::NoModifier, 900, 1800);
    QCOMPARE(iconAt, (QList<QPoint>{{600, 1500}, {900, 1800}}));
    // Another main window starts without it.
    ui::MainWindow another;
    QVERIFY(another.load());
    // The new main window has not started the gesture, so the icon keeps its designed place of
    // 3780, 120.
    pressAndMove(another, Qt::NoModifier, 1200, 2100);
    QCOMPARE(iconAt.last(), QPoint(3780, 120));
  }


  void draggingOutlivesTheWindow() {
    {
      ui::AboutDialog window(nullptr, dragStarted);
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(QTest::qWaitForWindowExposed(&window));
      // Shift and Ctrl start the gesture. The move to (30, 0) twips puts the icon inside the
      // corner bounds, so the plain press after it reveals the panel.
      pressIcon(window, Qt::ShiftModifier | Qt::ControlModifier);
      QTest::mouseMove(&window, pointer(30, 0));
      pressIcon(window, Qt::NoModifier);
      QVERIFY(uitest::find<QFrame>(window, "Picture1")->isVisible());
      uitest::find<QPushButton>(window, "Command1")->click();
      QVERIFY(!window.isVisible());
    }
    // The window was destroyed at the end of the block, yet the flag it wrote stays set.
    QVERIFY(dragStarted);
    // The new window gets the set flag, so it starts in the designed state but its icon follows
    // the pointer with no keys held.
    ui::AboutDialog window(nullptr, dragStarted);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Designed state again, and the icon follows the pointer without the keys.
    QVERIFY(!uitest::find<QFrame>(window, "Picture1")->isVisible());
    QCOMPARE(uitest::find<QLabel>(window, "Image1")->pos(), pointer(3780, 120));
    QTest::mouseMove(&window, pointer(600, 1500));
    QCOMPARE(uitest::find<QLabel>(window, "Image1")->pos(), pointer(600, 1500));
    // Over the icon the position is the icon's own inside: it jumps toward the corner.
    QTest::mouseMove(uitest::find<QLabel>(window, "Image1"), QPoint(6, 4));
    // These values fit the label-relative (6, 4) pixels being read as twips from the window's
    // corner, at 15 twips a pixel: 90 and 60.
    QCOMPARE(window.iconLeft(), 90);
    QCOMPARE(window.iconTop(), 60);
  }
};

PITWRIGHT_WINDOW_TEST(AboutTest)
#include "aboutdialog_test.moc"
