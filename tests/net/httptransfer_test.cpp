/*
 * Tests net::HttpTransfer against a local test HttpServer, driving Qt's event loop by hand with
 * processEvents. The fixture records every stateChanged and finished emission, so each test can
 * compare the states against kWholeRequest, check that failures end in Error, and check that
 * cancelling or deleting emits nothing further. openUrl is read through fetch, which waits for
 * finished and then takes the body. execute returns at once, and its body is read afterwards with
 * getChunk or streamed to a device set beforehand. Time-outs, body bounds and a slowest rate are
 * set per test on the one shared instance.
 */
#include "net/httptransfer.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <vector>

#include "support/httpserver.h"
#include "support/wine.h"

namespace {

using namespace std::chrono_literals;
using testsupport::HttpReply;
using testsupport::HttpServer;
using State = net::HttpTransfer::State;
using enum net::HttpTransfer::State;
using States = std::vector<State>;

// The states a successful request emits, in this order, whatever the HTTP status; Disconnecting
// and Disconnected come before ResponseCompleted.
const States kWholeRequest = {Resolving, Resolved, Connecting, Connected, Requesting, RequestSent,
                              Receiving, ResponseReceived, Disconnecting, Disconnected, ResponseCompleted};

class Transfer : public testing::Test {
 protected:
  // The recorders are connected before any test's own handlers, and Qt calls slots in connection
  // order, so `states` already holds a state when a test's handler for it runs.
  Transfer() {
    QObject::connect(&inet, &net::HttpTransfer::stateChanged, [this](State state) { states.push_back(state); });
    QObject::connect(&inet, &net::HttpTransfer::finished, [this](bool ok) { ends.push_back(ok); });
  }

  // Starts a fetch and lets the event loop run until it has ended; its body, or nothing when it
  // could not start or failed.
  std::optional<QByteArray> fetch(net::HttpTransfer& transfer, const QString& url) {
    // The lambda captures this local by reference, so the connection is removed before returning,
    // or a later finished would write to a dead variable.
    std::optional<bool> result;
    const auto connection =
        QObject::connect(&transfer, &net::HttpTransfer::finished, [&result](bool ok) { result = ok; });
    // When openUrl returns false the wait loop is skipped and the fetch gives nothing.
    const bool started = transfer.openUrl(url);
    // Never from inside the call that started it.
    EXPECT_FALSE(result.has_value());
    QElapsedTimer clock;
    clock.start();
    // Waits at most 20 s, blocking up to 50 ms at a time for new events.
    while (started && !result && clock.elapsed() < 20000) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    QObject::disconnect(connection);
    // Both a fetch that ran out of time and one that finished with false give nullopt.
    if (!result || !*result) return std::nullopt;
    return transfer.takeBody();
  }
  std::optional<QByteArray> fetch(const QString& url) { return fetch(inet, url); }

  // Lets the event loop run until an execute request has ended, completed or failed.
  void waitForEnd() {
    QElapsedTimer clock;
    clock.start();
    while (!ended() && clock.elapsed() < 20000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  }
  // The last recorded state tells whether an execute request is over, since waitForEnd watches
  // states rather than finished.
  bool ended() const { return !states.empty() && (states.back() == Error || states.back() == ResponseCompleted); }
  // Runs for the full time even when nothing happens, so a test can see that no further state or
  // end arrives.
  static void runFor(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }

  HttpServer server;
  // Longer than the test's own time limit: a time-out a test sets must be the one that acts.
  net::HttpTransfer inet{120s};
  // Every state emitted, in order, across all requests until a test clears it.
  States states;
  // The argument of each finished emission.
  std::vector<bool> ends;
};

TEST_F(Transfer, OpenUrlGivesTheBodyTheHeaderTextAndEveryStateInOrder) {
  HttpReply reply;
  reply.headers = {{"Content-Type", "text/plain"}, {"X-Site", "demo"}};
  reply.body = "car list\r\n";
  server.route("/pitwright/i.d", reply);

  const auto body = fetch(server.url("/pitwright/i.d"));
  ASSERT_TRUE(body);
  EXPECT_EQ(*body, QByteArray("car list\r\n"));
  EXPECT_EQ(states, kWholeRequest);
  EXPECT_EQ(inet.statusCode(), 200);
  EXPECT_TRUE(inet.getHeader().startsWith("HTTP/1.1 200 OK\r\n")) << inet.getHeader().toStdString();
  EXPECT_TRUE(inet.getHeader().contains("X-Site: demo\r\n"));
  EXPECT_TRUE(inet.getHeader().endsWith("\r\n"));
  // Header names match whatever their case: the 10-byte body "car list\r\n" gives a Content-Length
  // of "10".
  EXPECT_EQ(inet.getHeader("content-LENGTH"), QString("10"));
  EXPECT_EQ(inet.getHeader("x-site"), QString("demo"));
  EXPECT_EQ(inet.getHeader("Missing"), QString());
  EXPECT_FALSE(inet.stillExecuting());
}

TEST_F(Transfer, AnHttpErrorStatusIsANormalResponse) {
  HttpReply reply;
  reply.statusLine = "HTTP/1.1 500 Server Trouble";
  reply.body = "<html>trouble</html>";
  server.route("/busy", reply);

  // An unrouted path gets the server's 404 page, which still counts as a completed response.
  const auto missing = fetch(server.url("/nothing-here"));
  ASSERT_TRUE(missing);
  EXPECT_TRUE(missing->contains("404 Not Found"));
  EXPECT_TRUE(inet.getHeader().startsWith("HTTP/1.1 404 Not Found\r\n"));
  EXPECT_EQ(inet.statusCode(), 404);
  EXPECT_EQ(states, kWholeRequest);

  // The recorder keeps adding states, so they are cleared before the second fetch is compared.
  states.clear();
  const auto busy = fetch(server.url("/busy"));
  ASSERT_TRUE(busy);
  EXPECT_EQ(*busy, QByteArray("<html>trouble</html>"));
  EXPECT_TRUE(inet.getHeader().startsWith("HTTP/1.1 500 Server Trouble\r\n"));
  EXPECT_EQ(states, kWholeRequest);
}

TEST_F(Transfer, TheAddressIsUsedAsItStandsButForRepeatedSlashes) {
  server.route("/cars/a%20b.gif?x=1", "spaced");
  server.route("/pitwright/i.d", "index");
  EXPECT_EQ(fetch(server.url("/cars/a%20b.gif?x=1")), QByteArray("spaced"));
  // Qt sends the path with its empty segments dropped, as most servers would read it anyway.
  EXPECT_EQ(fetch(server.url("//pitwright/i.d")), QByteArray("index"));
  // The server saw "%20" still encoded and the doubled leading slash reduced to one.
  EXPECT_EQ(server.requests(), (QList<QByteArray>{"/cars/a%20b.gif?x=1", "/pitwright/i.d"}));
}

TEST_F(Transfer, ALargeBodyArrivesWhole) {
  QByteArray big(3 * 1024 * 1024, '\0');
  // The pattern repeats every 251 bytes, so any lost, repeated or reordered piece of the 3 MiB
  // changes the body.
  for (qsizetype i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7 % 251);
  server.route("/big.zip", big);
  EXPECT_EQ(fetch(server.url("/big.zip")), big);
}

// Failures of the transfer itself: the fetch gives nothing and the Error state ends the request.
struct FailureCase {
  const char* name;
  HttpReply reply;
  int responseCode;  // 0: any code but 0
};

// Copies a default reply and changes it, so each parameter row can build its reply in one
// expression.
HttpReply with(HttpReply reply, void (*change)(HttpReply&)) {
  change(reply);
  return reply;
}

class TransferFailure : public Transfer, public testing::WithParamInterface<FailureCase> {};

TEST_P(TransferFailure, EndsInTheErrorState) {
  // 400 ms ends the silent and the 3000 ms late answers quickly instead of at the instance's 120
  // s.
  inet.setRequestTimeout(400ms);
  server.route("/x", GetParam().reply);
  EXPECT_FALSE(fetch(server.url("/x")));
  ASSERT_FALSE(states.empty());
  EXPECT_EQ(states.front(), Resolving);
  EXPECT_EQ(states.back(), Error);
  // Error comes exactly once and ResponseCompleted never, so a failure is never also reported as a
  // completion.
  EXPECT_EQ(std::count(states.begin(), states.end(), Error), 1);
  EXPECT_EQ(std::count(states.begin(), states.end(), ResponseCompleted), 0);
  if (GetParam().responseCode) {
    EXPECT_EQ(inet.responseCode(), GetParam().responseCode);
  } else {
    EXPECT_NE(inet.responseCode(), 0);
  }
  EXPECT_FALSE(inet.responseInfo().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TransferFailure,
    testing::Values(
        FailureCase{"NeverAnswers", with({}, [](HttpReply& r) { r.end = HttpReply::End::Silence; }),
                    QNetworkReply::TimeoutError},
        FailureCase{"AnswersTooLate", with({}, [](HttpReply& r) { r.delayMs = 3000; }), QNetworkReply::TimeoutError},
        FailureCase{"Reset", with({}, [](HttpReply& r) { r.end = HttpReply::End::Reset; }), 0},
        FailureCase{"CutShort",
                    with({}, [](HttpReply& r) {
                      r.body = QByteArray(5000, 'x');
                      r.cutAfter = 100;
                    }),
                    0},
        FailureCase{"NotHttp", with({}, [](HttpReply& r) { r.statusLine = "SSH-2.0-OpenSSH"; }), 0}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(Transfer, ARefusedConnectionEndsInTheErrorState) {
  QTcpServer closed;
  // Listening on port 0 takes a free port; closing it at once leaves a port on which the
  // connection is refused.
  ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
  const quint16 port = closed.serverPort();
  closed.close();
  EXPECT_FALSE(fetch(QString("http://127.0.0.1:%1/pitwright/i.d").arg(port)));
  EXPECT_EQ(states.back(), Error);
  EXPECT_EQ(inet.responseCode(), QNetworkReply::ConnectionRefusedError);
}

TEST_F(Transfer, AnAnswerWithinTheTimeOutIsNoFailure) {
  // The 300 ms delay falls well inside the 2000 ms time-out.
  inet.setRequestTimeout(2000ms);
  HttpReply slow;
  slow.delayMs = 300;
  slow.body = "late";
  server.route("/slow", slow);
  EXPECT_EQ(fetch(server.url("/slow")), QByteArray("late"));
}

class UnusableAddress : public Transfer, public testing::WithParamInterface<const char*> {};

TEST_P(UnusableAddress, FailsAtOnceWithoutStates) {
  QString address = GetParam();
  // The live server's port is put in, so the ftp and scheme-less addresses fail for their form
  // alone, not for a dead port.
  address.replace("PORT", QString::number(server.port()));
  EXPECT_FALSE(fetch(address));
  EXPECT_FALSE(inet.execute(address, "GET"));
  EXPECT_FALSE(inet.stillExecuting());
  // No state at all: these addresses are refused before Resolving is emitted.
  EXPECT_TRUE(states.empty());
  EXPECT_TRUE(server.requests().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, UnusableAddress,
                         testing::Values("", "http://", "www.example.com/pitwright/i.d", "file:///etc/passwd",
                                         "ftp://127.0.0.1:PORT/pitwright/i.d", "127.0.0.1:PORT/pitwright/i.d",
                                         "http://[bad/x"));

TEST_F(Transfer, ExecuteReturnsAtOnceAndTheBodyComesInChunks) {
  HttpReply package;
  package.body = "PK\3\4 a car package";
  server.route("/car.zip", package);
  QString lengthWithTheHeaders;
  QObject::connect(&inet, &net::HttpTransfer::stateChanged, [&](State state) {
    // Reading Content-length inside the ResponseReceived handler shows the headers are there by
    // that state.
    if (state == ResponseReceived) lengthWithTheHeaders = inet.getHeader("Content-length");
  });

  ASSERT_TRUE(inet.execute(server.url("/car.zip"), "GET"));
  EXPECT_TRUE(inet.stillExecuting());
  // Only Resolving has been emitted by the time execute returns; the other states come from the
  // event loop.
  EXPECT_EQ(states, States{Resolving});
  waitForEnd();
  EXPECT_EQ(states, kWholeRequest);
  EXPECT_FALSE(inet.stillExecuting());
  EXPECT_EQ(lengthWithTheHeaders, QString::number(package.body.size()));
  // getChunk reads on from where the last call stopped: 4 bytes, then the 14 left, then nothing.
  EXPECT_EQ(inet.getChunk(4), QByteArray("PK\3\4"));
  EXPECT_EQ(inet.getChunk(1000), QByteArray(" a car package"));
  EXPECT_EQ(inet.getChunk(1000), QByteArray());
}

TEST_F(Transfer, ASecondRequestOnABusyInstanceFails) {
  HttpReply slow;
  slow.delayMs = 200;
  slow.body = "first";
  server.route("/first", slow);
  server.route("/second", "second");

  ASSERT_TRUE(inet.execute(server.url("/first"), "GET"));
  // Both the execute and the openUrl made while busy fail without disturbing the first request.
  EXPECT_FALSE(inet.execute(server.url("/second"), "GET"));
  EXPECT_FALSE(fetch(server.url("/second")));
  waitForEnd();
  EXPECT_EQ(states, kWholeRequest);
  EXPECT_EQ(inet.getChunk(100), QByteArray("first"));
  EXPECT_EQ(fetch(server.url("/second")), QByteArray("second"));
  // Only two requests reached the server, so the refused calls sent nothing.
  EXPECT_EQ(server.requests(), (QList<QByteArray>{"/first", "/second"}));
}

TEST_F(Transfer, CancelEndsARunningFetchWithoutFurtherStatesOrEnd) {
  HttpReply silent;
  silent.end = HttpReply::End::Silence;
  server.route("/silent", silent);
  // The timer fires 200 ms into a request the server never answers.
  QTimer::singleShot(200, &inet, [this] { inet.cancel(); });
  ASSERT_TRUE(inet.openUrl(server.url("/silent")));
  runFor(600);
  ASSERT_FALSE(states.empty());
  // States are ordered by their enum values, so any state before Disconnecting means the request
  // stopped partway.
  EXPECT_LT(states.back(), Disconnecting);
  EXPECT_TRUE(ends.empty());
  const States seen = states;

  // Cancelling with no request running emits nothing, and the instance stays usable.
  inet.cancel();  // idle: harmless
  QCoreApplication::processEvents();
  EXPECT_EQ(states, seen);
  server.route("/after", "after");
  EXPECT_EQ(fetch(server.url("/after")), QByteArray("after"));
}

TEST_F(Transfer, CancelStopsAnExecuteRequest) {
  HttpReply slow;
  slow.delayMs = 300;
  server.route("/slow", slow);
  ASSERT_TRUE(inet.execute(server.url("/slow"), "GET"));
  inet.cancel();
  EXPECT_FALSE(inet.stillExecuting());
  runFor(600);
  // Cancelling straight after execute leaves Resolving as the only state, and finished never
  // comes, even after 600 ms.
  EXPECT_EQ(states, States{Resolving});
  EXPECT_TRUE(ends.empty());
}

TEST_F(Transfer, TheErrorStateHandlerMayCancel) {
  if (testsupport::underWine()) {
    // Qt turns the socket's notices off while it writes the request; Wine (8.0) posts no FD_CLOSE
    // or FD_READ for a reset that came meanwhile once they are turned on again, so the request
    // waits out its time-out instead of failing at once as on Windows.
    GTEST_SKIP() << "Wine posts no notice of a reset that came while the socket's notices were off";
  }
  HttpReply reset;
  reset.end = HttpReply::End::Reset;
  server.route("/reset", reset);
  QObject::connect(&inet, &net::HttpTransfer::stateChanged, [this](State state) {
    // A cancel made from the Error handler keeps finished from being emitted afterwards.
    if (state == Error) inet.cancel();
  });
  ASSERT_TRUE(inet.openUrl(server.url("/reset")));
  waitForEnd();
  EXPECT_EQ(states.back(), Error);
  runFor(100);
  EXPECT_TRUE(ends.empty());
  server.route("/after", "after");
  EXPECT_EQ(fetch(server.url("/after")), QByteArray("after"));
}

TEST_F(Transfer, TheEndHandlerMayStartTheNextRequest) {
  server.route("/first", "first");
  server.route("/second", "second");
  QByteArray second;
  QObject::connect(&inet, &net::HttpTransfer::finished, [&](bool) {
    // The first finished handler starts the next request from inside itself.
    if (inet.takeBody() == "first") inet.openUrl(server.url("/second"));
    else second = inet.takeBody();
  });
  ASSERT_TRUE(inet.openUrl(server.url("/first")));
  QElapsedTimer clock;
  clock.start();
  while (ends.size() < 2 && clock.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  EXPECT_EQ(ends, (std::vector<bool>{true, true}));
  EXPECT_EQ(server.requests(), (QList<QByteArray>{"/first", "/second"}));
}

TEST_F(Transfer, AnInstanceDeletedWhileARequestRunsEndsItQuietly) {
  HttpReply silent;
  silent.end = HttpReply::End::Silence;
  server.route("/silent", silent);
  // Allocated on the heap so the timer can delete it mid-request; its 5 s time-out outlasts the
  // 400 ms run, so only the deletion can end the request.
  auto* doomed = new net::HttpTransfer(5s);
  bool ended = false;
  QObject::connect(doomed, &net::HttpTransfer::finished, [&ended] { ended = true; });
  EXPECT_TRUE(doomed->openUrl(server.url("/silent")));
  QTimer::singleShot(100, [doomed] { delete doomed; });
  runFor(400);
  // Deleting the instance ends its request without finished ever being emitted.
  EXPECT_FALSE(ended);
}

// The popup reads the states: each must come when its step really happens, so that "Retrieving
// response..." stands while the server thinks.
TEST_F(Transfer, ReceivingComesAsSoonAsTheRequestIsOutAndResponseReceivedWithTheHeaders) {
  HttpReply slow;
  slow.delayMs = 800;
  slow.body = "late";
  server.route("/slow", slow);
  ASSERT_TRUE(inet.openUrl(server.url("/slow")));
  // Halfway through the server's 800 ms delay the states stop at Receiving, with ResponseReceived
  // still to come.
  runFor(400);
  EXPECT_EQ(states, (States{Resolving, Resolved, Connecting, Connected, Requesting, RequestSent, Receiving}));
  waitForEnd();
  EXPECT_EQ(states, kWholeRequest);
}

// Bodies past their bound end the request as a failure; an announced size past it ends it at once.
struct BoundCase {
  const char* name;
  HttpReply reply;
};
// Lets gtest print a row by its name instead of its reply's bytes.
void PrintTo(const BoundCase& bound, std::ostream* out) { *out << bound.name; }

class BodyBound : public Transfer, public testing::WithParamInterface<BoundCase> {};

TEST_P(BodyBound, EndsTheRequestAsTooLarge) {
  // A bound of 262144 bytes.
  inet.setBodyLimit(256 * 1024);
  server.route("/big", GetParam().reply);
  EXPECT_FALSE(fetch(server.url("/big")));
  EXPECT_EQ(inet.failure(), net::HttpTransfer::Failure::TooLarge);
  EXPECT_EQ(states.back(), Error);
  EXPECT_EQ(ends, std::vector<bool>{false});
  EXPECT_TRUE(inet.responseInfo().contains("larger than"));
  // Nothing of the partial body is kept after a TooLarge failure.
  EXPECT_EQ(inet.takeBody(), QByteArray());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BodyBound,
    testing::Values(BoundCase{"Endless", with({}, [](HttpReply& r) { r.endless = true; })},
                    BoundCase{"AnnouncedTooBig",
                              with({}, [](HttpReply& r) {
                                r.endless = true;
                                // Announces 1 GiB while sending without end, so the announced size
                                // alone is past the bound.
                                r.announced = 1 << 30;
                              })},
                    BoundCase{"OneByteTooMany", with({}, [](HttpReply& r) { r.body = QByteArray(256 * 1024 + 1, 'b'); })}),
    [](const testing::TestParamInfo<BoundCase>& info) { return std::string(info.param.name); });

TEST_F(Transfer, ABodyAtItsBoundArrives) {
  inet.setBodyLimit(256 * 1024);
  // Exactly 262144 bytes arrive, so a body equal to the bound is still accepted.
  server.route("/exact", QByteArray(256 * 1024, 'b'));
  EXPECT_EQ(fetch(server.url("/exact")), QByteArray(256 * 1024, 'b'));
}

TEST_F(Transfer, ABodyThatOnlyDripsTimesOut) {
  // Qt's own time-out sees a byte now and then and never acts.
  inet.setRequestTimeout(2000ms);
  // The drip gives 1 byte every 50 ms, about 8 bytes in each 400 ms against the 1024 asked for, so
  // the rate check fails long before the 2000 ms time-out.
  inet.setSlowestRate(1024, 400ms);
  HttpReply drip;
  drip.body = QByteArray(100000, 'd');
  drip.pieceBytes = 1;
  drip.pieceGapMs = 50;
  server.route("/drip", drip);
  EXPECT_FALSE(fetch(server.url("/drip")));
  EXPECT_EQ(inet.failure(), net::HttpTransfer::Failure::TimedOut);
  EXPECT_EQ(inet.responseCode(), QNetworkReply::TimeoutError);
  EXPECT_EQ(states.back(), Error);
}

TEST_F(Transfer, ABodyThatKeepsItsPaceArrives) {
  // The steady reply sends 2000 bytes every 20 ms, about 40000 bytes in 400 ms, far above the 1024
  // asked for.
  inet.setSlowestRate(1024, 400ms);
  HttpReply steady;
  steady.body = QByteArray(40000, 's');
  steady.pieceBytes = 2000;
  steady.pieceGapMs = 20;
  server.route("/steady", steady);
  EXPECT_EQ(fetch(server.url("/steady")), steady.body);
}

TEST_F(Transfer, ABodyGoesToItsDeviceAsItComes) {
  HttpReply slow;
  slow.body = QByteArray(300000, 'p');
  // Ten pieces of 30000 bytes, 30 ms apart, so progress is reported while most of the body is
  // still to come.
  slow.pieceBytes = 30000;
  slow.pieceGapMs = 30;
  server.route("/car.zip", slow);
  QBuffer file;
  file.open(QIODevice::WriteOnly);
  inet.setBodyDevice(&file);
  qint64 writtenAtFirstProgress = -1;
  QObject::connect(&inet, &net::HttpTransfer::progress, [&](qint64 received, qint64) {
    // Records the buffer's size at the first partial progress; a size above zero shows bytes were
    // written as they came rather than at the end.
    if (writtenAtFirstProgress < 0 && received > 0 && received < slow.body.size()) writtenAtFirstProgress = file.size();
  });
  ASSERT_TRUE(inet.execute(server.url("/car.zip"), "GET"));
  waitForEnd();
  EXPECT_EQ(ends, std::vector<bool>{true});
  EXPECT_EQ(file.data(), slow.body);
  EXPECT_GT(writtenAtFirstProgress, 0);
  EXPECT_EQ(inet.getChunk(1000), QByteArray());  // nothing held in memory
  // The device served one request only.
  server.route("/next", "next");
  EXPECT_EQ(fetch(server.url("/next")), QByteArray("next"));
  // The buffer still holds only the first body, so the second fetch did not write into it.
  EXPECT_EQ(file.data(), slow.body);
}

}  // namespace
