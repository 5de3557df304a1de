// The home page's picture requests through a PelmorConnection whose client talks to a fake HTTP server.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "foundation/service_locator.h"
#include "pelmor_connection/api_client/api_info_helper.h"
#include "pelmor_connection/api_client/sorvane_api_client.h"
#include "pelmor_connection/interface/pelmor_connection.h"
#include "support/fake_http_server.h"
#include "wd_desktop/home_page/pelmor_requests.h"
#include "wd_desktop/home_page/user_logo.h"

namespace {

using test_support::FakeResponse;

// Result of one awaited picture request: done turns true once the task has ended either way,
// picture keeps what it returned, and failure keeps the exception text, staying empty on success.
struct Outcome {
  bool done = false;
  std::optional<std::string> picture;
  std::string failure;
};

// Awaits the request and turns a thrown std::exception into failure text the checks can compare;
// done is set after both paths, so the polling loop in await stops on success and on failure
// alike.
QCoro::Task<> collect(QCoro::Task<std::optional<std::string>> task, Outcome* outcome) {
  try {
    outcome->picture = co_await std::move(task);
  } catch (const std::exception& error) {
    outcome->failure = error.what();
  }
  outcome->done = true;
}

// Waits with processEvents: an earlier test of this program leaves nested event loops ending at once.
Outcome await(QCoro::Task<std::optional<std::string>> task) {
  Outcome outcome;
  // The driver coroutine object is kept in a local so it stays alive for the whole polling loop
  // below, which writes into outcome through the pointer.
  auto driver = collect(std::move(task), &outcome);
  // The loop is bounded to 5000 ms so a request that never answers cannot hang the run; the
  // EXPECT_TRUE below then reports it as not done.
  QElapsedTimer timer;
  timer.start();
  while (!outcome.done && timer.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_TRUE(outcome.done);
  return outcome;
}

class HomePagePicturesTest : public testing::Test {
 protected:
  void SetUp() override {
    pelmor_connection::ApiInfoHelper::setDesktopOverride(false);
    auto& locator = foundation::ServiceLocator::instance();
    locator.registerSingleton<pelmor_connection::PelmorConnection>(
        std::make_shared<pelmor_connection::PelmorConnection>(nullptr, [] { return std::string("4711"); }));
    // The client comes from the locator only after the connection is registered, and its base path
    // is pointed at the local server so every request in these tests lands there.
    client = locator.get<pelmor_connection::SorvaneApiClient>();
    client->setBasePath(server.baseUrl());
    client->setApiVersion(pelmor_connection::ApiVersion::v1);
    // Verified, with a token that stays valid: the requests go out without waiting or a refresh.
    client->isVerified = true;
    // An expiry one hour ahead: 3'600'000'000 microseconds is 3600 seconds.
    client->accessTokenExpiry = client->clock().now().toLocal().addMicroseconds(3'600'000'000LL);
  }
  void TearDown() override {
    // Resetting the locator drops the singletons registered in SetUp, so the next test builds a
    // fresh connection and client.
    foundation::ServiceLocator::instance().reset();
    pelmor_connection::ApiInfoHelper::setDesktopOverride(std::nullopt);
  }

  test_support::FakeHttpServer server;
  std::shared_ptr<pelmor_connection::SorvaneApiClient> client;
};

TEST_F(HomePagePicturesTest, TheLogoIsAskedForWithTheNameAndLogoFields) {
  server.enqueue(FakeResponse::json(200, R"({"companyName":"Muster GmbH","companyLogo":"iVBO"})"));
  const Outcome outcome = await(wd_desktop::requestCompanyLogo("Muster GmbH"));
  EXPECT_EQ(outcome.failure, "");
  EXPECT_EQ(outcome.picture, "iVBO");
  // The expected target escapes the space in the name as %20 and the comma joining the two
  // requested fields as %2C.
  EXPECT_EQ(server.lastRequest().target, "/v1/companies/Muster%20GmbH?fields=companyName%2CcompanyLogo");
}

TEST_F(HomePagePicturesTest, TheAvatarIsAskedForWithTheAvatarField) {
  server.enqueue(FakeResponse::json(200, R"({"key":"anna","avatar":"R0lG"})"));
  const Outcome outcome = await(wd_desktop::requestEmployeeAvatar("anna"));
  EXPECT_EQ(outcome.picture, "R0lG");
  EXPECT_EQ(server.lastRequest().target, "/v1/employees/anna?fields=avatar");

  // An answer without an avatar field yields std::nullopt rather than a failure.
  server.enqueue(FakeResponse::json(200, R"({"key":"anna"})"));
  EXPECT_EQ(await(wd_desktop::requestEmployeeAvatar("anna")).picture, std::nullopt);
}

TEST_F(HomePagePicturesTest, AFailedLogoRequestLeavesTheCard) {
  // The logo is asked for as the widget is built; the loop waits until the server has seen the
  // request, and one more processEvents lets the 500 answer be handled before the logo is checked
  // to be still empty.
  server.enqueue(FakeResponse::text(500, "kaputt"));
  wd_desktop::UserLogo logo;
  QElapsedTimer timer;
  timer.start();
  while (server.requests().empty() && timer.elapsed() < 5000) QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  EXPECT_TRUE(logo.logo().isNull());
}

}  // namespace
