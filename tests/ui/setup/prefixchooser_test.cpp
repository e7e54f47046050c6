// Starting with no prefix named: the game's prefix is found in a home folder laid out as the
// usual Wine front ends lay theirs out, chosen among several, or reported missing.
#include "ui/setup/prefixchooser.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <sys/stat.h>

#include "dialogs.h"
#include "gameprefix.h"
#include "platform/config.h"
#include "platform/winehive.h"
#include "platform/wineprefix.h"
#include "support/fakehome.h"
#include "testmain.h"
#include "ui/common/look.h"
#include "ui/banner/adbanner.h"
#include "ui/main/mainwindow.h"
#include "ui/common/messages.h"
#include "widgets.h"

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

// Forgets the prefix a test had remembered, while the test's home still stands.
struct ForgetPrefix {
  ~ForgetPrefix() { platform::writeUserSetting("prefix", ""); }
};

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
    ui::MainWindow window;
    QVERIFY(window.load());
    QCOMPARE(*asked, 0);
    QCOMPARE(platform::winePrefix(), prefix);
    QCOMPARE(window.gameFolder(), testsupport::kFixtureInstallPath + "\\");
    QCOMPARE(listed(uitest::find<QListWidget>(window, "lstCars")), (QStringList{"F355", "NSX1"}));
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
    auto answered = uitest::answerDialog<ui::PrefixChooser>([&](ui::PrefixChooser* dialog) {
      shown = listed(uitest::find<QListWidget>(dialog, "lstPrefixes"));
      title = dialog->windowTitle();
      QListWidget* list = uitest::find<QListWidget>(dialog, "lstPrefixes");
      list->setCurrentRow(row);
      if (how == "ok") {
        QTest::mouseClick(uitest::find<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
      } else if (how == "double-click") {
        const QPoint centre = list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
      } else {
        QTest::keyClick(list, Qt::Key_Return);
      }
    });
    ui::MainWindow window;
    QVERIFY(window.load());
    QCOMPARE(*answered, 1);
    QCOMPARE(title, QString("Choose Wine Prefix"));
    const QString game = QString::fromStdString(testsupport::kFixtureInstallPath);
    QCOMPARE(shown, (QStringList{"~/.local/share/bottles/bottles/NFS\n      " + game,
                                 "~/.var/app/com.usebottles.bottles/data/bottles/bottles/NFS-Flatpak\n      " + game}));
    QCOMPARE(platform::winePrefix(), row == 0 ? first : second);
    QCOMPARE(listed(uitest::find<QListWidget>(window, "lstCars")), QStringList{row == 0 ? "AAA1" : "BBB2"});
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
    auto answered = uitest::answerDialog<ui::PrefixChooser>([&](ui::PrefixChooser* dialog) {
      for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != dialog && window->isVisible()) shownMeanwhile << window->objectName();
      }
      if (way == 1) {
        uitest::find<QPushButton>(dialog, "cmdCancel")->setFocus();
        QTest::keyClick(uitest::find<QPushButton>(dialog, "cmdCancel"), Qt::Key_Return);
      } else if (way == 2) {
        QTest::keyClick(uitest::find<QListWidget>(dialog, "lstPrefixes"), Qt::Key_Escape);
      } else {
        QTest::mouseClick(uitest::find<QPushButton>(dialog, "cmdCancel"), Qt::LeftButton);
      }
    });
    ui::MainWindow window;
    QVERIFY(!window.load());
    QCOMPARE(*answered, 1);
    QCOMPARE(shownMeanwhile, QStringList());
    // No banner was made, so there is no fetch of it to wait for on the way out.
    QVERIFY(!window.advertBanner());
    QVERIFY(!platform::winePrefixGiven());
    // Nothing else comes up: no error window for a choice the player made.
    auto more = uitest::answerNextModal([](QWidget* modal) { modal->close(); });
    QTest::qWait(100);
    QCOMPARE(*more, 0);
    QVERIFY(!window.isVisible());
  }

  // Started from the desktop's menu, nobody can give --prefix: the player is offered to choose
  // the prefix's folder, which must hold the game, and which the next start uses at once.
  void noPrefixFoundOffersToChooseItsFolder_data() {
    QTest::addColumn<QStringList>("answers");  // to each question in turn: "cancel", "dialog-cancel" or a folder
    QTest::addColumn<bool>("started");
    QTest::newRow("cancelled") << QStringList{"cancel"} << false;
    QTest::newRow("folder dialog cancelled") << QStringList{"dialog-cancel"} << false;
    QTest::newRow("the game's prefix") << QStringList{"Games/nfs"} << true;
    QTest::newRow("a wrong folder, then the game's") << QStringList{"Games/other", "Games/nfs"} << true;
    QTest::newRow("a wrong folder, then cancelled") << QStringList{"Games/other", "cancel"} << false;
  }
  void noPrefixFoundOffersToChooseItsFolder() {
    QFETCH(QStringList, answers);
    QFETCH(bool, started);
    FakeHome home;
    ForgetPrefix forget;
    home.otherPrefix(".wine");
    const fs::path other = home.otherPrefix("Games/other");
    // Where the search does not look: a folder of the player's own.
    const fs::path nfs = home.gamePrefix("Games/nfs");
    fs::rename(nfs, home.path() / "My Prefixes");
    const fs::path game = home.path() / "My Prefixes";
    addCars(game, {"NSX1"});
    auto path = [&](const QString& answer) { return answer == "Games/nfs" ? game : home.path() / answer.toStdString(); };

    QStringList asked;
    int folderDialogs = 0;
    ui::choosePrefixFolder = [&](QWidget*, const QString&) -> std::optional<QString> {
      ++folderDialogs;
      const QString answer = answers.value(asked.size() - 1);
      if (answer == "dialog-cancel") return std::nullopt;
      return QString::fromStdString(path(answer).string());
    };
    std::vector<std::shared_ptr<int>> waits;
    std::function<void()> answerNext = [&] {
      waits.push_back(uitest::answerNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
          modal->close();
          return;
        }
        asked << box->text();
        const QString answer = answers.value(asked.size() - 1);
        if (answer == "cancel") {
          box->button(QMessageBox::Cancel)->click();
          return;
        }
        answerNext();
        uitest::clickButton(box, "Choose Folder...");
      }));
    };
    answerNext();
    ui::MainWindow window;
    const bool loaded = window.load();
    ui::choosePrefixFolder = ui::openFolderDialog;
    QCOMPARE(loaded, started);
    QCOMPARE(asked.size(), static_cast<qsizetype>(answers.size()));
    QCOMPARE(asked[0], QString("NFS:HS was not found in a Wine prefix. Searched ~/.wine, Lutris, Bottles, "
                               "PlayOnLinux and Steam.\n\nChoose the folder of the Wine prefix the game is "
                               "installed in? Pitwright remembers it for the next start."));
    if (answers.size() > 1) QVERIFY2(asked[1].startsWith("~/Games/other is not a Wine prefix"), qPrintable(asked[1]));
    const fs::path userFile = home.path() / ".config" / "pitwright" / "pitwright.ini";
    if (!started) {
      QVERIFY(!platform::winePrefixGiven());
      QVERIFY(!fs::exists(userFile));
      return;
    }
    QCOMPARE(platform::winePrefix(), game);
    QCOMPARE(listed(uitest::find<QListWidget>(window, "lstCars")), QStringList{"NSX1"});
    QCOMPARE(testsupport::readFile(userFile), "prefix=" + game.string() + "\n");
    QVERIFY(other != game);

    // The next start: the remembered prefix, before any search and without a question.
    platform::setWinePrefix({});
    addCars(home.gamePrefix("Games/found"), {"SRCH"});
    auto more = uitest::answerNextModal([](QWidget* modal) { modal->close(); });
    ui::MainWindow next;
    QVERIFY(next.load());
    QCOMPARE(platform::winePrefix(), game);
    QCOMPARE(listed(uitest::find<QListWidget>(next, "lstCars")), QStringList{"NSX1"});
    QTest::qWait(50);
    QCOMPARE(*more, 0);
  }

  // The remembered prefix gives way to a named one, and to the search once it lost the game.
  void aRememberedPrefixComesAfterANamedOneAndWhileItHoldsTheGame_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("remembered") << "remembered";
    QTest::newRow("--prefix wins") << "option";
    QTest::newRow("WINEPREFIX wins") << "environment";
    QTest::newRow("remembered one without the game") << "gone";
  }
  void aRememberedPrefixComesAfterANamedOneAndWhileItHoldsTheGame() {
    QFETCH(QString, how);
    FakeHome home;
    ForgetPrefix forget;
    const fs::path searched = home.gamePrefix(".wine");
    addCars(searched, {"WINE"});
    const fs::path remembered = home.gamePrefix("mine");
    addCars(remembered, {"MINE"});
    const fs::path named = home.gamePrefix("named");
    addCars(named, {"NAME"});
    if (how == "gone") fs::remove(remembered / "system.reg");
    QVERIFY(platform::writeUserSetting("prefix", remembered.string()));
    platformtest::ScopedEnv env("WINEPREFIX", how == "environment" ? std::optional<std::string>(named.string()) : std::nullopt);
    if (how == "option") platform::setWinePrefix(named);
    ui::MainWindow window;
    QVERIFY(window.load());
    const QString expected = how == "remembered" ? "MINE" : how == "gone" ? "WINE" : "NAME";
    QCOMPARE(listed(uitest::find<QListWidget>(window, "lstCars")), QStringList{expected});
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
    ui::MainWindow window;
    QVERIFY(!window.load());
    QCOMPARE(*message, QString(ui::messages::kNotInstalled));
    QCOMPARE(platform::winePrefix(), named);
  }

  // The folder picker starts at home and shows its dot-folders, where prefixes mostly live; it
  // opens wide enough for its columns.
  void theFolderPickerShowsHiddenFolders() {
    FakeHome home;
    fs::create_directories(home.path() / ".wine-nfs");
    fs::create_directories(home.path() / "Games");
    QStringList listed;
    int width = 0;
    auto answered = uitest::answerDialog<QFileDialog>([&](QFileDialog* files) {
      width = files->width();
      // The model reads the folder in the background; the dialog closes whatever it found.
      if (auto* model = files->findChild<QFileSystemModel*>()) {
        const QModelIndex start = model->index(QDir::homePath());
        QTest::qWaitFor([&] { return model->rowCount(start) >= 2; });
        for (int row = 0; row < model->rowCount(start); ++row) listed << model->index(row, 0, start).data().toString();
      }
      files->reject();
    });
    QCOMPARE(ui::openFolderDialog(nullptr, "Choose the Wine Prefix of NFS:HS"), std::nullopt);
    QCOMPARE(*answered, 1);
    QVERIFY2(listed.contains(".wine-nfs"), qPrintable(listed.join(", ")));
    QVERIFY2(listed.contains("Games"), qPrintable(listed.join(", ")));
    QVERIFY(width >= ui::px(10800));
  }

  // A registry file that is there but cannot be read whole is named, with why, instead of the
  // game being called missing; a FIFO keeps nothing waiting.
  void anUnreadHiveIsNamed_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("why");
    QTest::newRow("fifo") << "fifo" << "it is not a regular file";
    QTest::newRow("larger than 256 MB") << "large" << "it is larger than 256 MB";
  }
  void anUnreadHiveIsNamed() {
    QFETCH(QString, kind);
    QFETCH(QString, why);
    FakeHome home;
    const fs::path named = home.gamePrefix("named");
    const fs::path hive = named / "system.reg";
    if (kind == "fifo") {
      fs::remove(hive);
      QCOMPARE(::mkfifo(hive.c_str(), 0600), 0);
    } else {
      fs::resize_file(hive, platform::winehive::kMostHiveBytes + 1);  // sparse
    }
    platform::setWinePrefix(named);
    auto message = uitest::expectError();
    ui::MainWindow window;
    QVERIFY(!window.load());
    QCOMPARE(*message, QString(ui::messages::kHiveNotRead).arg("~/named/system.reg", why));
  }

  // The prefix remembered in the settings is read within the same bound; one whose registry was
  // not read is named before the search's question.
  void anUnreadRememberedHiveIsNamed() {
    FakeHome home;
    ForgetPrefix forget;
    const fs::path remembered = home.gamePrefix("mine");
    fs::remove(remembered / "system.reg");
    fs::create_symlink("/dev/zero", remembered / "system.reg");
    QVERIFY(platform::writeUserSetting("prefix", remembered.string()));
    QStringList asked;
    auto answered = uitest::answerNextModal([&](QWidget* modal) {
      if (auto* box = qobject_cast<QMessageBox*>(modal)) asked << box->text();
      modal->close();
    });
    ui::MainWindow window;
    QVERIFY(!window.load());
    QCOMPARE(*answered, 1);
    QCOMPARE(asked.size(), 1);
    const QString named =
        QString(ui::messages::kRememberedHiveNotRead).arg("~/mine/system.reg", "it is not a regular file");
    QVERIFY2(asked[0].startsWith(named + "\n\nNFS:HS was not found in a Wine prefix."), qPrintable(asked[0]));
  }
};

PITWRIGHT_WINDOW_TEST(PrefixesTest)

#include "prefixchooser_test.moc"
