/*
 * Restores the stored login, registers handlers, copies the stored refresh token into the service
 * locator's SorvaneApiClient and queues AfterHydrate, which starts the company check in the
 * firm-pick holder. That check's outcome comes back as VerifyFirmFinished: a good token asks for
 * the company list, a bad one drops the refresh token. Logging out resets the version cubit, sets
 * the client back to API version v0, drops the token and resets its authorization.
 */
#include "vidarivoz/login/log_in_bloc.h"

#include <nlohmann/json.hpp>

#include "foundation/service_locator.h"
#include "pelmor_connection/api_client/sorvane_api_client.h"
#include "vidarivoz/crash_reporter/crash_reporter.h"
#include "vidarivoz/firm_pick/firm_pick_bloc.h"
#include "vidarivoz/version/version_cubit/version_cubit.h"

namespace vidarivoz {

namespace {
std::shared_ptr<pelmor_connection::SorvaneApiClient> apiClient() {
  return foundation::ServiceLocator::instance().get<pelmor_connection::SorvaneApiClient>();
}
}  // namespace

LogInBloc::LogInBloc(std::shared_ptr<foundation::StateStore> store, std::shared_ptr<ILogInService> service,
                     FirmPickSender sendToFirmPick)
    : Bloc(LogInState::initial()), _service(std::move(service)), _firmPickSender(std::move(sendToFirmPick)) {
  hydrate(std::move(store), std::string(storageKey), &LogInBloc::toJson, &LogInBloc::fromJson);
  on<SetUser>([this](SetUser e) { emit(state().copyWith({.user = std::move(e.user)})); });
  on<LogOut>(&LogInBloc::_onLogOut);
  // UserLogOut and LogIn are accepted and change nothing.
  on<UserLogOut>([](UserLogOut) {});
  on<AfterHydrate>(&LogInBloc::_onAfterHydrate);
  on<SetRefreshToken>(
      [this](SetRefreshToken e) { emit(state().copyWith({.refreshToken = std::move(e.refreshToken)})); });
  on<VerifyFirmFinished>(&LogInBloc::_onVerifyFirmFinished);
  on<LogIn>([](LogIn) {});
  // No stored token gives the client an empty token.
  apiClient()->refreshToken = state().refreshToken().value_or("");
  // Queued, so the company check runs after the constructor has finished.
  add(AfterHydrate{});
}

foundation::Json LogInBloc::toJson(const LogInState& state) { return state.toJson(); }

LogInState LogInBloc::fromJson(const foundation::Json& record) {
  try {
    return LogInState::fromJson(record);
  } catch (const std::exception& error) {
    CrashReporter::report(error, "LogInBloc: reading the stored login");
  }
  return LogInState::initial();
}

void LogInBloc::_onLogOut(LogOut) {
  foundation::ServiceLocator::instance().get<VersionCubit>()->reset();
  const auto client = apiClient();
  client->setApiVersion(pelmor_connection::ApiVersion::v0);
  emit(state().copyWith({.refreshToken = std::nullopt}));
  client->resetAuthorization();
}

void LogInBloc::_onAfterHydrate(AfterHydrate) {
  // A processing flag restored from storage would stay set otherwise, since nothing runs at start.
  if (state().isProcessing()) emit(state().copyWith({.isProcessing = false}));
  _sendToFirmPick(VerifyFirm{});
}

void LogInBloc::_onVerifyFirmFinished(VerifyFirmFinished event) {
  if (event.isTokenOK) {
    // Only a good token leads to the list request; a bad one clears the stored token, and either
    // way processing ends.
    _sendToFirmPick(GetFirms{});
  } else {
    emit(state().copyWith({.refreshToken = std::nullopt}));
  }
  emit(state().copyWith({.isProcessing = false}));
}

// An empty sender falls back to the FirmPickBloc of the service locator.
void LogInBloc::_sendToFirmPick(FirmPickEvent event) {
  if (_firmPickSender) {
    _firmPickSender(std::move(event));
  } else {
    foundation::ServiceLocator::instance().get<FirmPickBloc>()->add(std::move(event));
  }
}

}  // namespace vidarivoz
