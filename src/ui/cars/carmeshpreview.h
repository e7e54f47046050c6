#pragma once
// The Car Mesh Preview window: the selected car's body, textured and lit, turning slowly about
// its vertical axis. Dragging turns it (holding it still stops the turn), the wheel zooms, Escape
// closes it. Its frames are drawn off the window's thread.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <optional>
#include <string>

#include "core/said.h"
#include "ui/cars/meshrender.h"

class QLabel;
class QTimer;

namespace ui {

class MeshPainter;

class CarMeshPreview : public QWidget {
  Q_OBJECT
 public:
  // A window of its own, owned by `owner` and opened beside it, for the car file at `carFile`
  // (a path text); deleted when it closes.
  CarMeshPreview(QWidget* owner, const QString& fullName, const std::string& carFile);
  ~CarMeshPreview() override;

  // Shows another car in the same window, as it stands.
  void showCar(const QString& fullName, const std::string& carFile);

  // Degrees the model turns at each tick of spinTimer, every 16 ms: a turn in about 18.4 seconds.
  static constexpr float kSpinStep = 20.0f / 64;
  // Degrees the model turns for each pixel the mouse is dragged.
  static constexpr float kDragStep = 0.5f;

  // Where a window whose frame is `size` opens beside a window whose frame is `owner`, on a
  // screen whose free area is `screen`: right of it, else left of it, else on the side with more
  // room and kept on the screen; level with its top, raised where it would run off the bottom.
  static QPoint besideWindow(const QRect& owner, const QSize& size, const QRect& screen);

  const MeshView& view() const { return look; }
  // The picture as last drawn; null until the first frame comes, and when the car's mesh could
  // not be read.
  const QImage& picture() const { return frame; }
  // Whether the picture shows the present view.
  bool pictureIsCurrent() const { return !frame.isNull() && frameView == look; }

 signals:
  // A new picture is on the window.
  void pictureShown();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QTimer* spinTimer;
  QLabel* causeLabel;  // why there is no picture, in its place
  QString fullName;    // in the title
  core::Text cause;    // what the cause label says

  void spin();
  // Asks for the picture of the present view.
  void redraw();
  void showFrame(const QImage& drawn, const MeshView& drawnView);
  // Spins only while the window can be seen and the model is not held.
  void spinWhileShown();

  MeshPainter* painter = nullptr;
  MeshView look;
  QImage frame;
  MeshView frameView;
  std::optional<QPoint> dragFrom;
};

}  // namespace ui
