// Starting with no prefix named: the game's prefix is found in a home folder laid out as the
// usual Wine front ends lay theirs out, chosen among several, or reported missing.
#include "ui/prefixes.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "dialogs.h"
#include "gameprefix.h"
#include "platform/wineprefix.h"
#include "support/fakehome.h"
#include "ui/look.h"
#include "ui/advert.h"
#include "ui/main.h"
#include "ui/messages.h"

namespace {

namespace fs = std::filesystem;
using testsupport::FakeHome;
using uitest::listed;

// The game folder the real hive names, inside `prefix`, holding one car per code.
void addCars(const fs::path& prefix, const QStringList& codes) {
  const fs::path game = prefix / "drive_c" / "Program Files (x86)" / "EA GAMES" / "Need For Speed High Stakes";
  for (const QString& code : codes) {
    testsupport::makeTree(game, {{"Data/Cars/" + code.toStdString() + "/car.viv", "viv"}});
  }
}

// Lutris keeps a game's prefix in ~/Games and names it in the game's file.
fs::path lutrisPrefix(const FakeHome& home, const std::string& slug) {
  const fs::path prefix = home.gamePrefix("Games/" + slug);
  home.write(".config/lutris/games/" + slug + "-1700000000.yml",
             "game:\n  exe: " + prefix.string() + "/drive_c/nfshs.exe\n  prefix: " + prefix.string() + "\nrunner: wine\n");
  return prefix;
}

}  // namespace

class PrefixesTest : public QObject {
  Q_OBJECT

 private slots:
  // Each test starts as the program does: no prefix named.
  void init() { platform::setWinePrefix({}); }

  void startupUsesTheOnlyPrefixFound() {
    FakeHome home;
    home.otherPrefix(".wine");
    const fs::path prefix = lutrisPrefix(home, "need-for-speed-high-stakes");
    addCars(prefix, {"NSX1", "F355"});
    auto asked = uitest::answerNextModal([](QWidget* modal) { modal->close(); });
    ui::main window;
    QVERIFY(window.Form_Load());
    QCOMPARE(*asked, 0);
    QCOMPARE(platform::winePrefix(), prefix);
    QCOMPARE(window.NFSHSDir, testsupport::kFixtureInstallPath + "\\");
    QCOMPARE(listed(window.lstCars), (QStringList{"F355", "NSX1"}));
  }

  void severalPrefixesAreChosenFrom_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("row");
    QTest::newRow("OK on the first") << "ok" << 0;
    QTest::newRow("OK on the second") << "ok" << 1;
    QTest::newRow("double-click on the second") << "double-click" << 1;
    QTest::newRow("Enter in the list") << "enter" << 1;
  }
  void severalPrefixesAreChosenFrom() {
    QFETCH(QString, how);
    QFETCH(int, row);
    FakeHome home;
    const fs::path first = home.gamePrefix(".local/share/bottles/bottles/NFS");
    const fs::path second = home.gamePrefix(".var/app/com.usebottles.bottles/data/bottles/bottles/NFS-Flatpak");
    addCars(first, {"AAA1"});
    addCars(second, {"BBB2"});
    QStringList shown;
    QString title;
    auto answered = uitest::answerDialog<ui::prefixes>([&](ui::prefixes* dialog) {
      shown = listed(dialog->lstPrefixes);
      title = dialog->windowTitle();
      QListWidget* list = dialog->lstPrefixes;
      list->setCurrentRow(row);
      if (how == "ok") {
        QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
      } else if (how == "double-click") {
        const QPoint centre = list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
      } else {
        QTest::keyClick(list, Qt::Key_Return);
      }
    });
    ui::main window;
    QVERIFY(window.Form_Load());
    QCOMPARE(*answered, 1);
    QCOMPARE(title, QString("Choose Wine Prefix"));
    const QString game = QString::fromStdString(testsupport::kFixtureInstallPath);
    QCOMPARE(shown, (QStringList{"~/.local/share/bottles/bottles/NFS\n      " + game,
                                 "~/.var/app/com.usebottles.bottles/data/bottles/bottles/NFS-Flatpak\n      " + game}));
    QCOMPARE(platform::winePrefix(), row == 0 ? first : second);
    QCOMPARE(listed(window.lstCars), QStringList{row == 0 ? "AAA1" : "BBB2"});
  }

  void cancelEndsTheProgramWithoutAWord_data() {
    QTest::addColumn<int>("way");
    QTest::newRow("Cancel clicked") << 0;
    QTest::newRow("Enter on Cancel") << 1;
    QTest::newRow("Escape") << 2;
  }
  // Nothing of the program shows before the player has chosen: no banner, no main window.
  void cancelEndsTheProgramWithoutAWord() {
    QFETCH(int, way);
    FakeHome home;
    home.gamePrefix(".PlayOnLinux/wineprefix/NFS1");
    home.gamePrefix(".PlayOnLinux/wineprefix/NFS2");
    QStringList shownMeanwhile;
    auto answered = uitest::answerDialog<ui::prefixes>([&](ui::prefixes* dialog) {
      for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != dialog && window->isVisible()) shownMeanwhile << window->objectName();
      }
      if (way == 1) {
        dialog->cmdCancel->setFocus();
        QTest::keyClick(dialog->cmdCancel, Qt::Key_Return);
      } else if (way == 2) {
        QTest::keyClick(dialog->lstPrefixes, Qt::Key_Escape);
      } else {
        QTest::mouseClick(dialog->cmdCancel, Qt::LeftButton);
      }
    });
    ui::main window;
    QVERIFY(!window.Form_Load());
    QCOMPARE(*answered, 1);
    QCOMPARE(shownMeanwhile, QStringList());
    // No banner was made, so there is no fetch of it to wait for on the way out.
    QVERIFY(!window.banner);
    QVERIFY(!platform::winePrefixGiven());
    // Nothing else comes up: no error window for a choice the player made.
    auto more = uitest::answerNextModal([](QWidget* modal) { modal->close(); });
    QTest::qWait(100);
    QCOMPARE(*more, 0);
    QVERIFY(!window.isVisible());
  }

  void noPrefixWithTheGameNamesThePlacesSearched() {
    FakeHome home;
    home.otherPrefix(".wine");
    home.otherPrefix("Games/other");
    auto message = uitest::expectError();
    ui::main window;
    QVERIFY(!window.Form_Load());
    QCOMPARE(*message, QString("NFS:HS is not installed on your computer.\n"
                               "Searched ~/.wine, Lutris, Bottles, PlayOnLinux and Steam; name the game's Wine "
                               "prefix with --prefix."));
    QVERIFY(!window.isVisible());
  }

  // --prefix and WINEPREFIX win over the search, even where they do not hold the game.
  void aNamedPrefixIsUsedAsItIs_data() {
    QTest::addColumn<bool>("byOption");
    QTest::newRow("--prefix") << true;
    QTest::newRow("WINEPREFIX") << false;
  }
  void aNamedPrefixIsUsedAsItIs() {
    QFETCH(bool, byOption);
    FakeHome home;
    lutrisPrefix(home, "a");
    lutrisPrefix(home, "b");
    const fs::path named = home.otherPrefix("named");
    platformtest::ScopedEnv env("WINEPREFIX", byOption ? std::nullopt : std::optional<std::string>(named.string()));
    if (byOption) platform::setWinePrefix(named);
    auto message = uitest::expectError();
    ui::main window;
    QVERIFY(!window.Form_Load());
    QCOMPARE(*message, QString(ui::messages::kNotInstalled));
    QCOMPARE(platform::winePrefix(), named);
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ui::applyLook(app);
  PrefixesTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "prefixes_test.moc"
