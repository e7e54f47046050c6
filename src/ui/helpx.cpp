#include "ui/helpx.h"

#include <QLineEdit>
#include <QPointer>
#include <QTextBrowser>

#include "ui/controls.h"
#include "ui/look.h"
#include "ui/pictures.h"

namespace ui {

namespace {

QTextBrowser* topicBox(QWidget* parent, const char* name, const char* topic) {
  auto* box = new QTextBrowser(parent);
  box->setObjectName(name);
  box->setOpenLinks(false);
  QFont text;
  text.setFamilies({"Arial", "Liberation Sans", "DejaVu Sans"});
  text.setPointSize(10);
  box->document()->setDefaultFont(text);
  box->setTabStopDistance(px(720));
  box->setHtml(helpText(topic));
  box->hide();
  return box;
}

}  // namespace

helpx::helpx()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint) {
  setObjectName("helpx");
  setWindowTitle("HELP - Pitwright");
  setAttribute(Qt::WA_DeleteOnClose);
  createControls();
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

  rtfdownload = topicBox(this, "rtfdownload", "downloading");
  place(rtfdownload, 90, 720, 6195, 4665);
  rtfdownload->setAccessibleName("Downloading Cars");
  rtfgroups = topicBox(this, "rtfgroups", "groups");
  place(rtfgroups, 75, 720, 6195, 4665);
  rtfgroups->setAccessibleName("Groups");
}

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

helpx* callhelp(std::int16_t cont) {
  static QPointer<helpx> window;
  if (!window) window = new helpx;
  if (cont == 1) window->downloadhelp();
  if (cont == 2) window->groupshelp();
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

}  // namespace ui
