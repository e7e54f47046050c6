#include "ui/cars/addcardialog.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#ifdef _WIN32
#include <windows.h>
#endif

#include "dialogs.h"
#include "gameprefix.h"
#include "support/carfile.h"
#include "support/snapshot.h"
#include "support/fakehome.h"
#include "support/trash.h"
#include "support/wine.h"
#include "testmain.h"
#include "ui/common/look.h"
#include "ui/main/mainwindow.h"
#include "widgets.h"

namespace {

namespace fs = std::filesystem;
using testsupport::makeTree;
using testsupport::readFile;
using testsupport::snapshot;
using uitest::listed;

const char* const kAddFailed = "Unable to add car. Make sure the information given is correct.";

// The system's words for a failure, as the error window quotes them.
QString systemSays(std::errc error) { return QString::fromStdString(std::make_error_code(error).message()); }
// Windows names a missing file in its own words, by its own error number.
QString noSuchFile() {
#ifdef _WIN32
  return QString::fromStdString(std::error_code(ERROR_FILE_NOT_FOUND, std::system_category()).message());
#else
  return systemSays(std::errc::no_such_file_or_directory);
#endif
}

QString typed(const uitest::GamePrefix& game, const QString& path) {
  return QString::fromStdString(uitest::typedPath(game, path.toStdString()));
}

// The game with one car and a video-wall folder, and the user's downloads in C:\Downloads.
struct Files {
  Files() {
    makeTree(game.game, {{"Data/Cars/NSX1/car.viv", "nsx"},
                         {"Data/Cars/NSX1/id.txt", "Acura NSX\r\n"},
                         {"Data/FeArt/VidWall/old.qfs", "old wall"}});
    const std::string car = testsupport::makeCarFile("elise car");
    makeTree(downloads(), {{"elise.viv", car},
                           {"wall.qfs", "new wall"},
                           {"text.viv", "elise car"},
                           {"cut.viv", car.substr(0, car.size() - 1)},
                           {"nomesh.viv", testsupport::makeBigf({{"carp.txt", "x"}})},
                           {"badmesh.viv", testsupport::makeBigf({{"car.fce", "random bytes"}, {"carp.txt", "x"}})}});
  }
  fs::path downloads() const { return game.prefix / "drive_c" / "Downloads"; }
  // The game folder as the program names it, for a dialog opened on its own.
  static std::string gameFolder() { return std::string(uitest::kInstallPath) + "\\"; }

  uitest::GamePrefix game;
};

// The program started on those files, for what goes through its Add Car command.
struct Session : Files {
  Session() { loaded = window.load(); }
  ui::MainWindow window;
  bool loaded = false;
};

struct Fields {
  QString fullName, codeName, vivFile, vidwallFile;
};

// Fills the boxes of the dialog that the Add Car command opens and presses "Add Car". When
// `failing`, answers the error window and then cancels the dialog, which must have stayed open
// with what was entered.
struct Outcome {
  int opened = 0;
  QString error;
  bool stayedOpen = false;
  bool keptFields = false;
};

// Paths on drive C are typed as the player types them there.
Outcome addThroughDialog(Session& session, Fields fields, bool failing) {
  ui::MainWindow& window = session.window;
  fields.vivFile = typed(session.game, fields.vivFile);
  fields.vidwallFile = typed(session.game, fields.vidwallFile);
  Outcome outcome;
  auto ran = uitest::answerDialog<ui::AddCarDialog>([&](ui::AddCarDialog* dialog) {
    uitest::find<QLineEdit>(dialog, "txtcarname")->setText(fields.fullName);
    uitest::find<QLineEdit>(dialog, "txtcodename")->setText(fields.codeName);
    uitest::find<QLineEdit>(dialog, "txtVIVFile")->setText(fields.vivFile);
    uitest::find<QLineEdit>(dialog, "txtOtherFile")->setText(fields.vidwallFile);
    const auto error = failing ? uitest::expectError() : nullptr;
    QTest::mouseClick(uitest::find<QPushButton>(dialog, "cmdadd"), Qt::LeftButton);
    if (error) outcome.error = *error;
    outcome.stayedOpen = dialog->isVisible();
    outcome.keptFields = uitest::find<QLineEdit>(dialog, "txtcarname")->text() == fields.fullName &&
                         uitest::find<QLineEdit>(dialog, "txtcodename")->text() == fields.codeName &&
                         uitest::find<QLineEdit>(dialog, "txtVIVFile")->text() == fields.vivFile &&
                         uitest::find<QLineEdit>(dialog, "txtOtherFile")->text() == fields.vidwallFile;
    if (outcome.stayedOpen) QTest::mouseClick(uitest::find<QPushButton>(dialog, "cmdCancel"), Qt::LeftButton);
  });
  QTest::mouseClick(uitest::find<QPushButton>(window, "Command1"), Qt::LeftButton);
  outcome.opened = *ran;
  return outcome;
}

}  // namespace

class AddCarTest : public QObject {
  Q_OBJECT

 private slots:
  void addsCar_data() {
    QTest::addColumn<QString>("fullName");
    QTest::addColumn<QString>("vidwall");
    QTest::addColumn<QString>("pictureCopied");  // name in VidWall, empty: none
    QTest::newRow("with picture") << "Lotus Elise" << "C:\\Downloads\\wall.qfs" << "wall.qfs";
    QTest::newRow("without picture") << "Lotus Elise" << "" << "";
    // The current folder is the downloads folder: the whole text is the name.
    QTest::newRow("picture path without backslash") << "Lotus Elise" << "wall.qfs" << "wall.qfs";
    QTest::newRow("empty full name") << "" << "" << "";
  }
  void addsCar() {
    QFETCH(QString, fullName);
    QFETCH(QString, vidwall);
    QFETCH(QString, pictureCopied);
    Session session;
    QVERIFY(session.loaded);
    const QString before = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(session.downloads().string()));
    const Outcome outcome =
        addThroughDialog(session, {fullName, "ELIS", "C:\\Downloads\\elise.viv", vidwall}, false);
    QDir::setCurrent(before);

    QCOMPARE(outcome.opened, 1);
    QVERIFY(!outcome.stayedOpen);
    const fs::path car = session.game.game / "Data/Cars/ELIS";
    QCOMPARE(testsupport::entryNames(car), (std::vector<std::string>{"car.viv", "id.txt"}));
    QCOMPARE(readFile(car / "car.viv"), testsupport::makeCarFile("elise car"));
    QCOMPARE(readFile(car / "id.txt"), fullName.toStdString() + "\r\n");
    std::vector<std::string> pictures{"old.qfs"};
    if (!pictureCopied.isEmpty()) pictures.push_back(pictureCopied.toStdString());
    QCOMPARE(testsupport::entryNames(session.game.game / "Data/FeArt/VidWall"), pictures);
    if (!pictureCopied.isEmpty()) {
      QCOMPARE(readFile(session.game.game / "Data/FeArt/VidWall" / pictureCopied.toStdString()), std::string("new wall"));
    }
    // The list was reloaded, with its first entry selected.
    QCOMPARE(listed(uitest::find<QListWidget>(session.window, "lstCars")), (QStringList{"ELIS", "NSX1"}));
    QCOMPARE(uitest::find<QListWidget>(session.window, "lstCars")->currentRow(), 0);
    QCOMPARE(uitest::find<QLineEdit>(session.window, "txtcarname")->text(), fullName);
  }

  // The picture a new one replaces goes to the trash, where the player can take it back; one of
  // another name stays.
  void replacedPictureGoesToTheTrash_data() {
    QTest::addColumn<QString>("vidwall");
    QTest::addColumn<bool>("trashed");
    QTest::newRow("another picture of the same name") << "C:\\Downloads\\old.qfs" << true;
    QTest::newRow("another name") << "C:\\Downloads\\wall.qfs" << false;
  }
  void replacedPictureGoesToTheTrash() {
    QFETCH(QString, vidwall);
    QFETCH(bool, trashed);
    if (trashed && testsupport::underWine()) QSKIP("Wine's recycle bin refuses every file (its IFileOperation deletes nothing)");
    const testsupport::FakeHome home;
    testsupport::makeDataFolder(home.path());
    Session session;
    QVERIFY(session.loaded);
    makeTree(session.downloads(), {{"old.qfs", "new wall"}});
    const Outcome outcome = addThroughDialog(session, {"Lotus Elise", "ELIS", "C:\\Downloads\\elise.viv", vidwall}, false);
    QVERIFY(!outcome.stayedOpen);
    const fs::path picture = session.game.game / "Data/FeArt/VidWall/old.qfs";
    QCOMPARE(readFile(picture), std::string(trashed ? "new wall" : "old wall"));
    const fs::path trash = testsupport::homeTrash(home.path());
    QCOMPARE(fs::exists(trash / "files/old.qfs"), trashed);
    if (trashed) {
      QCOMPARE(readFile(trash / "files/old.qfs"), std::string("old wall"));
      QCOMPARE(testsupport::trashedFrom(trash, "old.qfs"), std::optional<fs::path>(picture));
    }
  }

  void refusedAddChangesNothing_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("viv");
    QTest::addColumn<QString>("vidwall");
    // The second line; DOWNLOADS stands for the folder as the program names it: by its real path
    // on POSIX systems, as typed on Windows; "/" after it for the platform's separator.
    QTest::addColumn<QString>("cause");
    const QString viv = "C:\\Downloads\\elise.viv";
    const QString length = "The code name must be exactly 4 characters long.";
    const QString characters = "A code name cannot hold any of \\ / : * ? \" < > | nor end in a dot or a space.";
    QTest::newRow("three characters") << "ELI" << viv << "" << length;
    QTest::newRow("empty code name") << "" << viv << "" << length;
    QTest::newRow("taken") << "NSX1" << viv << "" << "The code name NSX1 is already in use.";
    QTest::newRow("taken in other case") << "nsx1" << viv << "" << "The code name nsx1 is already in use.";
    QTest::newRow("parent folder") << "..\\x" << viv << "" << characters;
    QTest::newRow("slash") << "a/bc" << viv << "" << characters;
    QTest::newRow("colon and space") << "ab: " << viv << "" << characters;
    QTest::newRow("ends in dot") << "abc." << viv << "" << characters;
    QTest::newRow("empty car file box") << "ELIS" << "" << "" << "No VIV file was chosen.";
    QTest::newRow("missing car file") << "ELIS" << "C:\\Downloads\\nothere.viv" << ""
                                      << "The VIV file DOWNLOADS/nothere.viv cannot be found.";
#ifdef _WIN32
    const QString typedFolder = "DOWNLOADS/";
#else
    const QString typedFolder = "DOWNLOADS";
#endif
    QTest::newRow("picture path ends in backslash")
        << "ELIS" << viv << "C:\\Downloads\\"
        << "The Vidwall picture " + typedFolder + " could not be copied: " + systemSays(std::errc::is_a_directory) + ".";
    QTest::newRow("missing picture")
        << "ELIS" << viv << "C:\\Downloads\\nothere.qfs"
        << "The Vidwall picture DOWNLOADS/nothere.qfs could not be copied: " + noSuchFile() + ".";
  }
  // Each refusal names its cause on a second line, under the message every failure gives.
  void refusedAddChangesNothing() {
    QFETCH(QString, code);
    QFETCH(QString, viv);
    QFETCH(QString, vidwall);
    QFETCH(QString, cause);
    Session session;
    QVERIFY(session.loaded);
    const auto before = snapshot(session.game.dir.path());
    const Outcome outcome = addThroughDialog(session, {"Lotus Elise", code, viv, vidwall}, true);
    QCOMPARE(outcome.opened, 1);
#ifdef _WIN32
    const QString downloads = typed(session.game, "C:\\Downloads");
#else
    const QString downloads = QString::fromStdString(fs::canonical(session.downloads()).string());
#endif
    cause.replace("DOWNLOADS/", downloads + QDir::separator()).replace("DOWNLOADS", downloads);
    QCOMPARE(outcome.error, QString(kAddFailed) + "\n" + cause);
    QVERIFY(outcome.stayedOpen);
    QVERIFY(outcome.keptFields);
    QVERIFY(snapshot(session.game.dir.path()) == before);
    QCOMPARE(listed(uitest::find<QListWidget>(session.window, "lstCars")), QStringList{"NSX1"});
  }

  // A damaged car file is named on the message's second line, and nothing is copied.
  void damagedCarFileIsRefusedWithItsCause_data() {
    QTest::addColumn<QString>("viv");
    QTest::addColumn<QString>("cause");
    QTest::newRow("not an archive") << "C:\\Downloads\\text.viv" << "The car file is damaged: it is not a BIGF archive.";
    QTest::newRow("entry past the end")
        << "C:\\Downloads\\cut.viv" << "The car file is damaged: the entry \"carp.txt\" lies past the end of the file.";
    QTest::newRow("no mesh") << "C:\\Downloads\\nomesh.viv" << "The car file is damaged: it holds no car.fce.";
  }
  void damagedCarFileIsRefusedWithItsCause() {
    QFETCH(QString, viv);
    QFETCH(QString, cause);
    Session session;
    QVERIFY(session.loaded);
    const auto before = snapshot(session.game.dir.path());
    const Outcome outcome = addThroughDialog(session, {"Lotus Elise", "ELIS", viv, "C:\\Downloads\\wall.qfs"}, true);
    QCOMPARE(outcome.opened, 1);
    QCOMPARE(outcome.error, QString(kAddFailed) + "\n" + cause);
    QVERIFY(outcome.stayedOpen);
    QVERIFY(outcome.keptFields);
    QVERIFY(snapshot(session.game.dir.path()) == before);
    QCOMPARE(listed(uitest::find<QListWidget>(session.window, "lstCars")), QStringList{"NSX1"});
  }

  // A car whose 3D model our reader cannot read is not refused: the player is warned and decides.
  void unreadableMeshIsInstalledOnYes_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
  }
  void unreadableMeshIsInstalledOnYes() {
    QFETCH(bool, yes);
    Session session;
    QVERIFY(session.loaded);
    const auto before = snapshot(session.game.dir.path());
    const auto asked = uitest::answerQuestions(yes ? QMessageBox::Yes : QMessageBox::No);
    const Outcome outcome =
        addThroughDialog(session, {"Lotus Elise", "ELIS", "C:\\Downloads\\badmesh.viv", ""}, false);
    QCOMPARE(outcome.opened, 1);
    QCOMPARE(asked->size(), 1);
    QCOMPARE(asked->at(0).text, QString("The car's 3D model could not be read: car.fce is not a mesh of this game.\n\n"
                                        "Install it anyway?"));
    QCOMPARE(asked->at(0).buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(outcome.stayedOpen, !yes);
    if (yes) {
      QCOMPARE(readFile(session.game.game / "Data/Cars/ELIS/car.viv"), readFile(session.downloads() / "badmesh.viv"));
      QCOMPARE(listed(uitest::find<QListWidget>(session.window, "lstCars")), (QStringList{"ELIS", "NSX1"}));
    } else {
      QVERIFY(outcome.keptFields);
      QVERIFY(snapshot(session.game.dir.path()) == before);
    }
  }

  // After a failure the user corrects the code name and tries again in the same dialog.
  void correctedCodeNameAddsOnSecondTry() {
    Session session;
    QVERIFY(session.loaded);
    QString error;
    bool closed = false;
    auto ran = uitest::answerDialog<ui::AddCarDialog>([&](ui::AddCarDialog* dialog) {
      uitest::find<QLineEdit>(dialog, "txtcarname")->setText("Lotus Elise");
      uitest::find<QLineEdit>(dialog, "txtVIVFile")->setText(typed(session.game, "C:\\Downloads\\elise.viv"));
      QTest::keyClicks(uitest::find<QLineEdit>(dialog, "txtcodename"), "NSX1");
      const auto message = uitest::expectError();
      QTest::mouseClick(uitest::find<QPushButton>(dialog, "cmdadd"), Qt::LeftButton);
      error = *message;
      uitest::find<QLineEdit>(dialog, "txtcodename")->clear();
      QTest::keyClicks(uitest::find<QLineEdit>(dialog, "txtcodename"), "ELISE");  // a fifth character cannot be typed
      QTest::mouseClick(uitest::find<QPushButton>(dialog, "cmdadd"), Qt::LeftButton);
      closed = !dialog->isVisible();
    });
    QTest::mouseClick(uitest::find<QPushButton>(session.window, "Command1"), Qt::LeftButton);
    QCOMPARE(*ran, 1);
    QCOMPARE(error, QString(kAddFailed) + "\nThe code name NSX1 is already in use.");
    QVERIFY(closed);
    QCOMPARE(readFile(session.game.game / "Data/Cars/ELIS/id.txt"), std::string("Lotus Elise\r\n"));
    QCOMPARE(readFile(session.game.game / "Data/Cars/NSX1/id.txt"), std::string("Acura NSX\r\n"));
  }

  void carLimit_data() {
    QTest::addColumn<int>("installed");
    QTest::addColumn<bool>("opens");
    QTest::newRow("49 cars") << 49 << true;
    QTest::newRow("50 cars") << 50 << false;
  }
  void carLimit() {
    QFETCH(int, installed);
    QFETCH(bool, opens);
    uitest::GamePrefix game;
    for (int i = 0; i < installed; ++i) {
      fs::create_directories(game.game / "Data/Cars" / QString("C%1").arg(i, 3, 10, QChar('0')).toStdString());
    }
    ui::MainWindow window;
    QVERIFY(window.load());
    QCOMPARE(uitest::find<QListWidget>(window, "lstCars")->count(), installed);
    // Only the window expected is answered: an answer left waiting would meet a later one.
    if (opens) {
      auto ran = uitest::answerDialog<ui::AddCarDialog>(
          [](ui::AddCarDialog* dialog) { uitest::find<QPushButton>(dialog, "cmdCancel")->click(); });
      uitest::find<QAction>(window, "mnuaddcar")->trigger();  // the menu entry is the same command
      QCOMPARE(*ran, 1);
    } else {
      auto error = uitest::expectError();
      uitest::find<QAction>(window, "mnuaddcar")->trigger();
      QCOMPARE(*error, QString("You already have the maximum amount of cars allowed by NFS:HS. Please remove some "
                               "cars before adding any more."));
      QVERIFY(!QApplication::activeModalWidget());
    }
    QCOMPARE(uitest::find<QListWidget>(window, "lstCars")->count(), installed);
  }

  void cancelWritesNothing() {
    Session session;
    QVERIFY(session.loaded);
    const auto before = snapshot(session.game.dir.path());
    auto ran = uitest::answerDialog<ui::AddCarDialog>([&](ui::AddCarDialog* dialog) {
      uitest::find<QLineEdit>(dialog, "txtcodename")->setText("ELIS");
      uitest::find<QLineEdit>(dialog, "txtVIVFile")->setText(typed(session.game, "C:\\Downloads\\elise.viv"));
      QTest::mouseClick(uitest::find<QPushButton>(dialog, "cmdCancel"), Qt::LeftButton);
    });
    QTest::mouseClick(uitest::find<QPushButton>(session.window, "Command1"), Qt::LeftButton);
    QCOMPARE(*ran, 1);
    QVERIFY(snapshot(session.game.dir.path()) == before);
  }

  // Given the game folder, the dialog works on its own: Add Car adds the car and answers
  // Accepted, Cancel answers Rejected and adds nothing. Listing the cars anew is the main
  // window's part.
  void theDialogAnswersWhatItDid_data() {
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("Add Car") << true;
    QTest::newRow("Cancel") << false;
  }
  void theDialogAnswersWhatItDid() {
    QFETCH(bool, confirmed);
    uitest::GamePrefix game;
    makeTree(game.dir.path() / "downloads", {{"elise.viv", testsupport::makeCarFile("elise car")}});
    ui::AddCarDialog dialog(Files::gameFolder(), nullptr);
    dialog.show();
    uitest::find<QLineEdit>(dialog, "txtcarname")->setText("Lotus Elise");
    uitest::find<QLineEdit>(dialog, "txtcodename")->setText("ELIS");
    uitest::find<QLineEdit>(dialog, "txtVIVFile")
        ->setText(QString::fromStdString((game.dir.path() / "downloads" / "elise.viv").string()));
    QTest::mouseClick(
        confirmed ? uitest::find<QPushButton>(dialog, "cmdadd") : uitest::find<QPushButton>(dialog, "cmdCancel"),
        Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(confirmed ? QDialog::Accepted : QDialog::Rejected));
    QCOMPARE(fs::exists(game.game / "Data/Cars/ELIS/car.viv"), confirmed);
    if (confirmed) QCOMPARE(readFile(game.game / "Data/Cars/ELIS/id.txt"), std::string("Lotus Elise\r\n"));
  }

  void controlsAsDesigned() {
    ui::AddCarDialog dialog(std::string(), nullptr);
    for (const char* name : {"txtcarname", "txtcodename", "txtVIVFile", "txtOtherFile", "txtOtherfile2"}) {
      auto* box = uitest::find<QLineEdit>(dialog, name);
      QVERIFY(box->text().isEmpty());
      QCOMPARE(box->isEnabled(), std::string(name) != "txtOtherfile2");
    }
    QCOMPARE(uitest::find<QLineEdit>(dialog, "txtcodename")->maxLength(), 4);
    QVERIFY(!uitest::find<QLabel>(dialog, "Label5")->isEnabled());
    const std::pair<const char*, bool> buttons[] = {
        {"selectviv", true}, {"selectfile", true}, {"selectfile2", false}, {"cmdadd", true}, {"cmdCancel", true}};
    for (const auto& [name, enabled] : buttons) {
      QCOMPARE(uitest::find<QPushButton>(dialog, name)->isEnabled(), enabled);
    }
    // No close button: only the two buttons leave the dialog.
    QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowSystemMenuHint));
  }

  void filePickers_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("filter");
    QTest::newRow("car file") << "selectviv" << "txtVIVFile" << "Select VIV File" << "*.VIV (*.VIV)";
    QTest::newRow("video wall") << "selectfile" << "txtOtherFile" << "Select Vidwall File" << "*.qfs (*.qfs)";
    QTest::newRow("other file") << "selectfile2" << "txtOtherfile2" << "Select Other File 2" << "*.* (*.*)";
  }
  // Each picker starts from the box's text and puts the chosen path there; a cancelled
  // dialog leaves the box as it was.
  void filePickers() {
    QFETCH(QString, button);
    QFETCH(QString, box);
    QFETCH(QString, title);
    QFETCH(QString, filter);
    Files fixture;
    ui::AddCarDialog dialog(Files::gameFolder(), nullptr);
    auto* picker = uitest::find<QPushButton>(dialog, button);
    auto* text = uitest::find<QLineEdit>(dialog, box);
    picker->setEnabled(true);  // the third row is disabled; its handler is still the same steps
    std::vector<ui::FileRequest> asked;
    std::optional<QString> answer = typed(fixture.game, "C:\\Downloads\\chosen.file");
    dialog.fileDialog = [&](QWidget* parent, const ui::FileRequest& request) {
      asked.push_back(request);
      return parent == &dialog ? answer : std::nullopt;
    };
    text->setText("C:\\earlier.file");
    QTest::mouseClick(picker, Qt::LeftButton);
    QCOMPARE(asked.size(), size_t(1));
    QCOMPARE(asked[0].title, title);
    QCOMPARE(asked[0].filter, filter);
    QCOMPARE(asked[0].fileName, QString("C:\\earlier.file"));
    // The box shows the chosen file where it really is, with the platform's separators.
    const QString shown = QString::fromStdString((fs::canonical(fixture.downloads()) / "chosen.file").string());
    QCOMPARE(text->text(), shown);

    answer.reset();
    QTest::mouseClick(picker, Qt::LeftButton);
    QCOMPARE(asked.size(), size_t(2));
    QCOMPARE(asked[1].fileName, typed(fixture.game, "C:\\Downloads\\chosen.file"));
    QCOMPARE(text->text(), shown);
  }

  // The system's file dialog starts in the folder of the box's path; the box shows the chosen
  // file as the file manager does.
  void fileDialogGivesDrivePath() {
    Files fixture;
    ui::AddCarDialog dialog(Files::gameFolder(), nullptr);
    QString startedIn;
    auto ran = uitest::answerDialog<QFileDialog>([&](QFileDialog* files) {
      startedIn = files->directory().absolutePath();
      files->selectFile(QString::fromStdString((fixture.downloads() / "wall.qfs").string()));
      static_cast<QDialog*>(files)->accept();
    });
    uitest::find<QLineEdit>(dialog, "txtOtherFile")->setText(typed(fixture.game, "C:\\Downloads\\elise.viv"));
    QTest::mouseClick(uitest::find<QPushButton>(dialog, "selectfile"), Qt::LeftButton);
    QCOMPARE(*ran, 1);
    QCOMPARE(fs::canonical(startedIn.toStdString()), fs::canonical(fixture.downloads()));
    const QString shown = QString::fromStdString((fs::canonical(fixture.downloads()) / "wall.qfs").string());
    QCOMPARE(uitest::find<QLineEdit>(dialog, "txtOtherFile")->text(), shown);

    auto cancelled = uitest::answerDialog<QFileDialog>([](QFileDialog* files) { files->reject(); });
    QTest::mouseClick(uitest::find<QPushButton>(dialog, "selectfile"), Qt::LeftButton);
    QCOMPARE(*cancelled, 1);
    QCOMPARE(uitest::find<QLineEdit>(dialog, "txtOtherFile")->text(), shown);
  }

  // The file picker opens wide enough that its columns read: size, type and date each as wide
  // as what they show.
  void theFilePickerColumnsRead() {
    Files fixture;
    QList<int> clipped;
    int width = 0;
    int rows = 0;
    auto answered = uitest::answerDialog<QFileDialog>([&](QFileDialog* files) {
      width = files->width();
      files->setViewMode(QFileDialog::Detail);
      // The model reads the folder in the background; the dialog closes whatever it found.
      if (auto* details = files->findChild<QTreeView*>("treeView")) {
        QTest::qWaitFor([&] { return details->model()->rowCount(details->rootIndex()) >= 3; });
        QCoreApplication::processEvents();
        rows = details->model()->rowCount(details->rootIndex());
        // What the column's cells need, by the view's own measure.
        const QAbstractItemView* view = details;
        for (int column = 1; column < details->header()->count(); ++column) {
          if (details->header()->sectionSize(column) < view->sizeHintForColumn(column)) clipped << column;
        }
      }
      files->reject();
    });
    ui::FileRequest request;
    request.title = "Open VIV File";
    request.folder = QString::fromStdString(fixture.downloads().string());
    QCOMPARE(ui::openFileDialog(nullptr, request), std::nullopt);
    QCOMPARE(*answered, 1);
    QVERIFY(rows >= 3);
    QVERIFY(width >= ui::px(10800));
    QVERIFY2(clipped.isEmpty(), "clipped columns");
  }

  // Enter in a box presses Add Car; Escape presses Cancel, wherever the focus is.
  void keys_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("added");
    QTest::newRow("Enter in the full name") << "txtcarname" << int(Qt::Key_Return) << true;
    QTest::newRow("Enter in the code name") << "txtcodename" << int(Qt::Key_Return) << true;
    QTest::newRow("keypad Enter in the car file") << "txtVIVFile" << int(Qt::Key_Enter) << true;
    QTest::newRow("Escape in the code name") << "txtcodename" << int(Qt::Key_Escape) << false;
    QTest::newRow("Escape on Add Car") << "cmdadd" << int(Qt::Key_Escape) << false;
  }
  void keys() {
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(bool, added);
    Session session;
    QVERIFY(session.loaded);
    const auto before = snapshot(session.game.dir.path());
    bool closed = false;
    auto ran = uitest::answerDialog<ui::AddCarDialog>([&](ui::AddCarDialog* dialog) {
      uitest::find<QLineEdit>(dialog, "txtcarname")->setText("Lotus Elise");
      uitest::find<QLineEdit>(dialog, "txtcodename")->setText("ELIS");
      uitest::find<QLineEdit>(dialog, "txtVIVFile")->setText(typed(session.game, "C:\\Downloads\\elise.viv"));
      auto* target = uitest::find<QWidget>(dialog, control);
      target->setFocus();
      QTest::keyClick(target, Qt::Key(key));
      closed = !dialog->isVisible();
      if (!closed) uitest::find<QPushButton>(dialog, "cmdCancel")->click();
    });
    QTest::mouseClick(uitest::find<QPushButton>(session.window, "Command1"), Qt::LeftButton);
    QCOMPARE(*ran, 1);
    QVERIFY(closed);
    if (added) {
      QCOMPARE(readFile(session.game.game / "Data/Cars/ELIS/car.viv"), testsupport::makeCarFile("elise car"));
    } else {
      QVERIFY(snapshot(session.game.dir.path()) == before);
    }
  }

  // Enter on "..." opens the picker; once a file is chosen the focus goes on to the next box, so
  // that the next Enter does not open it again. A cancelled picker leaves the focus where it was.
  void focusMovesOnAfterAChoice() {
    Files fixture;
    ui::AddCarDialog dialog(Files::gameFolder(), nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    std::optional<QString> answer = typed(fixture.game, "C:\\Downloads\\elise.viv");
    int asked = 0;
    dialog.fileDialog = [&](QWidget*, const ui::FileRequest&) {
      ++asked;
      return answer;
    };
    uitest::find<QPushButton>(dialog, "selectviv")->setFocus();
    QTest::keyClick(uitest::find<QPushButton>(dialog, "selectviv"), Qt::Key_Return);
    QCOMPARE(asked, 1);
    QCOMPARE(dialog.focusWidget(), uitest::find<QLineEdit>(dialog, "txtOtherFile"));

    answer.reset();
    uitest::find<QPushButton>(dialog, "selectfile")->setFocus();
    QTest::keyClick(uitest::find<QPushButton>(dialog, "selectfile"), Qt::Key_Return);
    QCOMPARE(asked, 2);
    QCOMPARE(dialog.focusWidget(), uitest::find<QPushButton>(dialog, "selectfile"));

    answer = typed(fixture.game, "C:\\Downloads\\wall.qfs");
    QTest::keyClick(uitest::find<QPushButton>(dialog, "selectfile"), Qt::Key_Return);
    QCOMPARE(asked, 3);
    // The third row is disabled: Add Car comes next.
    QCOMPARE(dialog.focusWidget(), uitest::find<QPushButton>(dialog, "cmdadd"));
  }

  // With nothing chosen yet, a picker opens in the Downloads folder of the prefix's user (the
  // login's own first, another user's when the login has none); then in the folder last used.
  void pickersStartInDownloadsThenTheLastFolder_data() {
    QTest::addColumn<QStringList>("users");  // users of the prefix that have a Downloads folder
    QTest::addColumn<QString>("expected");
    QTest::newRow("the login's") << QStringList{"Public", "player", "steamuser"} << "player";
    QTest::newRow("another user's") << QStringList{"Public", "steamuser"} << "steamuser";
  }
  void pickersStartInDownloadsThenTheLastFolder() {
    QFETCH(QStringList, users);
    QFETCH(QString, expected);
    Files fixture;
    const QByteArray login = qgetenv("USER");
    qputenv("USER", "player");
    ui::AddCarDialog::lastFolder.clear();
    const fs::path usersFolder = fixture.game.prefix / "drive_c" / "users";
    for (const QString& user : users) fs::create_directories(usersFolder / user.toStdString() / "Downloads");
    fs::create_directories(usersFolder / "player");  // the login's folder, without Downloads in one row
    fs::create_directories(fixture.game.prefix / "drive_c" / "Cars");

    ui::AddCarDialog dialog(Files::gameFolder(), nullptr);
    std::vector<ui::FileRequest> asked;
    dialog.fileDialog = [&](QWidget*, const ui::FileRequest& request) {
      asked.push_back(request);
      return std::optional<QString>(typed(fixture.game, "C:\\Cars\\elise.viv"));
    };
    QTest::mouseClick(uitest::find<QPushButton>(dialog, "selectviv"), Qt::LeftButton);
    QTest::mouseClick(uitest::find<QPushButton>(dialog, "selectfile"), Qt::LeftButton);
    qputenv("USER", login);
    QCOMPARE(asked.size(), size_t(2));
    QVERIFY(asked[0].fileName.isEmpty());
#ifdef _WIN32
    // Windows has no prefix's users: the player's own Downloads folder.
    QCOMPARE(asked[0].folder, QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)));
#else
    QCOMPARE(asked[0].folder, QString::fromStdString((usersFolder / expected.toStdString() / "Downloads").string()));
#endif
    QCOMPARE(asked[1].folder, QString::fromStdString(fs::canonical(fixture.game.prefix / "drive_c" / "Cars").string()));
    ui::AddCarDialog::lastFolder.clear();
  }

  // A downloaded car's file, in the temporary folder, is shown with the platform's separators
  // and added from there.
  void downloadedCarFileIsShownAsItIs() {
    Session session;
    QVERIFY(session.loaded);
    testsupport::TempDir temp;
    makeTree(temp.path(), {{"car.viv", testsupport::makeCarFile("cobra car")}});
    auto* prefilled = new ui::AddCarDialog(Files::gameFolder(), &session.window);
    prefilled->prefill("Shelby Cobra", QString::fromStdString(temp.path().string() + "\\car.viv"));
    QCOMPARE(uitest::find<QLineEdit>(prefilled, "txtVIVFile")->text(),
             QString::fromStdString((fs::canonical(temp.path()) / "car.viv").string()));
    session.window.setWaitingAddCar(prefilled);
    auto ran = uitest::answerDialog<ui::AddCarDialog>([&](ui::AddCarDialog* dialog) {
      QTest::keyClicks(uitest::find<QLineEdit>(dialog, "txtcodename"), "COBR");
      QTest::mouseClick(uitest::find<QPushButton>(dialog, "cmdadd"), Qt::LeftButton);
    });
    QTest::mouseClick(uitest::find<QPushButton>(session.window, "Command1"), Qt::LeftButton);
    QCOMPARE(*ran, 1);
    QCOMPARE(readFile(session.game.game / "Data/Cars/COBR/car.viv"), testsupport::makeCarFile("cobra car"));
  }

  // A prefilled dialog that was never shown is the one the next Add Car command shows; only
  // the code name and the full name can be changed, and no picture is copied.
  void prefilledDialogIsShownNext() {
    Session session;
    QVERIFY(session.loaded);
    auto* prefilled = new ui::AddCarDialog(Files::gameFolder(), &session.window);
    prefilled->prefill("Shelby Cobra", typed(session.game, "C:\\Downloads\\elise.viv"));
    session.window.setWaitingAddCar(prefilled);
    QPointer<ui::AddCarDialog> watch = prefilled;

    bool locked = false;
    auto ran = uitest::answerDialog<ui::AddCarDialog>([&](ui::AddCarDialog* dialog) {
      locked = dialog == prefilled && !uitest::find<QLineEdit>(dialog, "txtVIVFile")->isEnabled() &&
               !uitest::find<QPushButton>(dialog, "selectviv")->isEnabled() &&
               !uitest::find<QLineEdit>(dialog, "txtOtherFile")->isEnabled() &&
               !uitest::find<QPushButton>(dialog, "selectfile")->isEnabled() &&
               uitest::find<QLineEdit>(dialog, "txtcarname")->isEnabled() &&
               uitest::find<QLineEdit>(dialog, "txtcodename")->isEnabled() &&
               uitest::find<QLineEdit>(dialog, "txtcarname")->text() == "Shelby Cobra";
      QTest::keyClicks(uitest::find<QLineEdit>(dialog, "txtcodename"), "COBR");
      QTest::mouseClick(uitest::find<QPushButton>(dialog, "cmdadd"), Qt::LeftButton);
    });
    QTest::mouseClick(uitest::find<QPushButton>(session.window, "Command1"), Qt::LeftButton);
    QCOMPARE(*ran, 1);
    QVERIFY(locked);
    QVERIFY(!watch);  // unloaded once closed
    QVERIFY(!session.window.waitingAddCar());
    QCOMPARE(readFile(session.game.game / "Data/Cars/COBR/id.txt"), std::string("Shelby Cobra\r\n"));
    QCOMPARE(testsupport::entryNames(session.game.game / "Data/FeArt/VidWall"), std::vector<std::string>{"old.qfs"});

    // The next opening is a fresh, empty dialog.
    bool fresh = false;
    auto again = uitest::answerDialog<ui::AddCarDialog>([&](ui::AddCarDialog* dialog) {
      fresh = uitest::find<QLineEdit>(dialog, "txtcarname")->text().isEmpty() &&
              uitest::find<QLineEdit>(dialog, "txtVIVFile")->isEnabled();
      uitest::find<QPushButton>(dialog, "cmdCancel")->click();
    });
    QTest::mouseClick(uitest::find<QPushButton>(session.window, "Command1"), Qt::LeftButton);
    QCOMPARE(*again, 1);
    QVERIFY(fresh);
  }
};

PITWRIGHT_WINDOW_TEST(AddCarTest)

#include "addcardialog_test.moc"
