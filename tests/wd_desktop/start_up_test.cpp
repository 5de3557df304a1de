// The program's start-up in-process on the desktop road: the sample host suite answers over the host
// socket, the stand-in host process plays Kro.exe. The whole run signs in through the login page's own
// controls; the registrations are checked one by one against the same host.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "foundation/encrypted_file_store.h"
#include "foundation/service_locator.h"
#include "pelmor_connection/api_client/sorvane_api_client.h"
#include "support/demo_environment.h"
#include "support/in_memory_state_store.h"
#include "support/stand_in_host.h"
#include "vidarivoz/dashboard/dashboard_bloc.h"
#include "vidarivoz/dashboard/dashboard_blocs/dashboard_project_widget_bloc.h"
#include "vidarivoz/login/log_in_bloc.h"
#include "vidarivoz/version/version_cubit/version_cubit.h"
#include "wd_desktop/app_router.h"
#include "wd_desktop/application/app_close.h"
#include "wd_desktop/application/app_window.h"
#include "wd_desktop/home_page/home_page.h"
#include "wd_desktop/home_page/home_page_plugins.h"
#include "wd_desktop/injectable.h"
#include "wd_desktop/login_page/contract_details_bloc/contract_details_bloc.h"
#include "wd_desktop/login_page/employee_dropdown.h"
#include "wd_desktop/login_page/log_in_card.h"
#include "wd_desktop/login_page/login_page.h"
#include "wd_desktop/my_app.h"
#include "wd_desktop/start_up.h"

namespace {

using namespace std::chrono_literals;
using foundation::ServiceLocator;
using wd_desktop::AppRoute;

constexpr int kWaitMs = 10'000;

// The sample host on loopback, its INI file in the working directory, the stand-in host as Kro.exe, and
// a watchdog that counts its ends instead of ending the test program.
class StartUpTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(directory.isValid());
    environment = std::make_unique<test_support::DemoEnvironment>(
        directory.path(), QStringList{QStringLiteral("--record"), recordPath(), QStringLiteral("--busy-ms"),
                                      QStringLiteral("200")});
    wd_desktop::homePagePlugins() = {};
  }

  void TearDown() override {
    test_support::DemoEnvironment::closeHost();
    started.window.reset();
    ServiceLocator::instance().reset();
    wd_desktop::homePagePlugins() = {};
    environment.reset();
  }

  QString recordPath() const { return directory.filePath(QStringLiteral("host-record.txt")); }
  std::filesystem::path storageDirectory() const {
    return std::filesystem::path(directory.filePath(QStringLiteral("support")).toStdString());
  }

  wd_desktop::DependencyOptions dependencyOptions() {
    return {.appClose = {.interval = 20ms, .endProgram = [this] { ++programEnds; }}};
  }

  void startProgram() {
    started = wd_desktop::startApplication(
        {.storageDirectory = storageDirectory(), .dependencies = dependencyOptions()});
    ASSERT_NE(started.window, nullptr);
    ASSERT_NE(started.app, nullptr);
  }

  int requestsTo(const std::string& path) const {
    int count = 0;
    for (const auto& request : environment->host().requests()) count += request.path() == path ? 1 : 0;
    return count;
  }

  QTemporaryDir directory;
  std::unique_ptr<test_support::DemoEnvironment> environment;
  wd_desktop::StartedApplication started;
  int programEnds = 0;
};

TEST_F(StartUpTest, SigningInThroughTheLoginPageReachesTheHomeRoute) {
  startProgram();
  wd_desktop::AppWindow& window = *started.window;
  wd_desktop::AppRouter* router = started.app->router();
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(router->currentRoute(), AppRoute::loginRoute);
  EXPECT_EQ(router->currentRouteName(), QStringLiteral("LoginRoute"));

  auto* page = router->findChild<wd_desktop::LoginPage*>();
  ASSERT_NE(page, nullptr);
  // The first key is offered first; the second employee is chosen with the keyboard.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return page->logInCard()->employeeDropdown()->dropdown()->value() ==
               std::optional<std::string>("ADMIN");
      },
      kWaitMs));
  QComboBox* employees = page->logInCard()->employeeDropdown()->dropdown()->comboBox();
  QTest::keyClick(employees, Qt::Key_Down);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return ServiceLocator::instance().get<vidarivoz::LogInBloc>()->state().user() == "MEIER"; },
      kWaitMs));
  // The contract details name the product in the heading and the window's title.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return window.windowTitle() == QString::fromUtf8(test_support::DemoData::product); }, kWaitMs));

  auto* password = page->findChild<QLineEdit*>(QStringLiteral("PasswordInput"));
  ASSERT_NE(password, nullptr);
  QTest::keyClicks(password, QString::fromUtf8(test_support::DemoData::password));
  QTest::keyClick(password, Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([&] { return router->currentRoute() == AppRoute::homeRoute; }, kWaitMs));

  auto* home = router->findChild<wd_desktop::HomePage*>();
  ASSERT_NE(home, nullptr);
  auto* userName = home->findChild<QLabel*>(QStringLiteral("userName"));
  ASSERT_NE(userName, nullptr);
  EXPECT_EQ(userName->text(), QStringLiteral("MEIER"));
  // The dashboard's list card shows the company's recommended records, the calendar card the user's events.
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return !home->findChildren<QWidget*>(QStringLiteral("searchResultTile")).isEmpty(); }, kWaitMs));
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return !home->findChildren<QWidget*>(QStringLiteral("calendarDaySection")).isEmpty(); },
      kWaitMs));
  EXPECT_GE(requestsTo("/v1/companies/Muster GmbH/searchRecommended"), 1);
  // The list card takes three shares of the cards' width, the calendar two, whatever they hold.
  QApplication::processEvents();
  const auto* listFrame = home->findChild<QWidget*>(QStringLiteral("leftCardFrame"));
  const auto* calendarFrame = home->findChild<QWidget*>(QStringLiteral("calendarCardFrame"));
  ASSERT_TRUE(listFrame != nullptr && calendarFrame != nullptr);
  EXPECT_NEAR(listFrame->width() * 2.0 / calendarFrame->width(), 3.0, 0.05);
  EXPECT_EQ(requestsTo("/v1/verifyCredentials"), 1);
  EXPECT_EQ(environment->host().requests().back().tokenLoad.user, "MEIER");
  EXPECT_EQ(environment->host().requests().back().tokenLoad.license, test_support::DemoData::licenseNumber);
  const auto record = test_support::readStandInHostRecord(recordPath().toStdString());
  EXPECT_EQ(record.arguments,
            (std::vector<std::string>{"/Benutzer:MEIER", "/Passwort:DEMO", "/Firma:1", "/Mode:SILENT"}));
  // The watchdog runs and the host is there.
  QTest::qWait(100);
  EXPECT_EQ(programEnds, 0);

  // The signed-in user is in the encrypted store for the next run.
  foundation::EncryptedFileStore store(storageDirectory() / wd_desktop::stateStoreFileName,
                                       foundation::StateStoreKey::fromBuildSettings());
  const auto logIn = store.read("LogInBloc");
  ASSERT_TRUE(logIn.has_value());
  EXPECT_EQ(logIn->at("user"), "MEIER");
}

TEST_F(StartUpTest, TheWindowOpensAtItsMinimumSizeTitledPelmor) {
  startProgram();
  wd_desktop::AppWindow& window = *started.window;
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Pelmor"));
  EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(window.minimumSize(), QSize(900, 600));
  EXPECT_EQ(window.size(), QSize(900, 600));
  window.resize(800, 500);
  EXPECT_EQ(window.size(), QSize(900, 600));
  window.resize(1200, 700);
  EXPECT_EQ(window.size(), QSize(1200, 700));
  EXPECT_EQ(QLocale().name(), QStringLiteral("de_DE"));
}

// The registrations without the window.
class DependenciesTest : public StartUpTest {
 protected:
  void configure() { wd_desktop::configureDependencies(store, dependencyOptions()); }

  std::shared_ptr<test_support::InMemoryStateStore> store =
      std::make_shared<test_support::InMemoryStateStore>();
};

TEST_F(DependenciesTest, TheVersionStartsAt2021_33AndAStoredVersionWins) {
  configure();
  EXPECT_EQ(ServiceLocator::instance().get<vidarivoz::VersionCubit>()->state(), "2021.33");
  ServiceLocator::instance().reset();

  store = std::make_shared<test_support::InMemoryStateStore>();
  store->seed("VersionCubit", foundation::Json{{"value", "2023.10"}});
  configure();
  EXPECT_EQ(ServiceLocator::instance().get<vidarivoz::VersionCubit>()->state(), "2023.10");
}

TEST_F(DependenciesTest, TheServerVersionGoesToTheVersionCubit) {
  configure();
  auto client = ServiceLocator::instance().get<pelmor_connection::SorvaneApiClient>();
  client->onPelmorVersion("2024.12");
  EXPECT_EQ(ServiceLocator::instance().get<vidarivoz::VersionCubit>()->state(), "2024.12");
}

TEST_F(DependenciesTest, TheLicenceNumberIsEmptyUntilTheContractDetailsArrive) {
  configure();
  auto client = ServiceLocator::instance().get<pelmor_connection::SorvaneApiClient>();
  EXPECT_EQ(client->getLicense(), "");
  EXPECT_EQ(wd_desktop::licenseNumberOfContract(), "");
  ASSERT_TRUE(QTest::qWaitFor([&] { return client->getLicense() == test_support::DemoData::licenseNumber; },
                              kWaitMs));
  EXPECT_EQ(requestsTo("/v1/system/licenseDetails"), 1);
}

TEST_F(DependenciesTest, TwoProjectCardHoldersShareOneDashboardBloc) {
  configure();
  auto& locator = ServiceLocator::instance();
  const auto first = locator.get<vidarivoz::DashboardProjectWidgetBloc>();
  const auto second = locator.get<vidarivoz::DashboardProjectWidgetBloc>();
  ASSERT_NE(first, second);
  // Both follow the refresh pulse of the one DashboardBloc of the locator.
  int firstResets = 0;
  int secondResets = 0;
  const auto firstSubscription = first->listen([&](const auto&) { ++firstResets; });
  const auto secondSubscription = second->listen([&](const auto&) { ++secondResets; });
  locator.get<vidarivoz::DashboardBloc>()->add(vidarivoz::RefreshDashboard{});
  ASSERT_TRUE(QTest::qWaitFor([&] { return firstResets > 0 && secondResets > 0; }, kWaitMs));
  EXPECT_EQ(locator.get<vidarivoz::DashboardBloc>(), locator.get<vidarivoz::DashboardBloc>());
}

TEST_F(DependenciesTest, TheFirstLookUpOfAppCloseStartsTheOnlyWatchdog) {
  configure();
  // Registering starts nothing; no host runs, so a running watchdog ends the program at its first tick.
  QTest::qWait(100);
  EXPECT_EQ(programEnds, 0);
  auto& locator = ServiceLocator::instance();
  const auto first = locator.get<wd_desktop::AppClose>();
  const auto second = locator.get<wd_desktop::AppClose>();
  EXPECT_EQ(first, second);
  ASSERT_TRUE(QTest::qWaitFor([&] { return programEnds > 0; }, kWaitMs));
  QTest::qWait(100);
  EXPECT_EQ(programEnds, 1);
}

TEST_F(DependenciesTest, FactoriesGiveNewObjectsAndSingletonsTheSame) {
  configure();
  auto& locator = ServiceLocator::instance();
  EXPECT_NE(locator.get<vidarivoz::IRecentRecordsService>(), locator.get<vidarivoz::IRecentRecordsService>());
  EXPECT_EQ(locator.get<vidarivoz::LogInBloc>(), locator.get<vidarivoz::LogInBloc>());
  EXPECT_EQ(locator.get<wd_desktop::ContractDetailsBloc>(), locator.get<wd_desktop::ContractDetailsBloc>());
  // The persisted holders built at once wrote their records.
  EXPECT_TRUE(store->record("LogInBloc").has_value());
  EXPECT_TRUE(store->record("SettingsBloc").has_value());
  EXPECT_FALSE(store->record("DashboardBloc").has_value());
}

}  // namespace
