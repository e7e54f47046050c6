#pragma once
#include "ui/controls.h"

class QFrame;
class QLabel;
class QPushButton;

namespace ui {

class main;

// The About window: name, version, credits, two links and Close. Dragging the icon into the
// top-left corner reveals a hidden picture panel.
class about : public ButtonDialog {
  Q_OBJECT
 public:
  // Owned by and centred on the main window.
  explicit about(main& program);

  // Set once the drag gesture has started; it stays set for every later opening in this run.
  static inline bool dragging = false;

  QLabel* Label3;
  QLabel* lblver;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label9;
  QLabel* Label4;
  QFrame* Line3;
  QLabel* Label8;
  QFrame* Line1;
  QLabel* Label5;
  QPushButton* Command1;
  QLabel* Image1;
  QFrame* Picture1;
  QLabel* Image2;
  QLabel* Label6;
  QLabel* Label7;

  // Where Image1 stands, in twips: the gesture reads and sets it by the twip, while the widget
  // can only stand at the nearest pixel.
  int image1Left() const { return image1Left_; }
  int image1Top() const { return image1Top_; }
  void moveImage1(int left, int top);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void createControls();
  void connectEvents();
  void Form_Load();

  void Command1_Click();
  void Label9_Click();
  void Label4_Click();
  void Image1_MouseDown(Qt::KeyboardModifiers shift);
  void Form_MouseMove(int x, int y);
  void Image1_MouseMove(int x, int y);
  void Image2_Click();

  int image1Left_ = 0;
  int image1Top_ = 0;
};

}  // namespace ui
