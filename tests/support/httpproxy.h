#pragma once
// A forwarding HTTP proxy on 127.0.0.1 at a free port that remembers every request it passed
// on, for tests of the program's proxy settings. It passes every request on to 127.0.0.1 at the
// address's port. Like HttpServer it runs on the thread that creates it.
#include <QByteArray>
#include <QList>
#include <QObject>

class QTcpServer;
class QTcpSocket;

namespace testsupport {

class HttpProxy : public QObject {
  Q_OBJECT
 public:
  HttpProxy();
  ~HttpProxy() override;

  quint16 port() const;

  // The request targets received so far, as the client wrote them: absolute addresses.
  const QList<QByteArray>& requests() const { return received; }

 private:
  void accept();
  void read(QTcpSocket* client);

  QTcpServer* listener;
  QList<QByteArray> received;
};

}  // namespace testsupport
