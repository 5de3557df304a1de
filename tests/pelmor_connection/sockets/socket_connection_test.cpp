// The socket connection against the fake host on loopback.

#include "pelmor_connection/sockets/socket_connection.h"

#include <limits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTest>

#include "pelmor_connection/api_client/api_info_helper.h"
#include "support/deep_json.h"
#include "support/fake_clock.h"
#include "support/fake_host_server.h"

using namespace pelmor_connection;
using namespace std::chrono_literals;
using foundation::HttpResponse;
using foundation::Json;
using test_support::FakeHostServer;
using test_support::HostAnswer;
using test_support::HostFrame;

namespace {

constexpr const char* kTimeoutBody = R"({"errorMessage":"Internal server error! 504 Gateway Timeout."})";
constexpr int kWaitMs = 60'000;

// The result of a request started without waiting for it.
struct Outcome {
  std::optional<HttpResponse> response;
  bool done = false;
  int finishedAs = 0;  // 1 for the first request of the test to finish, 2 for the next, ...
};

int finishedCount = 0;
std::vector<QString>* logSink = nullptr;

QCoro::Task<> collect(QCoro::Task<HttpResponse> task, std::shared_ptr<Outcome> outcome) {
  try {
    outcome->response = co_await std::move(task);
  } catch (...) {
  }
  outcome->finishedAs = ++finishedCount;
  outcome->done = true;
}

std::shared_ptr<Outcome> start(QCoro::Task<HttpResponse> task) {
  auto outcome = std::make_shared<Outcome>();
  collect(std::move(task), outcome);
  return outcome;
}

HttpResponse await(const std::shared_ptr<Outcome>& outcome) {
  EXPECT_TRUE(QTest::qWaitFor([&] { return outcome->done; }, kWaitMs));
  EXPECT_TRUE(outcome->response.has_value());
  return outcome->response.value_or(HttpResponse{});
}

void expectTimeoutAnswer(const HttpResponse& response) {
  EXPECT_EQ(response.statusCode, 504);
  EXPECT_EQ(response.bodyBytes, kTimeoutBody);
  EXPECT_TRUE(response.headers.empty());
}

class SocketConnectionTest : public testing::Test {
 protected:
  void SetUp() override {
    finishedCount = 0;
    ApiInfoHelper::setDesktopOverride(true);
    ASSERT_TRUE(_directory.isValid());
    host.writeHalvornIni(directory());
  }
  void TearDown() override { ApiInfoHelper::setDesktopOverride(std::nullopt); }

  std::string directory() const { return _directory.path().toStdString(); }

  // A connection that reads the fake host's INI file, once it is connected.
  std::unique_ptr<SocketConnection> open(SocketConnectionSettings settings = {}) {
    settings.iniDirectory = directory();
    settings.reconnectDelayMin = 10ms;
    settings.reconnectDelayMax = 50ms;
    auto connection = std::make_unique<SocketConnection>(std::move(settings));
    EXPECT_TRUE(QTest::qWaitFor([&] { return connection->isConnected(); }, kWaitMs));
    return connection;
  }

  static std::shared_ptr<Outcome> get(SocketConnection& connection, const std::string& path) {
    return start(connection.invokeAPI(path, "GET", {}, nullptr, {}, std::nullopt));
  }

  QTemporaryDir _directory;
  FakeHostServer host;
};

TEST_F(SocketConnectionTest, RequestTravelsWithTokenLoadAndTheAnswerComesBack) {
  std::vector<QString> logged;
  logSink = &logged;
  QLoggingCategory::setFilterRules("wd.pelmor_connection.debug=true");
  const QtMessageHandler previous = qInstallMessageHandler(
      [](QtMsgType, const QMessageLogContext&, const QString& text) { logSink->push_back(text); });

  host.route("POST", "/v1/companies/Muster GmbH/documents", HostAnswer::json(200, R"([{"name":"Müller"}])"));
  auto connection = open();
  EXPECT_EQ(connection->connectionData(), (ConnectionData{"127.0.0.1", host.port()}));
  connection->tokenLoad() = {"L-7", "anna", "Gehéim!"};
  const HttpResponse response = await(start(connection->invokeAPI(
      "/v1/companies/Muster%20GmbH/documents", "POST", {{"limit", "5"}, {"q", "a b,c"}, {"limit", "9"}},
      std::make_shared<const Json>(Json{{"x", 1}}), {{"Api-Key", "k-1"}}, "application/json")));

  EXPECT_EQ(response.statusCode, 200);
  EXPECT_EQ(response.header("content-type"), "application/json; charset=utf-8");
  EXPECT_EQ(response.body(), R"([{"name":"Müller"}])");

  ASSERT_EQ(host.requests().size(), 1u);
  const test_support::HostRequest& request = host.requests()[0];
  EXPECT_EQ(request.frames, (std::vector<FrameType>{FrameType::jsonData, FrameType::endTransmission}));
  EXPECT_EQ(request.tokenLoad, (TokenLoad{"L-7", "anna", "Gehéim!"}));
  EXPECT_NE(request.payload.find("Geh\xE9im!"), std::string::npos);  // one Latin-1 byte per character
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.url, "/v1/companies/Muster GmbH/documents?limit=5&q=a b,c&limit=9");
  EXPECT_EQ(request.uri, "/v1/companies/Muster%20GmbH/documents?limit=5&q=a+b%2Cc");
  EXPECT_EQ(request.headers, (std::map<std::string, std::string>{{"Api-Key", "k-1"}}));
  EXPECT_EQ(request.body, (Json{{"x", 1}}));

  connection.reset();
  qInstallMessageHandler(previous);
  QLoggingCategory::setFilterRules("");
  EXPECT_FALSE(logged.empty());
  for (const QString& line : logged) EXPECT_FALSE(line.contains("Geh")) << line.toStdString();
}

TEST_F(SocketConnectionTest, AnswersInReverseOrderReachTheirOwnRequests) {
  host.route("GET", "/v1/first", HostAnswer::json(200, "first"));
  host.route("GET", "/v1/second", HostAnswer::json(404, "second"));
  host.answerInReverseOrder(2);
  auto connection = open();
  const auto first = get(*connection, "/v1/first");
  const auto second = get(*connection, "/v1/second");
  const HttpResponse firstAnswer = await(first);
  const HttpResponse secondAnswer = await(second);
  EXPECT_EQ(firstAnswer.statusCode, 200);
  EXPECT_EQ(firstAnswer.bodyBytes, "first");
  EXPECT_EQ(secondAnswer.statusCode, 404);
  EXPECT_EQ(secondAnswer.bodyBytes, "second");
  EXPECT_EQ(second->finishedAs, 1);
  EXPECT_EQ(first->finishedAs, 2);
}

TEST_F(SocketConnectionTest, AnswersSplitAnywhereComeTogether) {
  // The message frame is 21 bytes of header and payload; 17 to 20 are its length bytes.
  const std::vector<HostAnswer> answers = {
      HostAnswer::json(200, "split").splitAt({19}).after(20ms),
      HostAnswer::json(200, "split").splitAt({1, 16, 17, 18, 20, 21, 40}),
      HostAnswer::file(200, "split", {2, 3}).splitAt({19, 80, 105}),
      HostAnswer::json(200, "split").splitEvery(1),
  };
  auto connection = open();
  for (std::size_t i = 0; i < answers.size(); ++i) {
    host.enqueue(answers[i]);
    const HttpResponse response = await(get(*connection, "/v1/split"));
    EXPECT_EQ(response.statusCode, 200) << i;
    EXPECT_EQ(response.bodyBytes, "split") << i;
  }
  EXPECT_EQ(host.connectionCount(), 1u);
}

TEST_F(SocketConnectionTest, TimeoutFrameAnswers504AtOnceAndLaterFramesChangeNothing) {
  host.enqueue(HostAnswer::of({HostFrame::message(200, "early"), HostFrame::fileData("abc"),
                               HostFrame::timeout(), HostFrame::message(200, "late"), HostFrame::end()}));
  host.enqueue(HostAnswer::json(200, "next"));
  auto connection = open();  // the time-out of 60 s never comes into play
  expectTimeoutAnswer(await(get(*connection, "/v1/timeout")));
  EXPECT_EQ(await(get(*connection, "/v1/next")).bodyBytes, "next");
}

TEST_F(SocketConnectionTest, SilenceAnswers504AfterTheTimeout) {
  auto clock = std::make_shared<test_support::FakeClock>();
  clock->setAutoAdvance(false);
  host.enqueue(HostAnswer::silence());
  auto connection = open({.clock = clock});
  const auto outcome = get(*connection, "/v1/silence");
  ASSERT_TRUE(QTest::qWaitFor([&] { return host.requests().size() == 1; }, kWaitMs));

  clock->advance(59'999ms);
  QTest::qWait(20);
  EXPECT_FALSE(outcome->done);
  clock->advance(1ms);
  expectTimeoutAnswer(await(outcome));
}

TEST_F(SocketConnectionTest, FileAnswerFromChunks) {
  // 25 bytes with a zero byte inside: the length keeps the bytes after it.
  const std::string content("0123456789abcdefghij\x00\x01\xFF\xFEZ", 25);
  host.route("GET", "/v1/file",
             HostAnswer::file(200, content, {10, 10, 5},
                              {{"Content-Type", "application/pdf"}}));
  auto connection = open();
  const HttpResponse response = await(get(*connection, "/v1/file"));
  EXPECT_EQ(response.statusCode, 200);
  EXPECT_EQ(response.bodyBytes, content);
  EXPECT_EQ(response.headers, (std::map<std::string, std::string>{{"content-length", "25"},
                                                                  {"content-type", "application/pdf"}}));
}

TEST_F(SocketConnectionTest, FirstAnswerMessageCounts) {
  host.enqueue(HostAnswer::of(
      {HostFrame::message(201, "first"), HostFrame::message(500, "second"), HostFrame::end()}));
  auto connection = open();
  const HttpResponse response = await(get(*connection, "/v1/twice"));
  EXPECT_EQ(response.statusCode, 201);
  EXPECT_EQ(response.bodyBytes, "first");
}

TEST_F(SocketConnectionTest, EndFrameWithoutAUsableAnswerGives504) {
  const auto message = [](std::string payload) { return HostFrame{FrameType::jsonData, std::move(payload)}; };
  const auto fileMessage = [](int length) {
    return HostFrame::message(200,
                              R"({"fileResponseHeader":{"Content-Length":)" + std::to_string(length) + "}}");
  };
  const std::vector<std::pair<const char*, HostAnswer>> cases = {
      {"no message", HostAnswer::of({HostFrame::end()})},
      {"message is no JSON", HostAnswer::of({message("not json"), HostFrame::end()})},
      {"message is no object", HostAnswer::of({message("[1]"), HostFrame::end()})},
      {"status is no integer",
       HostAnswer::of({message(R"({"response":"{}","statusCode":"200"})"), HostFrame::end()})},
      {"response is no text",
       HostAnswer::of({message(R"({"response":{},"statusCode":200})"), HostFrame::end()})},
      {"chunks beyond Content-Length",
       HostAnswer::of({fileMessage(20), HostFrame::fileData(std::string(25, 'x')), HostFrame::end()})},
      {"chunks short of Content-Length",
       HostAnswer::of({fileMessage(30), HostFrame::fileData(std::string(25, 'x')), HostFrame::end()})},
      {"file without its header",
       HostAnswer::of({HostFrame::message(200, "{}"), HostFrame::fileData("x"), HostFrame::end()})},
      {"message nested too deep", HostAnswer::of({message(test_support::deepJsonMember(50'000)), HostFrame::end()})},
      {"number beyond a double",
       HostAnswer::of({message(R"({"response":"{}","statusCode":1e400})"), HostFrame::end()})},
      {"file header nested too deep",
       HostAnswer::of({HostFrame::message(200, test_support::deepJsonMember(50'000)), HostFrame::fileData("x"),
                       HostFrame::end()})},
      {"file header with a number beyond a double",
       HostAnswer::of({HostFrame::message(200, R"({"fileResponseHeader":{"Content-Length":1e999}})"),
                       HostFrame::fileData("x"), HostFrame::end()})},
      {"file header without a length",
       HostAnswer::of({HostFrame::message(200, R"({"fileResponseHeader":{}})"), HostFrame::fileData("x"),
                       HostFrame::end()})},
  };
  auto connection = open();
  for (const auto& [name, answer] : cases) {
    SCOPED_TRACE(name);
    host.enqueue(answer);
    expectTimeoutAnswer(await(get(*connection, "/v1/broken")));
  }
  EXPECT_EQ(host.connectionCount(), 1u);
}

TEST_F(SocketConnectionTest, ABodyWithANumberThatIsNotFiniteFailsBeforeAnythingIsSent) {
  auto connection = open();
  for (const double number : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    auto failed = start(connection->invokeAPI("/v1/form", "PATCH", {},
                                              std::make_shared<const Json>(Json{{"images", {{{"width", number}}}}}),
                                              {}, "application/json"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return failed->done; }, kWaitMs));
    EXPECT_FALSE(failed->response.has_value());
  }
  host.enqueue(HostAnswer::json(200, "ok"));
  EXPECT_EQ(await(get(*connection, "/v1/after")).bodyBytes, "ok");
  ASSERT_EQ(host.requests().size(), 1u);
  EXPECT_EQ(host.requests()[0].method, "GET");
}

TEST_F(SocketConnectionTest, MultipartRequestSendsOnlyTheEndFrame) {
  auto connection = open();
  for (const char* contentType : {"multipart/form-data", "multipart/form-data; boundary=x"}) {
    host.enqueue(HostAnswer::json(200, "uploaded"));
    const HttpResponse response = await(start(connection->invokeAPI(
        "/v1/upload", "POST", {}, std::make_shared<const Json>(Json{{"a", 1}}), {}, contentType)));
    EXPECT_EQ(response.bodyBytes, "uploaded");
    ASSERT_FALSE(host.requests().empty());
    EXPECT_FALSE(host.requests().back().hasMessage);
    EXPECT_EQ(host.requests().back().frames, std::vector<FrameType>{FrameType::endTransmission});
  }
}

TEST_F(SocketConnectionTest, HostRestartedMidRun) {
  host.route("GET", "/v1/ping", HostAnswer::json(200, "pong"));
  auto connection = open();
  EXPECT_EQ(await(get(*connection, "/v1/ping")).bodyBytes, "pong");

  host.stop();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !connection->isConnected(); }, kWaitMs));
  const auto whileDown = get(*connection, "/v1/ping");  // waits for the connection
  QTest::qWait(100);
  EXPECT_FALSE(whileDown->done);
  host.start();
  EXPECT_EQ(await(whileDown).bodyBytes, "pong");
  EXPECT_EQ(await(get(*connection, "/v1/ping")).bodyBytes, "pong");
  EXPECT_EQ(host.connectionCount(), 2u);
}

TEST_F(SocketConnectionTest, BrokenStreamsReconnectAndLaterRequestsAreAnswered) {
  const auto idOf = [](std::uint8_t type) {
    return std::string(1, static_cast<char>(type)) + std::string(16, 'i');
  };
  const std::vector<std::pair<const char*, HostAnswer>> cases = {
      {"unknown frame type", HostAnswer::garbage("\x09garbage that is no frame at all")},
      {"announced length beyond the limit",
       HostAnswer::garbage(idOf(2) + std::string("\xFF\xFF\xFF\xFF", 4))},
      {"closed without an answer", HostAnswer::drop()},
      {"closed after the message", HostAnswer::of({HostFrame::message(200, "half")}).thenDrop()},
      {"closed inside the length bytes", HostAnswer::json(200, "cut").cutAfter(19).thenDrop()},
  };
  host.route("GET", "/v1/ping", HostAnswer::json(200, "pong"));
  auto connection = open({.requestTimeout = 1s, .sendPollInterval = 10ms});
  std::size_t connections = 1;
  for (const auto& [name, answer] : cases) {
    SCOPED_TRACE(name);
    host.enqueue(answer);
    const auto broken = get(*connection, "/v1/broken");
    // The connection drops the stream and opens a new one, which serves the next request.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return host.connectionCount() == connections + 1 && connection->isConnected(); }, kWaitMs));
    ++connections;
    EXPECT_EQ(await(get(*connection, "/v1/ping")).bodyBytes, "pong");
    // The request whose answer broke completes with the 504 answer.
    expectTimeoutAnswer(await(broken));
  }
  EXPECT_EQ(host.protocolErrors(), 0u);
}

// Waits for the condition while the fake clock moves in small steps (reconnect pauses run on it); the
// steps add up to far less than the request time-out.
bool waitMovingClock(test_support::FakeClock& clock, const std::function<bool()>& condition) {
  return QTest::qWaitFor(
      [&] {
        if (condition()) return true;
        clock.advance(10ms);
        return false;
      },
      kWaitMs);
}

// An answer and garbage in one write: the answer counts, then the stream is dropped and opened again.
TEST_F(SocketConnectionTest, AnAnswerFollowedByGarbageInTheSameWriteStillCounts) {
  auto clock = std::make_shared<test_support::FakeClock>();
  clock->setAutoAdvance(false);
  host.route("GET", "/v1/ping", HostAnswer::json(200, "pong"));
  host.enqueue(HostAnswer::json(200, "kept").thenGarbage("\x09garbage after the answer"));
  auto connection = open({.clock = clock});
  const HttpResponse response = await(get(*connection, "/v1/answered"));
  EXPECT_EQ(response.statusCode, 200);
  EXPECT_EQ(response.bodyBytes, "kept");
  ASSERT_TRUE(waitMovingClock(*clock, [&] { return host.connectionCount() == 2 && connection->isConnected(); }));
  EXPECT_EQ(await(get(*connection, "/v1/ping")).bodyBytes, "pong");
  EXPECT_LT(clock->elapsed(), 60s);
}

// However the connection ends, a request that went out on it gets the 504 answer at once instead of after
// the time-out, and later requests go out on the new connection.
TEST_F(SocketConnectionTest, RequestsOfAnEndedConnectionAnswer504AtOnce) {
  const std::vector<std::pair<const char*, std::function<void()>>> endings = {
      {"closed by the host", [this] { host.dropConnections(); }},
      {"garbage for another request", [this] { host.enqueue(HostAnswer::garbage("\x07junk")); }},
      {"a frame announcing 60 MiB stalls after 100 bytes",
       [this] { host.enqueue(HostAnswer::stalledFrame(60u * 1024 * 1024, 100)); }},
  };
  host.route("GET", "/v1/ping", HostAnswer::json(200, "pong"));
  for (const auto& [name, end] : endings) {
    SCOPED_TRACE(name);
    auto clock = std::make_shared<test_support::FakeClock>();
    clock->setAutoAdvance(false);
    const std::size_t connections = host.connectionCount();
    auto connection = open({.stalledFrameTimeout = 500ms, .clock = clock});
    host.enqueue(HostAnswer::silence());
    const auto waiting = get(*connection, "/v1/waiting");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !host.requests().empty() && host.requests().back().path() == "/v1/waiting"; }, kWaitMs));
    end();
    // The ending needs a request of its own when it is an answer.
    const auto other = host.openConnections() > 0 ? get(*connection, "/v1/other") : nullptr;
    ASSERT_TRUE(waitMovingClock(*clock, [&] { return waiting->done; }));
    expectTimeoutAnswer(await(waiting));
    if (other) expectTimeoutAnswer(await(other));
    ASSERT_TRUE(waitMovingClock(
        *clock, [&] { return host.connectionCount() == connections + 2 && connection->isConnected(); }));
    EXPECT_EQ(await(get(*connection, "/v1/ping")).bodyBytes, "pong");
    EXPECT_LT(clock->elapsed(), 60s);
  }
}

// A host that stops reading in the middle of a large request: that request gets the 504 answer at its
// time-out and the connection stays; the requests written behind it while it waits get their own answers
// once the host reads again, and the late answer of the large one is dropped. Both sizes are more than the
// host's kernel takes while it does not read; the smaller one leaves little or nothing in the connection's own
// buffer.
TEST_F(SocketConnectionTest, ARequestTheHostStopsReadingTimesOutAloneAndTheOnesBehindItAreAnswered) {
  host.setFallback(
      [](const test_support::HostRequest& request) { return HostAnswer::json(200, request.path()); });
  for (const std::size_t size : {std::size_t{4} * 1024 * 1024, std::size_t{64} * 1024}) {
    SCOPED_TRACE(size);
    auto clock = std::make_shared<test_support::FakeClock>();
    clock->setAutoAdvance(false);
    const std::size_t connections = host.connectionCount();
    const std::size_t received = host.requests().size();
    host.setReading(false);
    auto connection = open({.clock = clock});
    const auto body = std::make_shared<const Json>(Json{{"text", std::string(size, 'x')}});
    const auto large = start(connection->invokeAPI("/v1/large", "POST", {}, body, {}, "application/json"));
    clock->advance(30s);
    const std::vector<std::string> paths{"/v1/behind1", "/v1/behind2", "/v1/behind3"};
    std::vector<std::shared_ptr<Outcome>> behind;
    for (const std::string& path : paths) behind.push_back(get(*connection, path));
    clock->advance(30s);
    expectTimeoutAnswer(await(large));
    host.setReading(true);
    for (std::size_t i = 0; i < paths.size(); ++i) EXPECT_EQ(await(behind[i]).bodyBytes, paths[i]);
    EXPECT_EQ(host.connectionCount(), connections + 1);
    EXPECT_TRUE(connection->isConnected());
    ASSERT_EQ(host.requests().size(), received + 1 + paths.size());
    EXPECT_EQ(host.requests()[received].path(), "/v1/large");
    EXPECT_GT(host.requests()[received].payload.size(), size);
  }
}

// A slow host that answers each request a little before or a little after the time-out, one request every
// 50 ms: a request that times out gets the 504 answer alone, and every other request gets its own answer on
// the same connection. The late answers of the timed-out requests are dropped.
TEST_F(SocketConnectionTest, ARequestThatTimesOutTimesOutAloneAndTheOthersKeepTheirAnswers) {
  auto clock = std::make_shared<test_support::FakeClock>();
  clock->setAutoAdvance(false);
  host.setClock(clock);
  constexpr auto kTimeout = 5s;
  constexpr auto kStep = 50ms;
  constexpr int kRequests = 150;
  // When the host answers request i: 4.65 s to 5.25 s after it read the request.
  const auto answeredAfter = [](int i) { return 4'650ms + (i % 7) * 100ms; };
  host.setFallback([&](const test_support::HostRequest& request) {
    const int i = std::stoi(request.path().substr(std::string("/v1/slow/").size()));
    return HostAnswer::json(200, "answer " + std::to_string(i)).after(answeredAfter(i));
  });
  auto connection = open({.requestTimeout = kTimeout, .clock = clock});

  std::vector<std::shared_ptr<Outcome>> outcomes;
  std::vector<std::chrono::milliseconds> sentAt;
  std::chrono::milliseconds now{0};
  const auto dueDone = [&] {
    for (int i = 0; i < static_cast<int>(outcomes.size()); ++i) {
      const bool answered = answeredAfter(i) < kTimeout && sentAt[i] + answeredAfter(i) <= now;
      const bool timedOut = answeredAfter(i) > kTimeout && sentAt[i] + kTimeout <= now;
      if ((answered || timedOut) && !outcomes[i]->done) return false;
    }
    return true;
  };
  while (now <= (kRequests - 1) * kStep + answeredAfter(6)) {
    if (outcomes.size() < kRequests) {
      outcomes.push_back(get(*connection, "/v1/slow/" + std::to_string(outcomes.size())));
      sentAt.push_back(now);
      ASSERT_TRUE(QTest::qWaitFor([&] { return host.requests().size() == outcomes.size(); }, kWaitMs));
    }
    clock->advance(kStep);
    now += kStep;
    // Every answer due by now has come and every time-out due has fired before the clock moves on.
    ASSERT_TRUE(QTest::qWaitFor(dueDone, kWaitMs)) << "at " << now.count() << " ms";
  }

  int answered = 0;
  for (int i = 0; i < kRequests; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(outcomes[i]->done);
    if (answeredAfter(i) > kTimeout) {
      expectTimeoutAnswer(*outcomes[i]->response);
      continue;
    }
    ++answered;
    EXPECT_EQ(outcomes[i]->response->statusCode, 200);
    EXPECT_EQ(outcomes[i]->response->bodyBytes, "answer " + std::to_string(i));
  }
  EXPECT_EQ(answered, 87);  // four of every seven of the first 147, and the last three
  EXPECT_EQ(host.connectionCount(), 1u);
  EXPECT_TRUE(connection->isConnected());
}

// A host that works through its requests in order and is busy on one past its time-out, while more are
// written on the same connection: on a fresh connection with the answer just after the time-out, and on one
// that has served with the answer long after it. The slow request gets the 504 answer alone; the others get
// their own answers once the host goes on, on the one connection.
TEST_F(SocketConnectionTest, ARequestAnsweredAfterItsTimeoutHoldsUpNoneWrittenAfterIt) {
  struct Case {
    const char* name;
    int servedBefore;
    std::chrono::milliseconds busy;  // from the slow request's arrival until the host goes on
    std::chrono::milliseconds step;  // between the requests written meanwhile
    int meanwhile;
  };
  const Case cases[] = {
      {"fresh connection, answered just after the time-out", 0, 5'050ms, 100ms, 20},
      {"a connection that has served, answered long after the time-out", 3, 6'500ms, 2s, 3},
  };
  auto clock = std::make_shared<test_support::FakeClock>();
  clock->setAutoAdvance(false);
  host.setClock(clock);
  std::chrono::milliseconds busy{0};
  int64_t busyUntil = 0;  // clock time in microseconds
  host.setFallback([&](const test_support::HostRequest& request) {
    const int64_t now = clock->now().microsecondsSinceEpoch();
    if (request.path() == "/v1/slow") busyUntil = now + std::chrono::microseconds(busy).count();
    return HostAnswer::json(200, request.path())
        .after(std::chrono::milliseconds(std::max<int64_t>(0, busyUntil - now) / 1000));
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    busy = c.busy;
    auto connection = open({.requestTimeout = 5s, .clock = clock});
    const std::size_t connections = host.connectionCount();
    for (int i = 0; i < c.servedBefore; ++i) EXPECT_EQ(await(get(*connection, "/v1/before")).statusCode, 200);
    const std::size_t asked = host.requests().size();
    const auto slow = get(*connection, "/v1/slow");
    std::vector<std::shared_ptr<Outcome>> later;
    for (int i = 0; i < c.meanwhile; ++i) {
      ASSERT_TRUE(QTest::qWaitFor([&] { return host.requests().size() == asked + 1 + later.size(); }, kWaitMs));
      clock->advance(c.step);
      later.push_back(get(*connection, "/v1/later/" + std::to_string(i)));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return host.requests().size() == asked + 1 + later.size(); }, kWaitMs));
    // To the moment the host goes on: no time-out of the later requests is due yet.
    clock->advance(c.busy - c.step * c.meanwhile);
    expectTimeoutAnswer(await(slow));
    for (int i = 0; i < c.meanwhile; ++i) {
      SCOPED_TRACE(i);
      const HttpResponse response = await(later[i]);
      EXPECT_EQ(response.statusCode, 200);
      EXPECT_EQ(response.bodyBytes, "/v1/later/" + std::to_string(i));
    }
    EXPECT_EQ(host.connectionCount(), connections);
    EXPECT_TRUE(connection->isConnected());
  }
}

// A host that stops serving a connection and keeps it open: each request on it gets the 504 answer after the
// time-out, and the connection stays until the host ends it; the requests after that go out on a new one.
TEST_F(SocketConnectionTest, AConnectionTheHostNoLongerServesAnswers504UntilTheHostEndsIt) {
  auto clock = std::make_shared<test_support::FakeClock>();
  clock->setAutoAdvance(false);
  host.setFallback(
      [](const test_support::HostRequest& request) { return HostAnswer::json(200, request.path()); });
  auto connection = open({.requestTimeout = 3s, .clock = clock});
  EXPECT_EQ(await(get(*connection, "/v1/before")).bodyBytes, "/v1/before");
  host.hangConnections();
  for (std::size_t i = 0; i < 3; ++i) {
    const auto outcome = get(*connection, "/v1/hung");
    ASSERT_TRUE(QTest::qWaitFor([&] { return host.requests().size() == i + 2; }, kWaitMs));
    clock->advance(3s);
    expectTimeoutAnswer(await(outcome));
    EXPECT_TRUE(connection->isConnected());
  }
  EXPECT_EQ(host.connectionCount(), 1u);

  host.dropConnections();
  ASSERT_TRUE(
      waitMovingClock(*clock, [&] { return host.connectionCount() == 2 && connection->isConnected(); }));
  EXPECT_EQ(await(get(*connection, "/v1/after")).bodyBytes, "/v1/after");
}

// An answer two thirds received when an earlier request times out: it completes, and the late answer of the
// timed-out request changes nothing.
TEST_F(SocketConnectionTest, AnAnswerPartlyReceivedWhenAnotherRequestTimesOutStillCompletes) {
  auto clock = std::make_shared<test_support::FakeClock>();
  clock->setAutoAdvance(false);
  host.setClock(clock);
  host.route("GET", "/v1/late", HostAnswer::json(200, "late").after(5'300ms));
  host.route("GET", "/v1/split", [](const test_support::HostRequest& request) {
    HostAnswer answer = HostAnswer::json(200, "split");
    answer.splitAt({answer.bytes(request.id).size() * 2 / 3}).after(4'400ms);
    answer.splitPause = 300ms;
    return answer;
  });
  auto connection = open({.requestTimeout = 5s, .clock = clock});
  const auto late = get(*connection, "/v1/late");
  ASSERT_TRUE(QTest::qWaitFor([&] { return host.requests().size() == 1; }, kWaitMs));
  clock->advance(500ms);
  const auto split = get(*connection, "/v1/split");
  ASSERT_TRUE(QTest::qWaitFor([&] { return host.requests().size() == 2; }, kWaitMs));

  clock->advance(4'400ms);  // 4.9 s: two thirds of the split answer go out
  ASSERT_TRUE(QTest::qWaitFor([&] { return connection->partialFrameBytes() > 0; }, kWaitMs));
  clock->advance(100ms);  // 5 s: the first request times out
  expectTimeoutAnswer(await(late));
  EXPECT_FALSE(split->done);
  clock->advance(200ms);  // 5.2 s: the rest of the split answer
  const HttpResponse response = await(split);
  EXPECT_EQ(response.statusCode, 200);
  EXPECT_EQ(response.bodyBytes, "split");
  clock->advance(100ms);  // 5.3 s: the late answer, dropped
  host.enqueue(HostAnswer::json(200, "next"));
  EXPECT_EQ(await(get(*connection, "/v1/next")).bodyBytes, "next");
  EXPECT_EQ(host.connectionCount(), 1u);
}

TEST_F(SocketConnectionTest, AStalledFrameIsDroppedAfterItsTimeoutAndAMovingOneIsNot) {
  auto clock = std::make_shared<test_support::FakeClock>();
  clock->setAutoAdvance(false);
  host.route("GET", "/v1/ping", HostAnswer::json(200, "pong"));
  host.enqueue(HostAnswer::stalledFrame(60u * 1024 * 1024, 100));
  auto connection = open({.stalledFrameTimeout = 5s, .clock = clock});
  const auto stalled = get(*connection, "/v1/stalled");
  ASSERT_TRUE(QTest::qWaitFor([&] { return connection->partialFrameBytes() == 121; }, kWaitMs));
  clock->advance(4'999ms);
  QTest::qWait(20);
  EXPECT_FALSE(stalled->done);
  EXPECT_TRUE(connection->isConnected());
  clock->advance(1ms);
  expectTimeoutAnswer(await(stalled));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !connection->isConnected() || host.connectionCount() == 2; }, kWaitMs));
  clock->advance(10ms);  // the reconnect pause
  ASSERT_TRUE(QTest::qWaitFor([&] { return host.connectionCount() == 2 && connection->isConnected(); }, kWaitMs));
  EXPECT_EQ(await(get(*connection, "/v1/ping")).bodyBytes, "pong");

  // Each new piece of a slow frame starts the wait again.
  HostAnswer slow = HostAnswer::json(200, std::string(300, 's')).splitAt({50, 150});
  slow.splitPause = 300ms;
  host.enqueue(slow);
  const auto moving = get(*connection, "/v1/slow");
  ASSERT_TRUE(QTest::qWaitFor([&] { return connection->partialFrameBytes() == 50; }, kWaitMs));
  clock->advance(4s);
  ASSERT_TRUE(QTest::qWaitFor([&] { return connection->partialFrameBytes() >= 150 || moving->done; }, kWaitMs));
  clock->advance(4s);
  const HttpResponse response = await(moving);
  EXPECT_EQ(response.statusCode, 200);
  EXPECT_EQ(response.bodyBytes, std::string(300, 's'));
  EXPECT_EQ(host.connectionCount(), 2u);
}

// A request that completed while no host was there is never written later; the requests after it are.
TEST_F(SocketConnectionTest, ARequestThatTimedOutBeforeTheHostCameIsNeverSent) {
  auto clock = std::make_shared<test_support::FakeClock>();
  clock->setAutoAdvance(false);
  host.route("GET", "/v1/later", HostAnswer::json(200, "later"));
  host.stop();
  SocketConnectionSettings settings{.iniDirectory = directory(),
                                    .requestTimeout = 1s,
                                    .sendPollInterval = 100ms,
                                    .reconnectDelayMin = 10ms,
                                    .reconnectDelayMax = 50ms,
                                    .clock = clock};
  SocketConnection connection(settings);
  const auto early = get(connection, "/v1/early");
  clock->advance(1s);
  expectTimeoutAnswer(await(early));

  host.start();
  ASSERT_TRUE(waitMovingClock(*clock, [&] { return connection.isConnected(); }));
  // Well past the beat on which waiting frames look for the connection.
  clock->advance(1s);
  QTest::qWait(20);
  EXPECT_EQ(await(get(connection, "/v1/later")).bodyBytes, "later");
  ASSERT_EQ(host.requests().size(), 1u);
  EXPECT_EQ(host.requests().front().path(), "/v1/later");
}

// The pause before a new connection doubles while the host closes each connection at once, and starts
// again from the first only after a connection that brought a frame or stayed open long enough.
TEST_F(SocketConnectionTest, AHostThatClosesAtOnceSeesAGrowingPauseBetweenConnects) {
  auto clock = std::make_shared<test_support::FakeClock>();
  clock->setAutoAdvance(false);
  host.route("GET", "/v1/ping", HostAnswer::json(200, "pong"));
  host.setCloseOnAccept(true);
  SocketConnectionSettings settings{.iniDirectory = directory(),
                                    .reconnectDelayMin = 100ms,
                                    .reconnectDelayMax = 800ms,
                                    .steadyConnection = 5s,
                                    .clock = clock};
  SocketConnection connection(settings);
  // The pause the connection waits on once its connection has ended.
  const auto nextPause = [&]() -> std::optional<std::chrono::milliseconds> {
    if (!QTest::qWaitFor([&] { return !connection.isConnected() && clock->pendingDelays() == 1; }, kWaitMs))
      return std::nullopt;
    return clock->nextDueIn();
  };
  std::vector<std::chrono::milliseconds> pauses;
  for (std::size_t connects = 1; connects <= 5; ++connects) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return host.connectionCount() == connects; }, kWaitMs));
    const auto pause = nextPause();
    ASSERT_TRUE(pause);
    pauses.push_back(*pause);
    if (connects == 5) host.setCloseOnAccept(false);
    clock->advance(*pause);
  }
  EXPECT_EQ(pauses, (std::vector<std::chrono::milliseconds>{100ms, 200ms, 400ms, 800ms, 800ms}));

  struct Case {
    const char* name;
    std::function<void()> whileOpen;
    std::chrono::milliseconds pause;
  };
  const std::vector<Case> cases = {
      {"open for less than the steady time, without a frame", [&] { clock->advance(4'999ms); }, 800ms},
      {"open for the steady time", [&] { clock->advance(5s); }, 100ms},
      {"open for less than the steady time, after an answer",
       [&] { EXPECT_EQ(await(get(connection, "/v1/ping")).bodyBytes, "pong"); }, 100ms},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(QTest::qWaitFor([&] { return connection.isConnected(); }, kWaitMs));
    c.whileOpen();
    host.dropConnections();
    const auto pause = nextPause();
    ASSERT_TRUE(pause);
    EXPECT_EQ(*pause, c.pause);
    clock->advance(*pause);
  }
}

// The check for a missing answer waits no longer than the answer, nor than the connection.
TEST_F(SocketConnectionTest, DestroyingTheConnectionAnswersWaitingRequests) {
  auto clock = std::make_shared<test_support::FakeClock>();
  clock->setAutoAdvance(false);
  host.enqueue(HostAnswer::json(200, "answered"));
  host.enqueue(HostAnswer::silence());
  auto connection = open({.clock = clock});
  EXPECT_EQ(await(get(*connection, "/v1/answered")).bodyBytes, "answered");
  EXPECT_EQ(clock->pendingDelays(), 0u);

  const auto outcome = get(*connection, "/v1/silence");
  ASSERT_TRUE(QTest::qWaitFor([&] { return host.requests().size() == 2; }, kWaitMs));
  EXPECT_EQ(clock->pendingDelays(), 1u);
  connection.reset();
  expectTimeoutAnswer(await(outcome));
  EXPECT_EQ(clock->pendingDelays(), 0u);
}

// The program's end: a request waiting on a connection that stays is answered and its time-out wait ends;
// a later request is answered at once, without waiting for the host.
TEST_F(SocketConnectionTest, CloseAllAnswersWaitingRequestsAndLaterOnesAtOnce) {
  auto clock = std::make_shared<test_support::FakeClock>();
  clock->setAutoAdvance(false);
  host.enqueue(HostAnswer::silence());
  auto connection = open({.clock = clock});
  const auto waiting = get(*connection, "/v1/silence");
  ASSERT_TRUE(QTest::qWaitFor([&] { return host.requests().size() == 1; }, kWaitMs));

  SocketConnection::closeAll();
  expectTimeoutAnswer(await(waiting));
  EXPECT_EQ(clock->pendingDelays(), 0u);
  const auto later = get(*connection, "/v1/later");
  EXPECT_TRUE(later->done) << "the later request waited for the host";
  expectTimeoutAnswer(await(later));
}

TEST_F(SocketConnectionTest, ReadsTheIniOnlyOnTheDesktop) {
  QTemporaryDir empty;
  ApiInfoHelper::setDesktopOverride(false);
  SocketConnection offDesktop({.iniDirectory = empty.path().toStdString()});
  EXPECT_EQ(offDesktop.connectionData(), std::nullopt);

  ApiInfoHelper::setDesktopOverride(true);
  SocketConnection withoutIni({.iniDirectory = empty.path().toStdString()});
  EXPECT_EQ(withoutIni.connectionData(), (ConnectionData{"localhost", 61496}));
}

}  // namespace
