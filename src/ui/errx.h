#pragma once
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace ui {

// The error window: a fixed line, the error's text and an OK button. It has no close box;
// OK is the only way out.
class errx : public QDialog {
  Q_OBJECT
 public:
  explicit errx(QWidget* parent = nullptr);

  QLabel* Label1;
  QPlainTextEdit* txterror;
  QPushButton* cmdOK;

 public slots:
  void reject() override;  // Escape does not close it

 private:
  void cmdOK_Click();
};

// Shows `errtext` in the error window and returns when the user has pressed OK.
void CAllError(const QString& errtext);

}  // namespace ui
