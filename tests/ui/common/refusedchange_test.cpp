// A change to the game folder that the system does not allow, as for a game under Program Files
// on Windows: the player is told which folder and what to do, and where starting again as
// administrator may help, that is offered instead. Here, on Linux, each window meets a folder or
// file that the tests' user may not change (for root, one with the immutable attribute).
#include "ui/common/refusedchange.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>

#include "dialogs.h"
#include "gamefolder.h"
#include "support/carfile.h"
#include "support/readonly.h"
#include "support/snapshot.h"
#include "testmain.h"
#include "ui/cars/addcardialog.h"
#include "ui/cars/removecardialog.h"
#include "ui/common/messages.h"
#include "ui/common/paths.h"
#include "ui/groups/activegroupdialog.h"
#include "ui/groups/addgroupdialog.h"
#include "widgets.h"

namespace {

namespace fs = std::filesystem;
namespace messages = ui::messages;
using testsupport::makeTree;

// Runs a command in its window, on the game folder's path text; gives the error window's text.
using Command = std::function<QString(const std::string& game, const fs::path& folder)>;

QString pressed(QPushButton* button) {
  const auto error = uitest::expectError();
  QTest::mouseClick(button, Qt::LeftButton);
  return *error;
}

QString removeCar(const std::string& game, const fs::path&) {
  ui::RemoveCarDialog dialog(game, "NSX1", "Acura NSX", nullptr);
  dialog.show();
  return pressed(uitest::find<QPushButton>(dialog, "cmdremove"));
}

QString addCar(const std::string& game, const fs::path& folder) {
  ui::AddCarDialog dialog(game, nullptr);
  dialog.show();
  uitest::find<QLineEdit>(dialog, "txtcarname")->setText("Lotus Elise");
  uitest::find<QLineEdit>(dialog, "txtcodename")->setText("ELIS");
  uitest::find<QLineEdit>(dialog, "txtVIVFile")->setText(QString::fromStdString((folder / "elise.viv").string()));
  return pressed(uitest::find<QPushButton>(dialog, "cmdadd"));
}

QString addGroup(const std::string& game, const fs::path&) {
  ui::AddGroupDialog dialog(game, nullptr);
  dialog.show();
  uitest::find<QLineEdit>(dialog, "txtcarname")->setText("Rally");
  return pressed(uitest::find<QPushButton>(dialog, "cmdadd"));
}

QString setActiveGroup(const std::string& game, const fs::path&) {
  ui::ActiveGroupDialog dialog(game, nullptr);
  if (!dialog.fill()) return "<no groups>";
  dialog.show();
  uitest::find<QListWidget>(dialog, "lstgrps")->setCurrentRow(1);
  return pressed(uitest::find<QPushButton>(dialog, "cmdCancel"));  // "Set Active Group"
}

}  // namespace

Q_DECLARE_METATYPE(Command)

class RefusedChangeTest : public QObject {
  Q_OBJECT

 private slots:
  void wordsTheReport_data() {
    QTest::addColumn<QString>("refused");
    QTest::addColumn<bool>("mayElevate");
    QTest::addColumn<bool>("offers");
    QTest::addColumn<QString>("secondLine");  // %1: the place as the player reads it
    QTest::newRow("another cause") << "" << true << false << "";
    QTest::newRow("administrator may change it") << "/games/nfshs/Data/Cars" << true << true
                                                 << messages::kChangeNeedsAdministrator;
#ifdef _WIN32
    const char* const refusedLine = messages::kChangeRefusedWindows;
#else
    const char* const refusedLine = messages::kChangeRefused;
#endif
    QTest::newRow("nobody here may") << "/games/nfshs/Data/groups.txt" << false << false << refusedLine;
  }
  void wordsTheReport() {
    QFETCH(QString, refused);
    QFETCH(bool, mayElevate);
    QFETCH(bool, offers);
    QFETCH(QString, secondLine);
    const QString failed = messages::kRemoveCarFailed;
    const ui::RefusalReport report = ui::refusalReport(failed, refused.toStdString(), mayElevate);
    QCOMPARE(report.offersAdministrator, offers);
    const QString shown = ui::shownPath(refused.toStdString());
    QCOMPARE(report.text, secondLine.isEmpty() ? failed : failed + "\n" + secondLine.arg(shown));
    if (!refused.isEmpty()) QVERIFY(report.text.contains(shown));
  }

  void namesTheFolderThatRefused_data() {
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("locked");  // below the game folder
    QTest::addColumn<QString>("failed");  // the command's own message
    QTest::newRow("Remove Car") << Command(removeCar) << "Data/Cars" << messages::kRemoveCarFailed;
    QTest::newRow("Add Car") << Command(addCar) << "Data/Cars" << messages::kAddCarFailed;
    QTest::newRow("Add Group") << Command(addGroup) << "Data" << messages::kAddGroupFailed;
    QTest::newRow("Set Active Group") << Command(setActiveGroup) << "Data/groups.txt" << messages::kSetGroupFailed;
  }
  void namesTheFolderThatRefused() {
    QFETCH(Command, command);
    QFETCH(QString, locked);
    QFETCH(QString, failed);
    uitest::GameFolder game;
    makeTree(game.game, {{"Data/groups.txt", " 1\r\n 2\r\nDefault\r\nDEFAULT\r\nClassics\r\nCAR1\r\n"},
                         {"Data/Cars/NSX1/car.viv", "nsx"},
                         {"Data/Cars/NSX1/id.txt", "Acura NSX\r\n"},
                         {"Data/CAR1/Traffic/", ""}});
    makeTree(game.dir.path() / "down", {{"elise.viv", testsupport::makeCarFile("elise")}});
    testsupport::Unwritable unwritable(game.game / locked.toStdString());
    if (!unwritable.ok()) QSKIP("nothing here refuses a change (no immutable attribute, or Windows)");
    const auto before = testsupport::snapshot(game.game);
    const auto asked = uitest::answerQuestions(QMessageBox::Yes);

    const QString error = command(game.text(), game.dir.path() / "down");

    std::string place = game.text() + locked.toStdString();
    std::replace(place.begin(), place.end(), '/', '\\');
    QCOMPARE(error, failed + "\n" + QString(messages::kChangeRefused).arg(ui::shownPath(place)));
    // The folder as the player finds it in a file manager.
    QVERIFY(error.contains(QString::fromStdString((game.game / locked.toStdString()).string())));
    // Starting again as administrator would change nothing here: it is not offered.
    QVERIFY(asked->isEmpty());
    QVERIFY(testsupport::snapshot(game.game) == before);
  }
};

PITWRIGHT_WINDOW_TEST(RefusedChangeTest)

#include "refusedchange_test.moc"
