/*
 * Tests the help window that ui::showHelp keeps as a single top-level window with no parent. A
 * later call returns the same window switched to the asked topic: topic 0 leaves it as it stands,
 * and a number with no topic shows an empty title and hides both texts. Topic 1 shows rtfdownload
 * under "Downloading Cars", and topic 2 shows rtfgroups under "Groups". The slots check this
 * through widget names and the documents' text, character formats and line layout. cleanup deletes
 * every help window still open after each slot, so the next slot starts with none.
 */
#include "ui/help/helpwindow.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QLineEdit>
#include <QPointer>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>
#include <QtTest>

#include "gameprefix.h"
#include "testmain.h"
#include "ui/common/look.h"
#include "ui/main/mainwindow.h"
#include "widgets.h"

namespace {

namespace fs = std::filesystem;

// The character format at the first place `text` appears in the box's document.
QTextCharFormat formatOf(const QTextBrowser* box, const QString& text) {
  // find selects the first match. A cursor's charFormat is the format of the character just before
  // its position, so a cursor one past the match start gives the first matched character's format.
  // When the text is absent, a default format comes back and the checks on it fail.
  QTextCursor found = box->document()->find(text);
  if (found.isNull()) return {};
  QTextCursor inside(box->document());
  inside.setPosition(found.selectionStart() + 1);
  return inside.charFormat();
}

}  // namespace

class HelpTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() {
    // Every top-level help window is deleted, because showHelp would otherwise hand the next slot
    // a window left by this one.
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (qobject_cast<ui::HelpWindow*>(window)) delete window;
    }
  }

  void topicsSwitchInTheOpenWindow() {
    uitest::GamePrefix game;
    ui::MainWindow program;
    QVERIFY(program.load());
    uitest::find<QAction>(program, "mnuhelpcars")->trigger();
    ui::HelpWindow* window = ui::showHelp(0);  // the window as it stands
    QVERIFY(window->isVisible());
    QCOMPARE(window->parentWidget(), nullptr);
    QCOMPARE(uitest::find<QLineEdit>(window, "txtTitle")->text(), QString("Downloading Cars"));
    QVERIFY(uitest::find<QTextBrowser>(window, "rtfdownload")->isVisible());
    QVERIFY(!uitest::find<QTextBrowser>(window, "rtfgroups")->isVisible());

    uitest::find<QAction>(program, "mnuhelpgrps")->trigger();
    // The Groups action switches the same window rather than opening another one.
    QCOMPARE(ui::showHelp(0), window);
    QCOMPARE(uitest::find<QLineEdit>(window, "txtTitle")->text(), QString("Groups"));
    QVERIFY(uitest::find<QTextBrowser>(window, "rtfgroups")->isVisible());
    QVERIFY(!uitest::find<QTextBrowser>(window, "rtfdownload")->isVisible());

    // Calling showHelp(1) directly also reuses the window.
    QCOMPARE(ui::showHelp(1), window);
    QCOMPARE(uitest::find<QLineEdit>(window, "txtTitle")->text(), QString("Downloading Cars"));
    QVERIFY(uitest::find<QTextBrowser>(window, "rtfdownload")->isVisible() &&
            !uitest::find<QTextBrowser>(window, "rtfgroups")->isVisible());
  }

  void aClosedWindowComesBackEmpty() {
    ui::HelpWindow* first = ui::showHelp(2);
    QPointer<ui::HelpWindow> closed = first;
    first->close();
    // close destroys the window and nulls the QPointer. QTRY_VERIFY polls because the deletion may
    // come after close returns.
    QTRY_VERIFY(!closed);  // it is gone, not hidden
    ui::HelpWindow* again = ui::showHelp(7);  // no topic: title empty, both texts hidden
    QVERIFY(again->isVisible());
    QCOMPARE(uitest::find<QLineEdit>(again, "txtTitle")->text(), QString());
    QVERIFY(!uitest::find<QTextBrowser>(again, "rtfdownload")->isVisible() &&
            !uitest::find<QTextBrowser>(again, "rtfgroups")->isVisible());
  }

  // Each row gives a phrase that must be bold, one that must be italic and one in plain body text,
  // all probed with formatOf.
  void textsAreFixedAndFormatted_data() {
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("bold");
    QTest::addColumn<QString>("italic");
    QTest::addColumn<QString>("plain");
    QTest::newRow("Downloading Cars") << 1 << "Download and Install Car" << "NOTE" << "more than 3 servers";
    QTest::newRow("Groups") << 2 << "Traffic" << "NOTE" << "Whew...";
  }
  void textsAreFixedAndFormatted() {
    QFETCH(int, topic);
    QFETCH(QString, bold);
    QFETCH(QString, italic);
    QFETCH(QString, plain);
    // The row's int is narrowed to std::int16_t for showHelp's topic.
    ui::HelpWindow* window = ui::showHelp(static_cast<std::int16_t>(topic));
    const QTextBrowser* box = topic == 1 ? uitest::find<QTextBrowser>(window, "rtfdownload")
                                         : uitest::find<QTextBrowser>(window, "rtfgroups");
    QVERIFY(box->isReadOnly());
    // Tab stops fall every 720 twips, converted through ui::px.
    QCOMPARE(box->tabStopDistance(), qreal(ui::px(720)));
    QCOMPARE(formatOf(box, bold).fontWeight(), int(QFont::Bold));
    QVERIFY(formatOf(box, italic).fontItalic());
    const QTextCharFormat text = formatOf(box, plain);
    QVERIFY(!text.fontItalic());
    QCOMPARE(text.fontWeight() == QFont::Bold, false);
    // Plain body text is 10-point, Arial first among its families, and white.
    QCOMPARE(text.fontPointSize(), 10.0);
    QVERIFY(text.fontFamilies().toStringList().startsWith("Arial"));
    QCOMPARE(text.foreground().color(), QColor(Qt::white));
  }

  void paragraphsAndEmptyLinesAsWritten() {
    ui::HelpWindow* window = ui::showHelp(1);
    QStringList lines;
    for (QTextBlock block = uitest::find<QTextBrowser>(window, "rtfdownload")->document()->begin(); block.isValid();
         block = block.next())
      lines << block.text();
    // Empty lines between paragraphs; the three steps on lines of their own, each after a tab.
    QCOMPARE(lines.size(), 15);
    QVERIFY(lines[1].trimmed().isEmpty());  // an empty paragraph, one line high
    QVERIFY(lines[3].trimmed().isEmpty());
    QVERIFY(lines[2].startsWith("To use this feature,"));
    QCOMPARE(lines[2].count(QChar(0x2028)), 3);
    QVERIFY(lines[2].contains(QString(QChar(0x2028)) + "\tClick on Tools"));
    QVERIFY(lines[4].startsWith("NOTE"));
  }

  // Paragraphs stand one empty line apart, never more: no gaps in the text.
  void paragraphsStandOneLineApart_data() {
    QTest::addColumn<int>("topic");
    QTest::newRow("Downloading") << 1;
    QTest::newRow("Groups") << 2;
  }
  void paragraphsStandOneLineApart() {
    QFETCH(int, topic);
    ui::HelpWindow* window = ui::showHelp(topic);
    QTextBrowser* text = topic == 1 ? uitest::find<QTextBrowser>(window, "rtfdownload")
                                    : uitest::find<QTextBrowser>(window, "rtfgroups");
    // The document is laid out at the viewport's width, so lineCount reflects the wrapping the
    // reader sees.
    text->document()->setTextWidth(text->viewport()->width());
    bool emptyBefore = false;
    int paragraphs = 0;
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
      const bool empty = block.text().trimmed().isEmpty();
      if (empty) {
        // Two empty blocks in a row fail, naming the paragraph that follows them.
        QVERIFY2(!emptyBefore, qPrintable("two empty lines before paragraph " + QString::number(paragraphs + 1)));
        // An empty block must take exactly one line, so it cannot widen the gap.
        QCOMPARE(block.layout()->lineCount(), 1);
      } else {
        ++paragraphs;
      }
      emptyBefore = empty;
    }
    // At least six paragraphs are required, so an empty document cannot pass the loop.
    QVERIFY(paragraphs > 5);
  }

  // The Groups text names the player's own game folder as the file manager shows it, and the
  // button as it stands; before the folder is known, the usual one.
  void groupsTextNamesTheRealFolders() {
    uitest::GamePrefix game;
    ui::MainWindow program;
    QVERIFY(program.load());
    uitest::find<QAction>(program, "mnuhelpgrps")->trigger();
    ui::HelpWindow* window = ui::showHelp(0);
    const QString text = uitest::find<QTextBrowser>(window, "rtfgroups")->toPlainText();
    // The text must name the canonical path of the prefix's game folder, in quotes and in bold.
    const QString folder = QString::fromStdString(fs::canonical(game.game).string());
    QVERIFY2(text.contains("in the Data folder of the game folder, \"" + folder + "\","), qPrintable(text));
    QCOMPARE(formatOf(uitest::find<QTextBrowser>(window, "rtfgroups"), folder).fontWeight(), int(QFont::Bold));
    QVERIFY(!text.contains("PROGRAM FILES"));
    QVERIFY(text.contains("in the list on the left and click Set Active Group."));
    QVERIFY(!text.contains("click OK"));
    // Add Group copies the Traffic folder itself: the player is not sent to the CD for it.
    QVERIFY(text.contains("copies into it the folders of Data\\Cars that are not cars, such as Traffic"));
    QVERIFY(!text.contains("will not work with the new group yet"));
    QVERIFY(!text.contains("Put the NFS HS CD in the drive"));

    // The next window is made by showHelp alone, not through the main window's menu. Its text
    // names the usual folder instead of the game's.
    delete window;
    const QString unknown = uitest::find<QTextBrowser>(ui::showHelp(2), "rtfgroups")->toPlainText();
    QVERIFY(unknown.contains(R"(the game folder, usually "C:\PROGRAM FILES\ELECTRONIC ARTS\NEED FOR SPEED HIGH STAKES",)"));
  }

  void escapeClosesIt() {
    QPointer<ui::HelpWindow> window = ui::showHelp(1);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Escape on the text box closes the window, and the window is destroyed with it.
    QTest::keyClick(uitest::find<QTextBrowser>(window, "rtfdownload"), Qt::Key_Escape);
    QTRY_VERIFY(!window);  // closed, and gone with it
  }
};

PITWRIGHT_WINDOW_TEST(HelpTest)
#include "helpwindow_test.moc"
