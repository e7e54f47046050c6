#include "support/httpproxy.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace testsupport {

namespace {

// A request head bigger than this is no test's.
constexpr qsizetype kMaxHead = 64 * 1024;

}  // namespace

HttpProxy::HttpProxy() : listener(new QTcpServer(this)) {
  listener->listen(QHostAddress::LocalHost, 0);
  connect(listener, &QTcpServer::newConnection, this, &HttpProxy::accept);
}

HttpProxy::~HttpProxy() = default;

quint16 HttpProxy::port() const { return listener->serverPort(); }

void HttpProxy::accept() {
  while (QTcpSocket* client = listener->nextPendingConnection()) {
    client->setParent(this);
    connect(client, &QTcpSocket::readyRead, this, [this, client] { read(client); });
    connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
  }
}

// One request per connection: the head is read whole, passed on in origin form with
// "Connection: close", and the answer streamed back until the server closes.
void HttpProxy::read(QTcpSocket* client) {
  // Once the request is forwarded, later client bytes are left unread.
  if (client->property("forwarded").toBool()) return;
  QByteArray head = client->property("head").toByteArray() + client->readAll();
  const qsizetype end = head.indexOf("\r\n\r\n");
  if (end < 0) {
    // With no blank line yet, the partial head waits for the next readyRead; past 64 KiB the
    // client is dropped.
    if (head.size() > kMaxHead) client->abort();
    else client->setProperty("head", head);
    return;
  }
  client->setProperty("forwarded", true);
  QList<QByteArray> lines = head.left(end).split('\n');
  for (QByteArray& line : lines) line = line.trimmed();
  const QList<QByteArray> requestLine = lines.value(0).split(' ');
  if (requestLine.size() != 3) {
    client->abort();
    return;
  }
  received << requestLine[1];
  const QUrl target(QString::fromLatin1(requestLine[1]));
  QByteArray forward = requestLine[0] + ' ' + target.path(QUrl::FullyEncoded).toLatin1();
  if (target.hasQuery()) forward += '?' + target.query(QUrl::FullyEncoded).toLatin1();
  forward += ' ' + requestLine[2] + "\r\n";
  for (const QByteArray& line : lines.mid(1)) {
    const QByteArray name = line.left(line.indexOf(':')).trimmed().toLower();
    // Hop-by-hop headers are dropped so that the single Connection: close below stands alone. Body
    // bytes already read after the head follow it.
    if (name == "connection" || name == "proxy-connection" || name == "keep-alive") continue;
    forward += line + "\r\n";
  }
  forward += "Connection: close\r\n\r\n" + head.mid(end + 4);

  // The server socket is parented to the client, so it is deleted along with it.
  auto* server = new QTcpSocket(client);
  connect(server, &QTcpSocket::connected, server, [server, forward] { server->write(forward); });
  connect(server, &QTcpSocket::readyRead, client, [server, client] { client->write(server->readAll()); });
  connect(server, &QTcpSocket::disconnected, client, [server, client] {
    client->write(server->readAll());
    client->disconnectFromHost();
  });
  connect(server, &QTcpSocket::errorOccurred, client, [server, client](QAbstractSocket::SocketError error) {
    // A remote close is the normal end of an answer, so the rest is flushed; any other error drops
    // the client.
    if (error != QAbstractSocket::RemoteHostClosedError) client->abort();
    else client->write(server->readAll());
  });
  // Every server a test talks to is on this machine, whatever name the address gives it.
  server->connectToHost(QHostAddress(QHostAddress::LocalHost), static_cast<quint16>(target.port(80)));
}

}  // namespace testsupport
