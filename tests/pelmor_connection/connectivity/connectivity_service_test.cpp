// The connectivity service over a fake notifier, on and off the desktop road.

#include "pelmor_connection/connectivity/connectivity_service.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QNetworkInformation>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>
#include <stdexcept>

#include "foundation/first_frame.h"
#include "foundation/rest/http_wire.h"
#include "foundation/run_sync.h"
#include "pelmor_connection/api_client/api_info_helper.h"
#include "pelmor_connection/connectivity/mocked_connectivity_service.h"
#include "pelmor_connection/connectivity/qt_connectivity_source.h"
#include "support/fake_clock.h"
#include "support/fake_connectivity_source.h"
#include "support/fake_http_server.h"

using namespace pelmor_connection;
using namespace std::chrono_literals;
using test_support::FakeConnectivitySource;
using Result = ConnectivityResult;

namespace {

class ConnectivityServiceTest : public testing::Test {
 protected:
  void TearDown() override { ApiInfoHelper::setDesktopOverride(std::nullopt); }

  template <class Service = ConnectivityService>
  std::unique_ptr<Service> make() {
    return std::make_unique<Service>([this](bool connected) { told.push_back(connected); },
                                     ConnectivityServiceSettings{.source = source, .clock = clock});
  }

  std::shared_ptr<FakeConnectivitySource> source = std::make_shared<FakeConnectivitySource>(Result::wifi);
  std::shared_ptr<test_support::FakeClock> clock = std::make_shared<test_support::FakeClock>();
  std::vector<bool> told;
};

TEST_F(ConnectivityServiceTest, ChangesDecideOffTheDesktop) {
  const auto service = make();
  // Nothing known yet: an absent result is not "none".
  EXPECT_FALSE(service->lastConnectivityResult().has_value());
  EXPECT_TRUE(service->isConnected());

  struct Step {
    Result result;
    bool connected;
  };
  for (const Step& step : {Step{Result::none, false}, Step{Result::wifi, true}, Step{Result::none, false},
                           Step{Result::unknown, true}, Step{Result::ethernet, true}}) {
    source->change(step.result);
    EXPECT_EQ(service->lastConnectivityResult(), step.result);
    EXPECT_EQ(service->isConnected(), step.connected) << toString(step.result);
    EXPECT_EQ(service->isDisconnected(), !step.connected);
  }
  EXPECT_EQ(told, (std::vector<bool>{false, true, false, true, true}));
}

TEST_F(ConnectivityServiceTest, EnsureInitializedAsksOnlyWhileNothingIsKnown) {
  source->current = Result::none;
  const auto service = make();
  foundation::runSync(service->ensureInitialized());
  EXPECT_EQ(source->checks(), 1u);
  EXPECT_EQ(service->lastConnectivityResult(), Result::none);
  EXPECT_TRUE(service->isDisconnected());

  source->current = Result::wifi;
  foundation::runSync(service->ensureInitialized());
  EXPECT_EQ(source->checks(), 1u);
  EXPECT_TRUE(service->isDisconnected());  // a check answer is no change event

  source->change(Result::mobile);
  EXPECT_TRUE(service->isConnected());
  EXPECT_TRUE(told == std::vector<bool>{true});  // checks tell nothing
}

TEST_F(ConnectivityServiceTest, ACheckAnsweredAfterAChangeKeepsTheNewerResult) {
  clock->setAutoAdvance(false);
  source->checkClock = clock;
  source->checkDelay = 50ms;
  const auto service = make();

  // Two checks under way; the last answer counts.
  auto first = service->ensureInitialized();
  clock->advance(10ms);
  auto second = service->ensureInitialized();
  EXPECT_EQ(source->checks(), 2u);
  source->current = Result::wifi;
  clock->advance(40ms);  // the first answers wifi
  EXPECT_EQ(service->lastConnectivityResult(), Result::wifi);
  source->current = Result::ethernet;
  clock->advance(10ms);  // the second answers ethernet
  EXPECT_EQ(service->lastConnectivityResult(), Result::ethernet);
  foundation::runSync(std::move(first));
  foundation::runSync(std::move(second));

  // A change while a check is under way is newer than the check's answer.
  const auto fresh = make();
  auto check = fresh->ensureInitialized();
  source->change(Result::none);
  source->current = Result::wifi;  // what the stale check will answer
  clock->advance(50ms);
  foundation::runSync(std::move(check));
  EXPECT_EQ(fresh->lastConnectivityResult(), Result::none);
  EXPECT_TRUE(fresh->isDisconnected());
}

// Off the desktop the connectivity at start is handled as the first event on the loop's next turn, so the
// replay starts even when the notifier never reports a change; an earlier change takes its place.
TEST_F(ConnectivityServiceTest, TheCurrentConnectivityIsTheFirstEvent) {
  struct Case {
    std::string name;
    Result current;
    std::function<void(ConnectivityService&)> beforeTheTurn;
    std::size_t checks;
    std::vector<bool> told;
    std::optional<Result> last;
  };
  const Case cases[] = {
      {"connected", Result::wifi, nullptr, 1, {true}, Result::wifi},
      {"no network", Result::none, nullptr, 1, {false}, Result::none},
      {"no backend", Result::unknown, nullptr, 1, {true}, Result::unknown},
      {"a check answered first", Result::wifi,
       [this](ConnectivityService& service) {
         source->current = Result::none;
         foundation::runSync(service.ensureInitialized());
         source->current = Result::wifi;
       },
       1, {false}, Result::none},
      {"a change came first", Result::wifi, [this](ConnectivityService&) { source->change(Result::none); }, 0,
       {false}, Result::none},
  };
  clock->setAutoAdvance(false);  // the started replay then waits for its next pass
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    source = std::make_shared<FakeConnectivitySource>(c.current);
    told.clear();
    const auto service = make();
    if (c.beforeTheTurn) c.beforeTheTurn(*service);
    EXPECT_EQ(service->isReplayStarted(), !told.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(source->checks(), c.checks);
    EXPECT_EQ(told, c.told);
    EXPECT_EQ(service->lastConnectivityResult(), c.last);
    EXPECT_TRUE(service->isReplayStarted());
  }
}

// A change that comes while the start's check is under way is the first event; the check's answer is dropped.
TEST_F(ConnectivityServiceTest, AChangeDuringTheStartCheckWins) {
  clock->setAutoAdvance(false);
  source->checkClock = clock;
  source->checkDelay = 50ms;
  source->current = Result::none;
  const auto service = make();
  QCoreApplication::processEvents();
  EXPECT_EQ(source->checks(), 1u);
  source->change(Result::wifi);
  clock->advance(50ms);
  QCoreApplication::processEvents();
  EXPECT_EQ(told, std::vector<bool>{true});
  EXPECT_EQ(service->lastConnectivityResult(), Result::wifi);

  // The service may end while its check is under way.
  auto ended = make();
  QCoreApplication::processEvents();
  ended.reset();
  clock->advance(50ms);
  QCoreApplication::processEvents();
  EXPECT_EQ(told, std::vector<bool>{true});
}

TEST_F(ConnectivityServiceTest, OnTheDesktopAlwaysConnectedAndNoChangeIsHandled) {
  ApiInfoHelper::setDesktopOverride(true);
  source->current = Result::none;
  const auto service = make();
  EXPECT_EQ(source->listenerCount(), 0u);
  source->change(Result::none);
  QCoreApplication::processEvents();
  EXPECT_FALSE(service->lastConnectivityResult().has_value());
  EXPECT_TRUE(told.empty());
  EXPECT_EQ(source->checks(), 0u);
  EXPECT_FALSE(service->isReplayStarted());

  foundation::runSync(service->ensureInitialized());
  EXPECT_EQ(service->lastConnectivityResult(), Result::none);
  EXPECT_TRUE(service->isConnected());
}

TEST_F(ConnectivityServiceTest, MockedServiceIsAlwaysConnectedAndNeverAsks) {
  source->current = Result::none;
  const auto service = make<MockedConnectivityService>();
  foundation::runSync(service->ensureInitialized());
  QCoreApplication::processEvents();
  EXPECT_EQ(source->checks(), 0u);
  EXPECT_TRUE(service->isConnected());
  EXPECT_FALSE(service->lastConnectivityResult().has_value());
  EXPECT_FALSE(service->isReplayStarted());

  // It still hears changes; the network going away changes nothing.
  source->change(Result::none);
  EXPECT_EQ(service->lastConnectivityResult(), Result::none);
  EXPECT_TRUE(service->isConnected());
  EXPECT_FALSE(service->isDisconnected());
  EXPECT_EQ(told, std::vector<bool>{true});
  // Seen through the type it is registered under.
  const ConnectivityService& asRegistered = *service;
  EXPECT_TRUE(asRegistered.isConnected());
}

TEST_F(ConnectivityServiceTest, FailingCallbackAndEndOfTheService) {
  auto service =
      std::make_unique<ConnectivityService>([](bool) { throw std::runtime_error("listener broke"); },
                                            ConnectivityServiceSettings{.source = source});
  EXPECT_NO_THROW(source->change(Result::none));
  EXPECT_TRUE(service->isDisconnected());

  EXPECT_EQ(source->listenerCount(), 1u);
  service.reset();
  EXPECT_EQ(source->listenerCount(), 0u);
  EXPECT_NO_THROW(source->change(Result::wifi));
}

// A kept HTTP connection may lead nowhere once the network changed: every change closes them, and the next
// request opens its own.
TEST_F(ConnectivityServiceTest, AChangeClosesTheKeptHttpConnections) {
  test_support::FakeHttpServer server;
  const auto pool = std::make_shared<foundation::rest::ConnectionPool>();
  const auto get = [&] {
    foundation::rest::WireRequest request{.url = QUrl(QString::fromStdString(server.baseUrl() + "/x")),
                                          .method = "GET"};
    const auto result = foundation::runSync(foundation::rest::sendRequest(request, pool));
    return std::holds_alternative<foundation::HttpResponse>(result);
  };
  ConnectivityService service([](bool) {}, {.source = source, .clock = clock, .announceCurrentState = false});
  for (const Result change : {Result::mobile, Result::none}) {
    SCOPED_TRACE(toString(change));
    ASSERT_TRUE(get());
    const int connections = server.connectionCount();
    EXPECT_EQ(pool->idleCount(), 1u);
    source->change(change);
    EXPECT_EQ(pool->idleCount(), 0u);
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.openConnectionCount() == 0; }, 30000));
    ASSERT_TRUE(get());
    EXPECT_EQ(server.connectionCount(), connections + 1);
  }
}

TEST(QtConnectivitySource, MapsTheNetworkInformation) {
  using R = QNetworkInformation::Reachability;
  using M = QNetworkInformation::TransportMedium;
  EXPECT_EQ(QtConnectivitySource::resultFrom(R::Disconnected, M::WiFi), Result::none);
  EXPECT_EQ(QtConnectivitySource::resultFrom(R::Unknown, M::Ethernet), Result::unknown);
  EXPECT_EQ(QtConnectivitySource::resultFrom(R::Online, M::Ethernet), Result::ethernet);
  EXPECT_EQ(QtConnectivitySource::resultFrom(R::Site, M::WiFi), Result::wifi);
  EXPECT_EQ(QtConnectivitySource::resultFrom(R::Local, M::Cellular), Result::mobile);
  EXPECT_EQ(QtConnectivitySource::resultFrom(R::Online, M::Bluetooth), Result::bluetooth);
  EXPECT_EQ(QtConnectivitySource::resultFrom(R::Online, M::Unknown), Result::other);

  // Whatever this machine offers, a check answers at once; without a backend it answers "unknown".
  QtConnectivitySource source;
  const Result result = foundation::runSync(source.checkConnectivity());
  EXPECT_EQ(result, source.current());
  if (QNetworkInformation::instance() == nullptr) {
    EXPECT_EQ(result, Result::unknown);
  }
}

QCoro::Task<> checkInto(QtConnectivitySource& source, std::optional<Result>& result) {
  result = co_await source.checkConnectivity();
}

// While the window's first frame is awaited, Qt's network information (plugins and the libraries they load)
// stays unloaded: a listener and the first check wait for the frame. Run in a process of its own, in which
// nothing has loaded it yet.
TEST(QtConnectivitySource, TheBackendLoadsOnlyAfterTheFirstFrame) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        int code = 0;
        foundation::expectFirstFrame(1h);
        QtConnectivitySource source;
        const foundation::Subscription subscription = source.onConnectivityChanged([](Result) {});
        std::optional<Result> checked;
        auto check = checkInto(source, checked);
        QTest::qWait(30);
        if (QtConnectivitySource::backendRequested() || checked) code |= 1;
        foundation::firstFrameShown();
        if (!QTest::qWaitFor([&] { return checked.has_value(); }, 5000)) code |= 2;
        if (!QtConnectivitySource::backendRequested()) code |= 4;
        std::_Exit(code);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
