/*
 * Gives each painter one worker thread. The thread waits for a wanted view, takes and clears it
 * under the mutex, draws outside the lock, and posts the frame back to the painter's own thread.
 * request only overwrites `wanted`, so views asked for during a draw collapse to the newest.
 */
#include "ui/cars/meshpainter.h"

#include <memory>
#include <utility>

namespace ui {

MeshPainter::MeshPainter(QSize size, Draw draw, QObject* parent)
    : QObject(parent), size(size), draw(std::move(draw)), thread([this] { run(); }) {}

MeshPainter::~MeshPainter() {
  {
    const std::lock_guard lock(mutex);
    // Set under the mutex, so the waiting thread cannot check the predicate and then sleep through
    // this.
    stopping = true;
  }
  wake.notify_one();
  thread.join();
}

void MeshPainter::request(const MeshView& view) {
  {
    const std::lock_guard lock(mutex);
    wanted = view;
  }
  wake.notify_one();
}

void MeshPainter::run() {
  for (;;) {
    MeshView view;
    {
      std::unique_lock lock(mutex);
      // The predicate covers spurious wakeups; stopping wins over a pending view.
      wake.wait(lock, [this] { return stopping || wanted; });
      if (stopping) return;
      view = *wanted;
      wanted.reset();
    }
    // A fresh image each pass, so the posted frame is never drawn over by the next one.
    QImage frame(size, QImage::Format_RGB32);
    draw(frame, view);
    // Delivered through the owner thread's event loop; dropped with the painter if it goes first.
    QMetaObject::invokeMethod(this, [this, frame, view] { emit drawn(frame, view); }, Qt::QueuedConnection);
  }
}

MeshPainter* paintMesh(std::unique_ptr<MeshRenderer> renderer, QSize size, QObject* parent) {
  std::shared_ptr<MeshRenderer> shared = std::move(renderer);
  return new MeshPainter(
      size,
      [shared](QImage& frame, const MeshView& view) {
        // Pixels are four bytes, so the stride in pixels is bytesPerLine / 4. The renderer is held
        // by shared_ptr because std::function needs a copyable callable.
        shared->draw({reinterpret_cast<std::uint32_t*>(frame.bits()), frame.width(), frame.height(),
                      frame.bytesPerLine() / 4},
                     view);
      },
      parent);
}

}  // namespace ui
