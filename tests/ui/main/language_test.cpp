// View > Language: the player's choice is kept and every caption changes at once.
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QtTest>

#include "core/language.h"
#include "gameprefix.h"
#include "platform/scopedenv.h"
#include "support/tempdir.h"
#include "testmain.h"
#include "ui/common/language.h"
#include "ui/cars/carmeshpreview.h"
#include "ui/help/helpwindow.h"
#include "ui/main/mainwindow.h"
#include "widgets.h"

class LanguageTest : public QObject {
  Q_OBJECT

  testsupport::TempDir settings;

  QAction* languageEntry(const ui::MainWindow& window, const char* code) {
    return uitest::find<QAction>(window, QString("mnulanguage_") + code);
  }

 private slots:
  void initTestCase() { ui::catalogueFolder = PITWRIGHT_TEST_CATALOGUES; }
  void cleanup() { ui::useLanguage(core::kEnglish); }

  // Each language by its own name, in the order of core::kLanguages; the one in use checked.
  void listsEveryLanguage() {
    uitest::GamePrefix game;
    ui::MainWindow window;
    auto* menu = uitest::find<QMenu>(window, "mnulanguage");
    QCOMPARE(menu->title(), QString("&Language"));
    QStringList names, checked;
    for (QAction* action : menu->actions()) {
      // With an access key each, as every menu entry has.
      QVERIFY(!QKeySequence::mnemonic(action->text()).isEmpty());
      names << action->text().remove('&');
      if (action->isChecked()) checked << names.back();
    }
    QStringList expected;
    for (const core::Language& language : core::kLanguages) {
      expected << QString::fromUtf8(language.name.data(), static_cast<qsizetype>(language.name.size()));
    }
    QCOMPARE(names, expected);
    QCOMPARE(checked, QStringList{"English"});
  }

  // Deutsch is written to the player's settings, and the window's captions are German before
  // anything else happens; English brings them back.
  void choosingALanguageKeepsItAndAppliesIt_data() {
    QTest::addColumn<QString>("name");     // the control's objectName
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");  // as the test's catalogue has it
    QTest::newRow("button") << "Command1" << "Add Car" << "Auto hinzufügen";
    QTest::newRow("menu") << "mnuFile" << "&File" << "&Datei";
    QTest::newRow("language menu") << "mnulanguage" << "&Language" << "&Sprache";
  }
  void choosingALanguageKeepsItAndAppliesIt() {
    QFETCH(QString, name);
    QFETCH(QString, english);
    QFETCH(QString, german);
    const auto file = settings.path() / "pitwright.ini";
    testsupport::writeFile(file, "ads=0\n");
    platformtest::ScopedEnv named{"PITWRIGHT_USER_CONFIG", file.string()};
    uitest::GamePrefix game;
    ui::MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto caption = [&window, &name] {
      if (auto* menu = window.findChild<QMenu*>(name)) return menu->title();
      return uitest::find<QPushButton>(window, name)->text();
    };
    QCOMPARE(caption(), english);

    languageEntry(window, "de")->trigger();
    QCOMPARE(testsupport::readFile(file), std::string("ads=0\nlanguage=de\n"));
    // The windows are told by posted events, handled before any input that follows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(caption(), german);
    QVERIFY(languageEntry(window, "de")->isChecked());
    QVERIFY(!languageEntry(window, "en")->isChecked());

    languageEntry(window, "en")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(testsupport::readFile(file), std::string("ads=0\nlanguage=en\n"));
    QCOMPARE(caption(), english);
  }

  // An open help window takes the new language too: its title and its pages.
  void theHelpWindowFollows() {
    const auto file = settings.path() / "pitwright.ini";
    platformtest::ScopedEnv named{"PITWRIGHT_USER_CONFIG", file.string()};
    uitest::GamePrefix game;
    ui::MainWindow window;
    QPointer<ui::HelpWindow> help = ui::showHelp(2);
    auto* page = uitest::find<QTextBrowser>(help.data(), "rtfgroups");
    const QString english = page->toPlainText();
    QCOMPARE(help->windowTitle(), QString("HELP - Pitwright"));

    languageEntry(window, "de")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(help->windowTitle(), QString("HILFE - Pitwright"));
    QVERIFY(page->toPlainText() != english);
    QCOMPARE(uitest::find<QLineEdit>(help.data(), "txtTitle")->text(), QString("Groups"));  // not in the test's catalogue
    help->close();
  }

  // What the preview says of a car file it cannot read comes from core, without Qt: it changes
  // language with the window.
  void aCarFilesFaultFollows() {
    const auto file = settings.path() / "pitwright.ini";
    platformtest::ScopedEnv named{"PITWRIGHT_USER_CONFIG", file.string()};
    uitest::GamePrefix game;
    ui::MainWindow window;
    ui::CarMeshPreview preview(&window, "Lotus Elise", (settings.path() / "missing.viv").string());
    auto* cause = uitest::find<QLabel>(preview, "lblcause");
    QCOMPARE(cause->text(), QString("The car file cannot be read."));

    languageEntry(window, "de")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(cause->text(), QString("Die Autodatei kann nicht gelesen werden."));
  }

  // A language without a catalogue keeps the one in use, and the check mark with it.
  void aMissingCatalogueKeepsTheLanguage() {
    const auto file = settings.path() / "pitwright.ini";
    platformtest::ScopedEnv named{"PITWRIGHT_USER_CONFIG", file.string()};
    uitest::GamePrefix game;
    ui::MainWindow window;
    languageEntry(window, "fr")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(ui::languageInUse(), core::kEnglish);
    QVERIFY(languageEntry(window, "en")->isChecked());
    QVERIFY(!languageEntry(window, "fr")->isChecked());
    QCOMPARE(uitest::find<QPushButton>(window, "Command1")->text(), QString("Add Car"));
  }
};

PITWRIGHT_WINDOW_TEST(LanguageTest)
#include "language_test.moc"
