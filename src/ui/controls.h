#pragma once
// Controls as the dialogs build them: each named (objectName) as the window's member is.
#include <QDialog>
#include <QFrame>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace ui {

// A silver label on a transparent background.
QLabel* silverLabel(QWidget* parent, const char* name, const QString& caption);
QPushButton* commandButton(QWidget* parent, const char* name, const QString& caption);
QLineEdit* textBox(QWidget* parent, const char* name);
// A white separator: QFrame::HLine or QFrame::VLine.
QFrame* whiteLine(QWidget* parent, const char* name, QFrame::Shape shape);

// Enter presses the focused button of `dialog`; true when it did. The buttons are not
// auto-default, so without this Enter would press nothing at all.
bool pressFocusedButton(QDialog* dialog, const QKeyEvent* event);

// A dialog of the program: a title bar with neither window menu nor close, minimise or maximise
// button, so it is left only through its own buttons; Escape does nothing either.
class ButtonDialog : public QDialog {
  Q_OBJECT
 public:
  explicit ButtonDialog(QWidget* parent);

 public slots:
  void reject() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// A plain message box: the program's title as caption, `text`, an OK button; returns once the
// user has pressed OK.
void plainMessage(QWidget* owner, const QString& text);

// Moves a window, not yet shown, to the middle of the screen that `reference` stands on.
void centreOnScreen(QWidget* window, const QWidget* reference);

}  // namespace ui
