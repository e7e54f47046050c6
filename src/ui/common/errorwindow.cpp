#include "ui/common/errorwindow.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/common/look.h"

namespace ui {

ErrorWindow::ErrorWindow(QWidget* parent) : ButtonDialog(parent) {
  setObjectName("errx");
  setWindowTitle(tr("Error"));
  setClientSize(this, 4680, 2160);

  headline = new QLabel(tr("Whoops... An error has occurred."), this);
  headline->setObjectName("Label1");
  place(headline, 120, 120, 4440, 255);

  errorBox = new QPlainTextEdit(this);
  errorBox->setObjectName("txterror");
  errorBox->setReadOnly(true);
  QPalette edge = errorBox->palette();
  edge.setColor(QPalette::Window, kSilver);  // the frame is drawn from it; on black it would vanish
  errorBox->setPalette(edge);
  place(errorBox, 120, 480, 4440, 1080);
  headline->setBuddy(errorBox);  // what a screen reader calls the box

  okButton = new QPushButton(tr("OK"), this);
  okButton->setObjectName("cmdOK");
  okButton->setDefault(true);
  place(okButton, 3360, 1680, 1200, 375);

  connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
  // Escape reads as "understood" here too: OK is the only way out.
  setEscapeButton(okButton);
}

void ErrorWindow::setText(const QString& errtext) { errorBox->setPlainText(errtext); }

void showError(const QString& errtext) {
  ErrorWindow window;
  window.setText(errtext);
  window.exec();
}

}  // namespace ui
