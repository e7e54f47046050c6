#pragma once
// The Car Mesh Preview window: the selected car's body, textured and lit, turning slowly about
// its vertical axis. Dragging turns it, the wheel zooms, Escape closes it.
#include <QImage>
#include <QPoint>
#include <QWidget>

#include <memory>
#include <optional>
#include <string>

#include "ui/meshrender.h"

class QLabel;
class QTimer;

namespace ui {

class carmesh : public QWidget {
  Q_OBJECT
 public:
  // A window of its own, owned by `owner`, for the car file at `carFile` (a path text); deleted
  // when it closes.
  carmesh(QWidget* owner, const QString& fullName, const std::string& carFile);
  ~carmesh() override;

  // Degrees the model turns at each tick of spinTimer, 64 ticks a second: a turn in 18 seconds.
  static constexpr float kSpinStep = 20.0f / 64;
  // Degrees the model turns for each pixel the mouse is dragged.
  static constexpr float kDragStep = 0.5f;

  const MeshView& view() const { return look; }
  // The picture as last drawn; null when the car's mesh could not be read.
  const QImage& picture() const { return frame; }

  QTimer* spinTimer;
  QLabel* causeLabel;  // why there is no picture, in its place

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
  void spin();
  // Draws the picture anew for the present view, and shows it.
  void redraw();
  // Spins only while the window can be seen.
  void spinWhileShown();

  std::unique_ptr<MeshRenderer> renderer;
  MeshView look;
  QImage frame;
  std::optional<QPoint> dragFrom;
};

}  // namespace ui
