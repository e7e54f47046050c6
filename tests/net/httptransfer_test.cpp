#include "net/httptransfer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "support/httpserver.h"

namespace {

using namespace std::chrono_literals;
using testsupport::HttpReply;
using testsupport::HttpServer;
using States = std::vector<int>;

const States kWholeRequest = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12};

class Transfer : public testing::Test {
 protected:
  Transfer() {
    QObject::connect(&inet, &net::HttpTransfer::StateChanged, [this](int state) { states.push_back(state); });
  }

  // Lets the event loop run until an Execute request has ended (state 11 or 12).
  void waitForEnd() {
    QElapsedTimer clock;
    clock.start();
    while (!ended() && clock.elapsed() < 20000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  }
  bool ended() const { return !states.empty() && (states.back() == 11 || states.back() == 12); }

  HttpServer server;
  // Longer than the test's own time limit: a time-out a test sets must be the one that acts.
  net::HttpTransfer inet{120s};
  States states;
};

TEST_F(Transfer, OpenUrlGivesTheBodyTheHeaderTextAndEveryStateInOrder) {
  HttpReply reply;
  reply.headers = {{"Content-Type", "text/plain"}, {"X-Site", "demo"}};
  reply.body = "car list\r\n";
  server.route("/pitwright/i.d", reply);

  const auto body = inet.OpenURL(server.url("/pitwright/i.d"));
  ASSERT_TRUE(body);
  EXPECT_EQ(*body, QByteArray("car list\r\n"));
  EXPECT_EQ(states, kWholeRequest);
  EXPECT_EQ(inet.statusCode(), 200);
  EXPECT_TRUE(inet.GetHeader().startsWith("HTTP/1.1 200 OK\r\n")) << inet.GetHeader().toStdString();
  EXPECT_TRUE(inet.GetHeader().contains("X-Site: demo\r\n"));
  EXPECT_TRUE(inet.GetHeader().endsWith("\r\n"));
  EXPECT_EQ(inet.GetHeader("content-LENGTH"), QString("10"));
  EXPECT_EQ(inet.GetHeader("x-site"), QString("demo"));
  EXPECT_EQ(inet.GetHeader("Missing"), QString());
  EXPECT_FALSE(inet.StillExecuting());
}

TEST_F(Transfer, AnHttpErrorStatusIsANormalResponse) {
  HttpReply reply;
  reply.statusLine = "HTTP/1.1 500 Server Trouble";
  reply.body = "<html>trouble</html>";
  server.route("/busy", reply);

  const auto missing = inet.OpenURL(server.url("/nothing-here"));
  ASSERT_TRUE(missing);
  EXPECT_TRUE(missing->contains("404 Not Found"));
  EXPECT_TRUE(inet.GetHeader().startsWith("HTTP/1.1 404 Not Found\r\n"));
  EXPECT_EQ(inet.statusCode(), 404);
  EXPECT_EQ(states, kWholeRequest);

  states.clear();
  const auto busy = inet.OpenURL(server.url("/busy"));
  ASSERT_TRUE(busy);
  EXPECT_EQ(*busy, QByteArray("<html>trouble</html>"));
  EXPECT_TRUE(inet.GetHeader().startsWith("HTTP/1.1 500 Server Trouble\r\n"));
  EXPECT_EQ(states, kWholeRequest);
}

TEST_F(Transfer, TheAddressIsUsedAsItStandsButForRepeatedSlashes) {
  server.route("/cars/a%20b.gif?x=1", "spaced");
  server.route("/pitwright/i.d", "index");
  EXPECT_EQ(inet.OpenURL(server.url("/cars/a%20b.gif?x=1")), QByteArray("spaced"));
  // Qt sends the path with its empty segments dropped, as most servers would read it anyway.
  EXPECT_EQ(inet.OpenURL(server.url("//pitwright/i.d")), QByteArray("index"));
  EXPECT_EQ(server.requests(), (QList<QByteArray>{"/cars/a%20b.gif?x=1", "/pitwright/i.d"}));
}

TEST_F(Transfer, ALargeBodyArrivesWhole) {
  QByteArray big(3 * 1024 * 1024, '\0');
  for (qsizetype i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7 % 251);
  server.route("/big.zip", big);
  EXPECT_EQ(inet.OpenURL(server.url("/big.zip")), big);
}

// Failures of the transfer itself: the fetch gives nothing and state 11 ends the request.
struct FailureCase {
  const char* name;
  HttpReply reply;
  int responseCode;  // 0: any code but 0
};

HttpReply with(HttpReply reply, void (*change)(HttpReply&)) {
  change(reply);
  return reply;
}

class TransferFailure : public Transfer, public testing::WithParamInterface<FailureCase> {};

TEST_P(TransferFailure, EndsInTheErrorState) {
  inet.setRequestTimeout(400ms);
  server.route("/x", GetParam().reply);
  EXPECT_FALSE(inet.OpenURL(server.url("/x")));
  ASSERT_FALSE(states.empty());
  EXPECT_EQ(states.front(), 1);
  EXPECT_EQ(states.back(), 11);
  EXPECT_EQ(std::count(states.begin(), states.end(), 11), 1);
  EXPECT_EQ(std::count(states.begin(), states.end(), 12), 0);
  if (GetParam().responseCode) {
    EXPECT_EQ(inet.ResponseCode(), GetParam().responseCode);
  } else {
    EXPECT_NE(inet.ResponseCode(), 0);
  }
  EXPECT_FALSE(inet.ResponseInfo().isEmpty());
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
  ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
  const quint16 port = closed.serverPort();
  closed.close();
  EXPECT_FALSE(inet.OpenURL(QString("http://127.0.0.1:%1/pitwright/i.d").arg(port)));
  EXPECT_EQ(states.back(), 11);
  EXPECT_EQ(inet.ResponseCode(), QNetworkReply::ConnectionRefusedError);
}

TEST_F(Transfer, AnAnswerWithinTheTimeOutIsNoFailure) {
  inet.setRequestTimeout(2000ms);
  HttpReply slow;
  slow.delayMs = 300;
  slow.body = "late";
  server.route("/slow", slow);
  EXPECT_EQ(inet.OpenURL(server.url("/slow")), QByteArray("late"));
}

class UnusableAddress : public Transfer, public testing::WithParamInterface<const char*> {};

TEST_P(UnusableAddress, FailsAtOnceWithoutStates) {
  QString address = GetParam();
  address.replace("PORT", QString::number(server.port()));
  EXPECT_FALSE(inet.OpenURL(address));
  EXPECT_FALSE(inet.Execute(address, "GET"));
  EXPECT_FALSE(inet.StillExecuting());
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
  QString lengthAtState8;
  QObject::connect(&inet, &net::HttpTransfer::StateChanged, [&](int state) {
    if (state == 8) lengthAtState8 = inet.GetHeader("Content-length");
  });

  ASSERT_TRUE(inet.Execute(server.url("/car.zip"), "GET"));
  EXPECT_TRUE(inet.StillExecuting());
  EXPECT_EQ(states, States{1});
  waitForEnd();
  EXPECT_EQ(states, kWholeRequest);
  EXPECT_FALSE(inet.StillExecuting());
  EXPECT_EQ(lengthAtState8, QString::number(package.body.size()));
  EXPECT_EQ(inet.GetChunk(4), QByteArray("PK\3\4"));
  EXPECT_EQ(inet.GetChunk(1000), QByteArray(" a car package"));
  EXPECT_EQ(inet.GetChunk(1000), QByteArray());
}

TEST_F(Transfer, ASecondRequestOnABusyInstanceFails) {
  HttpReply slow;
  slow.delayMs = 200;
  slow.body = "first";
  server.route("/first", slow);
  server.route("/second", "second");

  ASSERT_TRUE(inet.Execute(server.url("/first"), "GET"));
  EXPECT_FALSE(inet.Execute(server.url("/second"), "GET"));
  EXPECT_FALSE(inet.OpenURL(server.url("/second")));
  waitForEnd();
  EXPECT_EQ(states, kWholeRequest);
  EXPECT_EQ(inet.GetChunk(100), QByteArray("first"));
  EXPECT_EQ(inet.OpenURL(server.url("/second")), QByteArray("second"));
  EXPECT_EQ(server.requests(), (QList<QByteArray>{"/first", "/second"}));
}

TEST_F(Transfer, CancelEndsAWaitingFetchWithoutFurtherStates) {
  HttpReply silent;
  silent.end = HttpReply::End::Silence;
  server.route("/silent", silent);
  QTimer::singleShot(200, &inet, [this] { inet.Cancel(); });
  EXPECT_FALSE(inet.OpenURL(server.url("/silent")));
  ASSERT_FALSE(states.empty());
  EXPECT_LT(states.back(), 9);
  const States seen = states;

  inet.Cancel();  // idle: harmless
  QCoreApplication::processEvents();
  EXPECT_EQ(states, seen);
  server.route("/after", "after");
  EXPECT_EQ(inet.OpenURL(server.url("/after")), QByteArray("after"));
}

TEST_F(Transfer, CancelStopsAnExecuteRequest) {
  HttpReply slow;
  slow.delayMs = 300;
  server.route("/slow", slow);
  ASSERT_TRUE(inet.Execute(server.url("/slow"), "GET"));
  inet.Cancel();
  EXPECT_FALSE(inet.StillExecuting());
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 600) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_EQ(states, States{1});
}

TEST_F(Transfer, TheErrorStateHandlerMayCancel) {
  HttpReply reset;
  reset.end = HttpReply::End::Reset;
  server.route("/reset", reset);
  QObject::connect(&inet, &net::HttpTransfer::StateChanged, [this](int state) {
    if (state == 11) inet.Cancel();
  });
  EXPECT_FALSE(inet.OpenURL(server.url("/reset")));
  EXPECT_EQ(states.back(), 11);
  server.route("/after", "after");
  EXPECT_EQ(inet.OpenURL(server.url("/after")), QByteArray("after"));
}

TEST_F(Transfer, AnInstanceDeletedDuringTheWaitEndsTheFetch) {
  HttpReply silent;
  silent.end = HttpReply::End::Silence;
  server.route("/silent", silent);
  auto* doomed = new net::HttpTransfer(5s);
  QTimer::singleShot(100, [doomed] { delete doomed; });
  EXPECT_FALSE(doomed->OpenURL(server.url("/silent")));
}

}  // namespace
