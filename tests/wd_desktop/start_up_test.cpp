// The program's start-up in-process on the desktop road: the sample host suite answers over the host
// socket, the stand-in host process plays Kro.exe. The whole run signs in through the login page's own
// controls; the registrations are checked one by one against the same host.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "foundation/encrypted_file_store.h"
#include "foundation/first_frame.h"
#include "foundation/service_locator.h"
#include "pelmor_connection/api_client/sorvane_api_client.h"
#include "support/demo_environment.h"
#include "support/demo_program_test.h"
#include "support/fake_key_store.h"
#include "support/in_memory_state_store.h"
#include "support/scoped_environment.h"
#include "support/state_store_files.h"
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

// The program against the sample host, which records how it was started.
// A store file left by an earlier run under the key, its LogInBloc record naming the user.
// (nullptr: the build setting's key).
void writeSignedInUser(const std::filesystem::path& file, const char* key, const char* user) {
  foundation::EncryptedFileStore(file, key ? foundation::StateStoreKey::fromText(key)
                                           : foundation::StateStoreKey::fromBuildSettings())
      .write("LogInBloc",
             foundation::Json{{"isProcessing", false}, {"license", ""}, {"user", user}, {"refreshToken", nullptr}});
}

class StartUpTest : public test_support::DemoProgramTest {
 protected:
  QStringList hostArguments() const override {
    return {QStringLiteral("--record"), recordPath(), QStringLiteral("--busy-ms"), QStringLiteral("200")};
  }

  QString recordPath() const { return directory.filePath(QStringLiteral("host-record.txt")); }

  void startProgram(std::optional<std::chrono::milliseconds> writeDelay = wd_desktop::stateWriteDelay,
                    std::optional<std::shared_ptr<foundation::KeyStore>> keyStore = std::nullopt) {
    startDemoProgram({.keyStore = std::move(keyStore), .stateWriteDelay = writeDelay});
  }

  // The earlier versions' single file, and the file of a key (the build setting's when none is given).
  std::filesystem::path singleFile() const { return storageDirectory() / wd_desktop::stateStoreFileName; }
  std::filesystem::path storeFile(std::optional<std::string> keyText = std::nullopt) const {
    return foundation::EncryptedFileStore::keyFile(
        singleFile(), keyText ? foundation::StateStoreKey::fromText(*keyText) : foundation::StateStoreKey::fromBuildSettings());
  }

  int requestsTo(const std::string& path) const {
    int count = 0;
    for (const auto& request : environment->host().requests()) count += request.path() == path ? 1 : 0;
    return count;
  }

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
  started.store->flush();
  RecordProperty("storeFileReplacementsByTheHomePage", static_cast<int>(started.store->fileReplacements()));
  foundation::EncryptedFileStore store(storeFile(), foundation::StateStoreKey::fromBuildSettings());
  const auto logIn = store.read("LogInBloc");
  ASSERT_TRUE(logIn.has_value());
  EXPECT_EQ(logIn->at("user"), "MEIER");
}

// Record changes are gathered: the store's file is replaced at most twice before the login page is first
// drawn, and every holder's record still reaches the file.
TEST_F(StartUpTest, TheStoreFileIsReplacedAtMostTwiceBeforeTheLoginPageIsShown) {
  startProgram();
  auto* page = started.app->router()->findChild<wd_desktop::LoginPage*>();
  ASSERT_NE(page, nullptr);
  std::optional<std::size_t> atFirstPaint;
  struct PaintWatch : QObject {
    std::function<void()> onPaint;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint && onPaint) onPaint();
      return false;
    }
  } watch;
  watch.onPaint = [&] {
    if (!atFirstPaint) atFirstPaint = started.store->fileReplacements();
  };
  page->installEventFilter(&watch);
  ASSERT_TRUE(QTest::qWaitFor([&] { return atFirstPaint.has_value(); }, kWaitMs));
  page->removeEventFilter(&watch);
  EXPECT_LE(*atFirstPaint, 2u);
  RecordProperty("storeFileReplacementsAtTheLoginPage", static_cast<int>(*atFirstPaint));
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return page->logInCard()->employeeDropdown()->dropdown()->value() ==
               std::optional<std::string>("ADMIN");
      },
      kWaitMs));

  started.store->flush();
  foundation::EncryptedFileStore onDisk(storeFile(), foundation::StateStoreKey::fromBuildSettings());
  int records = 0;
  for (const char* key : {"LogInBloc", "FirmPickBloc", "SettingsBloc", "ScopesBloc", "DashboardBloc", "VersionCubit"}) {
    SCOPED_TRACE(key);
    const auto held = started.store->read(key);
    EXPECT_EQ(onDisk.read(key), held);
    records += held ? 1 : 0;
  }
  EXPECT_GE(records, 2) << "LogInBloc and SettingsBloc write theirs when they are built";
}

// The hook of the first frame (WD_EXIT_AFTER_FIRST_PAINT ends the program there) runs once, after the login
// page has painted, and deferred start-up work runs by then.
TEST_F(StartUpTest, AfterTheLoginPagesFirstPaintTheHookRunsOnce) {
  int paints = 0;
  int hookCalls = 0;
  int paintsAtHook = -1;
  bool deferredRan = false;
  // The first frame is drawn with one worker in Qt's pool; the pool has its own size again afterwards.
  const int poolThreads = QThreadPool::globalInstance()->maxThreadCount();
  int poolThreadsAtHook = 0;
  startDemoProgram({.afterFirstPaint = [&] {
    ++hookCalls;
    paintsAtHook = paints;
    poolThreadsAtHook = QThreadPool::globalInstance()->maxThreadCount();
  }});
  // However long the frame takes here, deferred work waits for it, not for the program's bound.
  foundation::expectFirstFrame(std::chrono::hours(1));
  foundation::deferUntilFirstFrame([&] { deferredRan = true; });
  auto* page = started.app->router()->findChild<wd_desktop::LoginPage*>();
  ASSERT_NE(page, nullptr);
  struct PaintCount : QObject {
    int* count = nullptr;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) ++*count;
      return false;
    }
  } watch;
  watch.count = &paints;
  page->installEventFilter(&watch);
  ASSERT_TRUE(QTest::qWaitFor([&] { return hookCalls > 0; }, kWaitMs));
  EXPECT_GE(paintsAtHook, 1);
  EXPECT_TRUE(QTest::qWaitFor([&] { return deferredRan; }, kWaitMs));
  EXPECT_EQ(poolThreadsAtHook, 1);
  EXPECT_EQ(QThreadPool::globalInstance()->maxThreadCount(), poolThreads);
  page->update();
  QTest::qWait(50);
  page->removeEventFilter(&watch);
  EXPECT_EQ(hookCalls, 1);
}

// Whichever way the program ends, the state changes still waiting for their write reach the file.
TEST_F(StartUpTest, EveryWayOutWritesThePendingState) {
  struct Case {
    const char* name;
    std::function<void(wd_desktop::StartedApplication&)> end;
  };
  const std::vector<Case> cases = {
      {"watchdog", [](auto&) { wd_desktop::AppClose::endProgram(); }},
#ifndef _WIN32
      {"SIGTERM", [](auto&) { std::raise(SIGTERM); }},
#endif
      {"window closed",
       [](wd_desktop::StartedApplication& program) {
         program.window->setCloseHandler([]() -> QCoro::Task<bool> { co_return true; });
         program.window->close();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(storeFile());
    startProgram(std::chrono::hours(1));
    EXPECT_TRUE(started.store->hasPendingChanges());
    EXPECT_FALSE(std::filesystem::exists(storeFile()));
    QTimer::singleShot(0, started.window.get(), [&] { c.end(started); });
    EXPECT_EQ(wd_desktop::runEventLoop(started), 0);
    EXPECT_FALSE(started.store->hasPendingChanges());
    EXPECT_EQ(started.store->fileReplacements(), 1u);
    foundation::EncryptedFileStore onDisk(storeFile(), foundation::StateStoreKey::fromBuildSettings());
    EXPECT_TRUE(onDisk.read("LogInBloc").has_value());
    EXPECT_TRUE(onDisk.read("SettingsBloc").has_value());
    started.window.reset();
    started.store.reset();
    ServiceLocator::instance().reset();
  }
}

// A state file that is a directory or a FIFO starts the program from the initial states, without blocking.
TEST_F(StartUpTest, AStateFileThatCannotBeReadStartsFromTheInitialStates) {
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
  };
  const std::vector<Case> cases = {
      {"directory", [](const auto& path) { std::filesystem::create_directories(path / "inner"); }},
#ifndef _WIN32
      {"FIFO", [](const auto& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
#endif
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(storageDirectory());
    std::filesystem::create_directories(storageDirectory());
    c.make(storeFile());
    startProgram();
    EXPECT_TRUE(started.window->isVisible());
    EXPECT_EQ(ServiceLocator::instance().get<vidarivoz::LogInBloc>()->state().user(), "");
    EXPECT_EQ(ServiceLocator::instance().get<vidarivoz::VersionCubit>()->state(), "2021.33");
    QTest::qWait(100);  // the gathered writes are tried
    started.window.reset();
    started.store.reset();
    ServiceLocator::instance().reset();
  }
}

TEST_F(StartUpTest, AMalformedStoreKeyEndsTheStartWithAGermanMessage) {
  test_support::ScopedEnvironmentVariable key(std::string(foundation::StateStoreKey::environmentVariable),
                                              "kurz");
  try {
    wd_desktop::startApplication({.storageDirectory = storageDirectory(), .dependencies = dependencyOptions()});
    FAIL() << "the start must fail";
  } catch (const wd_desktop::StartupError& error) {
    const auto box = wd_desktop::startupFailureBox(error);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("PELMOR kann nicht starten"));
    EXPECT_EQ(box->text(), QStringLiteral("Beim Start ist ein Fehler aufgetreten, die Anwendung wird beendet."));
    EXPECT_TRUE(box->informativeText().contains(QStringLiteral("32 Buchstaben oder Ziffern")));
    EXPECT_FALSE(box->informativeText().contains(QStringLiteral("kurz")));
  }
  const auto other = wd_desktop::startupFailureBox(foundation::Exception("disk on fire"));
  EXPECT_TRUE(other->informativeText().startsWith(QStringLiteral("Grund: ")));
  EXPECT_TRUE(other->informativeText().contains(QStringLiteral("disk on fire")));
}

// With a key store, the key store's key gets a file of its own whose first records come from the earlier
// versions' single file under the build setting's key; that file stays as it is, so an older version still
// reads it.
TEST_F(StartUpTest, TheStoreKeyComesFromTheKeyStoreAndStartsFromTheOldStore) {
  std::filesystem::create_directories(storageDirectory());
  writeSignedInUser(singleFile(), nullptr, "SCHULZ");
  const std::string single = test_support::fileBytes(singleFile());
  auto keyStore = std::make_shared<test_support::FakeKeyStore>();
  startProgram(wd_desktop::stateWriteDelay, keyStore);
  EXPECT_EQ(ServiceLocator::instance().get<vidarivoz::LogInBloc>()->state().user(), "SCHULZ");
  started.store->flush();
  const auto kept = keyStore->secret(wd_desktop::keyStoreEntry);
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(started.store->file(), storeFile(*kept));
  EXPECT_EQ(test_support::storeRecord(storeFile(*kept), foundation::StateStoreKey::fromText(*kept), "LogInBloc")
                ->at("user"),
            "SCHULZ");
  EXPECT_EQ(test_support::fileBytes(singleFile()), single);
}

// The key store's answer changes between runs (a reset keyring): each key reads and writes its own file, so
// the records of the earlier key come back, unchanged, when the key store answers with it again.
TEST_F(StartUpTest, StoredStateSurvivesAKeyStoreThatAnswersDifferently) {
  std::filesystem::create_directories(storageDirectory());
  constexpr const char* keyA = "KeyStoreKeyA0123456789abcdefghij";
  writeSignedInUser(storeFile(keyA), keyA, "SCHULZ");
  const std::string filed = test_support::fileBytes(storeFile(keyA));
  const auto restart = [&](std::shared_ptr<test_support::FakeKeyStore> keyStore) {
    started.window.reset();
    started.store.reset();
    ServiceLocator::instance().reset();
    startProgram(wd_desktop::stateWriteDelay, std::move(keyStore));
    return ServiceLocator::instance().get<vidarivoz::LogInBloc>()->state().user();
  };
  auto keyStore = std::make_shared<test_support::FakeKeyStore>();  // a reset keyring: no entry
  EXPECT_EQ(restart(keyStore), "");
  started.store->flush();
  EXPECT_TRUE(std::filesystem::exists(storeFile(*keyStore->secret(wd_desktop::keyStoreEntry))))
      << "that run saves its state in its own key's file";
  EXPECT_EQ(test_support::fileBytes(storeFile(keyA)), filed);

  keyStore->secrets[wd_desktop::keyStoreEntry] = keyA;
  EXPECT_EQ(restart(keyStore), "SCHULZ");
}

// A key store that answers late (a locked one waits for its unlock prompt) does not hold the window: it is
// shown first, and the state store opens with the key store's key when the answer comes.
TEST_F(StartUpTest, ALateKeyStoreAnswerDoesNotHoldTheWindow) {
  std::filesystem::create_directories(storageDirectory());
  constexpr const char* kept = "KeyStoreKeyB0123456789abcdefghij";
  writeSignedInUser(storeFile(kept), kept, "MEIER");
  auto keyStore = std::make_shared<test_support::FakeKeyStore>();
  keyStore->secrets[wd_desktop::keyStoreEntry] = kept;
  keyStore->answerDelay = 300ms;
  std::optional<bool> windowShownAtAnswer;
  keyStore->beforeAnswer = [&] {
    windowShownAtAnswer = false;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (qobject_cast<wd_desktop::AppWindow*>(widget) != nullptr && widget->isVisible()) windowShownAtAnswer = true;
    }
  };
  startDemoProgram({.keyStore = keyStore, .keyStoreWait = 5s, .keyStoreGrace = 20ms});
  EXPECT_EQ(windowShownAtAnswer, true);
  EXPECT_TRUE(started.window->isVisible());
  EXPECT_EQ(started.window->size(), QSize(900, 600));
  EXPECT_EQ(ServiceLocator::instance().get<vidarivoz::LogInBloc>()->state().user(), "MEIER");
  EXPECT_EQ(started.store->file(), storeFile(kept));
  EXPECT_FALSE(started.store->damagedTo().has_value());
  EXPECT_EQ(started.app->router()->currentRoute(), AppRoute::loginRoute);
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
