#pragma once
// Controls as the dialogs build them: each named (objectName) as the window's member is.
#include <functional>

#include <QDialog>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QMessageBox>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace ui {

// A silver label on a transparent background.
QLabel* silverLabel(QWidget* parent, const char* name, const QString& caption);
// A label in the window's own (white) text colour.
QLabel* whiteLabel(QWidget* parent, const char* name, const QString& caption);
QPushButton* commandButton(QWidget* parent, const char* name, const QString& caption);
QLineEdit* textBox(QWidget* parent, const char* name);
// A white separator: QFrame::HLine or QFrame::VLine.
QFrame* whiteLine(QWidget* parent, const char* name, QFrame::Shape shape);

// The selected position of a list, -1 when nothing is selected; and the selected entry's text,
// empty when nothing is. Selection, not the current item: Ctrl+click deselects an entry that
// stays current, and a list that gets the focus makes an entry current without selecting it.
int selectedRow(const QListWidget* list);
QString selectedText(const QListWidget* list);
// Enter presses the focused button of `window`; true when it did. The buttons are not
// auto-default, so without this Enter would press nothing at all.
bool pressFocusedButton(QWidget* window, const QKeyEvent* event);

// A dialog of the program: a title bar with neither window menu nor close, minimise or maximise
// button, so it is left only through its own buttons. Escape presses the button set with
// setEscapeButton (Cancel or Close) and does nothing in a dialog without one. Enter presses the
// focused button, as on Windows; in a text box it presses the default button.
class ButtonDialog : public QDialog {
  Q_OBJECT
 public:
  explicit ButtonDialog(QWidget* parent);

  void setEscapeButton(QPushButton* button) { escapeButton = button; }

 public slots:
  void reject() override;

 private:
  QPushButton* escapeButton = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// A label that reports a click, for captions that open an address.
class LinkLabel : public QLabel {
  Q_OBJECT
 public:
  LinkLabel(QWidget* parent, const char* name);

  // Shows `frame` in place of a text or pixmap, placed as a pixmap would be; only `changed` (in
  // the frame's coordinates) is drawn again, unless the frame's size changed.
  void setFrame(const QImage& frame, const QRect& changed);

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect frameRect() const;
  QImage frame;
};

// A plain message box: the program's title, `text` and OK. Returns when it is answered.
void showMessage(QWidget* owner, const QString& text);
// A message box with Yes and No; true for Yes. Enter presses Yes, or No when `yesByDefault` is false.
bool askYesNo(QWidget* owner, const QString& text, bool yesByDefault = true);

// What a message box or question of the program asks.
struct Question {
  QString title;
  QString text;
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton preset;  // the one Enter presses
};
// Shows the box, modal to `owner`, and returns the button chosen; NoButton when the owner went
// while the box waited (the box goes with it).
QMessageBox::StandardButton showQuestion(QWidget* owner, const Question& question);
// Every message box and question goes through here. Tests answer in its place: they give the
// answers and read what was asked, without a window to find.
using QuestionAnswerer = std::function<QMessageBox::StandardButton(QWidget* owner, const Question& question)>;
inline QuestionAnswerer answerQuestion = showQuestion;
// A question with Yes and No (Enter presses Yes), window-modal over `owner` and not waited for:
// the caller takes the answer from the box's finished(int). The box deletes itself once
// answered, and goes with its owner.
QMessageBox* openYesNo(QWidget* owner, const QString& text);

// Moves a window, not yet shown, to the middle of the screen that `reference` stands on.
void centreOnScreen(QWidget* window, const QWidget* reference);
// Moves a window, not yet shown, to the middle of `owner`'s frame.
void centreOn(QWidget* window, const QWidget& owner);

}  // namespace ui
