#pragma once
#include <chrono>
#include <string>

#include <QFrame>
#include <QPointer>

#include "net/httptransfer.h"

class QTimer;
class QWindow;

namespace ui {

class Animation;
class LinkLabel;

// The advertisement banner: a window without a title bar that shows an animated picture from
// the ad server, renewed about once a minute, and sits under the program's visible window.
// It never reports a failure and never takes the focus.
class AdBanner : public QFrame {
  Q_OBJECT
 public:
  AdBanner();

  // Places the banner under `window`: left edges level, the banner's top at its bottom edge.
  // Startup and the end of a package installation call it.
  void placeUnder(const QWidget* window);

  // One docking under `window`: unless `window` still stands at (x, y), where it stood at its
  // last docking, centres the banner under it and remembers where it stands.
  void dock(const QWidget* window, int& x, int& y);

  // Whether the banner is wanted on screen: startup wants it, the Advertisements entry toggles it.
  // It shows only once it has a picture, and only while the window it sits under is on screen
  // (neither hidden nor minimised); it then stands where the docking left it.
  void setWanted(bool wanted);
  bool wanted() const { return wantedShown; }

  // Shutdown's last step for the banner: its fetch ends, and it is deleted later, since a
  // signal of its own may still be on its way down the stack.
  void unload();

  // Time from the end of one rotation to the next; tests shorten it.
  std::chrono::milliseconds rotationInterval{60000};

  // Ends the picture fetch under way, if any.
  void cancelFetch() { pictureTransfer->cancel(); }
  // The picture on show; none before the first.
  const Animation* shownAnimation() const { return animation; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  QTimer* rotationTimer;
  net::HttpTransfer* pictureTransfer;
  LinkLabel* picture;

  void createControls();
  void connectEvents();

  // Fetches the next picture; the rotation waits until the fetch has ended.
  void fetchPicture();
  // A failed fetch shows the stored picture again.
  void fetchStateChanged(net::HttpTransfer::State state);
  void pictureFetched(bool ok);
  void openAdvertiser();
  // The picture control's load: shows the GIF at `path`, animated. A file that cannot be
  // read as a picture leaves the current one on screen.
  void loadPicture(const std::string& path);

  // The window the banner sits under is the one that last placed or docked it; its being
  // minimised, hidden or shown again hides or shows the banner.
  void follow(const QWidget* window);
  void showIfWanted();
  // Frames go on only while someone can see them.
  void pauseUnlessSeen();
  // Lets the first fetch go once the window placing the banner at startup is on screen.
  void fetchOnceExposed();

  Animation* animation = nullptr;
  bool unloaded = false;
  // Startup's setWanted hands the banner's visibility to the rules above; until then it is
  // shown and hidden as any window.
  bool managed = false;
  bool wantedShown = false;
  bool hasPicture = false;
  QPointer<const QWidget> owner;
  bool fetchedOnce = false;
  QPointer<QWindow> firstExpose;
};

}  // namespace ui
