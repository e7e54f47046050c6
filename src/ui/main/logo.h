#pragma once
// The main window's logo area. The sign moves every 32 ms, about 31 times a second, two steps at
// a time; the area draws its caption and its sign itself, as windowless controls, so that each
// move repaints one small rectangle at once, with no child widget to move and no second pass
// through the event loop.
#include <QColor>
#include <QFont>
#include <QFrame>
#include <QPixmap>
#include <QString>

#include <vector>

namespace ui {

// A picture box: draws its frame (only when a repaint reaches it), then its windowless controls
// in the order they were made.
class Windowless;
class PictureBox : public QFrame {
 public:
  explicit PictureBox(QWidget* parent);
  ~PictureBox() override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  friend class Windowless;
  std::vector<Windowless*> controls;  // owned, in drawing order
};

// A control without a window of its own, drawn by the picture box it belongs to, which also
// owns it.
class Windowless : public QObject {
 public:
  explicit Windowless(PictureBox* box);
  ~Windowless() override;

  QRect geometry() const { return rect; }
  QPoint pos() const { return rect.topLeft(); }
  int width() const { return rect.width(); }
  int height() const { return rect.height(); }
  void setGeometry(const QRect& to);
  void setGeometry(int left, int top, int width, int height) { setGeometry(QRect(left, top, width, height)); }
  void move(const QPoint& to) { setGeometry(QRect(to, rect.size())); }

  // Draws the control at its place; the painter is the box's.
  virtual void paint(QPainter& painter) = 0;

 protected:
  // Repaints `area` of the box now rather than later: the moving sign's timer is the frame clock.
  void redraw(const QRect& area) const;

 private:
  PictureBox* box;
  QRect rect;
};

// An image control: its picture at its top left corner.
class WindowlessImage : public Windowless {
 public:
  using Windowless::Windowless;
  const QPixmap& pixmap() const { return picture; }
  void setPixmap(const QPixmap& to);
  void paint(QPainter& painter) override;

 private:
  QPixmap picture;
};

// A label of one line of plain text, centred; its look is drawn once and then copied, as laying
// the text out on each repaint cost more than everything else the moving sign causes.
class WindowlessLabel : public Windowless {
 public:
  WindowlessLabel(const QString& text, PictureBox* box);
  const QString& text() const { return caption; }
  const QFont& font() const { return typeface; }
  void setFont(const QFont& to);
  void setColor(const QColor& to);
  void paint(QPainter& painter) override;

 private:
  QString caption;
  QFont typeface;
  QColor colour;
  QPixmap look;
};

}  // namespace ui
