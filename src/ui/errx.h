#pragma once
#include "ui/controls.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace ui {

// The error window: a fixed line, the error's text and an OK button, the only way out.
class errx : public ButtonDialog {
  Q_OBJECT
 public:
  explicit errx(QWidget* parent = nullptr);

  QLabel* Label1;
  QPlainTextEdit* txterror;
  QPushButton* cmdOK;


 private:
  void cmdOK_Click();
};

// Shows `errtext` in the error window and returns when the user has pressed OK.
void CAllError(const QString& errtext);

}  // namespace ui
