#pragma once
// The widgets of the main window's logo area. The sign moves 64 times a second, and each move
// repaints what lies under its old and new place; these widgets keep that repaint cheap.
#include <QFrame>
#include <QLabel>
#include <QPixmap>

namespace ui {

// A picture box: a framed area whose frame is drawn only when a repaint reaches it.
class PictureBox : public QFrame {
 public:
  using QFrame::QFrame;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A label of plain text whose look is drawn once and then copied: laying the text out again on
// each repaint cost more than everything else the moving sign causes.
class CachedLabel : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QPixmap look;
  QString lookText;
};

// An image control: its picture at its top left corner, nothing else.
class ImageBox : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace ui
