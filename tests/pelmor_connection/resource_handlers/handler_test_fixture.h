/*
 * Gives each handler test a fresh SorvaneApiClient whose base path is the fake HTTP server. SetUp
 * registers it in the service locator with a mocked connectivity service and marks it signed in.
 * TearDown resets the locator and the desktop override, so no registration reaches the next test.
 * The failure helpers run a task to the end with runSync and turn what it threw into an
 * exception_ptr, a type check or a copied IApiException.
 */
#pragma once
// A SorvaneApiClient registered in the service locator whose four REST clients talk to a fake HTTP server.

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "foundation/run_sync.h"
#include "foundation/service_locator.h"
#include "pelmor_connection/api_client/api_info_helper.h"
#include "pelmor_connection/api_client/i_api_exception.h"
#include "pelmor_connection/api_client/sorvane_api_client.h"
#include "pelmor_connection/connectivity/mocked_connectivity_service.h"
#include "support/signed_in_client.h"
#include "support/fake_connectivity_source.h"
#include "support/fake_http_server.h"

namespace handler_tests {

class HandlerTest : public testing::Test {
 protected:
  void SetUp() override {
    // TearDown puts back nullopt, so only this test sees the pinned value.
    pelmor_connection::ApiInfoHelper::setDesktopOverride(false);
    client = std::make_shared<pelmor_connection::SorvaneApiClient>(pelmor_connection::SorvaneApiClientCallbacks{});
    foundation::ServiceLocator::instance().registerSingleton<pelmor_connection::SorvaneApiClient>(client);
    client->setBasePath(server.baseUrl());
    foundation::ServiceLocator::instance().registerSingleton<pelmor_connection::ConnectivityService>(
        std::make_shared<pelmor_connection::MockedConnectivityService>(
            nullptr, pelmor_connection::ConnectivityServiceSettings{
                         .source = std::make_shared<test_support::FakeConnectivitySource>()}));
    // Comes last, once the client and the connectivity service are both registered.
    test_support::markSignedIn(*client);
  }
  void TearDown() override {
    foundation::ServiceLocator::instance().reset();
    pelmor_connection::ApiInfoHelper::setDesktopOverride(std::nullopt);
  }

  void useVersion(pelmor_connection::ApiVersion version) { client->setApiVersion(version); }

  // The failure a task raised, or nothing (and a test failure) when it completed.
  template <class Task>
  std::exception_ptr failureOf(Task&& task) {
    try {
      foundation::runSync(std::forward<Task>(task));
    } catch (...) {
      return std::current_exception();
    }
    ADD_FAILURE() << "nothing raised";
    // Execution goes on after ADD_FAILURE, so callers must handle the null result.
    return nullptr;
  }
  template <class E, class Task>
  bool failsWith(Task&& task) {
    const std::exception_ptr failure = failureOf(std::forward<Task>(task));
    // False both when nothing was raised, which is already a recorded failure, and when the
    // exception is of another type.
    if (!failure) return false;
    try {
      std::rethrow_exception(failure);
    } catch (const E&) {
      return true;
    } catch (...) {
      return false;
    }
  }
  template <class Task>
  std::optional<pelmor_connection::IApiException> apiFailureOf(Task&& task) {
    const std::exception_ptr failure = failureOf(std::forward<Task>(task));
    if (!failure) return std::nullopt;
    try {
      std::rethrow_exception(failure);
    } catch (const pelmor_connection::IApiException& e) {
      // Returning by value keeps only the IApiException part of a derived exception.
      return e;
    } catch (...) {
      ADD_FAILURE() << "not an IApiException";
      return std::nullopt;
    }
  }

  // Built before SetUp runs, so baseUrl() is ready when the client's base path is set.
  test_support::FakeHttpServer server;
  std::shared_ptr<pelmor_connection::SorvaneApiClient> client;
};

}  // namespace handler_tests
