// Every window of the program: captions fit with the fonts this machine has, and a screen reader
// can name every box and button.
#include <functional>
#include <memory>

#include <QApplication>
#include <QtTest>

#include "captions.h"
#include "gameprefix.h"
#include "ui/activegrps.h"
#include "ui/addcar.h"
#include "ui/addgrps.h"
#include "ui/errx.h"
#include "ui/look.h"
#include "ui/main.h"
#include "ui/removecar.h"

using WindowMaker = std::function<std::unique_ptr<QWidget>(ui::main&)>;
// Lets the std::function ride in a QTest data column and come back out through QFETCH.
Q_DECLARE_METATYPE(WindowMaker)

class CaptionsTest : public QObject {
  Q_OBJECT

 private:
  // Both slots share these rows. Each row builds one window from the running ui::main. The "main"
  // row returns null so that the main window itself is checked, and errx is built without a
  // parent.
  static void addWindows() {
    QTest::addColumn<WindowMaker>("make");
    QTest::newRow("main") << WindowMaker([](ui::main&) { return std::unique_ptr<QWidget>(); });
    QTest::newRow("addcar") << WindowMaker([](ui::main& m) { return std::make_unique<ui::addcar>(m); });
    QTest::newRow("removecar") << WindowMaker([](ui::main& m) { return std::make_unique<ui::removecar>(m); });
    QTest::newRow("addgrps") << WindowMaker([](ui::main& m) { return std::make_unique<ui::addgrps>(m); });
    QTest::newRow("activegrps") << WindowMaker([](ui::main& m) { return std::make_unique<ui::activegrps>(m); });
    QTest::newRow("errx") << WindowMaker([](ui::main&) { return std::make_unique<ui::errx>(nullptr); });
  }

 private slots:
  void captionsFit() {
    QFETCH(WindowMaker, make);
    // Declared first, the game prefix is built before ui::main and destroyed after it; the dialog,
    // declared last, is destroyed before the main window it was built from.
    uitest::GamePrefix game;
    ui::main program;
    const auto dialog = make(program);
    // A null result from the row's maker means the main window is checked.
    uitest::verifyCaptionsFit(dialog ? dialog.get() : &program);
  }
  void captionsFit_data() { addWindows(); }

  void everyControlHasAName() {
    QFETCH(WindowMaker, make);
    uitest::GamePrefix game;
    ui::main program;
    const auto dialog = make(program);
    uitest::verifyAccessibleNames(dialog ? dialog.get() : &program);
  }
  void everyControlHasAName_data() { addWindows(); }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ui::applyLook(app);
  CaptionsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "captions_test.moc"
