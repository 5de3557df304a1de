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
#include <QTest>

#include "foundation/service_locator.h"
#include "pelmor_connection/api_client/api_info_helper.h"
#include "pelmor_connection/api_client/sorvane_api_client.h"
#include "support/fake_clock.h"
#include "support/fake_http_server.h"
#include "support/in_memory_state_store.h"
#include "support/recording_host_platform.h"
#include "vidarivoz/firm_pick/firm_pick_bloc.h"
#include "vidarivoz/login/log_in_bloc.h"
#include "vidarivoz/version/version_cubit/version_cubit.h"
#include "wd_desktop/application/app_close.h"
#include "wd_desktop/login_page/employee_dropdown.h"
#include "wd_desktop/login_page/sign_in_services.h"
#include "wd_desktop/win32/exe_opener.h"

namespace login_page_tests {

inline pelmor_connection::EmployeeCountedListModel employeeList(const std::vector<std::string>& keys) {
  std::vector<pelmor_connection::EmployeeModel> employees;
  for (const auto& key : keys) employees.emplace_back(pelmor_connection::EmployeeModel::Fields{.key = key});
  const auto count = static_cast<int64_t>(keys.size());
  return pelmor_connection::EmployeeCountedListModel(
      {.employees = std::move(employees), .count = count, .totalCount = count});
}

inline std::vector<vidarivoz::FirmPickModel> firmList(const std::vector<std::string>& names) {
  std::vector<vidarivoz::FirmPickModel> firms;
  for (const auto& name : names)
    firms.emplace_back(vidarivoz::FirmPickModel::Fields{.firmName = name, .firmDataReadyToUse = true});
  return firms;
}

// Answers getFirms with the scripted list and stores picks.
class ScriptedFirmPickBloc : public vidarivoz::FirmPickBloc {
 public:
  explicit ScriptedFirmPickBloc(std::shared_ptr<foundation::StateStore> store) : FirmPickBloc(std::move(store), nullptr) {
    on<vidarivoz::GetFirms>([this](vidarivoz::GetFirms) {
      ++getFirmsCount;
      if (firmsToOffer) emit(state().copyWith({.firmData = *firmsToOffer}));
    });
    on<vidarivoz::Pick>([this](vidarivoz::Pick pick) {
      picks.push_back(pick.firm);
      emit(state().copyWith({.firm = pick.firm}));
    });
    on<vidarivoz::VerifyFirm>([](vidarivoz::VerifyFirm) {});
  }

  std::optional<std::vector<vidarivoz::FirmPickModel>> firmsToOffer;
  int getFirmsCount = 0;
  std::vector<std::string> picks;
};

struct Credentials {
  std::string license;
  std::string user;
  std::string pass;
};

class SignInTest : public testing::Test {
 protected:
  void SetUp() override {
    wd_desktop::ExeOpener::reset();
    wd_desktop::ExeOpener::setPlatform(host);
    wd_desktop::ExeOpener::setClock(clock);
    host->reply = wd_desktop::ExeOpener::kroInitialized;
    wd_desktop::EmployeeDropdown::setHostNameSource([this] { return hostName; });
    client->setBasePath(server.baseUrl());
    locator.registerSingleton<pelmor_connection::SorvaneApiClient>(client);
    locator.registerSingleton<vidarivoz::VersionCubit>(versions);
  }

  void TearDown() override {
    locator.reset();
    wd_desktop::ExeOpener::reset();
    wd_desktop::EmployeeDropdown::setHostNameSource({});
  }

  // Registers the company-pick and login holders with the stored company and user.
  void registerHolders(const std::string& storedUser, const std::string& storedFirm,
                       std::vector<std::string> firms = {}) {
    if (!storedUser.empty())
      store->seed("LogInBloc", foundation::Json{{"isProcessing", false}, {"license", ""}, {"user", storedUser}});
    if (!storedFirm.empty() || !firms.empty()) seedFirmPick(storedFirm, firms);
    firmPick = std::make_shared<ScriptedFirmPickBloc>(store);
    if (!storedFirm.empty() || !firms.empty()) firmPick->firmsToOffer = firmList(firms);
    locator.registerSingleton<vidarivoz::FirmPickBloc>(firmPick);
    logIn = std::make_shared<vidarivoz::LogInBloc>(store, nullptr);
    locator.registerSingleton<vidarivoz::LogInBloc>(logIn);
    locator.registerLazySingleton<wd_desktop::AppClose>([this] {
      ++watchdogsStarted;
      return std::make_shared<wd_desktop::AppClose>(
          wd_desktop::AppCloseOptions{.interval = std::chrono::hours(1), .endProgram = [this] { ++programEnds; }});
    });
    settle();
  }

  // The sign-in services that record what reaches them; the credential check answers `credentialsOk`,
  // or goes to the fake HTTP server when `useServer` is set.
  wd_desktop::SignInServices services() {
    wd_desktop::SignInServices s;
    s.licenseNumber = [] { return std::string("L-100"); };
    if (!useServer) {
      s.verifyCredentials = [this](pelmor_connection::PostTokenPasswordModel model) -> QCoro::Task<bool> {
        checks.push_back({model.license(), model.user(), model.pass()});
        co_return true;
      };
    }
    s.getEmployees = [this]() -> QCoro::Task<pelmor_connection::EmployeeCountedListModel> {
      co_return employeesToOffer;
    };
    s.handleFailure = [this](std::exception_ptr failure, bool isOnLogInPage) {
      failures.push_back({failure, isOnLogInPage});
    };
    s.openHomePage = [this] { ++homePagesOpened; };
    return s;
  }

  static void settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }

  std::string tokenUser() const { return client->socketConnection->tokenLoad().user; }

  void seedFirmPick(const std::string& firm, const std::vector<std::string>& firms) {
    vidarivoz::FirmPickState state({.firmData = firmList(firms), .firm = firm, .isProcessing = false});
    store->seed("FirmPickBloc", state.toJson());
  }

  foundation::ServiceLocator& locator = foundation::ServiceLocator::instance();
  std::shared_ptr<test_support::FakeClock> clock = std::make_shared<test_support::FakeClock>();
  std::shared_ptr<test_support::RecordingHostPlatform> host =
      std::make_shared<test_support::RecordingHostPlatform>(clock);
  test_support::FakeHttpServer server;
  std::shared_ptr<pelmor_connection::SorvaneApiClient> client = std::make_shared<pelmor_connection::SorvaneApiClient>(
      pelmor_connection::SorvaneApiClientCallbacks{}, pelmor_connection::SorvaneApiClientSettings{.clock = clock});
  std::shared_ptr<test_support::InMemoryStateStore> store = std::make_shared<test_support::InMemoryStateStore>();
  std::shared_ptr<vidarivoz::VersionCubit> versions =
      std::make_shared<vidarivoz::VersionCubit>(store, vidarivoz::VersionInfo::fromString("2023.52"));
  std::shared_ptr<ScriptedFirmPickBloc> firmPick;
  std::shared_ptr<vidarivoz::LogInBloc> logIn;

  std::string hostName = "some-pc";
  pelmor_connection::EmployeeCountedListModel employeesToOffer = employeeList({});
  bool useServer = false;
  std::vector<Credentials> checks;
  std::vector<std::pair<std::exception_ptr, bool>> failures;
  int homePagesOpened = 0;
  int watchdogsStarted = 0;
  int programEnds = 0;
};

}  // namespace login_page_tests
