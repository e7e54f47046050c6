/*
 * Builds the error window, a modal dialog that shows one read-only error text under a fixed line.
 * CAllError fills that text and blocks until the user leaves it. OK is the default button, so
 * Enter closes the dialog just as a click does.
 */
#include "ui/errx.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/look.h"

namespace ui {

errx::errx(QWidget* parent) : ButtonDialog(parent) {
  setObjectName("errx");
  setWindowTitle("Error");
  setClientSize(this, 4680, 2160);

  Label1 = new QLabel("Whoops... An error has occurred.", this);
  Label1->setObjectName("Label1");
  place(Label1, 120, 120, 4440, 255);

  txterror = new QPlainTextEdit(this);
  txterror->setObjectName("txterror");
  txterror->setReadOnly(true);
  QPalette edge = txterror->palette();
  edge.setColor(QPalette::Window, kSilver);  // the frame is drawn from it; on black it would vanish
  txterror->setPalette(edge);
  place(txterror, 120, 480, 4440, 1080);
  Label1->setBuddy(txterror);  // what a screen reader calls the box

  cmdOK = new QPushButton("OK", this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setDefault(true);
  place(cmdOK, 3360, 1680, 1200, 375);

  connect(cmdOK, &QPushButton::clicked, this, &errx::cmdOK_Click);
}

void errx::cmdOK_Click() { accept(); }

// The window has no parent and lives on the stack. exec() runs its own event loop, so the caller
// resumes only once the dialog is accepted or closed.
void CAllError(const QString& errtext) {
  errx window;
  window.txterror->setPlainText(errtext);
  window.exec();
}

}  // namespace ui
