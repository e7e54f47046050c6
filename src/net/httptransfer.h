#pragma once
// The internet transfer component the windows talk to car sites and the ad server through: one
// request at a time, never waiting. openUrl and execute start a request and return at once; the
// states come as the request goes, and `finished` ends every request that was not cancelled.
// Every body has a bound, and a request that stalls or only drips ends as a time-out.
#include <chrono>
#include <cstdint>

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QIODevice;
class QNetworkReply;
class QTimer;

namespace net {

class HttpTransfer : public QObject {
  Q_OBJECT
 public:
  // The states stateChanged reports, in the order a request goes through them.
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
  Q_ENUM(State)

  // Why the last request failed.
  enum class Failure {
    None,
    Transfer,    // no connection, refused, reset, cut short, not HTTP
    TimedOut,    // nothing came for the time-out, or the body only dripped
    TooLarge,    // the body went past its bound
    Unwritable,  // the body could not be written where it was to go
  };

  // `timeout`: how long the request may go without any byte moving before it fails.
  explicit HttpTransfer(std::chrono::milliseconds timeout, QObject* parent = nullptr);
  ~HttpTransfer() override;

  void setRequestTimeout(std::chrono::milliseconds timeout);
  std::chrono::milliseconds requestTimeout() const;

  // The most bytes a body may have; past it the request fails (Failure::TooLarge).
  void setBodyLimit(std::int64_t bytes);
  std::int64_t bodyLimit() const { return limit; }
  // Once the body has started, it must bring at least `bytes` in every `window`.
  void setSlowestRate(std::int64_t bytes, std::chrono::milliseconds window);

  // Where the body of the next request goes as it arrives, instead of being held in memory.
  // The device must stay open until `finished` or cancel; the instance never closes it.
  void setBodyDevice(QIODevice* device);

  // Starts fetching `url`; its body comes with `finished`. An HTTP error status is no failure:
  // its page comes back. False at once, with no state and no `finished`, on an unusable address
  // or a busy instance.
  bool openUrl(const QString& url);

  // Starts a request, as openUrl does; stillExecuting is true until it ends.
  bool execute(const QString& url, const QString& method);

  // The status line and every header line of the last response, each ended by CR LF.
  QString getHeader() const;
  // The value of the named header of the last response (the name compared without regard to
  // case); empty when it has none.
  QString getHeader(const QString& name) const;

  // The body of the last response held in memory, at most `size` bytes of it; the next call goes
  // on where this one stopped. Once all of it has been taken the instance lets go of it.
  QByteArray getChunk(qint64 size);
  // The whole body held in memory; the instance lets go of it.
  QByteArray takeBody();

  // Ends whatever the instance is doing, without further state changes and without `finished`;
  // harmless when idle.
  void cancel();
  // True while a request started by execute is under way.
  bool stillExecuting() const;

  // The number and text of the last failure of the transfer itself (the Error state).
  int responseCode() const { return failureCode; }
  QString responseInfo() const { return failureInfo; }
  Failure failure() const { return failedWith; }
  // What went wrong with the last request, in a player's words: one sentence naming the failure
  // of the transfer, or the answer of a server that did not send what was asked (an error
  // status). Empty when the last request completed with a 2xx answer.
  QString whatHappened() const;

  // The status code of the last response; 0 when none came.
  int statusCode() const { return status; }
  // The status line of the last response, without its line end.
  QString statusLine() const;

 signals:
  void stateChanged(net::HttpTransfer::State state);
  // Bytes of the body received so far, and the size the response announced (-1 when unknown).
  void progress(qint64 received, qint64 total);
  // The request has ended, after its last state change: `ok` when it completed, not when it failed.
  void finished(bool ok);

 private:
  bool start(const QString& url, const QByteArray& method);
  void onHeaders(QNetworkReply* from);
  void onReplyFinished(QNetworkReply* from);
  void takeHeaders(QNetworkReply* from);
  // Moves what has arrived of the body out of the reply, into memory or the device. False when
  // the request failed on it.
  bool readBody(QNetworkReply* from);
  void checkRate();
  // Lets go of the running reply without any more of its signals.
  void release();
  void fail(Failure why, int code, const QString& info);
  // Reports the end of the request: Disconnecting, Disconnected, then ResponseCompleted or
  // Error, then `finished`.
  void conclude(bool ok);
  // Reports every state after the last one reported, up to `state`.
  bool advanceTo(State state);
  bool report(State state);

  QNetworkAccessManager manager;
  QPointer<QNetworkReply> reply;
  QTimer* rateWatch;
  bool executing = false;
  // Set while the end of a request is being reported.
  bool ending = false;
  // Changes with every request and every cancel, so that reports of an ended request stop.
  unsigned request = 0;
  // The last state reported; none yet at 0.
  int reported = 0;

  std::int64_t limit;
  std::int64_t slowestBytes;
  QPointer<QIODevice> device;
  std::int64_t received = 0;
  std::int64_t receivedAtWatch = 0;

  QUrl address;
  QString header;
  QList<QPair<QByteArray, QByteArray>> headerPairs;
  int status = 0;
  QByteArray reason;
  QByteArray body;
  QByteArray passing;
  qsizetype taken = 0;
  Failure failedWith = Failure::None;
  int failureCode = 0;
  QString failureInfo;
  // The body came, but too slowly (a time-out of the rate watch, not of Qt's wait for a byte).
  bool tooSlow = false;
};

// Whether `url` is an address the component fetches: http or https, with a host.
bool isWebAddress(const QString& url);

// "16 MB": a bound as a message names it.
QString megabytes(std::int64_t bytes);

}  // namespace net
