#include "support/httpserver.h"

#ifdef _WIN32
#include <winsock2.h>
#else
#include <sys/socket.h>
#endif

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

namespace testsupport {

HttpReply notFound() {
  HttpReply reply;
  reply.statusLine = "HTTP/1.1 404 Not Found";
  reply.headers = {{"Content-Type", "text/html"}};
  reply.body = "<html><body><h1>404 Not Found</h1></body></html>";
  return reply;
}

HttpServer::HttpServer() : listener(new QTcpServer(this)) {
  listener->listen(QHostAddress::LocalHost, 0);
  connect(listener, &QTcpServer::newConnection, this, &HttpServer::accept);
}

HttpServer::~HttpServer() = default;

quint16 HttpServer::port() const { return listener->serverPort(); }

QString HttpServer::url(const QString& path) const { return QString("http://127.0.0.1:%1%2").arg(port()).arg(path); }

// A later route for the same path replaces the earlier one, and matching uses the target as
// written, query included.
void HttpServer::route(const QByteArray& path, const HttpReply& reply) { routes[path] = reply; }

void HttpServer::route(const QByteArray& path, const QByteArray& body) {
  HttpReply reply;
  reply.body = body;
  route(path, reply);
}

void HttpServer::stop() {
  listener->close();
  // Marking each socket finished first keeps these aborts out of the dropped list.
  for (QTcpSocket* socket : findChildren<QTcpSocket*>()) {
    socket->setProperty("finished", true);
    socket->abort();
  }
}

void HttpServer::finish(QTcpSocket* socket) {
  socket->setProperty("finished", true);
  socket->disconnectFromHost();
}

void HttpServer::accept() {
  while (QTcpSocket* socket = listener->nextPendingConnection()) {
    socket->setParent(this);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
      // Only connections that sent a request and were not ended by the server count, such as a
      // client giving up during a delay or a trickle.
      if (socket->property("target").isValid() && !socket->property("finished").toBool()) {
        dropped << socket->property("target").toByteArray();
      }
      socket->deleteLater();
    });
  }
}

void HttpServer::read(QTcpSocket* socket) {
  // One request per connection: the answer closes it. Waits for the whole head.
  QByteArray head = socket->property("head").toByteArray() + socket->readAll();
  socket->setProperty("head", head);
  if (socket->property("answered").toBool() || !head.contains("\r\n\r\n")) return;
  socket->setProperty("answered", true);
  const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
  const QByteArray target = requestLine.value(1);
  received << target;
  socket->setProperty("target", target);
  const HttpReply reply = routes.value(target, notFound());
  if (reply.delayMs <= 0) {
    answer(socket, reply);
    return;
  }
  // The QPointer turns a socket deleted during the delay into a skipped answer.
  QPointer<QTcpSocket> held(socket);
  QTimer::singleShot(reply.delayMs, this, [this, held, reply] {
    if (held) answer(held, reply);
  });
}

void HttpServer::answer(QTcpSocket* socket, const HttpReply& reply) {
  // Silence writes nothing and leaves the connection open until the client closes it.
  if (reply.end == HttpReply::End::Silence) return;
  if (reply.end == HttpReply::End::Reset) {
    // Lingering for no time makes close() send a reset instead of an orderly end.
    const linger now{1, 0};
#ifdef _WIN32
    ::setsockopt(static_cast<SOCKET>(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER,
                 reinterpret_cast<const char*>(&now), sizeof now);
#else
    ::setsockopt(static_cast<int>(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &now, sizeof now);
#endif
    socket->setProperty("finished", true);
    socket->abort();
    return;
  }
  QByteArray out = reply.statusLine + "\r\n";
  for (const auto& [name, value] : reply.headers) out += name + ": " + value + "\r\n";
  if (reply.endless) {
    // An endless reply carries Content-Length only when `announced` is zero or more.
    if (reply.announced >= 0) out += "Content-Length: " + QByteArray::number(reply.announced) + "\r\n";
  } else if (reply.contentLength) {
    out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
  }
  out += "Connection: close\r\n\r\n";
  if (reply.endless) {
    socket->write(out);
    stream(socket, reply.body.isEmpty() ? QByteArray(1 << 20, 'x') : reply.body);
    return;
  }
  // Content-Length above still counts the whole body, so a cut reply delivers fewer bytes than
  // announced.
  const QByteArray body = reply.cutAfter >= 0 ? reply.body.left(reply.cutAfter) : reply.body;
  if (reply.pieceBytes <= 0) {
    socket->write(out + body);
    finish(socket);
    return;
  }
  socket->write(out);
  trickle(socket, body, 0, reply);
}

void HttpServer::stream(QTcpSocket* socket, const QByteArray& piece) {
  // Keeps a few megabytes on their way; stops by itself after a gigabyte.
  constexpr qint64 kMost = qint64(1) << 30;
  // The count is shared so that every call of the lambda adds to one total.
  auto sent = std::make_shared<qint64>(0);
  auto topUp = [socket, piece, sent] {
    // The stream refills on each bytesWritten and keeps under 4 MiB queued. With the default 1 MiB
    // piece, four pieces go out at first, and the limit is reached after 1024.
    while (socket->bytesToWrite() < (4 << 20) && *sent < kMost) {
      socket->write(piece);
      *sent += piece.size();
    }
    if (*sent >= kMost) finish(socket);
  };
  connect(socket, &QTcpSocket::bytesWritten, socket, topUp);
  topUp();
}

void HttpServer::trickle(QPointer<QTcpSocket> socket, const QByteArray& body, qsizetype from, const HttpReply& reply) {
  if (!socket) return;
  socket->write(body.mid(from, reply.pieceBytes));
  from += reply.pieceBytes;
  if (from >= body.size()) {
    finish(socket);
    return;
  }
  // For example, 10 bytes in pieces of 4 go out as 4, 4 and 2, then finish. With the socket as
  // timer context, pending pieces are dropped if it is deleted.
  QTimer::singleShot(reply.pieceGapMs, socket, [this, socket, body, from, reply] { trickle(socket, body, from, reply); });
}

}  // namespace testsupport
