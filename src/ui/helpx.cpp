/*
 * Builds the help window with two stacked topic texts and fixed English captions; callhelp shows
 * one topic in a single shared window and raises it. The Groups text starts with the usual install
 * path. setGameFolder redraws it with the player's folder but does not keep that folder, and
 * nothing here rebuilds the texts on a language change. Closing the window deletes it, and the
 * next callhelp creates another.
 */
#include "ui/helpx.h"

#include <QLineEdit>
#include <QPointer>
#include <QShortcut>
#include <QTextBrowser>

#include "ui/controls.h"
#include "ui/look.h"
#include "ui/paths.h"
#include "ui/pictures.h"

namespace ui {

namespace {

QTextBrowser* topicBox(QWidget* parent, const char* name) {
  auto* box = new QTextBrowser(parent);
  box->setObjectName(name);
  // Clicked links stay in place rather than opening anything.
  box->setOpenLinks(false);
  QFont text;
  text.setFamilies({"Arial", "Liberation Sans", "DejaVu Sans"});
  text.setPointSize(10);
  box->document()->setDefaultFont(text);
  box->setTabStopDistance(px(720));
  box->hide();
  return box;
}

// The game folder as the player finds it in the file manager; the usual one until it is known.
QString groupsText(const std::string& gameDir) {
  // This text is not passed through tr(), so it stays in English.
  QString folder = "usually <b>\"C:\\PROGRAM FILES\\ELECTRONIC ARTS\\NEED FOR SPEED HIGH STAKES\"</b>";
  if (!gameDir.empty()) {
    QString shown = shownPath(gameDir);
    while (shown.size() > 1 && (shown.endsWith('/') || shown.endsWith('\\'))) shown.chop(1);
    folder = "<b>\"" + shown.toHtmlEscaped() + "\"</b>";
  }
  return helpText("groups").replace("{game-folder}", folder);
}

}  // namespace

helpx::helpx()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint) {
  setObjectName("helpx");
  setWindowTitle("HELP - Pitwright");
  setAttribute(Qt::WA_DeleteOnClose);
  createControls();
  // Escape closes it, as it closes any window of its kind.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
  centreOnScreen(this, this);
}

void helpx::createControls() {
  setClientSize(this, 6375, 5460);

  txtTitle = textBox(this, "txtTitle");
  txtTitle->setReadOnly(true);
  QFont title = programFont();
  title.setPointSize(18);
  txtTitle->setFont(title);
  place(txtTitle, 120, 120, 6135, 495);
  txtTitle->setAccessibleName("Help topic");

  rtfdownload = topicBox(this, "rtfdownload");
  place(rtfdownload, 90, 720, 6195, 4665);
  rtfdownload->setAccessibleName("Downloading Cars");
  rtfdownload->setHtml(helpText("downloading"));
  rtfgroups = topicBox(this, "rtfgroups");
  // An empty folder makes the text name the usual install path until setGameFolder is called.
  rtfgroups->setHtml(groupsText({}));
  place(rtfgroups, 75, 720, 6195, 4665);
  rtfgroups->setAccessibleName("Groups");
}

// Only the shown HTML changes, so a window recreated after closing shows the usual path again
// until a caller passes a folder.
void helpx::setGameFolder(const std::string& gameDir) { rtfgroups->setHtml(groupsText(gameDir)); }

void helpx::downloadhelp() {
  txtTitle->setText("Downloading Cars");
  rtfgroups->hide();
  rtfdownload->show();
}

void helpx::groupshelp() {
  txtTitle->setText("Groups");
  rtfdownload->hide();
  rtfgroups->show();
}

helpx* callhelp(std::int16_t cont, const std::string& gameDir) {
  static QPointer<helpx> window;
  // The QPointer turns null once the self-deleting window is closed, so a new one is made here. An
  // empty gameDir leaves the text as it stands.
  if (!window) window = new helpx;
  if (!gameDir.empty()) window->setGameFolder(gameDir);
  if (cont == 1) window->downloadhelp();
  if (cont == 2) window->groupshelp();
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

}  // namespace ui
