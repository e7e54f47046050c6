#include "net/httptransfer.h"

#include <QIODevice>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <algorithm>

#include "net/bounds.h"

namespace net {

namespace {

// Qt reports an HTTP error status (404, 500) as an error of the reply; for the component it is
// a normal response. Only a failure of the transfer itself counts: no answer at all, or a
// network-layer error (refused, reset, cut short, timed out), which Qt numbers below 200.
bool transferFailed(const QNetworkReply& reply) {
  const QNetworkReply::NetworkError error = reply.error();
  if (error == QNetworkReply::NoError) return false;
  const bool answered = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
  return !answered || error < QNetworkReply::ContentAccessDenied;
}

// "30 seconds", "1 second", "0.3 seconds": a wait as a message names it.
QString secondsOf(std::chrono::milliseconds wait) {
  const auto count = wait.count();
  if (count == 1000) return HttpTransfer::tr("1 second");
  if (count % 1000 == 0) return HttpTransfer::tr("%1 seconds").arg(count / 1000);
  return HttpTransfer::tr("%1 seconds").arg(static_cast<double>(count) / 1000.0);
}

// "1 KB", or "100 bytes" below a kilobyte.
QString amountOf(std::int64_t bytes) {
  if (bytes >= 1024 && bytes % 1024 == 0) return HttpTransfer::tr("%1 KB").arg(bytes / 1024);
  return HttpTransfer::tr("%1 bytes").arg(bytes);
}

bool isRedirect(const QNetworkReply& reply, int status) {
  return status >= 300 && status < 400 && reply.hasRawHeader("Location");
}

// Qt's network thread reads on only while this much waits for us, so that a body coming faster
// than it is taken is not held a second time in transit.
constexpr qint64 kReadAhead = qint64(4) << 20;

}  // namespace

bool isWebAddress(const QString& url) {
  const QUrl address(url);
  return address.isValid() && (address.scheme() == "http" || address.scheme() == "https") &&
         !address.host().isEmpty();
}

QString megabytes(std::int64_t bytes) { return HttpTransfer::tr("%1 MB").arg(bytes / bounds::kMiB); }

HttpTransfer::HttpTransfer(std::chrono::milliseconds timeout, QObject* parent)
    : QObject(parent), rateWatch(new QTimer(this)), limit(bounds::kPackageBytes), slowestBytes(bounds::kSlowestBytes) {
  setRequestTimeout(timeout);
  rateWatch->setInterval(bounds::kSlowestWindow);
  connect(rateWatch, &QTimer::timeout, this, &HttpTransfer::checkRate);
}

HttpTransfer::~HttpTransfer() { cancel(); }

void HttpTransfer::setRequestTimeout(std::chrono::milliseconds timeout) {
  manager.setTransferTimeout(static_cast<int>(timeout.count()));
}

std::chrono::milliseconds HttpTransfer::requestTimeout() const {
  return std::chrono::milliseconds(manager.transferTimeout());
}

void HttpTransfer::setBodyLimit(std::int64_t bytes) { limit = bytes; }

void HttpTransfer::setSlowestRate(std::int64_t bytes, std::chrono::milliseconds window) {
  slowestBytes = bytes;
  rateWatch->setInterval(window);
}

void HttpTransfer::setBodyDevice(QIODevice* to) { device = to; }

bool HttpTransfer::start(const QString& url, const QByteArray& method) {
  // The component refuses a second request while one runs; an address it would not fetch
  // (no http or https, so never a local file) fails like an unusable one.
  if (reply || ending || !isWebAddress(url)) {
    if (!reply && !ending) device = nullptr;
    return false;
  }
  ++request;
  reported = 0;
  header.clear();
  headerPairs.clear();
  status = 0;
  reason.clear();
  body.clear();
  taken = 0;
  received = 0;
  receivedAtWatch = 0;
  failedWith = Failure::None;
  failureCode = 0;
  failureInfo.clear();
  tooSlow = false;
  address = QUrl(url);

  QNetworkRequest outgoing{address};
  // The body comes back as the server stored it: Content-length then counts its bytes.
  outgoing.setRawHeader("Accept-Encoding", "identity");
  outgoing.setHeader(QNetworkRequest::UserAgentHeader, "Pitwright");
  reply = method == "GET" ? manager.get(outgoing) : manager.sendCustomRequest(outgoing, method);
  QNetworkReply* sent = reply;
  sent->setReadBufferSize(kReadAhead);
  connect(sent, &QNetworkReply::socketStartedConnecting, this, [this] { advanceTo(Connecting); });
  // Once the request is out the program waits for the answer: Receiving says so at once.
  connect(sent, &QNetworkReply::requestSent, this, [this] {
    if (reported < RequestSent) advanceTo(Receiving);
  });
  connect(sent, &QNetworkReply::metaDataChanged, this, [this, sent] { onHeaders(sent); });
  connect(sent, &QNetworkReply::readyRead, this, [this, sent] { readBody(sent); });
  connect(sent, &QNetworkReply::downloadProgress, this, [this, sent](qint64 got, qint64 total) {
    if (isRedirect(*sent, status)) return;
    // At the end Qt gives the bytes received as the total, announced or not.
    const bool announced = sent->header(QNetworkRequest::ContentLengthHeader).isValid();
    emit progress(got, announced ? total : -1);
  });
  connect(sent, &QNetworkReply::finished, this, [this, sent] { onReplyFinished(sent); });
  return true;
}

bool HttpTransfer::openUrl(const QString& url) {
  if (!start(url, "GET")) return false;
  report(Resolving);
  return true;
}

bool HttpTransfer::execute(const QString& url, const QString& method) {
  if (!start(url, method.toLatin1())) return false;
  executing = true;
  report(Resolving);
  return true;
}

void HttpTransfer::onHeaders(QNetworkReply* from) {
  takeHeaders(from);
  // A redirect Qt follows is not the response yet.
  if (isRedirect(*from, status)) return;
  const QVariant size = from->header(QNetworkRequest::ContentLengthHeader);
  if (size.isValid() && size.toLongLong() > limit) {
    return fail(Failure::TooLarge, QNetworkReply::UnknownContentError,
                "the body is larger than " + megabytes(limit));
  }
  if (!advanceTo(ResponseReceived)) return;
  if (reply == from) rateWatch->start();
}

void HttpTransfer::takeHeaders(QNetworkReply* from) {
  const QVariant code = from->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  if (!code.isValid()) return;
  status = code.toInt();
  // Qt hands out no raw status line; it is rebuilt from what Qt parsed of it.
  reason = from->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray();
  const bool http2 = from->attribute(QNetworkRequest::Http2WasUsedAttribute).toBool();
  QByteArray text = (http2 ? "HTTP/2 " : "HTTP/1.1 ") + QByteArray::number(status);
  if (!reason.isEmpty()) text += " " + reason;
  text += "\r\n";
  headerPairs = from->rawHeaderPairs();
  for (const auto& [name, value] : headerPairs) text += name + ": " + value + "\r\n";
  header = QString::fromLatin1(text);
}

bool HttpTransfer::readBody(QNetworkReply* from) {
  if (from != reply) return false;
  const qint64 available = from->bytesAvailable();
  if (available <= 0) return true;
  if (received + available > limit) {
    fail(Failure::TooLarge, QNetworkReply::UnknownContentError, "the body is larger than " + megabytes(limit));
    return false;
  }
  if (device) {
    // Through one buffer that lives as long as the instance: the body passes, nothing is kept.
    if (passing.size() < available) passing.resize(available);
    const qint64 got = std::max<qint64>(from->read(passing.data(), available), 0);
    if (device->write(passing.constData(), got) != got) {
      fail(Failure::Unwritable, QNetworkReply::UnknownContentError, device->errorString());
      return false;
    }
    received += got;
    return true;
  }
  const qsizetype had = body.size();
  body.resize(had + available);
  const qint64 got = std::max<qint64>(from->read(body.data() + had, available), 0);
  body.resize(had + got);
  received += got;
  return true;
}

void HttpTransfer::checkRate() {
  if (!reply) return rateWatch->stop();
  // Qt's own time-out waits only for a byte; a body a byte at a time never ends without this.
  if (received - receivedAtWatch < slowestBytes) {
    tooSlow = true;
    return fail(Failure::TimedOut, QNetworkReply::TimeoutError, "Request timed out");
  }
  receivedAtWatch = received;
}

void HttpTransfer::onReplyFinished(QNetworkReply* from) {
  if (from != reply) return;
  takeHeaders(from);
  if (transferFailed(*from)) {
    // A request that runs past its time-out is aborted by Qt as if cancelled; a cancel of ours
    // never gets here, since it lets go of the reply first.
    const bool timedOut = from->error() == QNetworkReply::OperationCanceledError;
    if (timedOut) return fail(Failure::TimedOut, QNetworkReply::TimeoutError, "Request timed out");
    return fail(Failure::Transfer, from->error(), from->errorString());
  }
  if (!readBody(from)) return;
  release();
  conclude(true);
}

void HttpTransfer::release() {
  rateWatch->stop();
  if (QNetworkReply* running = reply) {
    reply = nullptr;
    running->disconnect(this);
    if (running->isRunning()) running->abort();
    running->deleteLater();
  }
}

void HttpTransfer::fail(Failure why, int code, const QString& info) {
  failedWith = why;
  failureCode = code;
  failureInfo = info;
  body.clear();
  release();
  conclude(false);
}

void HttpTransfer::conclude(bool ok) {
  executing = false;
  device = nullptr;
  // Busy until the end has been reported: a handler cannot start over in the middle.
  ending = true;
  const bool reportedAll = (!ok || advanceTo(ResponseReceived)) && report(Disconnecting) && report(Disconnected) &&
                           report(ok ? ResponseCompleted : Error);
  if (!reportedAll) return;  // cancelled or deleted by a handler
  ending = false;
  emit finished(ok);
}

bool HttpTransfer::report(State state) {
  const unsigned mine = request;
  QPointer<HttpTransfer> alive(this);
  reported = state;
  emit stateChanged(state);
  return alive && request == mine;
}

bool HttpTransfer::advanceTo(State state) {
  for (int next = reported + 1; next <= state; ++next) {
    if (!report(static_cast<State>(next))) return false;
  }
  return true;
}

QString HttpTransfer::getHeader() const { return header; }

QString HttpTransfer::getHeader(const QString& name) const {
  const QByteArray wanted = name.toLatin1();
  for (const auto& [key, value] : headerPairs) {
    if (key.compare(wanted, Qt::CaseInsensitive) == 0) return QString::fromLatin1(value);
  }
  return {};
}

QString HttpTransfer::statusLine() const { return header.left(header.indexOf("\r\n")); }

QByteArray HttpTransfer::getChunk(qint64 size) {
  if (size <= 0 || taken >= body.size()) return {};
  const QByteArray chunk = body.mid(taken, size);
  taken += chunk.size();
  if (taken >= body.size()) body = QByteArray();
  return chunk;
}

QByteArray HttpTransfer::takeBody() {
  QByteArray whole = taken ? body.mid(taken) : std::move(body);
  body = QByteArray();
  taken = 0;
  return whole;
}

void HttpTransfer::cancel() {
  if (reply || ending) ++request;
  release();
  ending = false;
  executing = false;
  device = nullptr;
}

bool HttpTransfer::stillExecuting() const { return executing; }

QString HttpTransfer::whatHappened() const {
  const QString server = address.port() == -1 ? address.host() : address.host() + ":" + QString::number(address.port());
  switch (failedWith) {
    case Failure::None: break;
    case Failure::TooLarge: return tr("The server's answer is larger than %1.").arg(megabytes(limit));
    case Failure::Unwritable: return tr("The answer could not be written: %1.").arg(failureInfo);
    case Failure::TimedOut:
      if (tooSlow) {
        return tr("The server at %1 sent its answer too slowly: less than %2 in %3.")
            .arg(server, amountOf(slowestBytes), secondsOf(std::chrono::milliseconds(rateWatch->interval())));
      }
      return tr("The server at %1 sent nothing for %2.").arg(server, secondsOf(requestTimeout()));
    case Failure::Transfer:
      switch (static_cast<QNetworkReply::NetworkError>(failureCode)) {
        case QNetworkReply::ConnectionRefusedError:
          return tr("The server at %1 refused the connection: no web server is running there.").arg(server);
        case QNetworkReply::HostNotFoundError:
          return tr("No server named %1 was found. Check the address, and that this computer is connected to the internet.")
              .arg(address.host());
        case QNetworkReply::RemoteHostClosedError:
          return tr("The server at %1 closed the connection before its answer was complete.").arg(server);
        case QNetworkReply::ProxyConnectionRefusedError:
        case QNetworkReply::ProxyConnectionClosedError:
        case QNetworkReply::ProxyNotFoundError:
        case QNetworkReply::ProxyTimeoutError:
        case QNetworkReply::ProxyAuthenticationRequiredError:
          return tr("The proxy server could not be used: %1. Check the proxy in Tools > Options.").arg(failureInfo);
        case QNetworkReply::SslHandshakeFailedError:
          return tr("The secure connection to %1 failed: %2.").arg(server, failureInfo);
        default: return tr("The answer of the server at %1 could not be read: %2.").arg(server, failureInfo);
      }
  }
  if (status != 0 && (status < 200 || status >= 300)) {
    return tr("The server at %1 answered %2.").arg(server, statusLine().section(' ', 1));
  }
  return {};
}

}  // namespace net
