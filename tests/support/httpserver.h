#pragma once
// A scripted HTTP server on 127.0.0.1 at a free port, for tests that need a given status line,
// headers, a delay, a body cut short, a reset connection or no answer at all. It runs on the
// thread that creates it, so the test's event loop (or a fetch's nested one) serves it.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <utility>
#include <vector>

class QTcpServer;
class QTcpSocket;

namespace testsupport {

struct HttpReply {
  QByteArray statusLine = "HTTP/1.1 200 OK";
  // Written as given, in order. A Content-Length of the whole body is added unless
  // `contentLength` is false.
  std::vector<std::pair<QByteArray, QByteArray>> headers;
  QByteArray body;
  bool contentLength = true;
  int delayMs = 0;         // waits this long before answering
  qsizetype cutAfter = -1;  // sends only this many body bytes, then closes
  // Sends the body in pieces of this many bytes, `pieceGapMs` apart: a slow transfer.
  qsizetype pieceBytes = 0;
  int pieceGapMs = 0;
  // Sends the body over and over without end (until the client goes, or a gigabyte has gone):
  // a server that never stops. No Content-Length unless `announced` gives one.
  bool endless = false;
  qint64 announced = -1;
  enum class End { Close, Reset, Silence };
  // Silence: reads the request and never answers; Reset: answers nothing and resets the
  // connection.
  End end = End::Close;
};

// The reply every unscripted path gets: a 404 with a small page.
HttpReply notFound();

class HttpServer : public QObject {
  Q_OBJECT
 public:
  HttpServer();
  ~HttpServer() override;

  quint16 port() const;
  // "http://127.0.0.1:<port>" followed by `path`.
  QString url(const QString& path = {}) const;

  void route(const QByteArray& path, const HttpReply& reply);
  void route(const QByteArray& path, const QByteArray& body);

  // The request targets received so far, in order, as the request line wrote them.
  const QList<QByteArray>& requests() const { return received; }
  // The request targets whose client closed the connection before the whole answer was handed
  // to it (a fetch the client cancelled), in the order they went.
  const QList<QByteArray>& abandoned() const { return dropped; }

  // Stops listening and drops every connection: the server is gone from then on.
  void stop();

 private:
  void accept();
  void read(QTcpSocket* socket);
  void answer(QTcpSocket* socket, const HttpReply& reply);
  void trickle(QPointer<QTcpSocket> socket, const QByteArray& body, qsizetype from, const HttpReply& reply);
  void stream(QTcpSocket* socket, const QByteArray& piece);
  // The server's own end of a connection, which is no client going away.
  static void finish(QTcpSocket* socket);

  QTcpServer* listener;
  QMap<QByteArray, HttpReply> routes;
  QList<QByteArray> received;
  QList<QByteArray> dropped;
};

}  // namespace testsupport
