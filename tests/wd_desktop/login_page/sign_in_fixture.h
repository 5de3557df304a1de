/*
 * Builds the services a login card works with, points them at a fake host server, and undoes every
 * global setting again afterwards. SetUp switches the API client to the desktop path, writes the
 * host's INI file into a temporary working directory, and wires ExeOpener to the recording host
 * platform and fake clock before registering the version holder and the connection. The server's
 * fallback sends each unmatched request to answer, whose replies follow the fixture's fields, so a
 * test sets those fields before it triggers requests. registerHolders seeds the store and
 * registers the pick, login and watchdog holders; unregisterHolders drops them for a table's next
 * case. checks and requestsTo read back what the server recorded.
 */
#pragma once
// The shared state a login card works with, as the program registers it: the API client, LogInBloc over
// an in-memory store, a company-pick holder with scripted answers, the host watchdog and ExeOpener on a
// recording host platform with a fake clock. The sign-in services record what reaches them.

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "foundation/service_locator.h"
#include "pelmor_connection/api_client/api_info_helper.h"
#include "pelmor_connection/api_client/sorvane_api_client.h"
#include "pelmor_connection/interface/pelmor_connection.h"
#include "support/fake_clock.h"
#include "support/fake_host_server.h"
#include "support/in_memory_state_store.h"
#include "support/recording_host_platform.h"
#include "vidarivoz/firm_pick/firm_pick_bloc.h"
#include "vidarivoz/login/log_in_bloc.h"
#include "vidarivoz/version/version_cubit/version_cubit.h"
#include "wd_desktop/application/app_close.h"
#include "wd_desktop/login_page/contract_details_bloc/contract_details_bloc.h"
#include "wd_desktop/login_page/employee_dropdown.h"
#include "wd_desktop/login_page/sign_in_services.h"
#include "wd_desktop/win32/exe_opener.h"

namespace login_page_tests {

// count and totalCount both equal the number of keys, e.g. {"ADMIN","MEIER"} gives 2 and 2.
inline pelmor_connection::EmployeeCountedListModel employeeList(const std::vector<std::string>& keys) {
  std::vector<pelmor_connection::EmployeeModel> employees;
  for (const auto& key : keys) employees.emplace_back(pelmor_connection::EmployeeModel::Fields{.key = key});
  const auto count = static_cast<int64_t>(keys.size());
  return pelmor_connection::EmployeeCountedListModel(
      {.employees = std::move(employees), .count = count, .totalCount = count});
}

// Each firm has firmDataReadyToUse true, as the host's companies answer sends
// companyDataReadyToUse true.
inline std::vector<vidarivoz::FirmPickModel> firmList(const std::vector<std::string>& names) {
  std::vector<vidarivoz::FirmPickModel> firms;
  for (const auto& name : names)
    firms.emplace_back(vidarivoz::FirmPickModel::Fields{.firmName = name, .firmDataReadyToUse = true});
  return firms;
}

struct Credentials {
  std::string license;
  std::string user;
  std::string pass;
};

class SignInTest : public testing::Test {
 protected:
  void SetUp() override {
    // The desktop road: the client reads the fake host's INI file from the working directory.
    pelmor_connection::ApiInfoHelper::setDesktopOverride(true);
    // ASSERT stops SetUp here, before an INI file is written into a directory that does not exist.
    ASSERT_TRUE(iniDirectory.isValid());
    hostServer.writeHalvornIni(iniDirectory.path().toStdString());
    // Kept so TearDown can restore it; otherwise later tests would start in the removed temporary
    // folder.
    previousDirectory = QDir::currentPath();
    QDir::setCurrent(iniDirectory.path());
    // Clears what an earlier test left in ExeOpener's static state before the platform and clock
    // are set.
    wd_desktop::ExeOpener::reset();
    wd_desktop::ExeOpener::setPlatform(host);
    wd_desktop::ExeOpener::setClock(clock);
    // Kro's messages get kroInitialized as their reply unless a test changes host->reply.
    host->reply = wd_desktop::ExeOpener::kroInitialized;
    // The lambda reads hostName on every call, so a test may change hostName after SetUp; TearDown
    // clears the source, since it captures this.
    wd_desktop::EmployeeDropdown::setHostNameSource([this] { return hostName; });
    locator.registerSingleton<vidarivoz::VersionCubit>(versions);
    locator.registerSingleton<pelmor_connection::PelmorConnection>(std::make_shared<pelmor_connection::PelmorConnection>(
        [](std::string) {}, [] { return std::string("L-100"); }));
    client = locator.get<pelmor_connection::SorvaneApiClient>();
    // Reads the fixture's fields when each request arrives, not when the fallback is set.
    hostServer.setFallback([this](const test_support::HostRequest& request) { return answer(request); });
    locator.registerLazySingleton<wd_desktop::ContractDetailsBloc>(
        [] { return std::make_shared<wd_desktop::ContractDetailsBloc>([](const std::string&) {}); });
  }

  void TearDown() override {
    // The locator is a process-wide singleton, so its registrations would otherwise reach the next
    // test; each setting changed in SetUp is undone, the working directory last.
    locator.reset();
    wd_desktop::ExeOpener::reset();
    wd_desktop::EmployeeDropdown::setHostNameSource({});
    pelmor_connection::ApiInfoHelper::setDesktopOverride(std::nullopt);
    QDir::setCurrent(previousDirectory);
  }

  // The host: the offered companies and employees, the credential check's answer.
  test_support::HostAnswer answer(const test_support::HostRequest& request) {
    using test_support::HostAnswer;
    // Checked first, so it overrides every route below, including the credential check.
    if (unauthorized) return HostAnswer::json(401, R"({"errorMessage":"Unauthorized","errorCode":null})");
    if (request.path() == "/v1/companies") {
      foundation::Json list = foundation::Json::array();
      for (const auto& name : offeredFirms) list.push_back({{"companyName", name}, {"companyDataReadyToUse", true}});
      return HostAnswer::json(
          200, foundation::Json{{"companies", list}, {"count", list.size()}, {"totalCount", list.size()}}.dump());
    }
    if (request.path() == "/v1/employees") {
      foundation::Json list = foundation::Json::array();
      for (const auto& key : offeredEmployees) list.push_back({{"key", key}});
      return HostAnswer::json(
          200, foundation::Json{{"employees", list}, {"count", list.size()}, {"totalCount", list.size()}}.dump());
    }
    // Without contractDetails this path falls through to the 404 at the end.
    if (request.path() == "/v1/system/licenseDetails" && contractDetails)
      return HostAnswer::json(200, *contractDetails);
    if (request.path() == "/v1/verifyCredentials") {
      // Below 400, e.g. the default 204, the body is empty; from 400 up it is the error JSON.
      if (verifyStatus < 400) return HostAnswer::json(verifyStatus, "");
      return HostAnswer::json(verifyStatus, R"({"errorMessage":"Unauthorized","errorCode":null})");
    }
    return HostAnswer::json(404, R"({"errorMessage":"Not Found","errorCode":null})");
  }

  // Counts recorded requests whose path matches exactly.
  int requestsTo(const std::string& path) const {
    int count = 0;
    for (const auto& request : hostServer.requests()) count += request.path() == path ? 1 : 0;
    return count;
  }

  // The credential checks that reached the server.
  std::vector<Credentials> checks() const {
    std::vector<Credentials> found;
    for (const auto& request : hostServer.requests()) {
      // Requests to other paths and those without a body are skipped.
      if (request.path() != "/v1/verifyCredentials" || !request.body) continue;
      const auto& body = *request.body;
      found.push_back({body.at("license").get<std::string>(), body.at("user").get<std::string>(),
                       body.at("pass").get<std::string>()});
    }
    return found;
  }

  // Registers the company-pick and login holders with the stored company and user.
  void registerHolders(const std::string& storedUser, const std::string& storedFirm,
                       std::vector<std::string> firms = {}) {
    // An empty storedUser leaves the LogInBloc entry unseeded.
    if (!storedUser.empty())
      store->seed("LogInBloc", foundation::Json{{"isProcessing", false}, {"license", ""}, {"user", storedUser}});
    // Set before the holders are built, so any companies request from here on sees this list.
    offeredFirms = firms;
    seedFirmPick(storedFirm, firms);
    // Both holders are given the store after it has been seeded.
    firmPick = std::make_shared<vidarivoz::FirmPickBloc>(store, nullptr, clock);
    locator.registerSingleton<vidarivoz::FirmPickBloc>(firmPick);
    logIn = std::make_shared<vidarivoz::LogInBloc>(store, nullptr);
    locator.registerSingleton<vidarivoz::LogInBloc>(logIn);
    // Lazy: the factory runs on the first lookup of AppClose, which watchdogsStarted counts;
    // endProgram only counts into programEnds.
    locator.registerLazySingleton<wd_desktop::AppClose>([this] {
      ++watchdogsStarted;
      return std::make_shared<wd_desktop::AppClose>(
          wd_desktop::AppCloseOptions{.interval = std::chrono::hours(1), .endProgram = [this] { ++programEnds; }});
    });
    // Lets requests begun while registering be answered before the test goes on.
    settleRequests();
  }

  // Drops the holders of registerHolders, for the next case of a table.
  void unregisterHolders() {
    locator.unregister<vidarivoz::FirmPickBloc>();
    locator.unregister<vidarivoz::LogInBloc>();
    locator.unregister<wd_desktop::AppClose>();
    firmPick.reset();
    logIn.reset();
    // A fresh store drops the last case's seeds.
    store = std::make_shared<test_support::InMemoryStateStore>();
  }

  // The program's services, except the licence number and, unless realFailureHandler is set, the failure
  // handler (recorded) and the home route (counted).
  wd_desktop::SignInServices services() {
    wd_desktop::SignInServices s;
    // The same licence number the connection registered in SetUp returns.
    s.licenseNumber = [] { return std::string("L-100"); };
    if (!realFailureHandler) {
      // Failures are kept with their flag; with realFailureHandler set, handleFailure stays unset.
      s.handleFailure = [this](std::exception_ptr failure, bool isOnLogInPage) {
        failures.push_back({failure, isOnLogInPage});
      };
    }
    s.openHomePage = [this] { ++homePagesOpened; };
    return s;
  }

  static void settle() {
    // Five passes let events posted while handling earlier events run as well.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }
  // Lets requests under way reach the server and their answers come back.
  static void settleRequests() { QTest::qWait(100); }

  std::string tokenUser() const { return client->socketConnection->tokenLoad().user; }

  void seedFirmPick(const std::string& firm, const std::vector<std::string>& firms) {
    vidarivoz::FirmPickState state({.firmData = firmList(firms), .firm = firm, .isProcessing = false});
    store->seed("FirmPickBloc", state.toJson());
  }

  foundation::ServiceLocator& locator = foundation::ServiceLocator::instance();
  std::shared_ptr<test_support::FakeClock> clock = std::make_shared<test_support::FakeClock>();
  std::shared_ptr<test_support::RecordingHostPlatform> host =
      std::make_shared<test_support::RecordingHostPlatform>(clock);
  QTemporaryDir iniDirectory;
  QString previousDirectory;
  test_support::FakeHostServer hostServer;
  std::shared_ptr<pelmor_connection::SorvaneApiClient> client;
  std::shared_ptr<test_support::InMemoryStateStore> store = std::make_shared<test_support::InMemoryStateStore>();
  std::shared_ptr<vidarivoz::VersionCubit> versions =
      std::make_shared<vidarivoz::VersionCubit>(store, vidarivoz::VersionInfo::fromString("2023.52"));
  std::shared_ptr<vidarivoz::FirmPickBloc> firmPick;
  std::shared_ptr<vidarivoz::LogInBloc> logIn;

  std::string hostName = "some-pc";
  std::vector<std::string> offeredFirms;
  std::vector<std::string> offeredEmployees;
  // 204 takes the empty-body branch of answer.
  int verifyStatus = 204;
  std::optional<std::string> contractDetails;  // the contract details' answer; none: 404
  bool unauthorized = false;  // every request answered 401
  bool realFailureHandler = false;
  std::vector<std::pair<std::exception_ptr, bool>> failures;
  int homePagesOpened = 0;
  int watchdogsStarted = 0;
  int programEnds = 0;
};

}  // namespace login_page_tests
