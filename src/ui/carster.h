#pragma once
#include <QPointer>
#include <QSize>
#include <QWidget>
#include <string>

class QFile;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

namespace net {
class HttpTransfer;
}

namespace ui {

class LinkLabel;
class Unpacking;
class main;

// The download window: what one car site offers, with the selected car's screenshot. It takes
// the main window's place on screen while it is open.
class carster : public QWidget {
  Q_OBJECT
 public:
  // What the window is doing. Each step ends in a signal of a transfer or of the unpacking,
  // which moves the window on; no handler waits for another.
  enum class Stage { Browsing, FetchingIndex, FetchingScreenshot, Downloading, Unpacking, Closing };

  // Opens a new download window on `site` in place of the main window and starts reading the
  // site's index. The window may already be gone when this returns.
  static QPointer<carster> loadsite(main& program, const QString& site);

  // Starts fetching the index of the site shown in lblURL; the cars are listed when it is in.
  void doprocess();

  Stage stage() const { return now; }

  // Runs the closing steps and unloads the window; false when the user chose to stay.
  bool unload();

  // Live beyond the window. `closing`: it is being closed; `lastx`/`lasty`: where it stood
  // when the banner was last docked under it.
  static inline bool closing = false;
  static inline int lastx = 0;
  static inline int lasty = 0;

  QFrame* Frame1;
  QLabel* Label2;
  LinkLabel* lblURL;
  QLabel* Label3;
  QListWidget* lstCars;
  QLabel* Label4;
  QLabel* imgcar;
  QListWidget* lstimg;
  QListWidget* lstdl;
  QFrame* Frame2;
  QPushButton* cmdload;
  QPushButton* cmdclose;
  QFrame* Frame3;
  QLabel* Label1;
  QFrame* picobar;
  QFrame* picbar;
  QLabel* Label5;
  QLabel* lblsize;
  QFrame* Picture1;
  QFrame* Picture2;
  QTimer* Timer1;
  net::HttpTransfer* inet;
  net::HttpTransfer* Inet2;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  explicit carster(main& owner);
  void createControls();
  void connectEvents();

  void Form_Load();
  bool Form_Unload();
  void Timer1_Timer();
  void lblURL_Click();
  void cmdclose_Click();
  void lstCars_Click();
  void inet_StateChanged(int state);
  void inet_Finished(bool ok);
  void cmdload_Click();
  void Inet2_StateChanged(int state);
  void Inet2_Progress(qint64 received, qint64 total);
  void Inet2_Finished(bool ok);
  void unpacking_Finished(bool ok, const QString& message);

  void indexArrived(bool ok);
  void screenshotArrived(bool ok);
  // The package is in its file: unpacked, then handed to the Add Car dialog over the main window.
  void install();
  void placeBannerUnderMain();
  // A download that failed: nothing of it kept, the list view back, then one message.
  void downloadFailed(const QString& reason, bool dropPackage);
  void closePackage(bool remove);

  void connectionFailed();
  void screenshotFailed();
  // The one message of a failed transfer of `inet`: what happened, or else the road's own words.
  void fetchFailed(const char* roadMessage);

  main& program;
  Stage now = Stage::Browsing;
  bool unloaded = false;
  // Set while the close question waits for its answer.
  bool asking = false;
  Unpacking* unpacking;
  QFile* package = nullptr;
  std::string packageFolder;
  // The window's frame when the banner was last docked under it: a window manager that adds its
  // frame after the first docking makes the window taller where it stands.
  QSize dockedFrame;
};

}  // namespace ui
