#pragma once
// Frames of a mesh drawn on a thread of their own, so that no mesh holds up the window: the
// window asks for the view it wants and shows each frame as it comes. A view asked for while a
// frame is being drawn waits; a newer one takes its place, so only the newest is drawn next.
#include <QImage>
#include <QObject>
#include <QSize>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "ui/cars/meshrender.h"

namespace ui {

class MeshPainter : public QObject {
  Q_OBJECT
 public:
  // Draws `view` into a frame of the painter's size; called on the painter's thread alone.
  using Draw = std::function<void(QImage& frame, const MeshView& view)>;

  MeshPainter(QSize size, Draw draw, QObject* parent = nullptr);
  // Waits for the frame being drawn, if any; frames not yet delivered are dropped.
  ~MeshPainter() override;

  void request(const MeshView& view);

 signals:
  // On the thread the painter belongs to, in the order the frames were drawn.
  void drawn(const QImage& frame, const ui::MeshView& view);

 private:
  void run();

  const QSize size;
  const Draw draw;
  std::mutex mutex;
  std::condition_variable wake;
  std::optional<MeshView> wanted;
  bool stopping = false;
  std::thread thread;  // last: it starts once everything it uses is there
};

// A painter of `renderer`'s frames; it owns the renderer from then on.
MeshPainter* paintMesh(std::unique_ptr<MeshRenderer> renderer, QSize size, QObject* parent);

}  // namespace ui
