#pragma once
#include <chrono>
#include <string>

#include <QFrame>

class QMovie;
class QTimer;

namespace net {
class HttpTransfer;
}

namespace ui {

class LinkLabel;

// The advertisement banner: a window without a title bar that shows an animated picture from
// the ad server, renewed about once a minute, and sits under the program's visible window.
// It never reports a failure and never takes the focus.
class advert : public QFrame {
  Q_OBJECT
 public:
  advert();

  // Places the banner under `window`: left edges level, the banner's top at its bottom edge.
  // Startup and the end of a package installation call it.
  void placeUnder(const QWidget* window);

  // One docking tick of `window`'s timer: unless `window` still stands at (x, y), where it
  // stood at its last docking, centres the banner under it and remembers where it stands.
  void dock(const QWidget* window, int& x, int& y);

  // Shutdown's last step for the banner: its fetch ends, and it is deleted later, since a
  // signal of its own may still be on its way down the stack.
  void unload();

  // Time from the end of one rotation to the next; tests shorten it.
  std::chrono::milliseconds rotationInterval{60000};

  QTimer* tmrload;
  net::HttpTransfer* inet;
  LinkLabel* AniGIFx;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void createControls();
  void connectEvents();

  void tmrload_Timer();
  void inet_StateChanged(int state);
  void inet_Finished(bool ok);
  void AniGIFx_Click();
  // The picture control's load: shows the GIF at `path`, animated. A file that cannot be
  // read as a picture leaves the current one on screen.
  void AniGIFx_Load(const std::string& path);

  QMovie* movie = nullptr;
  bool unloaded = false;
};

}  // namespace ui
