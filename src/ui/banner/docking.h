#pragma once
#include <QObject>
#include <QPointer>
#include <QSize>

class QWidget;

namespace ui {

class AdBanner;

// Keeps the banner docked under one window: centred under it, its top edge at the window's
// bottom edge. It follows the window's own moves, resizes, showing and restoring instead of
// polling, so it costs nothing while the window stands still. A banner moved by hand stays
// where it was put until the window moves.
class Docking : public QObject {
 public:
  explicit Docking(QWidget* window);

  // Docks `banner` from now on; the first docking comes as soon as the window is on screen.
  void start(AdBanner* banner);
  // Forgets where the window stood, so the banner goes under it at once unless it stands at
  // exactly (1, 1): how the banner passes from one window to the other.
  void forget();

  // Where the window's frame stood at the last docking; (1, 1) once forgotten.
  int x = 0;
  int y = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Docking waits for the event being handled to end: the window's geometry is final then.
  void dockSoon();
  void dock();

  QWidget* window;
  QPointer<AdBanner> banner;
  // The frame's size at the last docking: a frame that grows where it stands (the window
  // manager's title bar put around it) docks anew.
  QSize dockedFrame;
  bool pending = false;
};

}  // namespace ui
