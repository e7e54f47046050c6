/*
 * Builds the standalone help window with two topic texts stacked in one place, only one of them
 * shown at a time. showHelp keeps a single window through a guarded static pointer, picks the
 * topic and brings the window forward. The game folder is stored so that retranslate can rebuild
 * the Groups text with it after a language change. The window deletes itself when closed, and the
 * next showHelp then makes a new one.
 */
#include "ui/help/helpwindow.h"

#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QShortcut>
#include <QTextBrowser>

#include "ui/common/controls.h"
#include "ui/common/look.h"
#include "ui/common/paths.h"
#include "ui/common/pictures.h"

namespace ui {

namespace {

QTextBrowser* topicBox(QWidget* parent, const char* name) {
  auto* box = new QTextBrowser(parent);
  box->setObjectName(name);
  // Clicked links do not navigate away from the topic text.
  box->setOpenLinks(false);
  QFont text;
  text.setFamilies({"Arial", "Liberation Sans", "DejaVu Sans"});
  text.setPointSize(10);
  box->document()->setDefaultFont(text);
  // Tab stops are set from 720 twips converted to pixels, matching the rest of the layout.
  box->setTabStopDistance(px(720));
  box->hide();
  return box;
}

// The game folder as the player finds it in the file manager; the usual one until it is known.
QString groupsHtml(const std::string& gameDir) {
  QString folder = HelpWindow::tr("usually <b>\"C:\\PROGRAM FILES\\ELECTRONIC ARTS\\NEED FOR SPEED HIGH STAKES\"</b>");
  if (!gameDir.empty()) {
    // Trailing separators are stripped while at least one character remains, so "D:/NFS//" shows
    // as "D:/NFS". The text is then HTML-escaped before it is put inside the bold quotes.
    QString shown = shownPath(gameDir);
    while (shown.size() > 1 && (shown.endsWith('/') || shown.endsWith('\\'))) shown.chop(1);
    folder = "<b>\"" + shown.toHtmlEscaped() + "\"</b>";
  }
  return helpText("groups").replace("{game-folder}", folder);
}

}  // namespace

HelpWindow::HelpWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint) {
  setObjectName("helpx");
  setAttribute(Qt::WA_DeleteOnClose);
  createControls();
  // Must follow createControls, because it writes into the boxes created there.
  retranslate();
  // Escape closes it, as it closes any window of its kind.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
  centreOnScreen(this, this);
}

void HelpWindow::createControls() {
  setClientSize(this, 6375, 5460);

  titleBox = textBox(this, "txtTitle");
  titleBox->setReadOnly(true);
  QFont title = programFont();
  title.setPointSize(18);
  titleBox->setFont(title);
  place(titleBox, 120, 120, 6135, 495);

  downloadingText = topicBox(this, "rtfdownload");
  place(downloadingText, 90, 720, 6195, 4665);
  groupsText = topicBox(this, "rtfgroups");
  place(groupsText, 75, 720, 6195, 4665);
}

void HelpWindow::retranslate() {
  setWindowTitle(tr("HELP - Pitwright"));
  titleBox->setAccessibleName(tr("Help topic"));
  downloadingText->setAccessibleName(tr("Downloading Cars"));
  downloadingText->setHtml(helpText("downloading"));
  groupsText->setAccessibleName(tr("Groups"));
  // The stored folder keeps the player's path after a language change; with it still empty, the
  // usual path is shown.
  groupsText->setHtml(groupsHtml(gameFolder));
  // The topic's title, once one is shown.
  if (!titleBox->text().isEmpty()) titleBox->setText(groupsText->isHidden() ? tr("Downloading Cars") : tr("Groups"));
}

void HelpWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}

void HelpWindow::setGameFolder(const std::string& gameDir) {
  // Stored as well as shown, since retranslate rebuilds the Groups text from this field.
  gameFolder = gameDir;
  groupsText->setHtml(groupsHtml(gameDir));
}

void HelpWindow::showDownloading() {
  groupsText->hide();
  downloadingText->show();
  titleBox->setText(tr("Downloading Cars"));
}

void HelpWindow::showGroups() {
  downloadingText->hide();
  groupsText->show();
  titleBox->setText(tr("Groups"));
}

HelpWindow* showHelp(std::int16_t cont, const std::string& gameDir) {
  static QPointer<HelpWindow> window;
  // WA_DeleteOnClose deletes a closed window, and the QPointer then reads null, so a fresh window
  // is built. An empty gameDir keeps whatever folder the window already names.
  if (!window) window = new HelpWindow;
  if (!gameDir.empty()) window->setGameFolder(gameDir);
  if (cont == 1) window->showDownloading();
  if (cont == 2) window->showGroups();
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

}  // namespace ui
