#pragma once
// The internet transfer component the windows talk to car sites and the ad server through:
// one request at a time, a synchronous fetch (OpenURL) and an asynchronous one (Execute), and
// the component's state numbers as the request goes.
#include <chrono>
#include <optional>

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>

class QEventLoop;
class QNetworkReply;

namespace net {

class HttpTransfer : public QObject {
  Q_OBJECT
 public:
  // The states StateChanged reports, in the order a request goes through them.
  enum State {
    Resolving = 1,
    Resolved = 2,
    Connecting = 3,
    Connected = 4,
    Requesting = 5,
    RequestSent = 6,
    Receiving = 7,
    ResponseReceived = 8,
    Disconnecting = 9,
    Disconnected = 10,
    Error = 11,
    ResponseCompleted = 12,
  };

  // `timeout`: how long the request may go without any byte moving before it fails.
  explicit HttpTransfer(std::chrono::milliseconds timeout, QObject* parent = nullptr);
  ~HttpTransfer() override;

  void setRequestTimeout(std::chrono::milliseconds timeout);
  std::chrono::milliseconds requestTimeout() const;

  // Fetches `url` and returns its body once it has all arrived, waiting in a nested event loop
  // (so timers, windows and StateChanged keep running). An HTTP error status is no failure: its
  // page comes back. Nothing on no connection, time-out, an unusable address, a busy instance,
  // or Cancel during the wait.
  std::optional<QByteArray> OpenURL(const QString& url);

  // Starts a request and returns at once; the state changes tell how it goes, and in state 12
  // GetChunk gives the body. False at once on an unusable address or a busy instance.
  bool Execute(const QString& url, const QString& method);

  // The status line and every header line of the last response, each ended by CR LF.
  QString GetHeader() const;
  // The value of the named header of the last response (the name compared without regard to
  // case); empty when it has none.
  QString GetHeader(const QString& name) const;

  // The body of the last response, at most `size` bytes of it; the next call goes on where
  // this one stopped. Once all of it has been taken the instance lets go of it.
  QByteArray GetChunk(qint64 size);

  // Ends whatever the instance is doing, without further state changes; harmless when idle.
  void Cancel();
  // True while a request started by Execute is under way.
  bool StillExecuting() const;

  // The number and text of the last transfer failure (state 11).
  int ResponseCode() const { return responseCode; }
  QString ResponseInfo() const { return responseInfo; }

  // The status code of the last response; 0 when none came.
  int statusCode() const { return status; }

 signals:
  void StateChanged(int state);
  // Bytes of the body received so far, and the size the response announced (-1 when unknown).
  void Progress(qint64 received, qint64 total);

 private:
  bool start(const QString& url, const QByteArray& method);
  void finish(QNetworkReply* finished);
  void takeHeaders(QNetworkReply* from);
  // Moves what has arrived of the body out of the reply, so that it is held only once.
  void takeBody(QNetworkReply* from);
  // Reports every state after the last one reported, up to `state`.
  bool advanceTo(int state);
  bool report(int state);
  void endWait();

  QNetworkAccessManager manager;
  QPointer<QNetworkReply> reply;
  QEventLoop* waiting = nullptr;
  bool executing = false;
  // Set while the end of a request is being reported.
  bool ending = false;
  // Changes with every request and every Cancel, so that reports of an ended request stop.
  unsigned request = 0;
  int reported = 0;

  QString header;
  QList<QPair<QByteArray, QByteArray>> headerPairs;
  int status = 0;
  QByteArray body;
  qsizetype taken = 0;
  bool failed = false;
  int responseCode = 0;
  QString responseInfo;
};

// Whether `url` is an address the component fetches: http or https, with a host.
bool isWebAddress(const QString& url);

}  // namespace net
