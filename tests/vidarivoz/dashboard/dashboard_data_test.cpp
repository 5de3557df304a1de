// The dashboard's services and card holders against a fake server behind a registered PelmorConnection.

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>
#include <nlohmann/json.hpp>

#include "foundation/errors.h"
#include "foundation/run_sync.h"
#include "foundation/service_locator.h"
#include "pelmor_connection/api_client/api_info_helper.h"
#include "pelmor_connection/api_client/sorvane_api_client.h"
#include "pelmor_connection/interface/pelmor_connection.h"
#include "pelmor_connection/src/local_database_source/local_database_definitions/local_database_accessor.h"
#include "support/signed_in_client.h"
#include "support/fake_clock.h"
#include "support/fake_http_server.h"
#include "support/in_memory_state_store.h"
#include "support/time_zone.h"
#include "vidarivoz/dashboard/dashboard_bloc.h"
#include "vidarivoz/dashboard/dashboard_blocs/calendar_dashboard_bloc.h"
#include "vidarivoz/dashboard/dashboard_blocs/dashboard_address_widget_bloc.h"
#include "vidarivoz/dashboard/dashboard_blocs/dashboard_document_widget_bloc.h"
#include "vidarivoz/dashboard/dashboard_blocs/dashboard_project_widget_bloc.h"
#include "vidarivoz/dashboard/infrastructure/calendar_events_service_implementation.h"
#include "vidarivoz/dashboard/infrastructure/recent_records_service_implementation.h"
#include "vidarivoz/error_dialog_watch.h"
#include "vidarivoz/firm_pick/firm_pick_bloc.h"
#include "vidarivoz/login/log_in_bloc.h"
#include "vidarivoz/scopes/scopes_bloc.h"
#include "vidarivoz/version/version_cubit/version_cubit.h"

namespace {

using foundation::DateTime;
using foundation::Json;
using foundation::ServiceLocator;
using test_support::FakeResponse;
using namespace vidarivoz;

// Reads one parameter from a raw query, fully percent-decoded; a missing parameter gives an empty
// string.
std::string queryValue(const std::string& query, const char* name) {
  return QUrlQuery(QString::fromStdString(query)).queryItemValue(name, QUrl::FullyDecoded).toStdString();
}

// A recommended-search answer with documents D1..Dn; a result without a value and one with only a project
// come first and are skipped.
std::string recommendedDocuments(int n) {
  // For example, n = 3 gives five results and a count of 5, of which only D1, D2 and D3 are
  // documents.
  Json results = Json::array({Json::object(), Json{{"value", {{"project", {{"key", "P-9"}}}}}}});
  for (int i = 1; i <= n; ++i) {
    results.push_back(Json{{"value", {{"document", {{"key", "D" + std::to_string(i)}}}}}});
  }
  return Json{{"recommendationResults", results}, {"count", results.size()}}.dump();
}

// Keys R1..Rn of record type A; count is n while totalCount stays 40, so callers can be seen using
// the returned rows rather than the total.
std::string recentDocuments(int n) {
  Json documents = Json::array();
  for (int i = 1; i <= n; ++i)
    documents.push_back(Json{{"key", "R" + std::to_string(i)}, {"recordType", "A"}});
  return Json{{"documents", documents}, {"count", n}, {"totalCount", 40}}.dump();
}

class DashboardDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Forces the non-desktop path, in which failures are crash-reported and dialogs are shown.
    pelmor_connection::ApiInfoHelper::setDesktopOverride(false);
    auto& locator = ServiceLocator::instance();
    // The second callback supplies the licence L1, which together with user E7 below forms the
    // scope key used by refuse().
    locator.registerSingleton<pelmor_connection::PelmorConnection>(
        std::make_shared<pelmor_connection::PelmorConnection>([](std::string) {},
                                                              [] { return std::string("L1"); }));
    // The company databases live in a temporary directory instead of the user's documents.
    locator.unregister<pelmor_connection::LocalDatabaseAccessor>();
    locator.registerSingleton<pelmor_connection::LocalDatabaseAccessor>(
        std::make_shared<pelmor_connection::LocalDatabaseAccessor>(
            [path = databases.path().toStdString()]() -> std::optional<std::string> { return path; }));
    // The client is taken from the locator rather than built, so the holders under test reach the
    // same instance, now pointed at the fake server and signed in with API v1.
    client = locator.get<pelmor_connection::SorvaneApiClient>();
    client->setBasePath(server.baseUrl());
    test_support::markSignedIn(*client);
    client->setApiVersion(pelmor_connection::ApiVersion::v1);
    // 2023.50 is the gate for recommended lists and the calendar, so by default the cards use the
    // recommended requests.
    versions = std::make_shared<VersionCubit>(store, VersionInfo::fromString("2023.50"));
    locator.registerSingleton<VersionCubit>(versions);
    // Records are seeded before each holder is built so it starts from them: company F1, and user
    // E7, which becomes the ownerKey of calendar queries.
    store->seed("FirmPickBloc", Json{{"firmData", Json::array()}, {"firm", "F1"}, {"isProcessing", false}});
    locator.registerSingleton<FirmPickBloc>(std::make_shared<FirmPickBloc>(store, nullptr));
    store->seed("LogInBloc",
                Json{{"isProcessing", false}, {"license", "L1"}, {"user", "E7"}, {"refreshToken", nullptr}});
    locator.registerSingleton<LogInBloc>(std::make_shared<LogInBloc>(store, nullptr, [](FirmPickEvent) {}));
    locator.registerSingleton<ScopesBloc>(std::make_shared<ScopesBloc>(store));
    // The layout holder reports the read right as granted; the card holders take their refresh
    // pulses from it.
    dashboard = std::make_shared<DashboardBloc>(store, [] { return true; });
  }
  void TearDown() override {
    ServiceLocator::instance().reset();
    pelmor_connection::ApiInfoHelper::setDesktopOverride(std::nullopt);
  }

  // Stores the scopes of licence L1 and user E7 with the given right refused.
  void refuse(pelmor_connection::Right right) {
    // The right's scope name comes from PelmorConnection, so the seeded record matches whatever
    // name the scopes holder checks.
    const auto name =
        ServiceLocator::instance().get<pelmor_connection::PelmorConnection>()->getScopeName(right);
    ASSERT_TRUE(name);
    // Scopes are keyed by licence and user joined ("L1" + "E7"); only the given right is listed,
    // as not authorized.
    store->seed("ScopesBloc",
                Json{{"usersScopesMap", {{"L1E7", Json::array({{{"value", *name}, {"authorized", false}}})}}},
                     {"additionalAddressSetting", nullptr}});
    auto& locator = ServiceLocator::instance();
    // The old holder is replaced so that the new record is read at construction.
    locator.unregister<ScopesBloc>();
    locator.registerSingleton<ScopesBloc>(std::make_shared<ScopesBloc>(store));
  }

  void useHost(const char* version) { versions->setVersion(version); }
  void chooseFirm(const std::string& firm) {
    store->seed("FirmPickBloc", Json{{"firmData", Json::array()}, {"firm", firm}, {"isProcessing", false}});
    auto& locator = ServiceLocator::instance();
    locator.unregister<FirmPickBloc>();
    locator.registerSingleton<FirmPickBloc>(std::make_shared<FirmPickBloc>(store, nullptr));
  }

  template <class Holder>
  void waitFor(const Holder& holder,
               std::function<bool(const typename std::decay_t<decltype(holder.state())>&)> done) {
    // qWaitFor keeps processing events while polling, for up to 60 seconds; EXPECT lets the test
    // go on after a timeout.
    EXPECT_TRUE(QTest::qWaitFor([&] { return done(holder.state()); }, 60'000));
  }
  // Lets queued events and answers run without expecting anything.
  static void settle() { QTest::qWait(50); }

  template <class Task>
  bool isUnimplemented(Task&& task) {
    // True only for UnimplementedError; success, or any other exception, gives false.
    try {
      foundation::runSync(std::forward<Task>(task));
    } catch (const foundation::UnimplementedError&) {
      return true;
    } catch (...) {
    }
    return false;
  }

  QTemporaryDir databases;
  test_support::FakeHttpServer server;
  std::shared_ptr<test_support::InMemoryStateStore> store =
      std::make_shared<test_support::InMemoryStateStore>();
  std::shared_ptr<pelmor_connection::SorvaneApiClient> client;
  std::shared_ptr<VersionCubit> versions;
  std::shared_ptr<DashboardBloc> dashboard;
};

// The gates of 2022.36 (recent lists) and 2023.50 (recommended lists, calendar) for both numberings.
TEST_F(DashboardDataTest, ServicesAskTheServerOnlyFromTheirHostVersion) {
  struct Case {
    const char* host;
    bool recent;
    bool recommendedAndCalendar;
  };
  // Two numberings are covered: year.build and a three-part form, where 23.00.x already opens the
  // recent lists but only 24.00.00 opens the recommended lists and the calendar.
  const Case cases[] = {{"2022.35", false, false}, {"2022.36", true, false},   {"2023.49", true, false},
                        {"2023.50", true, true},   {"22.00.40", false, false}, {"23.00.30", true, false},
                        {"23.00.59", true, false}, {"24.00.00", true, true}};
  RecentRecordsService records;
  CalendarEventsService calendar;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.host);
    useHost(c.host);
    // Cleared per case, so the request count at the end covers only that case.
    server.clearRequests();
    if (c.recent) {
      server.enqueue(FakeResponse::json(200, recentDocuments(2)));
      EXPECT_EQ(foundation::runSync(records.getRecentDocumentsList("F1")).size(), 2u);
      EXPECT_EQ(queryValue(server.lastRequest().query(), "sort"), "lastChangeDateTime.desc");
    } else {
      // Below the gate the service fails with UnimplementedError, which the count at the end shows
      // to happen before any request.
      EXPECT_TRUE(isUnimplemented(records.getRecentDocumentsList("F1")));
      EXPECT_TRUE(isUnimplemented(records.getRecentProjectsList("F1")));
      EXPECT_TRUE(isUnimplemented(records.getRecentAddressesList("F1")));
    }
    if (c.recommendedAndCalendar) {
      server.enqueue(FakeResponse::json(200, recommendedDocuments(1)));
      EXPECT_EQ(foundation::runSync(records.getRecommendedDocumentsList("F1")).size(), 1u);
      server.enqueue(
          FakeResponse::json(200, R"({"calendarEvents":[{"key":"C1"}],"count":1,"totalCount":1})"));
      EXPECT_EQ(foundation::runSync(
                    calendar.getCalendarEvents(DateTime::utc(2024, 1, 1), DateTime::utc(2024, 1, 8)))
                    .size(),
                1u);
      // The owner is the signed-in user E7 from the seeded LogInBloc record.
      EXPECT_EQ(queryValue(server.lastRequest().query(), "ownerKey"), "E7");
      server.enqueue(FakeResponse::json(200, R"({"eventCategories":[]})"));
      EXPECT_TRUE(foundation::runSync(calendar.getCalendarEventsSettings()).eventCategories().has_value());
    } else {
      EXPECT_TRUE(isUnimplemented(records.getRecommendedDocumentsList("F1")));
      EXPECT_TRUE(isUnimplemented(records.getRecommendedProjectsList("F1")));
      EXPECT_TRUE(isUnimplemented(records.getRecommendedAddressesList("F1")));
      // Unlike the record lists, the calendar below its gate does not fail: it gives an empty
      // event list and settings without categories.
      EXPECT_TRUE(foundation::runSync(
                      calendar.getCalendarEvents(DateTime::utc(2024, 1, 1), DateTime::utc(2024, 1, 8)))
                      .empty());
      EXPECT_FALSE(foundation::runSync(calendar.getCalendarEventsSettings()).eventCategories().has_value());
    }
    // One request for the recent documents and three for recommended documents, events and
    // settings; for example 23.00.30 expects 1 and 24.00.00 expects 4.
    EXPECT_EQ(server.requests().size(), (c.recent ? 1u : 0u) + (c.recommendedAndCalendar ? 3u : 0u));
  }
}

TEST_F(DashboardDataTest, AnEmptyCompanyGivesEmptyListsWithoutARequest) {
  RecentRecordsService records;
  // 2021.33 is below every gate, yet an empty company id still gives empty lists, so the empty-id
  // check comes before the version check.
  for (const char* host : {"2021.33", "2023.50"}) {
    useHost(host);
    EXPECT_TRUE(foundation::runSync(records.getRecentDocumentsList("")).empty());
    EXPECT_TRUE(foundation::runSync(records.getRecentProjectsList("")).empty());
    EXPECT_TRUE(foundation::runSync(records.getRecentAddressesList("")).empty());
    EXPECT_TRUE(foundation::runSync(records.getRecommendedDocumentsList("")).empty());
    EXPECT_TRUE(foundation::runSync(records.getRecommendedProjectsList("")).empty());
    EXPECT_TRUE(foundation::runSync(records.getRecommendedAddressesList("")).empty());
  }
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(DashboardDataTest, RecommendedListsSkipResultsWithoutTheirPartAndAreNotShortened) {
  // Eight documents among ten results: the two leading results are skipped and nothing is cut off.
  server.enqueue(FakeResponse::json(200, recommendedDocuments(8)));
  const auto documents = foundation::runSync(RecentRecordsService().getRecommendedDocumentsList("F1"));
  ASSERT_EQ(documents.size(), 8u);
  EXPECT_EQ(documents.front().key(), "D1");
  EXPECT_EQ(documents.back().key(), "D8");
  EXPECT_EQ(queryValue(server.lastRequest().query(), "resourceTypes"), "document");
  server.enqueue(FakeResponse::json(200, recommendedDocuments(3)));
  // The same answer read for projects yields only P-9, the one result with a project part.
  const auto projects = foundation::runSync(RecentRecordsService().getRecommendedProjectsList("F1"));
  ASSERT_EQ(projects.size(), 1u);
  EXPECT_EQ(projects.front().key(), "P-9");
}

TEST_F(DashboardDataTest, RecentProjectsAskForActiveOnesLastChangedFirst) {
  useHost("2022.36");
  server.enqueue(FakeResponse::json(200, R"({"projects":[],"count":0,"totalCount":0})"));
  EXPECT_TRUE(foundation::runSync(RecentRecordsService().getRecentProjectsList("F1")).empty());
  const std::string query = server.lastRequest().query();
  EXPECT_EQ(queryValue(query, "sort"), "lastChangeDateTime.desc");
  // Only the presence of "active" somewhere in the query is checked, not its parameter name.
  EXPECT_NE(query.find("active"), std::string::npos) << query;
}

TEST_F(DashboardDataTest, TheDocumentsCardKeepsTheFirstFiveRecommendedDocuments) {
  // The card takes the first five of the eight documents, in the server's order D1..D5.
  server.enqueue(FakeResponse::json(200, recommendedDocuments(8)));
  DashboardDocumentWidgetBloc bloc(std::make_shared<RecentRecordsService>(), dashboard);
  waitFor(bloc, [](const auto& s) { return s.documentsModelList().has_value(); });
  const auto& rows = *bloc.state().documentsModelList();
  ASSERT_EQ(rows.size(), 5u);
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].key(), "D" + std::to_string(i + 1));
  EXPECT_EQ(bloc.state().eRecentRecordsRequestStatus(), ERecentRecordsRequestStatus::eRequestOK);
}

TEST_F(DashboardDataTest, BelowTheRecommendedVersionTheCardShowsTheRecentDocuments) {
  // At 2022.36 recommended lists are unimplemented, so the card falls back to the recent-documents
  // request of company F1.
  useHost("2022.36");
  server.enqueue(FakeResponse::json(200, recentDocuments(3)));
  DashboardDocumentWidgetBloc bloc(std::make_shared<RecentRecordsService>(), dashboard);
  waitFor(bloc, [](const auto& s) { return s.documentsModelList().has_value(); });
  ASSERT_EQ(bloc.state().documentsModelList()->size(), 3u);
  EXPECT_EQ(bloc.state().documentsModelList()->front().key(), "R1");
  EXPECT_EQ(server.lastRequest().path(), "/v1/companies/F1/documents");
}

TEST_F(DashboardDataTest, CardsSendNothingBelowTheirVersion) {
  // Cards built below their gates (2022.35 for lists, 2023.49 for the calendar) leave their lists
  // at none, not at an empty list, and send nothing.
  useHost("2022.35");
  DashboardDocumentWidgetBloc documents(std::make_shared<RecentRecordsService>(), dashboard);
  DashboardProjectWidgetBloc projects(std::make_shared<RecentRecordsService>(), dashboard);
  settle();
  useHost("2023.49");
  CalendarDashboardBloc calendar(std::make_shared<CalendarEventsService>(), dashboard);
  settle();
  EXPECT_TRUE(server.requests().empty());
  EXPECT_FALSE(documents.state().documentsModelList().has_value());
  EXPECT_FALSE(projects.state().projectsModelList().has_value());
  EXPECT_FALSE(calendar.state().calendarEventsModelList().has_value());
}

TEST_F(DashboardDataTest, NoCompanyGivesAnEmptyListWithoutARequest) {
  // An empty company is stored and the firm holder re-registered, so the card reads an empty
  // company id.
  chooseFirm("");
  DashboardAddressWidgetBloc bloc(std::make_shared<RecentRecordsService>(), dashboard);
  waitFor(bloc, [](const auto& s) { return s.addressesModelList().has_value(); });
  EXPECT_TRUE(bloc.state().addressesModelList()->empty());
  EXPECT_EQ(bloc.state().eRecentRecordsRequestStatus(), ERecentRecordsRequestStatus::eRequestOK);
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(DashboardDataTest, ARefreshPulseGivesNotLoadedThenTheNewList) {
  server.enqueue(FakeResponse::json(200, recommendedDocuments(1)));
  DashboardDocumentWidgetBloc bloc(std::make_shared<RecentRecordsService>(), dashboard);
  waitFor(bloc, [](const auto& s) { return s.documentsModelList().has_value(); });
  std::vector<DashboardDocumentWidgetState> states;
  // Subscribed only after the first load, so just the states caused by the pulse are recorded.
  auto subscription = bloc.listen([&](const DashboardDocumentWidgetState& s) { states.push_back(s); });
  server.enqueue(FakeResponse::json(200, recommendedDocuments(2)));
  dashboard->add(RefreshDashboard{});
  EXPECT_TRUE(QTest::qWaitFor([&] { return states.size() >= 2; }, 5000));
  // The extra wait catches any third state emitted after the first two.
  settle();
  ASSERT_EQ(states.size(), 2u);
  // The pulse first resets the card to its initial, not-loaded state and then loads the new list.
  EXPECT_EQ(states[0], DashboardDocumentWidgetState::initial());
  ASSERT_TRUE(states[1].documentsModelList());
  EXPECT_EQ(states[1].documentsModelList()->size(), 2u);
  EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(DashboardDataTest, AClosedCardIgnoresLaterPulses) {
  server.enqueue(FakeResponse::json(200, recommendedDocuments(1)));
  DashboardProjectWidgetBloc bloc(std::make_shared<RecentRecordsService>(), dashboard);
  waitFor(bloc, [](const auto& s) { return s.projectsModelList().has_value(); });
  // After close() the card no longer reacts to pulses, so only the first load reached the server.
  bloc.close();
  dashboard->add(RefreshDashboard{});
  settle();
  EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(DashboardDataTest, A403GivesTheForbiddenStateWithAnEmptyList) {
  server.enqueue(FakeResponse::text(403, "forbidden"));
  DashboardAddressWidgetBloc bloc(std::make_shared<RecentRecordsService>(), dashboard);
  waitFor(bloc, [](const auto& s) { return s.addressesModelList().has_value(); });
  EXPECT_TRUE(bloc.state().addressesModelList()->empty());
  EXPECT_EQ(bloc.state().eRecentRecordsRequestStatus(), ERecentRecordsRequestStatus::eForbidden);
  // The next fetch starts from eRequestOK again.
  server.enqueue(FakeResponse::json(200, recommendedDocuments(0)));
  dashboard->add(RefreshDashboard{});
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        return server.requests().size() == 2 && bloc.state().addressesModelList() &&
               bloc.state().eRecentRecordsRequestStatus() == ERecentRecordsRequestStatus::eRequestOK;
      },
      5000));
}

TEST_F(DashboardDataTest, TheCalendarAsksForTodayFromMidnightForSevenDays) {
  // Summer time starts in Berlin on 31 March 2024: the week is 604,800 seconds, ending at 01:00.
  test_support::ScopedTimeZone zone("Europe/Berlin");
  // 23:30 local is still the clock's day, so the window starts at that day's local midnight.
  auto clock = std::make_shared<test_support::FakeClock>(DateTime::utc(2024, 3, 28, 22, 30));  // 23:30 local
  server.enqueue(
      FakeResponse::json(200, R"({"calendarEvents":[{"key":"C1"},{"key":"C2"}],"count":2,"totalCount":2})"));
  server.enqueue(FakeResponse::json(200, R"({"eventCategories":[]})"));
  CalendarDashboardBloc bloc(std::make_shared<CalendarEventsService>(), dashboard, clock);
  waitFor(bloc, [](const auto& s) { return s.calendarEventsModelList().has_value(); });
  ASSERT_EQ(server.requests().size(), 2u);
  // The first request is the events request; the settings request follows it.
  const std::string query = server.requests()[0].query();
  EXPECT_EQ(queryValue(query, "endDateTime.gte"), DateTime::local(2024, 3, 28).toIso8601String());
  EXPECT_EQ(queryValue(query, "startDateTime.lte"), DateTime::local(2024, 4, 4, 1).toIso8601String());
  EXPECT_EQ(queryValue(query, "ownerKey"), "E7");
  EXPECT_EQ(bloc.state().calendarEventsModelList()->size(), 2u);
  EXPECT_TRUE(bloc.state().calendarEventsSettingsModel().has_value());
  EXPECT_EQ(bloc.state().eCalendarEventsRequestStatus(), ECalendarEventsServiceRequestStatus::eRequestOK);
}

TEST_F(DashboardDataTest, A403OnTheCalendarEventsStillAsksForTheSettings) {
  // The events 403 gives an empty list with eForbidden, and the settings are still requested and
  // stored.
  server.enqueue(FakeResponse::text(403, "forbidden"));
  server.enqueue(FakeResponse::json(200, R"({"eventCategories":[]})"));
  CalendarDashboardBloc bloc(std::make_shared<CalendarEventsService>(), dashboard);
  waitFor(bloc, [](const auto& s) { return s.calendarEventsModelList().has_value(); });
  EXPECT_TRUE(bloc.state().calendarEventsModelList()->empty());
  EXPECT_EQ(bloc.state().eCalendarEventsRequestStatus(), ECalendarEventsServiceRequestStatus::eForbidden);
  EXPECT_TRUE(bloc.state().calendarEventsSettingsModel().has_value());
  EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(DashboardDataTest, WithoutTheReadRightAListCardSendsNothing) {
  // The project card's answer is queued only after the document card is built, and just one
  // request reaches the server, so the refused document card sent none.
  refuse(pelmor_connection::Right::documentRead);
  DashboardDocumentWidgetBloc documents(std::make_shared<RecentRecordsService>(), dashboard);
  server.enqueue(FakeResponse::json(200, recommendedDocuments(1)));
  DashboardProjectWidgetBloc projects(std::make_shared<RecentRecordsService>(), dashboard);
  waitFor(projects, [](const auto& s) { return s.projectsModelList().has_value(); });
  settle();
  EXPECT_FALSE(documents.state().documentsModelList().has_value());
  EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(DashboardDataTest, TheLayoutFitterAsksTheScopesForTheReportReadRight) {
  // Built without a predicate, the holder asks the scopes holder for the report-read right; with
  // no stored scopes it is granted.
  DashboardBloc granted(store);
  EXPECT_TRUE(QTest::qWaitFor([&] { return granted.state().dashboardFitter() == DashboardFitter::everyone; }, 5000));
  refuse(pelmor_connection::Right::reportRead);
  DashboardBloc refused(store);
  EXPECT_TRUE(QTest::qWaitFor([&] { return refused.state().dashboardFitter() == DashboardFitter::myself; }, 5000));
}

TEST_F(DashboardDataTest, A401SignsTheUserOutAndEmptiesTheList) {
  // A 401 is not an error status for the card: the list is emptied, the status stays eRequestOK
  // and the default handler logs out.
  server.enqueue(FakeResponse::json(401, R"({"errorMessage":"expired"})"));
  DashboardDocumentWidgetBloc bloc(std::make_shared<RecentRecordsService>(), dashboard);
  waitFor(bloc, [](const auto& s) { return s.documentsModelList().has_value(); });
  EXPECT_TRUE(bloc.state().documentsModelList()->empty());
  EXPECT_EQ(bloc.state().eRecentRecordsRequestStatus(), ERecentRecordsRequestStatus::eRequestOK);
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return versions->state() == "2021.33"; }, 5000));  // the log-out resets it
  EXPECT_EQ(client->apiVersion(), pelmor_connection::ApiVersion::v0);
}

TEST_F(DashboardDataTest, OtherFailuresShowTheErrorDialogAndAnEmptyList) {
  vidarivoz_test::ErrorDialogWatch dialogs;
  // A 500 gives an empty list with eRequestOK while the error dialog is shown through the default
  // handler.
  server.enqueue(FakeResponse::json(500, R"({"errorMessage":"broken"})"));
  DashboardAddressWidgetBloc bloc(std::make_shared<RecentRecordsService>(), dashboard);
  waitFor(bloc, [](const auto& s) { return s.addressesModelList().has_value(); });
  EXPECT_TRUE(bloc.state().addressesModelList()->empty());
  EXPECT_EQ(bloc.state().eRecentRecordsRequestStatus(), ERecentRecordsRequestStatus::eRequestOK);
  EXPECT_TRUE(QTest::qWaitFor([] { return vidarivoz_test::ErrorDialogWatch::shown().size() == 1; }, 5000));
}

TEST_F(DashboardDataTest, AFailingSettingsRequestLeavesTheSettingsNone) {
  vidarivoz_test::ErrorDialogWatch dialogs;
  server.enqueue(FakeResponse::json(200, R"({"calendarEvents":[{"key":"C1"}],"count":1,"totalCount":1})"));
  // The events load but the settings fail: the settings stay none and the status stays eRequestOK.
  server.enqueue(FakeResponse::json(500, R"({"errorMessage":"broken"})"));
  CalendarDashboardBloc bloc(std::make_shared<CalendarEventsService>(), dashboard);
  waitFor(bloc, [](const auto& s) { return s.calendarEventsModelList().has_value(); });
  EXPECT_EQ(bloc.state().calendarEventsModelList()->size(), 1u);
  EXPECT_FALSE(bloc.state().calendarEventsSettingsModel().has_value());
  EXPECT_EQ(bloc.state().eCalendarEventsRequestStatus(), ECalendarEventsServiceRequestStatus::eRequestOK);
}

TEST_F(DashboardDataTest, StateAndEventTexts) {
  // null stands for a list not loaded yet, and events print as their event type, case name and
  // fields.
  EXPECT_EQ(DashboardDocumentWidgetState::initial().toString(),
            "DashboardDocumentWidgetState(documentsModelList: null, eRecentRecordsRequestStatus: "
            "ERecentRecordsRequestStatus.eRequestOK)");
  EXPECT_EQ(CalendarDashboardState::initial().toString(),
            "CalendarDashboardState(calendarEventsModelList: null, calendarEventsSettingsModel: null, "
            "eCalendarEventsRequestStatus: ECalendarEventsServiceRequestStatus.eRequestOK)");
  EXPECT_EQ(GetRecentDocuments{5}.toString(), "DashboardDocumentWidgetEvent.getRecentDocuments(count: 5)");
  EXPECT_EQ(ResetProjectWidget{}.toString(), "DashboardProjectWidgetEvent.reset()");
  EXPECT_EQ(GetRecentAddresses{5}.toString(), "DashboardAddressWidgetEvent.getRecentAddresses(count: 5)");
  EXPECT_EQ(GetCalendarEventsData{}.toString(), "CalendarDashboardEvent.getCalendarEventsData()");
  EXPECT_EQ(ResetCalendarDashboard{}.toString(), "CalendarDashboardEvent.reset()");
}

}  // namespace
