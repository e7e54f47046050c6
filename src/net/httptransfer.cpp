#include "net/httptransfer.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <algorithm>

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

bool isRedirect(const QNetworkReply& reply, int status) {
  return status >= 300 && status < 400 && reply.hasRawHeader("Location");
}

// Room set aside for a body at most this big when its size is announced; a larger one grows
// as it comes, so that a false Content-Length cannot make the program ask for any amount.
constexpr qint64 kMostReserved = qint64(256) << 20;
constexpr qint64 kReadAhead = qint64(4) << 20;

}  // namespace

bool isWebAddress(const QString& url) {
  const QUrl address(url);
  return address.isValid() && (address.scheme() == "http" || address.scheme() == "https") &&
         !address.host().isEmpty();
}

HttpTransfer::HttpTransfer(std::chrono::milliseconds timeout, QObject* parent) : QObject(parent) {
  setRequestTimeout(timeout);
}

HttpTransfer::~HttpTransfer() { Cancel(); }

void HttpTransfer::setRequestTimeout(std::chrono::milliseconds timeout) {
  manager.setTransferTimeout(static_cast<int>(timeout.count()));
}

std::chrono::milliseconds HttpTransfer::requestTimeout() const {
  return std::chrono::milliseconds(manager.transferTimeout());
}

bool HttpTransfer::start(const QString& url, const QByteArray& method) {
  // The component refuses a second request while one runs; an address it would not fetch
  // (no http or https, so never a local file) fails like an unusable one.
  if (reply || ending || !isWebAddress(url)) return false;
  ++request;
  reported = 0;
  header.clear();
  headerPairs.clear();
  status = 0;
  body.clear();
  taken = 0;
  failed = false;
  responseCode = 0;
  responseInfo.clear();

  QNetworkRequest outgoing{QUrl(url)};
  // The body comes back as the server stored it: Content-length then counts its bytes.
  outgoing.setRawHeader("Accept-Encoding", "identity");
  outgoing.setHeader(QNetworkRequest::UserAgentHeader, "Pitwright");
  reply = method == "GET" ? manager.get(outgoing) : manager.sendCustomRequest(outgoing, method);
  QNetworkReply* sent = reply;
  // Qt's network thread reads on only while this much waits for us, so that a body coming faster
  // than it is taken is not held a second time in transit.
  sent->setReadBufferSize(kReadAhead);
  connect(sent, &QNetworkReply::socketStartedConnecting, this, [this] { advanceTo(Connecting); });
  connect(sent, &QNetworkReply::requestSent, this, [this] { advanceTo(RequestSent); });
  connect(sent, &QNetworkReply::metaDataChanged, this, [this, sent] {
    takeHeaders(sent);
    // A redirect Qt follows is not the response yet.
    if (isRedirect(*sent, status)) return;
    const QVariant size = sent->header(QNetworkRequest::ContentLengthHeader);
    if (size.isValid() && size.toLongLong() > 0 && size.toLongLong() <= kMostReserved) body.reserve(size.toLongLong());
    advanceTo(ResponseReceived);
  });
  connect(sent, &QNetworkReply::readyRead, this, [this, sent] { takeBody(sent); });
  connect(sent, &QNetworkReply::downloadProgress, this, [this, sent](qint64 received, qint64 total) {
    if (isRedirect(*sent, status)) return;
    // At the end Qt gives the bytes received as the total, announced or not.
    const bool announced = sent->header(QNetworkRequest::ContentLengthHeader).isValid();
    emit Progress(received, announced ? total : -1);
  });
  connect(sent, &QNetworkReply::finished, this, [this, sent] { finish(sent); });
  return true;
}

std::optional<QByteArray> HttpTransfer::OpenURL(const QString& url) {
  if (!start(url, "GET")) return std::nullopt;
  const unsigned mine = request;
  QPointer<HttpTransfer> alive(this);
  if (!report(Resolving)) return std::nullopt;
  QEventLoop loop;
  waiting = &loop;
  if (reply || ending) loop.exec();
  // A handler that ran during the wait may have deleted this instance.
  if (!alive) return std::nullopt;
  if (waiting == &loop) waiting = nullptr;
  if (request != mine || failed) return std::nullopt;
  return body;
}

bool HttpTransfer::Execute(const QString& url, const QString& method) {
  if (!start(url, method.toLatin1())) return false;
  executing = true;
  report(Resolving);
  return true;
}

void HttpTransfer::takeHeaders(QNetworkReply* from) {
  const QVariant code = from->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  if (!code.isValid()) return;
  status = code.toInt();
  // Qt hands out no raw status line; it is rebuilt from what Qt parsed of it.
  const QByteArray reason = from->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray();
  const bool http2 = from->attribute(QNetworkRequest::Http2WasUsedAttribute).toBool();
  QByteArray text = (http2 ? "HTTP/2 " : "HTTP/1.1 ") + QByteArray::number(status);
  if (!reason.isEmpty()) text += " " + reason;
  text += "\r\n";
  headerPairs = from->rawHeaderPairs();
  for (const auto& [name, value] : headerPairs) text += name + ": " + value + "\r\n";
  header = QString::fromLatin1(text);
}

void HttpTransfer::finish(QNetworkReply* finished) {
  if (finished != reply) return;
  takeHeaders(finished);
  failed = transferFailed(*finished);
  if (failed) {
    body.clear();
    // A request that runs past its time-out is aborted by Qt as if cancelled; a Cancel of ours
    // never gets here, since it lets go of the reply first.
    const bool timedOut = finished->error() == QNetworkReply::OperationCanceledError;
    responseCode = timedOut ? QNetworkReply::TimeoutError : finished->error();
    responseInfo = timedOut ? QString("Request timed out") : finished->errorString();
  } else {
    takeBody(finished);
  }
  finished->disconnect(this);
  finished->deleteLater();
  reply = nullptr;
  executing = false;
  // Busy until the end has been reported: a handler cannot start over in the middle.
  ending = true;
  const bool reportedAll = (failed || advanceTo(ResponseReceived)) && report(Disconnecting) &&
                           report(Disconnected) && report(failed ? Error : ResponseCompleted);
  if (!reportedAll) return;  // cancelled or deleted by a handler, which ended the wait
  ending = false;
  endWait();
}

bool HttpTransfer::report(int state) {
  const unsigned mine = request;
  QPointer<HttpTransfer> alive(this);
  reported = state;
  emit StateChanged(state);
  return alive && request == mine;
}

bool HttpTransfer::advanceTo(int state) {
  for (int next = reported + 1; next <= state; ++next) {
    if (!report(next)) return false;
  }
  return true;
}

void HttpTransfer::endWait() {
  if (waiting) waiting->quit();
  waiting = nullptr;
}

void HttpTransfer::takeBody(QNetworkReply* from) {
  const qint64 available = from->bytesAvailable();
  if (available <= 0) return;
  const qsizetype had = body.size();
  body.resize(had + available);
  const qint64 got = from->read(body.data() + had, available);
  body.resize(had + std::max<qint64>(got, 0));
}

QString HttpTransfer::GetHeader() const { return header; }

QString HttpTransfer::GetHeader(const QString& name) const {
  const QByteArray wanted = name.toLatin1();
  for (const auto& [key, value] : headerPairs) {
    if (key.compare(wanted, Qt::CaseInsensitive) == 0) return QString::fromLatin1(value);
  }
  return {};
}

QByteArray HttpTransfer::GetChunk(qint64 size) {
  if (size <= 0 || taken >= body.size()) return {};
  const QByteArray chunk = body.mid(taken, size);
  taken += chunk.size();
  if (taken >= body.size()) body = QByteArray();
  return chunk;
}

void HttpTransfer::Cancel() {
  if (reply || ending) ++request;
  if (QNetworkReply* running = reply) {
    reply = nullptr;
    running->disconnect(this);
    running->abort();
    running->deleteLater();
  }
  ending = false;
  executing = false;
  endWait();
}

bool HttpTransfer::StillExecuting() const { return executing; }

}  // namespace net
