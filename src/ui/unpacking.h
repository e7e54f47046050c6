#pragma once
// The unpacking of a car package saved in the temporary folder, for every window that installs
// one: the download window and the main window's drop.
#include <QObject>
#include <QString>
#include <memory>
#include <string>

class QTimer;

namespace ui {

// Unpacks the car package saved in `temp` (net::startUnpacking), without waiting in any event loop.
class Unpacking : public QObject {
  Q_OBJECT
 public:
  explicit Unpacking(QObject* parent = nullptr);
  ~Unpacking() override;  // a running unpacking is stopped
  void start(const std::string& temp);  // finished() always comes later, never from inside start()
  void stop();                          // ends the unpacking; no finished() after it
 signals:
  // ok: the car file is complete and may be installed. Otherwise `message` says what failed, for
  // "Error while downloading  -- " + message.
  void finished(bool ok, const QString& message);

 private:
  struct Run;
  void poll();
  void end(bool ok, const QString& message);

  QTimer* ticker;
  std::unique_ptr<Run> running;
};

}  // namespace ui
