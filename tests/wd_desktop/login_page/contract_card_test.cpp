// The contract details and host state holders against the fake HTTP server, and the contract card.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "foundation/service_locator.h"
#include "pelmor_connection/api_client/api_info_helper.h"
#include "pelmor_connection/api_client/sorvane_api_client.h"
#include "pelmor_connection/interface/pelmor_connection.h"
#include "support/signed_in_client.h"
#include "support/fake_clock.h"
#include "support/fake_http_server.h"
#include "support/in_memory_state_store.h"
#include "vidarivoz/error_dialog_watch.h"
#include "vidarivoz/global_navigator.h"
#include "vidarivoz/login/log_in_bloc.h"
#include "vidarivoz/version/version_cubit/version_cubit.h"
#include "wd_desktop/login_page/contract_details_bloc/contract_details_bloc.h"
#include "wd_desktop/login_page/pelmor_state_bloc/pelmor_state_bloc.h"
#include "wd_desktop/login_page/widgets/date_tile.h"
#include "wd_desktop/login_page/widgets/license_card.h"
#include "wd_desktop/login_page/widgets/license_data_widget.h"

namespace {

using foundation::DateTime;
using foundation::ServiceLocator;
using test_support::FakeResponse;
using wd_desktop::ContractDetailsBloc;
using wd_desktop::ContractDetailsState;
using wd_desktop::DateTile;
using wd_desktop::LicenseCard;
using wd_desktop::PelmorState;
using wd_desktop::PelmorStateBloc;

using namespace std::chrono_literals;

constexpr int kWaitMs = 5000;
// maxUsers 5 is what later shows as the second number in "? von 5 aktiv".
constexpr const char* kContract =
    R"({"product":"Pelmor Lindar","licenseHolder":"Muster GmbH","licenseNumber":"L-4711","maxUsers":5,"modules":[]})";

class ContractCardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pelmor_connection::ApiInfoHelper::setDesktopOverride(false);
    auto& locator = ServiceLocator::instance();
    // The version cubit starts at 2021.33, the version the card shows before any contract details
    // have arrived.
    locator.registerSingleton<vidarivoz::VersionCubit>(
        std::make_shared<vidarivoz::VersionCubit>(store, vidarivoz::VersionInfo::fromString("2021.33")));
    locator.registerSingleton<pelmor_connection::PelmorConnection>(
        std::make_shared<pelmor_connection::PelmorConnection>([](std::string) {},
                                                              [] { return std::string(); }));
    auto client = locator.get<pelmor_connection::SorvaneApiClient>();
    client->setBasePath(server.baseUrl());
    client->setAccessToken("AT");
    // The client is pointed at the local server and marked as signed in before the lazy bloc is
    // registered, so the bloc's fetch goes straight out.
    test_support::markSignedIn(*client);
    // Built lazily on the first get; each window title the bloc sets is recorded in titles.
    locator.registerLazySingleton<ContractDetailsBloc>([this] {
      return std::make_shared<ContractDetailsBloc>(
          [this](const std::string& title) { titles.push_back(title); });
    });
  }
  void TearDown() override {
    ServiceLocator::instance().reset();
    pelmor_connection::ApiInfoHelper::setDesktopOverride(std::nullopt);
  }

  // Counts the recorded requests whose path equals the given one exactly.
  int requestsTo(const std::string& path) const {
    int count = 0;
    for (const auto& request : server.requests()) count += request.path() == path ? 1 : 0;
    return count;
  }

  // Shared by the version cubit and the log-in blocs registered in the tests.
  std::shared_ptr<test_support::InMemoryStateStore> store =
      std::make_shared<test_support::InMemoryStateStore>();
  vidarivoz_test::ErrorDialogWatch dialogs;
  test_support::FakeHttpServer server;
  std::vector<std::string> titles;
};

TEST_F(ContractCardTest, ContractDetailsAreFetchedOnceAndNameTheWindow) {
  server.enqueue(FakeResponse::json(200, kContract));
  auto bloc = ServiceLocator::instance().get<ContractDetailsBloc>();
  EXPECT_EQ(bloc->state(), ContractDetailsState::initial());
  EXPECT_EQ(bloc->licenseNumber(), "");
  std::vector<ContractDetailsState> states;
  // Only states emitted after subscribing are collected; the initial state was checked just above.
  auto subscription = bloc->listen([&](const ContractDetailsState& state) { states.push_back(state); });

  ASSERT_TRUE(QTest::qWaitFor([&] { return !states.empty(); }, kWaitMs));
  EXPECT_EQ(ServiceLocator::instance().get<vidarivoz::VersionCubit>()->state().toString(), "2023.52");
  ASSERT_EQ(states.size(), 1u);
  ASSERT_TRUE(states[0].contractDetailsModel());
  EXPECT_EQ(states[0].contractDetailsModel()->licensee(), "Muster GmbH");
  EXPECT_EQ(bloc->licenseNumber(), "L-4711");
  EXPECT_EQ(titles, std::vector<std::string>{"Pelmor Lindar"});
  EXPECT_EQ(server.lastRequest().method, "GET");
  EXPECT_EQ(server.lastRequest().path(), "/v1/system/licenseDetails");

  // A second get returns the same instance, and the wait below shows that it sends no second
  // request.
  EXPECT_EQ(ServiceLocator::instance().get<ContractDetailsBloc>().get(), bloc.get());
  QTest::qWait(50);
  EXPECT_EQ(requestsTo("/v1/system/licenseDetails"), 1) << "no second request";
}

TEST_F(ContractCardTest, AFailedFetchLeavesNoDetailsAndTheTitleAlone) {
  // A 500 answer gives one error dialog, no details and no window title.
  server.enqueue(FakeResponse::json(500, R"({"errorMessage":"down","errorCode":"x"})"));
  auto bloc = ServiceLocator::instance().get<ContractDetailsBloc>();
  bool emitted = false;
  auto subscription = bloc->listen([&](const ContractDetailsState&) { emitted = true; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return emitted; }, kWaitMs));
  EXPECT_FALSE(bloc->state().contractDetailsModel());
  EXPECT_TRUE(titles.empty());
  EXPECT_EQ(ServiceLocator::instance().get<vidarivoz::VersionCubit>()->state().toString(), "2023.52");
  EXPECT_EQ(dialogs.shown().size(), 1u) << "the failure handler's dialog";
}

TEST_F(ContractCardTest, AnUnauthorizedAnswerToTheContractDetailsLogsOutWithoutDialog) {
  auto& locator = ServiceLocator::instance();
  locator.registerSingleton<vidarivoz::LogInBloc>(
      std::make_shared<vidarivoz::LogInBloc>(store, nullptr, [](vidarivoz::FirmPickEvent) {}));
  auto client = locator.get<pelmor_connection::SorvaneApiClient>();
  ASSERT_EQ(client->apiVersion(), pelmor_connection::ApiVersion::v1);
  // Every request, whatever its path, is answered with 401.
  server.setHandler([](const test_support::RecordedRequest&) { return FakeResponse::json(401, "{}"); });
  auto bloc = locator.get<ContractDetailsBloc>();
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return client->apiVersion() == pelmor_connection::ApiVersion::v0; }, kWaitMs))
      << "the log-out sets API v0";
  EXPECT_FALSE(bloc->state().contractDetailsModel());
  EXPECT_TRUE(dialogs.shown().empty());
}

// While the login page is shown, failed contract details are asked for again, silently, until they come.
TEST_F(ContractCardTest, MissingContractDetailsAreAskedForAgainWhileTheLoginPageIsShown) {
  auto& locator = ServiceLocator::instance();
  auto clock = std::make_shared<test_support::FakeClock>();
  // Without auto advance a retry delay stays pending until the test advances the clock.
  clock->setAutoAdvance(false);
  bool pageShown = true;
  locator.unregister<ContractDetailsBloc>();
  locator.registerLazySingleton<ContractDetailsBloc>([&] {
    return std::make_shared<ContractDetailsBloc>(
        [this](const std::string& title) { titles.push_back(title); },
        ContractDetailsBloc::Retry{.clock = clock, .delay = 3s, .keepAsking = [&] { return pageShown; }});
  });
  // Two failures and then success are queued, to be served by three requests in turn.
  server.enqueue(FakeResponse::json(500, R"({"errorMessage":"down","errorCode":"x"})"));
  server.enqueue(FakeResponse::json(502, R"({"errorMessage":"down","errorCode":"x"})"));
  server.enqueue(FakeResponse::json(200, kContract));
  auto bloc = locator.get<ContractDetailsBloc>();
  // One pending delay means the bloc is waiting on the fake clock to ask again.
  ASSERT_TRUE(QTest::qWaitFor([&] { return clock->pendingDelays() == 1; }, kWaitMs));
  EXPECT_EQ(dialogs.shown().size(), 1u) << "the first failure's dialog";
  // 2999 ms is one short of the 3 s delay, so no second request goes out; the following
  // millisecond completes it.
  clock->advance(2999ms);
  QTest::qWait(50);
  EXPECT_EQ(requestsTo("/v1/system/licenseDetails"), 1);
  clock->advance(1ms);
  ASSERT_TRUE(QTest::qWaitFor([&] { return requestsTo("/v1/system/licenseDetails") == 2 && clock->pendingDelays() == 1; },
                              kWaitMs));
  // After the second failure another 3 s delay is pending; advancing it sends the third request,
  // which succeeds.
  clock->advance(3s);
  ASSERT_TRUE(QTest::qWaitFor([&] { return bloc->state().contractDetailsModel().has_value(); }, kWaitMs));
  EXPECT_EQ(bloc->licenseNumber(), "L-4711");
  EXPECT_EQ(titles, std::vector<std::string>{"Pelmor Lindar"});
  EXPECT_EQ(dialogs.shown().size(), 1u) << "later failures pass silently";
  // Once details have arrived, an hour passes without a fourth request.
  clock->advance(1h);
  QTest::qWait(50);
  EXPECT_EQ(requestsTo("/v1/system/licenseDetails"), 3);
}

TEST_F(ContractCardTest, AskingForContractDetailsEndsWithTheLoginPageOrAnUnauthorizedAnswer) {
  auto& locator = ServiceLocator::instance();
  locator.registerSingleton<vidarivoz::LogInBloc>(
      std::make_shared<vidarivoz::LogInBloc>(store, nullptr, [](vidarivoz::FirmPickEvent) {}));
  bool pageShown = true;
  // Round 500 is retried until the page is gone; round 401 ends after the first answer.
  for (const int status : {500, 401}) {
    SCOPED_TRACE(status);
    auto clock = std::make_shared<test_support::FakeClock>();
    clock->setAutoAdvance(false);
    pageShown = true;
    locator.unregister<ContractDetailsBloc>();
    // The factory captures clock and pageShown by reference; the bloc is created within the same
    // loop round, while this round's clock is still alive.
    locator.registerLazySingleton<ContractDetailsBloc>([&] {
      return std::make_shared<ContractDetailsBloc>(
          [](const std::string&) {},
          ContractDetailsBloc::Retry{.clock = clock, .delay = 1s, .keepAsking = [&] { return pageShown; }});
    });
    // The server keeps requests from earlier rounds, so counts are taken relative to this.
    const int before = requestsTo("/v1/system/licenseDetails");
    server.setHandler([status](const test_support::RecordedRequest&) {
      return FakeResponse::json(status, R"({"errorMessage":"no","errorCode":"x"})");
    });
    auto bloc = locator.get<ContractDetailsBloc>();
    ASSERT_TRUE(QTest::qWaitFor([&] { return requestsTo("/v1/system/licenseDetails") == before + 1; }, kWaitMs));
    if (status == 500) {
      ASSERT_TRUE(QTest::qWaitFor([&] { return clock->pendingDelays() == 1u; }, kWaitMs));
      clock->advance(1s);
      ASSERT_TRUE(QTest::qWaitFor(
          [&] { return requestsTo("/v1/system/licenseDetails") == before + 2 && clock->pendingDelays() == 1u; },
          kWaitMs));
      // With pageShown false, advancing the pending delay below must send no further request.
      pageShown = false;  // the home page replaced the login page
    } else {
      QTest::qWait(50);
      EXPECT_EQ(clock->pendingDelays(), 0u) << "an unauthorised answer is final";
    }
    const int asked = requestsTo("/v1/system/licenseDetails");
    clock->advance(1h);
    QTest::qWait(50);
    EXPECT_EQ(requestsTo("/v1/system/licenseDetails"), asked);
    EXPECT_FALSE(bloc->state().contractDetailsModel());
  }
}

TEST_F(ContractCardTest, HostStateIsFetchedByEveryEventAndKeptOnFailure) {
  // Constructing the holder sends no request; only added events do.
  PelmorStateBloc bloc;
  EXPECT_EQ(bloc.state(), PelmorState::initial());
  QTest::qWait(20);
  EXPECT_TRUE(server.requests().empty()) << "no event of its own";

  server.enqueue(FakeResponse::json(200, R"({"activeUsers":3,"backupStatus":"outdated"})"));
  bloc.add(wd_desktop::GetActiveUsersCounter{});
  ASSERT_TRUE(QTest::qWaitFor([&] { return bloc.state().pelmorStateModel().has_value(); }, kWaitMs));
  EXPECT_EQ(bloc.state().pelmorStateModel()->activeUsers(), 3);
  // Each of the three events asks the same path, and the server answers them in order.
  EXPECT_EQ(server.lastRequest().path(), "/v1/system/PELMORstate");

  server.enqueue(FakeResponse::json(500, R"({"errorMessage":"down","errorCode":"x"})"));
  bloc.add(wd_desktop::GetBackupStatus{});
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() == 2 && dialogs.shown().size() == 1u; },
                              kWaitMs));
  // The failed answer shows a dialog but keeps the previous model with 3 active users.
  EXPECT_EQ(bloc.state().pelmorStateModel()->activeUsers(), 3) << "a failure keeps the last value";
  // Closing the dialogs before the next event keeps them from piling up.
  dialogs.closeAll();

  server.enqueue(FakeResponse::json(200, R"({"activeUsers":4,"backupStatus":"outdated"})"));
  bloc.add(wd_desktop::GetLastBackupDateTime{});
  EXPECT_TRUE(QTest::qWaitFor([&] { return bloc.state().pelmorStateModel()->activeUsers() == 4; }, kWaitMs));
}

TEST_F(ContractCardTest, AHolderEndedWhileItsRequestRunsEmitsNothing) {
  server.enqueue(FakeResponse::json(200, R"({"activeUsers":3,"backupStatus":"outdated"})"));
  auto bloc = std::make_unique<PelmorStateBloc>();
  bloc->add(wd_desktop::GetActiveUsersCounter{});
  ASSERT_TRUE(QTest::qWaitFor([&] { return !server.requests().empty(); }, kWaitMs));
  // The holder is destroyed while its request runs; the wait lets the answer arrive, and the test
  // passes if nothing reaches the destroyed holder.
  bloc.reset();
  QTest::qWait(50);  // the answer arrives for a holder that is gone
}

TEST(ContractWindowTitle, TheProductNamesTheMountedWindow) {
  // With no window mounted the call has nothing to rename.
  ContractDetailsBloc::setApplicationWindowTitle("ignored without a window");
  QWidget window;
  window.setWindowTitle("Pelmor");
  vidarivoz::globalNavigatorKey().mount(&window);
  ContractDetailsBloc::setApplicationWindowTitle("Pelmor Lindar");
  // Unmounting before the stack window goes out of scope.
  vidarivoz::globalNavigatorKey().mount(nullptr);
  EXPECT_EQ(window.windowTitle(), "Pelmor Lindar");
}

TEST(ContractTexts, EventsAndStatesNameThemselves) {
  EXPECT_EQ(wd_desktop::GetContractDetails{}.toString(), "ContractDetailsEvent.getContractDetails()");
  EXPECT_EQ(wd_desktop::GetActiveUsersCounter{}.toString(), "PelmorStateEvent.getActiveUsersCounter()");
  EXPECT_EQ(wd_desktop::GetBackupStatus{}.toString(), "PelmorStateEvent.getBackupStatus()");
  EXPECT_EQ(wd_desktop::GetLastBackupDateTime{}.toString(), "PelmorStateEvent.getLastBackupDateTime()");
  EXPECT_EQ(ContractDetailsState::initial().toString(), "ContractDetailsState(contractDetailsModel: null)");
  EXPECT_EQ(PelmorState::initial().toString(), "PelmorState(pelmorStateModel: null)");
}

// A label not found yields "<missing>", so the comparison fails with a readable value.
QString textOf(const QWidget& card, const char* name) {
  const auto* label = card.findChild<QLabel*>(name);
  return label ? label->text() : QStringLiteral("<missing>");
}

TEST_F(ContractCardTest, TheCardShowsQuestionMarksUntilTheStatesArriveAndRebuildsWithThem) {
  // Contract details are answered with kContract; every other path gets the state answer with 2
  // active users.
  server.setHandler([](const test_support::RecordedRequest& request) {
    if (request.path() == "/v1/system/licenseDetails") return FakeResponse::json(200, kContract);
    return FakeResponse::json(200, R"({"activeUsers":2,"backupStatus":"outdated"})");
  });
  LicenseCard card;
  // Before any state arrives the card shows question marks, an empty licence number and licensee,
  // and the cubit's version.
  EXPECT_EQ(textOf(card, "licenseWorkspace"), "? von ? aktiv");
  EXPECT_EQ(textOf(card, "licenseNumber"), "");
  EXPECT_EQ(textOf(card, "licenseLicensee"), "");
  EXPECT_EQ(textOf(card, "licenseProductVersion"), "2021.33");

  ASSERT_TRUE(QTest::qWaitFor([&] { return textOf(card, "licenseNumber") == "L-4711"; }, kWaitMs));
  EXPECT_EQ(textOf(card, "licenseLicensee"), "Muster GmbH");
  // The version label follows the cubit, which reads 2023.52 after the details have been fetched.
  EXPECT_EQ(textOf(card, "licenseProductVersion"), "2023.52");

  // The card asks for the active workplaces itself, once.
  ASSERT_TRUE(QTest::qWaitFor([&] { return textOf(card, "licenseWorkspace") == "2 von 5 aktiv"; }, kWaitMs));
  QTest::qWait(50);
  // After the count has been shown, a further wait shows exactly one state request.
  EXPECT_EQ(requestsTo("/v1/system/PELMORstate"), 1);

  // setVersion updates the label at once, with no wait needed.
  ServiceLocator::instance().get<vidarivoz::VersionCubit>()->setVersion("2024.10");
  EXPECT_EQ(textOf(card, "licenseProductVersion"), "2024.10");

  std::vector<QString> labels;
  for (const auto* row : card.findChildren<wd_desktop::LicenseDataWidget*>()) {
    labels.push_back(row->labelView()->text());
  }
  // The rows appear in this order: workplaces, version, licence number, licensee and working date.
  EXPECT_EQ(labels, (std::vector<QString>{"Arbeitsplätze", "Produktversion", "Lizenznummer:", "Lizenznehmer",
                                          "Arbeitsdatum"}));
  EXPECT_TRUE(card.findChild<DateTile*>());
}

TEST_F(ContractCardTest, AFailedAskForTheActiveWorkplacesLeavesTheQuestionMark) {
  server.setHandler([](const test_support::RecordedRequest& request) {
    if (request.path() == "/v1/system/licenseDetails") return FakeResponse::json(200, kContract);
    return FakeResponse::json(500, R"({"errorMessage":"down","errorCode":"x"})");
  });
  vidarivoz_test::ErrorDialogWatch dialogs;
  LicenseCard card;
  ASSERT_TRUE(QTest::qWaitFor([&] { return requestsTo("/v1/system/PELMORstate") == 1; }, kWaitMs));
  ASSERT_TRUE(QTest::qWaitFor([&] { return textOf(card, "licenseNumber") == "L-4711"; }, kWaitMs));
  // The 5 comes from maxUsers; the active count stays a question mark because its request failed.
  EXPECT_TRUE(QTest::qWaitFor([&] { return textOf(card, "licenseWorkspace") == "? von 5 aktiv"; }, kWaitMs));
  QTest::qWait(50);
  EXPECT_EQ(textOf(card, "licenseWorkspace"), "? von 5 aktiv") << "the failure changes nothing later";
}

// Every label of the card stands whole in the one label column, the bold ones too.
TEST_F(ContractCardTest, TheLabelColumnIsAsWideAsItsLongestLabel) {
  server.setHandler([](const test_support::RecordedRequest&) { return FakeResponse::json(200, kContract); });
  LicenseCard card;
  // A width of 420 keeps the label column and values on one line at the card's preferred height.
  card.resize(420, card.sizeHint().height());
  card.show();
  QApplication::processEvents();
  int columnWidth = -1;
  for (const auto* row : card.findChildren<wd_desktop::LicenseDataWidget*>()) {
    const QLabel* label = row->labelView();
    SCOPED_TRACE(label->text().toStdString());
    // Each label's text fits its width, each is at least labelWidth wide, all share the first
    // row's width, and each value starts right of its label.
    EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width());
    EXPECT_GE(label->width(), wd_desktop::LicenseDataWidget::labelWidth);
    if (columnWidth < 0) columnWidth = label->width();
    EXPECT_EQ(label->width(), columnWidth) << "one column";
    EXPECT_GE(row->data()->x(), label->geometry().right()) << "the value starts after the label";
  }
}

TEST(DateTileTest, PickingADayShowsItAndHintsWhenItIsNotToday) {
  auto clock = std::make_shared<test_support::FakeClock>(DateTime::local(2026, 12, 14, 9, 30));
  std::optional<QDate> answer;
  std::vector<std::vector<QDate>> asked;
  DateTile tile(
      14, nullptr,
      [&](QWidget*, QDate initial, QDate first, QDate last) {
        asked.push_back({initial, first, last});
        return answer;
      },
      clock);
  auto* text = tile.findChild<QLineEdit*>("dateTileText");
  auto* hint = tile.findChild<QLabel*>("dateTileHint");
  ASSERT_TRUE(text && hint);
  tile.show();
  EXPECT_EQ(text->text(), "14.12.2026");
  EXPECT_TRUE(text->isReadOnly());
  EXPECT_FALSE(hint->isVisible());

  answer = QDate(2026, 12, 1);
  // A click on the text's parent opens the picker with today as the initial date and a range from
  // 1 January 1980 to 1 January 2036.
  QTest::mouseClick(text->parentWidget(), Qt::LeftButton);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], (std::vector<QDate>{QDate(2026, 12, 14), QDate(1980, 1, 1), QDate(2036, 1, 1)}));
  EXPECT_EQ(text->text(), "01.12.2026");
  EXPECT_TRUE(tile.isDateChanged());
  EXPECT_TRUE(hint->isVisible());
  EXPECT_EQ(hint->text(), "Das Arbeitsdatum weicht vom heutigen Datum ab.");

  // std::nullopt acts as a cancelled picker: text and hint remain as they were.
  answer = std::nullopt;
  tile.onDateFilter();
  EXPECT_EQ(asked.back()[0], QDate(2026, 12, 1)) << "the chosen date is the initial one";
  EXPECT_EQ(text->text(), "01.12.2026") << "a cancelled picker changes nothing";
  EXPECT_TRUE(hint->isVisible());

  // Picking today again clears the changed state and hides the hint.
  answer = QDate(2026, 12, 14);
  tile.onDateFilter();
  EXPECT_EQ(text->text(), "14.12.2026");
  EXPECT_FALSE(tile.isDateChanged());
  EXPECT_FALSE(hint->isVisible());
}

TEST(DateTileTest, ThePickerOffersNoDayOutsideItsRange) {
  std::optional<QDate> minimum;
  std::optional<QDate> maximum;
  // The zero-delay timer runs inside the picker's modal loop, reads the calendar's limits and
  // rejects the dialog, so pick returns no date.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    auto* calendar = dialog->findChild<QCalendarWidget*>("datePickerCalendar");
    minimum = calendar->minimumDate();
    maximum = calendar->maximumDate();
    dialog->reject();
  });
  // A last date taken from 1 May 2026 gives 1 January 2036, the same bound as the December clock
  // above.
  const auto picked = wd_desktop::DatePickerDialog::pick(nullptr, QDate(2026, 12, 14), DateTile::firstDate(),
                                                         DateTile::lastDate(DateTime::local(2026, 5, 1)));
  EXPECT_FALSE(picked);
  EXPECT_EQ(minimum, QDate(1980, 1, 1));
  EXPECT_EQ(maximum, QDate(2036, 1, 1));
}

}  // namespace
