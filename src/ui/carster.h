#pragma once
#include <QPointer>
#include <QWidget>
#include <string>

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
class main;

// The download window: what one car site offers, with the selected car's screenshot. It takes
// the main window's place on screen while it is open.
class carster : public QWidget {
  Q_OBJECT
 public:
  // Opens a new download window on `site` in place of the main window and reads the site's
  // index. The window may already be gone when this returns.
  static QPointer<carster> loadsite(main& program, const QString& site);

  // Fetches and lists the index of the site shown in lblURL.
  void doprocess();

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
  void cmdload_Click();
  void Inet2_StateChanged(int state);
  void Inet2_Progress(qint64 received, qint64 total);

  // The package is in: saved, unpacked and handed to the Add Car dialog over the main window.
  void install();
  // Steps 5 to 9 of the installation, and the wait for the unpacking they start.
  // Null once the car file is complete, else why not.
  QString unpack(const std::string& temp);
  // The banner window is not built yet: its placement under the main window goes here.
  void placeBannerUnderMain();

  void connectionFailed();
  void screenshotFailed();
  // Whether a handler that waited comes back to a window that is closed or gone.
  static bool gone(const QPointer<carster>& window);

  main& program;
  bool unloaded = false;
  // Set while the installation waits for the unpacking: a close then waits for its end.
  bool installing = false;
  // Counts screenshot fetches, so that one overtaken by a newer selection ends quietly, and
  // those still waiting.
  unsigned screenshotFetch = 0;
  int screenshotWaits = 0;
};

}  // namespace ui
