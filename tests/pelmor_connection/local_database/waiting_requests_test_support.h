#pragma once
// The offline databases in a temporary directory and a client whose error log the test reads, both
// registered in the service locator.

#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/service_locator.h"
#include "pelmor_connection/api_client/sorvane_api_client.h"
#include "pelmor_connection/src/local_database_source/local_database_definitions/local_database_accessor.h"

namespace waiting_requests_tests {

// The texts of the error log entries go to logged.
inline std::shared_ptr<pelmor_connection::SorvaneApiClient> registerQueueServices(
    const QTemporaryDir& dir, std::vector<std::string>& logged) {
  using namespace pelmor_connection;
  auto& locator = foundation::ServiceLocator::instance();
  locator.registerSingleton<LocalDatabaseAccessor>(std::make_shared<LocalDatabaseAccessor>(
      [path = dir.path().toStdString()]() -> std::optional<std::string> { return path; }));
  SorvaneApiClientCallbacks callbacks;
  callbacks.onErrorLog = [&logged](const std::exception&, const std::optional<std::string>&,
                                   const std::string& text) { logged.push_back(text); };
  auto client = std::make_shared<SorvaneApiClient>(std::move(callbacks));
  locator.registerSingleton<SorvaneApiClient>(client);
  return client;
}

}  // namespace waiting_requests_tests
