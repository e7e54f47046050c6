// What every window of the program shares: it is built as designed (title, size, captions,
// colours), captions fit with the fonts this machine has, a screen reader can name every box and
// button, Enter presses the focused button, and Escape presses Cancel or Close.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "captions.h"
#include "core/language.h"
#include "gameprefix.h"
#include "testmain.h"
#include "widgets.h"
#include "ui/download/downloadwindow.h"
#include "ui/help/aboutdialog.h"
#include "ui/groups/activegroupdialog.h"
#include "ui/cars/addcardialog.h"
#include "ui/groups/addgroupdialog.h"
#include "ui/cars/carmeshpreview.h"
#include "ui/common/errorwindow.h"
#include "ui/common/language.h"
#include "ui/help/helpwindow.h"
#include "ui/common/look.h"
#include "ui/main/mainwindow.h"
#include "ui/setup/prefixchooser.h"
#include "ui/cars/removecardialog.h"
#include "ui/setup/optionsdialog.h"

using WindowMaker = std::function<std::unique_ptr<QWidget>(ui::MainWindow&)>;
Q_DECLARE_METATYPE(WindowMaker)

// The game folder the group dialogs are given; they read it only when they act.
const std::string kGameFolder = std::string(uitest::kInstallPath) + "\\";
// The About window's drag gesture, as the main window keeps it; no test here starts it.
bool aboutDragStarted = false;

namespace {

// A window as designed: its title (a null text where it has none to check) and size (invalid:
// as its contents make it), each control's caption, and colours of its palette.
struct Design {
  struct Caption {
    const char* control;
    QString text;
  };
  struct Colour {
    const char* control;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
    QColor colour;
  };
  QString title;
  QSize size;
  std::vector<Caption> captions;
  std::vector<Colour> colours;
};

}  // namespace
Q_DECLARE_METATYPE(Design)

class EveryWindowTest : public QObject {
  Q_OBJECT

 private:
  // Every window, by its objectName, and how to make it.
  static std::vector<std::pair<QString, WindowMaker>> windows() {
    return {
        {"main", [](ui::MainWindow&) { return std::unique_ptr<QWidget>(); }},
        {"addcar", [](ui::MainWindow& m) { return std::make_unique<ui::AddCarDialog>(kGameFolder, &m); }},
        {"removecar", [](ui::MainWindow& m) { return std::make_unique<ui::RemoveCarDialog>(kGameFolder, std::string(), QString(), &m); }},
        {"addgrps", [](ui::MainWindow& m) { return std::make_unique<ui::AddGroupDialog>(kGameFolder, &m); }},
        {"activegrps", [](ui::MainWindow& m) { return std::make_unique<ui::ActiveGroupDialog>(kGameFolder, &m); }},
        {"errx", [](ui::MainWindow&) { return std::make_unique<ui::ErrorWindow>(nullptr); }},
        {"about", [](ui::MainWindow& m) { return std::make_unique<ui::AboutDialog>(&m, aboutDragStarted); }},
        {"settings", [](ui::MainWindow& m) { return std::make_unique<ui::OptionsDialog>(&m); }},
        {"helpx", [](ui::MainWindow&) { return std::make_unique<ui::HelpWindow>(); }},
        // A car file that is not there: the window shows why in its place.
        {"carmesh", [](ui::MainWindow& m) {
           return std::make_unique<ui::CarMeshPreview>(&m, "Lotus Elise", std::string(uitest::kInstallPath) + "\\Data\\Cars\\NONE\\car.viv");
         }},
    };
  }
  static void addWindows() {
    QTest::addColumn<WindowMaker>("make");
    for (const auto& [name, make] : windows()) QTest::newRow(qPrintable(name)) << make;
  }

 private slots:
  void controlsAsDesigned_data() {
    QTest::addColumn<WindowMaker>("make");
    QTest::addColumn<Design>("design");
    QTest::newRow("main") << WindowMaker([](ui::MainWindow&) { return std::unique_ptr<QWidget>(); })
                          << Design{"Pitwright",
                                    {},
                                    {{"Command1", "Add Car"},
                                     {"Command2", "Remove Car"},
                                     {"Command7", "Add Group"},
                                     {"Command6", "Active Group"},
                                     {"Command3", "Load NFS:HS"}},
                                    {}};
    QTest::newRow("addcar") << WindowMaker([](ui::MainWindow& m) { return std::make_unique<ui::AddCarDialog>(kGameFolder, &m); })
                            << Design{"Add Car",
                                      {312, 152},
                                      {{"Label1", "&Full Name : "},
                                       {"Label2", "&Unique Code Name (4) :"},
                                       {"Label3", "&VIV File :"},
                                       {"Label4", "Vi&dwall :"},
                                       {"Label5", "Other File : "},
                                       {"selectviv", "..."},
                                       {"selectfile", "..."},
                                       {"selectfile2", "..."},
                                       {"cmdadd", "&Add Car"},
                                       {"cmdCancel", "Cancel"}},
                                      {{"txtOtherfile2", QPalette::Disabled, QPalette::Base, QColor(64, 64, 64)}}};
    QTest::newRow("removecar")
        << WindowMaker([](ui::MainWindow& m) { return std::make_unique<ui::RemoveCarDialog>(kGameFolder, std::string(), QString(), &m); })
        << Design{"Remove Car",
                  {312, 100},
                  {{"Label1", "This car will be moved to the trash. Are you sure you want to remove it :"},
                   {"cmdremove", "&Remove Car"},
                   {"cmdCancel", "Cancel"}},
                  {}};
    QTest::newRow("addgrps") << WindowMaker([](ui::MainWindow& m) { return std::make_unique<ui::AddGroupDialog>(kGameFolder, &m); })
                             << Design{"Add Group",
                                       {312, 61},
                                       {{"Label1", "&Group Name : "}, {"cmdadd", "&Add Group"}, {"cmdCancel", "Cancel"}},
                                       {}};
    QTest::newRow("activegrps")
        << WindowMaker([](ui::MainWindow& m) { return std::make_unique<ui::ActiveGroupDialog>(kGameFolder, &m); })
        << Design{"Active Group",
                  {312, 211},
                  {{"Label2", "&GROUPS :"},
                   {"Label1", "ACTIVE GROUP :"},
                   {"Label3", "Only the cars of the active group are in the game. Help > Groups tells more."},
                   {"cmdCancel", "&Set Active Group"},
                   {"Command1", "Cancel"}},
                  {}};
    QTest::newRow("errx") << WindowMaker([](ui::MainWindow&) { return std::make_unique<ui::ErrorWindow>(nullptr); })
                          << Design{"Error", {}, {{"Label1", "Whoops... An error has occurred."}}, {}};
    // Without a title bar: no title to check.
    QTest::newRow("about") << WindowMaker([](ui::MainWindow& m) {
      return std::make_unique<ui::AboutDialog>(&m, aboutDragStarted);
    })
                           << Design{QString(),
                                     {ui::px(4425), ui::px(3165)},
                                     {{"Command1", "Close"},
                                      {"Label9", "[WEBSITE]"},
                                      {"Label4", "[EMAIL]"},
                                      {"Label6", "Need for Speed V"},
                                      {"Label7", "Porsche Unleashed"}},
                                     {}};
    QTest::newRow("helpx") << WindowMaker([](ui::MainWindow&) { return std::make_unique<ui::HelpWindow>(); })
                           << Design{"HELP - Pitwright", {}, {}, {}};
    QTest::newRow("settings") << WindowMaker([](ui::MainWindow& m) { return std::make_unique<ui::OptionsDialog>(&m); })
                              << Design{"Options",
                                        {ui::px(4680), ui::px(4050)},
#ifndef _WIN32
                                        {{"Option1", "&Use the system's proxy settings"},
#else
                                        {{"Option1", "&Use settings from Microsoft Internet Explorer"},
#endif
                                         {"Option2", "&Direct Connection to the Internet"},
                                         {"Option3", "Use &Proxy Server"},
                                         {"Label1", "Server &Address :"},
                                         {"Label2", "P&ort :"},
                                         {"Label4", "&Screen Shot : "},
                                         {"Label5", "Do&wnloading Cars : "},
                                         // The unit the time-outs are in, beside each.
                                         {"Label6", "seconds"},
                                         {"Label7", "seconds"}},
                                        {}};
  }
  void controlsAsDesigned() {
    QFETCH(WindowMaker, make);
    QFETCH(Design, design);
    uitest::GamePrefix game;
    ui::MainWindow program;
    const auto dialog = make(program);
    QWidget* window = dialog ? dialog.get() : &program;
    if (!design.title.isNull()) QCOMPARE(window->windowTitle(), design.title);
    if (design.size.isValid()) QCOMPARE(window->size(), design.size);
    for (const auto& [name, text] : design.captions) {
      auto* control = uitest::find<QWidget>(window, name);
      QCOMPARE(control->property("text").toString(), text);
    }
    for (const auto& [name, group, role, colour] : design.colours) {
      auto* control = uitest::find<QWidget>(window, name);
      QCOMPARE(control->palette().color(group, role), colour);
    }
  }

  // In every language the program has a catalogue for, its windows loaded as the program loads
  // them.
  void captionsFit() {
    QFETCH(WindowMaker, make);
    QFETCH(QString, language);
    QVERIFY(ui::useLanguage(language.toStdString()));
    uitest::GamePrefix game;
    ui::MainWindow program;
    const auto dialog = make(program);
    uitest::verifyCaptionsFit(dialog ? dialog.get() : &program);
  }
  void captionsFit_data() {
    QTest::addColumn<WindowMaker>("make");
    QTest::addColumn<QString>("language");
    for (const core::Language& language : core::kLanguages) {
      if (!ui::hasCatalogue(language.code)) continue;
      const QString code = QString::fromLatin1(language.code.data(), static_cast<qsizetype>(language.code.size()));
      for (const auto& [name, make] : windows()) QTest::newRow(qPrintable(name + " " + code)) << make << code;
      // The download window too, as it opens before its site's list has come.
      QTest::newRow(qPrintable("carster " + code))
          << WindowMaker([](ui::MainWindow& m) { return std::make_unique<ui::DownloadWindow>(&m, nullptr); }) << code;
    }
  }
  void cleanup() { ui::useLanguage(core::kEnglish); }

  void everyControlHasAName() {
    QFETCH(WindowMaker, make);
    uitest::GamePrefix game;
    ui::MainWindow program;
    const auto dialog = make(program);
    uitest::verifyAccessibleNames(dialog ? dialog.get() : &program);
  }
  void everyControlHasAName_data() { addWindows(); }

  // As on Windows: Enter presses the focused button, and in a read-only box it presses none. (In
  // a text box or a list it presses the default button: Add Car, Add Group, Active Group and
  // Options test that.)
  void enterPressesTheFocusedButton_data() {
    QTest::addColumn<WindowMaker>("make");
    QTest::addColumn<QString>("button");  // the one that closes the dialog
    QTest::addColumn<QString>("field");
    QTest::newRow("addcar") << WindowMaker([](ui::MainWindow& m) { return std::make_unique<ui::AddCarDialog>(kGameFolder, &m); })
                            << "cmdCancel" << "";
    QTest::newRow("removecar") << WindowMaker([](ui::MainWindow& m) { return std::make_unique<ui::RemoveCarDialog>(kGameFolder, std::string(), QString(), &m); })
                               << "cmdCancel" << "txtcarname";
    QTest::newRow("addgrps") << WindowMaker([](ui::MainWindow& m) { return std::make_unique<ui::AddGroupDialog>(kGameFolder, &m); })
                             << "cmdCancel" << "";
    QTest::newRow("activegrps") << WindowMaker([](ui::MainWindow& m) { return std::make_unique<ui::ActiveGroupDialog>(kGameFolder, &m); })
                                << "Command1" << "txtactgrp";
  }
  void enterPressesTheFocusedButton() {
    QFETCH(WindowMaker, make);
    QFETCH(QString, button);
    QFETCH(QString, field);
    uitest::GamePrefix game;
    ui::MainWindow program;
    const auto dialog = make(program);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    if (!field.isEmpty()) {
      auto* inField = uitest::find<QWidget>(dialog.get(), field);
      inField->setFocus();
      QTest::keyClick(inField, Qt::Key_Return);
      QVERIFY(dialog->isVisible());
    }
    auto* focused = uitest::find<QPushButton>(dialog.get(), button);
    focused->setFocus();
    QTest::keyClick(focused, Qt::Key_Return);
    QVERIFY(!dialog->isVisible());
  }

  // Boxes that are only read are passed by Tab: the keyboard goes from control to control that
  // takes it.
  void readOnlyBoxesAreNotTabbedTo_data() {
    QTest::addColumn<WindowMaker>("make");
    QTest::addColumn<QString>("box");
    QTest::newRow("main") << WindowMaker([](ui::MainWindow&) { return std::unique_ptr<QWidget>(); }) << "txtcarname";
    QTest::newRow("removecar") << WindowMaker([](ui::MainWindow& m) { return std::make_unique<ui::RemoveCarDialog>(kGameFolder, std::string(), QString(), &m); })
                               << "txtcarname";
    QTest::newRow("activegrps") << WindowMaker([](ui::MainWindow& m) { return std::make_unique<ui::ActiveGroupDialog>(kGameFolder, &m); })
                                << "txtactgrp";
  }
  void readOnlyBoxesAreNotTabbedTo() {
    QFETCH(WindowMaker, make);
    QFETCH(QString, box);
    uitest::GamePrefix game;
    ui::MainWindow program;
    const auto dialog = make(program);
    QWidget* window = dialog ? dialog.get() : &program;
    auto* readOnly = uitest::find<QLineEdit>(window, box);
    QVERIFY(readOnly->isReadOnly());
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Once round the whole chain from the first control.
    QWidget* first = window->focusWidget();
    QVERIFY(first);
    QWidget* at = first;
    do {
      QVERIFY2(at != readOnly, qPrintable(box));
      QTest::keyClick(at, Qt::Key_Tab);
      QVERIFY(window->focusWidget() != at);
      at = window->focusWidget();
    } while (at != first);
  }

  // Escape presses the dialog's Cancel or Close button, from wherever the focus is; in the error
  // window, which has only OK, it presses OK.
  void escapePressesCancel_data() {
    QTest::addColumn<WindowMaker>("make");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("pressed");  // by Escape
    QTest::addColumn<QString>("focus");
    auto row = [](const char* name, WindowMaker make, const char* button, bool pressed, const char* focus) {
      QTest::newRow(name) << make << QString(button) << pressed << QString(focus);
    };
    row("addcar", [](ui::MainWindow& m) { return std::make_unique<ui::AddCarDialog>(kGameFolder, &m); }, "cmdCancel", true, "txtcodename");
    row("removecar", [](ui::MainWindow& m) { return std::make_unique<ui::RemoveCarDialog>(kGameFolder, std::string(), QString(), &m); }, "cmdCancel", true, "cmdremove");
    row("addgrps", [](ui::MainWindow& m) { return std::make_unique<ui::AddGroupDialog>(kGameFolder, &m); }, "cmdCancel", true, "txtcarname");
    row("activegrps", [](ui::MainWindow& m) { return std::make_unique<ui::ActiveGroupDialog>(kGameFolder, &m); }, "Command1", true, "lstgrps");
    row(
        "about", [](ui::MainWindow& m) { return std::make_unique<ui::AboutDialog>(&m, aboutDragStarted); }, "Command1",
        true, "Command1");
    row("prefixes",
        [](ui::MainWindow&) { return std::make_unique<ui::PrefixChooser>(std::vector<platform::FoundPrefix>{}); }, "cmdCancel",
        true, "lstPrefixes");
    row("errx", [](ui::MainWindow&) { return std::make_unique<ui::ErrorWindow>(nullptr); }, "cmdOK", true, "cmdOK");
  }
  void escapePressesCancel() {
    QFETCH(WindowMaker, make);
    QFETCH(QString, button);
    QFETCH(bool, pressed);
    QFETCH(QString, focus);
    uitest::GamePrefix game;
    ui::MainWindow program;
    const auto dialog = make(program);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    auto* way = uitest::find<QPushButton>(dialog.get(), button);
    auto* focused = uitest::find<QWidget>(dialog.get(), focus);
    QSignalSpy clicks(way, &QPushButton::clicked);
    focused->setFocus();
    QTest::keyClick(focused, Qt::Key_Escape);
    QCOMPARE(clicks.count(), pressed ? 1 : 0);
    QCOMPARE(dialog->isVisible(), !pressed);
  }
};

PITWRIGHT_WINDOW_TEST(EveryWindowTest)

#include "everywindow_test.moc"
