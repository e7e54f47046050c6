#pragma once
#include "ui/common/controls.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace ui {

// The error window: a fixed line, the error's text and an OK button, the only way out (Enter and
// Escape press it).
class ErrorWindow : public ButtonDialog {
  Q_OBJECT
 public:
  explicit ErrorWindow(QWidget* parent = nullptr);

  // The error's text, under the fixed line.
  void setText(const QString& errtext);

 private:
  QLabel* headline;          // "Label1"
  QPlainTextEdit* errorBox;  // "txterror"
  QPushButton* okButton;     // "cmdOK"
};

// Shows `errtext` in the error window and returns when the user has pressed OK.
void showError(const QString& errtext);

}  // namespace ui
