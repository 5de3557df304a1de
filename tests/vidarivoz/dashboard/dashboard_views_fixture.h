/*
 * Sets up, per test, the service-locator registrations the dashboard cards need, with the API
 * client aimed at an in-process fake server. The constructor registers the connection, a local
 * database in a temporary directory, the version, firm, login and scopes holders built on a seeded
 * in-memory store, a lazily built DashboardBloc, and factories that give each card holder a new
 * service plus the shared DashboardBloc. Every request the server receives goes through answer(),
 * which copies a response out of the public answers member by path. A test therefore sets answers
 * before a card loads or before refresh(). The destructor resets the locator so no registration
 * outlives the test.
 */
#pragma once
// The dashboard cards' surroundings for view tests: a registered PelmorConnection whose client talks to a
// fake HTTP server, the shared holders (version, company, user, scopes, DashboardBloc) and the card holders
// and services registered as the start-up registers them. The server answers each card's request by path.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QTemporaryDir>
#include <QUrlQuery>
#include <nlohmann/json.hpp>

#include "foundation/service_locator.h"
#include "pelmor_connection/api_client/api_info_helper.h"
#include "pelmor_connection/api_client/sorvane_api_client.h"
#include "pelmor_connection/interface/pelmor_connection.h"
#include "pelmor_connection/src/local_database_source/local_database_definitions/local_database_accessor.h"
#include "support/fake_http_server.h"
#include "support/in_memory_state_store.h"
#include "support/signed_in_client.h"
#include "vidarivoz/dashboard/dashboard_bloc.h"
#include "vidarivoz/dashboard/dashboard_blocs/calendar_dashboard_bloc.h"
#include "vidarivoz/dashboard/dashboard_blocs/dashboard_address_widget_bloc.h"
#include "vidarivoz/dashboard/dashboard_blocs/dashboard_document_widget_bloc.h"
#include "vidarivoz/dashboard/dashboard_blocs/dashboard_project_widget_bloc.h"
#include "vidarivoz/dashboard/infrastructure/calendar_events_service_implementation.h"
#include "vidarivoz/dashboard/infrastructure/recent_records_service_implementation.h"
#include "vidarivoz/firm_pick/firm_pick_bloc.h"
#include "vidarivoz/login/log_in_bloc.h"
#include "vidarivoz/scopes/scopes_bloc.h"
#include "vidarivoz/version/version_cubit/version_cubit.h"

namespace dashboard_test {

using foundation::Json;

// A recommended-search answer with one part of the database per key ("document", "project", "address").
inline test_support::FakeResponse recommended(const std::string& database,
                                              const std::vector<std::string>& keys) {
  // Each key becomes one result that nests the key under the database name; keys {"D1","D2"} with
  // "document" give two results and a count of 2, and no keys give an empty array with count 0.
  Json results = Json::array();
  for (const std::string& key : keys) results.push_back(Json{{"value", {{database, {{"key", key}}}}}});
  return test_support::FakeResponse::json(
      200, Json{{"recommendationResults", results}, {"count", keys.size()}}.dump());
}

// Count and totalCount both equal the array size, so the answer reads as one complete page.
inline test_support::FakeResponse calendarEventsAnswer(const Json& events) {
  return test_support::FakeResponse::json(
      200, Json{{"calendarEvents", events}, {"count", events.size()}, {"totalCount", events.size()}}.dump());
}

// What the fake server answers: empty lists unless a test says otherwise.
struct DashboardAnswers {
  // Read by answer() as each request arrives, so a change here affects only requests sent after
  // it.
  test_support::FakeResponse documents = recommended("document", {});
  test_support::FakeResponse projects = recommended("project", {});
  test_support::FakeResponse addresses = recommended("address", {});
  test_support::FakeResponse calendarEvents = calendarEventsAnswer(Json::array());
  test_support::FakeResponse calendarSettings =
      test_support::FakeResponse::json(200, R"({"eventCategories":[]})");
};

class DashboardViewsFixture {
 public:
  explicit DashboardViewsFixture(const char* hostVersion = "2023.50") {
    namespace pc = pelmor_connection;
    using namespace vidarivoz;
    // Forced off while the fixture lives; the destructor clears it back to no override.
    pc::ApiInfoHelper::setDesktopOverride(false);
    auto& locator = foundation::ServiceLocator::instance();
    locator.registerSingleton<pc::PelmorConnection>(
        std::make_shared<pc::PelmorConnection>([](std::string) {}, [] { return std::string("L1"); }));
    // Any earlier accessor registration is dropped so this one, whose path callback returns the
    // fixture's temporary directory, is the one found; databases is a member, so its path exists
    // before the body runs.
    locator.unregister<pc::LocalDatabaseAccessor>();
    locator.registerSingleton<pc::LocalDatabaseAccessor>(std::make_shared<pc::LocalDatabaseAccessor>(
        [path = databases.path().toStdString()]() -> std::optional<std::string> { return path; }));
    // Fetched after the connection is registered, then aimed at the fake server and marked signed
    // in, so card requests land in answer().
    client = locator.get<pc::SorvaneApiClient>();
    client->setBasePath(server.baseUrl());
    test_support::markSignedIn(*client);
    client->setApiVersion(pc::ApiVersion::v1);
    // The handler captures this; answers is declared before server, so it outlives the server
    // whose handler reads it.
    server.setHandler([this](const test_support::RecordedRequest& request) { return answer(request); });
    versions = std::make_shared<VersionCubit>(store, VersionInfo::fromString(hostVersion));
    locator.registerSingleton<VersionCubit>(versions);
    // The seeded licence L1 and user E7 match the connection's licence callback and form the L1E7
    // key that refuse() writes scopes under.
    store->seed("FirmPickBloc", Json{{"firmData", Json::array()}, {"firm", "F1"}, {"isProcessing", false}});
    locator.registerSingleton<FirmPickBloc>(std::make_shared<FirmPickBloc>(store, nullptr));
    store->seed("LogInBloc",
                Json{{"isProcessing", false}, {"license", "L1"}, {"user", "E7"}, {"refreshToken", nullptr}});
    locator.registerSingleton<LogInBloc>(std::make_shared<LogInBloc>(store, nullptr, [](FirmPickEvent) {}));
    locator.registerSingleton<ScopesBloc>(std::make_shared<ScopesBloc>(store));
    // Lazy: the single DashboardBloc is built on the first get, by the first card holder made or
    // by refresh().
    locator.registerLazySingleton<DashboardBloc>(
        [store = store] { return std::make_shared<DashboardBloc>(store, [] { return true; }); });
    locator.registerFactory<IRecentRecordsService>([] { return std::make_shared<RecentRecordsService>(); });
    locator.registerFactory<ICalendarEventsService>([] { return std::make_shared<CalendarEventsService>(); });
    // Each get of a holder builds a new one from a new service made by the factories above and the
    // shared DashboardBloc.
    registerCardHolder<DashboardDocumentWidgetBloc, IRecentRecordsService>();
    registerCardHolder<DashboardProjectWidgetBloc, IRecentRecordsService>();
    registerCardHolder<DashboardAddressWidgetBloc, IRecentRecordsService>();
    registerCardHolder<CalendarDashboardBloc, ICalendarEventsService>();
  }
  ~DashboardViewsFixture() {
    // Drops every registration, singletons included, so the next fixture starts from an empty
    // locator.
    foundation::ServiceLocator::instance().reset();
    pelmor_connection::ApiInfoHelper::setDesktopOverride(std::nullopt);
  }
  DashboardViewsFixture(const DashboardViewsFixture&) = delete;
  DashboardViewsFixture& operator=(const DashboardViewsFixture&) = delete;

  // Stores the scopes of licence L1 and user E7 with the rights refused.
  void refuse(const std::vector<pelmor_connection::Right>& rights) {
    auto& locator = foundation::ServiceLocator::instance();
    Json scopes = Json::array();
    // Rights the connection has no scope name for are skipped; an empty list stores an empty scope
    // list.
    for (const auto right : rights) {
      const auto name = locator.get<pelmor_connection::PelmorConnection>()->getScopeName(right);
      if (name) scopes.push_back(Json{{"value", *name}, {"authorized", false}});
    }
    store->seed("ScopesBloc",
                Json{{"usersScopesMap", {{"L1E7", scopes}}}, {"additionalAddressSetting", nullptr}});
    // Replaced rather than kept, so a ScopesBloc fetched from the locator afterwards is built from
    // the newly seeded scopes.
    locator.unregister<vidarivoz::ScopesBloc>();
    locator.registerSingleton<vidarivoz::ScopesBloc>(std::make_shared<vidarivoz::ScopesBloc>(store));
  }

  void refresh() {
    foundation::ServiceLocator::instance().get<vidarivoz::DashboardBloc>()->add(
        vidarivoz::RefreshDashboard{});
  }

  DashboardAnswers answers;
  QTemporaryDir databases;
  test_support::FakeHttpServer server;
  std::shared_ptr<test_support::InMemoryStateStore> store =
      std::make_shared<test_support::InMemoryStateStore>();
  std::shared_ptr<pelmor_connection::SorvaneApiClient> client;
  std::shared_ptr<vidarivoz::VersionCubit> versions;

 private:
  template <class Holder, class Service>
  static void registerCardHolder() {
    foundation::ServiceLocator::instance().registerFactory<Holder>([] {
      auto& locator = foundation::ServiceLocator::instance();
      return std::make_shared<Holder>(locator.get<Service>(), locator.get<vidarivoz::DashboardBloc>());
    });
  }

  test_support::FakeResponse answer(const test_support::RecordedRequest& request) {
    const std::string path = request.path();
    // Suffix test: for path "/v1/calendarEvents" and tail "/calendarEvents" it compares the last
    // 15 characters; a path shorter than the tail never matches.
    const auto ends = [&](const std::string& tail) {
      return path.size() >= tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0;
    };
    // The settings path is checked first because it also ends with "/calendarEvents" and would
    // otherwise get the events answer.
    std::optional<test_support::FakeResponse> chosen;
    // Only the card requests are expected.
    if (ends("/globalSettings/calendarEvents")) {
      chosen = answers.calendarSettings;
    } else if (ends("/calendarEvents")) {
      chosen = answers.calendarEvents;
    } else if (ends("/searchRecommended")) {
      // The query is decoded in full before the substring checks; the checks run in order and a
      // later match wins, so a query naming both "document" and "address" gets the address answer.
      const std::string query =
          QUrlQuery(QString::fromStdString(request.query())).toString(QUrl::FullyDecoded).toStdString();
      if (query.find("document") != std::string::npos) chosen = answers.documents;
      if (query.find("project") != std::string::npos) chosen = answers.projects;
      if (query.find("address") != std::string::npos) chosen = answers.addresses;
    }
    // Any other path, or a search query naming none of the three parts, gets a 404 whose text
    // carries the path.
    if (!chosen) return test_support::FakeResponse::text(404, "unexpected request " + path);
    return *chosen;
  }
};

}  // namespace dashboard_test
